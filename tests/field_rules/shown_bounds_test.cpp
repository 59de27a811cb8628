// The bounds a refusal states, typed back into the field: in both unit
// systems every ruled field takes the figures its message showed, and keeps
// the rule's bound itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/core/command_ids.h"
#include "input/core/design_factors.h"
#include "input/core/section_rules.h"
#include "input/core/soil_model_choice.h"
#include "input/input_ids.h"
#include "input/ruled_fields.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/test_seam.h"
#include "project/core/design_factor_rules.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"
#include "project/project_ids.h"
#include "support/bare_profile.h"
#include "support/program_fixture.h"

namespace {

constexpr int kPileApply = kPilePageApplyButton, kPileTypeCombo = kPilePageTypeCombo,
              kSettlementMethodCombo = kOptionSettlementMethodCombo;
constexpr int kOptionOk = kOptionOkButton, kFlemingOk = kFlemingOkButton,
              kPileTopOk = kPileTopOkButton, kDisplayOk = kDisplayOptionsOkButton;
constexpr int kSoilOk = soil_ids::kOkButton, kDowndragOk = kDowndragOkButton;
constexpr int kDowndragGrid = kDowndragGridControl, kDowndragTick = 1, kDowndragForce = 6;

// A number written at `at`: a sign, digits, a decimal point only where a
// digit follows it, an exponent.
std::string NumberAt(const std::string& text, std::size_t at) {
  std::size_t end = at;
  const auto digit = [&](std::size_t i) { return i < text.size() && std::isdigit(text[i]); };
  if (end < text.size() && text[end] == '-') ++end;
  while (digit(end)) ++end;
  if (end < text.size() && text[end] == '.' && digit(end + 1)) {
    ++end;
    while (digit(end)) ++end;
  }
  if (end < text.size() && text[end] == 'e') {
    ++end;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    while (digit(end)) ++end;
  }
  return text.substr(at, end - at);
}

// The two bounds a refusal states, as written: "... from X to Y ...".
std::optional<std::pair<std::string, std::string>> StatedBounds(const std::string& message) {
  const std::size_t from = message.find("from ");
  if (from == std::string::npos) return std::nullopt;
  const std::string lo = NumberAt(message, from + 5);
  const std::size_t to = from + 5 + lo.size();
  if (lo.empty() || message.compare(to, 4, " to ") != 0) return std::nullopt;
  const std::string hi = NumberAt(message, to + 4);
  if (hi.empty()) return std::nullopt;
  return std::make_pair(lo, hi);
}

// One ruled field as the user reaches it: how its dialog is brought up,
// the field, the button that takes it, where the value lands and its rule.
struct Reach {
  std::string what;
  std::function<void()> open;
  int dialog;
  int field;
  int okDialog;
  int ok;
  std::function<double()> stored;
  const ValueRule* rule;
  bool onlyInSomeStates = false;  // a soil layer field the layer's state may hide
};

class ShownBounds : public BareProfileTest {
 protected:
  static std::string LastMessage() {
    const auto& shown = kit::test::MessageBoxes();
    return shown.empty() ? std::string() : shown.back().text;
  }

  // What a typed bound leaves in the project: a figure just outside the
  // rule is the rule's bound itself; one that rounded inward is a value
  // within the rule, kept as typed.
  static double Kept(const std::string& typed, const ValueRange& exact, bool high) {
    const double v = std::stod(typed);
    if (high) return v > exact.hi ? exact.hi : v;
    return v < exact.lo ? exact.lo : v;
  }

  // Types a value far outside the rule, reads the range the refusal
  // states, then types each stated bound back: each is taken, with no
  // message, and the value kept is the rule's own bound.
  void TypeStatedBoundsBack(const Reach& r) {
    SCOPED_TRACE(r.what);
    const int units = gProject.Options.UnitSystem;
    const ValueRange exact = RuleRange(*r.rule, units);
    const double below = exact.lo - 1.0 - std::abs(exact.lo);
    r.open();
    if (kit::test::FieldState(r.dialog, r.field) != kit::kEnabled) {
      EXPECT_TRUE(r.onlyInSomeStates) << "the field cannot be typed into";
      return;
    }
    std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::TypeField(r.dialog, r.field, std::to_string(below));
    Press(r.okDialog, r.ok);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1) << "no refusal";
    const auto bounds = StatedBounds(LastMessage());
    ASSERT_TRUE(bounds.has_value()) << LastMessage();
    // The range stated is the rule's, not a narrower one of the field's.
    EXPECT_NEAR(std::stod(bounds->first), exact.lo, 1e-6 * std::max(1.0, std::abs(exact.lo)))
        << LastMessage();
    EXPECT_NEAR(std::stod(bounds->second), exact.hi, 1e-6 * std::max(1.0, std::abs(exact.hi)))
        << LastMessage();
    for (const bool high : {false, true}) {
      const std::string typed = high ? bounds->second : bounds->first;
      SCOPED_TRACE(typed);
      if (!kit::test::DialogVisible(r.okDialog)) r.open();
      shown = kit::test::MessageBoxes().size();
      kit::test::TypeField(r.dialog, r.field, typed);
      Press(r.okDialog, r.ok);
      EXPECT_EQ(kit::test::MessageBoxes().size(), shown) << LastMessage();
      // A section's dimensions are stored as the section derives them.
      if (r.stored) {
        EXPECT_EQ(r.stored(), Kept(typed, exact, high));
        EXPECT_TRUE(WithinRule(*r.rule, r.stored(), units));
      }
    }
  }

  void TypeDowndragBoundsBack() {
    SCOPED_TRACE("downdrag force");
    const int units = gProject.Options.UnitSystem;
    const ValueRange exact = RuleRange(kDowndragForceRule, units);
    Menu(cmd::Downdrag);
    ASSERT_TRUE(kit::test::DialogVisible(kDowndragDialog));
    if (gProject.Soil.NSFFlag[1] != 1) {
      kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGrid, kDowndragTick, 1);
      ASSERT_FALSE(Continue().exited);
    }
    std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, kDowndragForce, 1, "-5");
    Press(kDowndragDialog, kDowndragOk);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    const auto bounds = StatedBounds(LastMessage());
    ASSERT_TRUE(bounds.has_value()) << LastMessage();
    for (const bool high : {false, true}) {
      if (!kit::test::DialogVisible(kDowndragDialog)) Menu(cmd::Downdrag);
      shown = kit::test::MessageBoxes().size();
      kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, kDowndragForce, 1,
                                  high ? bounds->second : bounds->first);
      Press(kDowndragDialog, kDowndragOk);
      EXPECT_EQ(kit::test::MessageBoxes().size(), shown) << LastMessage();
      EXPECT_EQ(gProject.Soil.DowndragForce[1],
                Kept(high ? bounds->second : bounds->first, exact, high));
    }
  }

  // The fields outside the soil layer dialog.
  std::vector<Reach> DialogFields() {
    std::vector<Reach> out;
    const auto options = [] { Menu(cmd::AnalysisOption); };
    const std::pair<int, std::function<double()>> optionFields[] = {
        {1042, [] { return gProject.Options.PL; }},
        {1175, [] { return gProject.Options.PileModulus; }},
        {1314, [] { return gProject.Options.InternalShaftFactor; }},
        {1160, [] { return gProject.Options.DepthParamX1; }},
        {1159, [] { return gProject.Options.DepthParamX2; }},
    };
    for (const auto& [field, stored] : optionFields)
      out.push_back({"options " + std::to_string(field), options, kOptionDialog, field,
                     kOptionDialog, kOptionOk, stored, RuleOf(kOptionDialog, field)});
    // The internal shaft factor is offered for an unplugged pipe.
    out[2].open = [] {
      gProject.Pile.SectionType = kPipeSection;
      gProject.Options.PlugCondition = kUnplugged;
      Menu(cmd::AnalysisOption);
    };
    const auto fleming = [] { Menu(cmd::Fleming); };
    const std::pair<int, std::function<double()>> flemingFields[] = {
        {1255, [] { return gProject.Options.FlemingMs; }},
        {1484, [] { return gProject.Options.FlemingKe; }},
        {1485, [] { return gProject.Options.FlemingEb; }},
    };
    for (const auto& [field, stored] : flemingFields)
      out.push_back({"Fleming " + std::to_string(field), fleming, kFlemingDialog, field,
                     kFlemingDialog, kFlemingOk, stored, RuleOf(kFlemingDialog, field)});
    const auto pilePage = [] {};
    out.push_back({"pile diameter", pilePage, kPileInputPage, 1061, kPileInputPage, kPileApply,
                   [] { return gProject.Pile.SectionDim[1]; }, &SectionFieldRule(kCircular, 1)});
    out.push_back({"settlement pile length", pilePage, kPileInputPage, 1084, kPileInputPage,
                   kPileApply, [] { return gProject.Pile.SettlementPileLength; },
                   &kSettlementPileLengthRule});
    out.push_back({"axial force", pilePage, kPileInputPage, 1083, kPileInputPage, kPileApply,
                   [] { return gProject.Loads.AxialLoad; }, &kAxialLoadRule});
    // Every dimension field of the sections whose dimensions are not tied
    // to each other (an H section's web and a pipe's bore stay within the
    // section, a check of its own); a user-defined section takes its
    // perimeter and toe area there.
    constexpr int kDimFields[4] = {1061, 1063, 1064, 1067};
    for (const int type : {kRectangular, kOctagonal, kPipeSection, kUserDefinedSection}) {
      for (int k = 1; k <= SectionDimensionFieldCount(type); ++k) {
        if (type == kPipeSection && k == 2) continue;
        const auto open = [type] {
          if (gProject.Pile.PileType != kDrivenPile) {
            Choose(kPileInputPage, kPileTypeCombo, kDrivenPile);
            Press(kPileInputPage, kPileApply);
          }
          if (gProject.Pile.SectionType != type)
            Choose(kPileInputPage, kSectionCombo, SectionComboEntry(kDrivenPile, type));
        };
        out.push_back({"section " + std::to_string(type) + " field " + std::to_string(k), open,
                       kPileInputPage, kDimFields[k - 1], kPileInputPage, kPileApply, nullptr,
                       &SectionFieldRule(type, k)});
      }
    }
    out.push_back({"pile top", [] { Menu(cmd::PileTopPosition); }, kPileTopDialog, 1408,
                   kPileTopDialog, kPileTopOk, [] { return gProject.Pile.DBGS; },
                   &kPileTopDepthRule});
    out.push_back({"ground level", [] { Menu(cmd::DisplaySettingsButton); }, kDisplayOptionsDialog,
                   1192, kDisplayOptionsDialog, kDisplayOk,
                   [] { return gProject.Pile.GroundSurfaceLevel; }, &kGroundLevelRule});
    for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
      const DesignCodeForm* form = DesignCodeFormOf(code);
      for (const FactorField& f : form->fields) {
        if (f.factor && form->factorsReadOnly) continue;
        const ValueRule* rule = f.slot == FactorSlot::Load    ? &kFactoredLoadRule
                                : f.slot == FactorSlot::Model ? ModelFactorRule(code)
                                                              : DesignFactorRule(code, f.index);
        out.push_back({"design code " + std::to_string(code) + " field " + std::to_string(f.field),
                       [form] { Menu(form->command); }, form->dialog, f.field, form->dialog,
                       form->okButton, [f] { return FactorValue(gProject.Design, f); }, rule});
      }
    }
    return out;
  }

  static const ValueRule* RuleOf(int dialog, int field) {
    for (const RuledField& f : RuledFields())
      if (f.dialog == dialog && f.field == field) return f.rule;
    ADD_FAILURE() << "no rule for " << dialog << "/" << field;
    return &kLayerThicknessRule;
  }

  // Layer 1 as every type and strength input, with a method of each class;
  // each field the state shows is typed at its stated bounds.
  void LayerFields() {
    using namespace soil_ids;
    for (const int pile : {kDrivenPile, kBoredPile}) {
      Choose(kPileInputPage, kPileTypeCombo, pile);
      Press(kPileInputPage, kPileApply);
      for (int type = kCohesiveSoil; type <= kRock; ++type) {
        if (SoilClassOf(pile, type) == kNoSoilClass) continue;
        for (int input = kDirectStrength; input <= kCpt; ++input) {
          const bool spt = input == kSptN;
          const bool page = !spt;
          const std::string what = "pile " + std::to_string(pile) + ", type " +
                                   std::to_string(type) + ", input " + std::to_string(input);
          // The layer in this state, the dialog left open on `tab`.
          const auto open = [type, input, page](int tab) {
            return [type, input, page, tab] {
              if (!kit::test::DialogVisible(kDialog)) Menu(cmd::SoilLayers);
              Choose(kDialog, kLayerList, 1);
              if (gProject.Soil.LayerType[1] != type) Choose(kDialog, kSoilTypeCombo, type);
              kit::test::ClickCheck(kBasicPage, input == kDirectStrength ? kDirectRadio
                                                : input == kSptN         ? kSptRadio
                                                                         : kCptRadio);
              ASSERT_FALSE(Continue().exited);
              if (page) {
                kit::test::SelectTab(kDialog, kTab, kMethodPage);
                ASSERT_FALSE(Continue().exited);
                // The page's own parameters, not those it proposes.
                if (kit::test::FieldValue(kMethodPage, kDefaultParams) == 1)
                  kit::test::ClickCheck(kMethodPage, kDefaultParams);
                ASSERT_FALSE(Continue().exited);
              }
              kit::test::SelectTab(kDialog, kTab, tab);
              ASSERT_FALSE(Continue().exited);
            };
          };
          const auto slot = [](int i) { return [i] { return gProject.Soil.LayerParams(i, 1); }; };
          std::vector<Reach> fields = {
              {what + " thickness", open(kBasicPage), kBasicPage, kThickness, kDialog, kSoilOk,
               [] { return gProject.Soil.LayerThk[1]; }, &kLayerThicknessRule},
              {what + " unit weight", open(kBasicPage), kBasicPage, kUnitWeight, kDialog, kSoilOk,
               slot(1), &UnitWeightRule(type)},
          };
          if (spt) {
            fields.push_back({what + " alpha", open(kBasicPage), kBasicPage, kSptAlpha, kDialog,
                              kSoilOk, slot(3), &kSptAlphaRule});
            fields.push_back({what + " beta", open(kBasicPage), kBasicPage, kSptBeta, kDialog,
                              kSoilOk, slot(4), &kSptBetaRule});
            fields.push_back({what + " Kb", open(kBasicPage), kBasicPage, kSptKb, kDialog, kSoilOk,
                              slot(5), &kSptKbRule});
            fields.push_back({what + " max fs", open(kBasicPage), kBasicPage, kSptMaxFs, kDialog,
                              kSoilOk, [] { return gProject.Soil.MaxFs[1]; }, &kMaxShaftRule});
            fields.push_back({what + " max fb", open(kBasicPage), kBasicPage, kSptMaxFb, kDialog,
                              kSoilOk, [] { return gProject.Soil.MaxFb[1]; }, &kMaxBaseRule});
          } else {
            fields.push_back({what + " strength", open(kBasicPage), kBasicPage, kStrength, kDialog,
                              kSoilOk, slot(2), &StrengthRule(type, input)});
            fields.push_back({what + " increment", open(kBasicPage), kBasicPage, kIncrement,
                              kDialog, kSoilOk, slot(8), &IncrementRule(type, input)});
          }
          if (page) {
            int method = 0;
            open(kMethodPage)();
            kit::WDialogSelect(kMethodPage);
            kit::WDialogGetMenu(kMethodCombo, method);
            const int model =
                ChooseAnalysisModel(pile, type, method, input, gProject.Soil.LayerWaterState[1]);
            if (kit::test::DialogVisible(kDialog)) Press(kDialog, 2);
            for (int row = 1; row <= 5; ++row) {
              if (const ValueRule* rule = MethodParamRule(model, row))
                fields.push_back({what + " parameter " + std::to_string(row), open(kMethodPage),
                                  kMethodPage, kRowEdits[row - 1], kDialog, kSoilOk, slot(row + 2),
                                  rule});
            }
            // The limits of the page, with "Maximum Resistance (Default)"
            // cleared; a layer with downdrag (the downdrag fields' check
            // left one) has none.
            const auto ownLimits = [open] {
              gProject.Soil.NSFFlag[1] = 0;
              open(kMethodPage)();
              if (kit::test::FieldValue(kMethodPage, kDefaultMax) == 1) {
                kit::test::ClickCheck(kMethodPage, kDefaultMax);
                ASSERT_FALSE(Continue().exited);
              }
            };
            fields.push_back({what + " fs-max", ownLimits, kMethodPage, kMaxFs, kDialog, kSoilOk,
                              [] { return gProject.Soil.MaxFs[1]; }, &kMaxShaftRule});
            fields.push_back({what + " fb-max", ownLimits, kMethodPage, kMaxFb, kDialog, kSoilOk,
                              [] { return gProject.Soil.MaxFb[1]; }, &kMaxBaseRule});
          }
          for (Reach& r : fields) {
            // The increment is shown for some layer types, a method row
            // while the method has that parameter; the limits always.
            r.onlyInSomeStates = r.field == kIncrement || (r.dialog == kMethodPage &&
                                                           r.field != kMaxFs && r.field != kMaxFb);
            TypeStatedBoundsBack(r);
            if (kit::test::DialogVisible(kDialog)) Press(kDialog, 2);
          }
        }
      }
    }
  }
};

class ShownBoundsIn : public ShownBounds, public ::testing::WithParamInterface<int> {};

TEST_P(ShownBoundsIn, EveryBoundARefusalStatesIsTakenWhenTyped) {
  // A bound converted into English units was shown to 10 digits and
  // compared in full: the figure shown was refused again ("Layer Thickness
  // (ft) must be from 0.3280839895 to ...", then 0.3280839895 refused).
  StartWithNewProject();
  if (GetParam() == kUnitsEnglish) Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, GetParam());
  // The profile redrawn after each press is not what is checked here.
  TurnProfileTextsOff();
  // Fleming's dialog is offered once the options choose his method; the
  // internal shaft factor is typed where the plug is left out.
  Menu(cmd::AnalysisOption);
  Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
  Press(kOptionDialog, kOptionOk);
  for (const Reach& r : DialogFields()) {
    TypeStatedBoundsBack(r);
    if (kit::test::DialogVisible(r.okDialog) && r.okDialog != kPileInputPage) Press(r.okDialog, 2);
  }
  TypeDowndragBoundsBack();
  LayerFields();
}

INSTANTIATE_TEST_SUITE_P(BothUnits, ShownBoundsIn, ::testing::Values(kUnitsSI, kUnitsEnglish));

}  // namespace
