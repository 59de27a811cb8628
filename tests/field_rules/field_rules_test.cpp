// One rule per field through the real program: the dialogs take exactly
// what the reader opens, in both unit systems; a value outside its rule is
// refused where typed, and one that comes from a file opens, is named and
// stops the run until it is mended.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/input_check.h"
#include "base/core/command_ids.h"
#include "input/core/design_factors.h"
#include "input/core/section_rules.h"
#include "input/core/soil_model_choice.h"
#include "input/input_ids.h"
#include "input/ruled_fields.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/project_values_check.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"
#include "project/project_ids.h"
#include "project_file_core/layout_builder.h"
#include "support/bare_profile.h"
#include "support/program_fixture.h"

namespace {

// Aliases for the pile page's controls, so the loops below read in the names of this test.
constexpr int kPileTypeCombo = kPilePageTypeCombo, kPileApply = kPilePageApplyButton;
// Pile page dimension edits in typing order: a section's dimension k is typed into kDimFields[k -
// 1], so no section may have more than four dimensions.
constexpr int kDimFields[4] = {1061, 1063, 1064, 1067};
constexpr int kSettlementLength = kSettlementPileLengthField, kAxialForce = kPileLoadField;
constexpr int kSettlementMethodCombo = kOptionSettlementMethodCombo;
constexpr int kOptionOk = kOptionOkButton, kFlemingOk = kFlemingOkButton,
              kPileTopOk = kPileTopOkButton, kDisplayOk = kDisplayOptionsOkButton;
constexpr int kSoilOk = soil_ids::kOkButton, kLayerList = soil_ids::kLayerList;
// The Analysis Options fields that `OptionsAtEdge` types at the edge of each one's rule.
constexpr int kOptionFields[] = {1042, 1175, 1160, 1159};
// The Fleming dialog fields that `OptionsAtEdge` types at the edge of each one's rule.
constexpr int kFlemingFields[] = {1255, 1484, 1485};

// --- the resources --------------------------------------------------------------

struct StatedRange {
  // False when the resource line has no "range" entry; `lo` and `hi` are then left at zero and not
  // compared.
  bool stated = false;
  double lo = 0, hi = 0;
};

// What follows `key` on a line, after blanks ("" when the key is absent).
std::string After(const std::string& line, const std::string& key) {
  // Example: on the line `"kind": "real", ...` with key `"kind":`, the text returned is `"real",
  // ...`.
  const std::size_t at = line.find(key);
  if (at == std::string::npos) return {};
  std::size_t from = at + key.size();
  while (from < line.size() && line[from] == ' ') ++from;
  // Everything to the end of the line is returned, so callers test only how the text begins.
  return line.substr(from);
}

// Turns one side of a stated range into a number; a side written as null is open and gets `open`.
// Leading blanks are stripped, and `stod` stops at the first character it cannot read, so " 100]"
// gives 100.
double Bound(std::string text, double open) {
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text.rfind("null", 0) == 0 ? open : std::stod(text);
}

// The range a dialog resource states for each of its numeric fields, by
// field id; every control of these files stands on a line of its own.
std::vector<std::pair<int, StatedRange>> StatedRanges(int dialog) {
  // Each dialog's resource is a JSON file named by the dialog id, under the resources folder
  // beside the tests directory.
  std::ifstream in(std::string(MORVANE_TESTS_DIR) + "/../resources/dialogs/" +
                   std::to_string(dialog) + ".json");
  std::vector<std::pair<int, StatedRange>> out;
  std::string line;
  while (std::getline(in, line)) {
    const std::string kind = After(line, "\"kind\":");
    // `rfind(x, 0) == 0` is a starts-with test: only lines whose kind begins with "real" or
    // "integer" count as numeric fields.
    if (kind.rfind("\"real\"", 0) != 0 && kind.rfind("\"integer\"", 0) != 0) continue;
    const std::string id = After(line, "\"id\":");
    if (id.empty()) continue;
    StatedRange r;
    const std::string range = After(line, "\"range\":");
    // A range is only read when it opens with '['; any other value leaves the field marked as
    // stating none.
    if (!range.empty() && range[0] == '[') {
      const std::size_t comma = range.find(',');
      r.stated = true;
      // Example: for "[0.1, 100]" the comma is at index 4, so the low side is substr(1, 3), "0.1",
      // and the high side is " 100]", which reads as 100.
      r.lo = Bound(range.substr(1, comma - 1), kit::kNoLowerLimit);
      r.hi = Bound(range.substr(comma + 1), kit::kNoUpperLimit);
    }
    // Fields are kept in file order; a field listed twice gives two entries, and the test below
    // checks both.
    out.emplace_back(std::stoi(id), r);
  }
  return out;
}

// Checks both ways: every numeric field with a stated range has a rule whose bounds match exactly,
// and every ruled field of a dialog appears in that dialog's resource.
TEST(RuledFieldResources, EveryStatedRangeIsItsFieldsRule) {
  // A resource range that drifts from the rule lets a dialog take a value
  // the reader names, or refuse one the reader opens.
  std::set<int> dialogs;
  // Only dialogs that hold at least one ruled field are read, and a set visits each dialog once.
  for (const RuledField& f : RuledFields()) dialogs.insert(f.dialog);
  // Counts and a field that takes no project value have ranges of their own.
  const std::set<std::pair<int, int>> notValues = {
      {kOptionDialog, 1174}, {kOptionDialog, 1029}, {soil_ids::kMethodPage, 1281}};
  for (const int dialog : dialogs) {
    const auto stated = StatedRanges(dialog);
    // An empty list means the resource was missing or unreadable, and then nothing below could
    // fail, so the test stops here.
    ASSERT_FALSE(stated.empty()) << dialog;
    for (const auto& [field, range] : stated) {
      SCOPED_TRACE("dialog " + std::to_string(dialog) + ", field " + std::to_string(field));
      const RuledField* ruled = nullptr;
      // The last match wins if a dialog and field pair were ruled twice.
      for (const RuledField& f : RuledFields())
        if (f.dialog == dialog && f.field == field) ruled = &f;
      if (ruled == nullptr) {
        // A field without a rule may state a range only if it is one of the listed exceptions.
        EXPECT_TRUE(!range.stated || notValues.count({dialog, field}) > 0)
            << "a stated range without a rule";
        continue;
      }
      // A ruled field must state a range; without one its bounds could not be compared.
      ASSERT_TRUE(range.stated) << ruled->rule->name;
      // Compared exactly with EXPECT_EQ, so the resource must write the same number the rule
      // holds; an open side must match the kit's no-limit constants.
      EXPECT_EQ(range.lo, ruled->rule->lo) << ruled->rule->name;
      EXPECT_EQ(range.hi, ruled->rule->hi) << ruled->rule->name;
    }
    for (const RuledField& f : RuledFields()) {
      if (f.dialog != dialog) continue;
      bool found = false;
      // Scans the resource list, so a ruled field absent from the dialog file is reported by id.
      for (const auto& s : stated) found = found || s.first == f.field;
      EXPECT_TRUE(found) << "dialog " << dialog << " has no field " << f.field;
    }
  }
}

// --- the program -------------------------------------------------------------------

std::string Typed(double v) {
  // 40 bytes holds any double printed with %.17g, sign and exponent included.
  char b[40];
  // Seventeen significant digits always give back the same double when read, so 0.1 is typed as
  // "0.10000000000000001" and an edge lands on the rule's exact value.
  std::snprintf(b, sizeof b, "%.17g", v);
  return b;
}

class FieldRules : public BareProfileTest {
 protected:
  void NewProjectIn(int units) {
    // Each run starts from a new project, so values from an earlier test cannot leak in.
    StartWithNewProject();
    if (units == kUnitsEnglish) Menu(cmd::EnglishUnits);
    // The switch to English units must take hold before any edge is computed, because `Edge` reads
    // the unit system from the project.
    ASSERT_EQ(gProject.Options.UnitSystem, units);
  }
  static double Edge(const ValueRule& r, bool high) {
    // The rule's range in the current unit system, so each run types the edge as that system
    // states it.
    const ValueRange range = RuleRange(r, gProject.Options.UnitSystem);
    return high ? range.hi : range.lo;
  }
  static void Type(int dialog, int field, double v) {
    kit::test::TypeField(dialog, field, Typed(v));
  }
  static const RuledField& Ruled(int dialog, int field) {
    for (const RuledField& f : RuledFields())
      if (f.dialog == dialog && f.field == field) return f;
    // The failure is recorded, and the first rule is returned so the caller still holds a
    // reference and the run goes on.
    ADD_FAILURE() << "no rule for field " << field << " of dialog " << dialog;
    return RuledFields()[0];
  }
  static std::string Record() {
    // The whole project, the selected result plot and the results as the writer would save them,
    // used to compare before and after.
    return SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
  }
  static std::string LastMessage() {
    const auto& shown = kit::test::MessageBoxes();
    return shown.empty() ? std::string() : shown.back().text;
  }
  // Save As, then Open: the file opens without a word and holds the
  // project as it was saved.
  void SaveAndReopen(const std::string& what) {
    // One file is reused by every call and overwritten by each save.
    const std::string path = Path("edge.WQN");
    kit::test::AnswerFileDialog(path);
    Menu(cmd::SaveAs);
    // Taken after the save, so the comparison is against the project exactly as it was written.
    const std::string saved = Record();
    // Message boxes counted before opening, so any box the reader shows fails the next check.
    const std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::AnswerFileDialog(path);
    Menu(cmd::Open);
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown) << what << ": " << LastMessage();
    EXPECT_TRUE(Record() == saved) << what;
    // A reopened project must also break no rule, so an edge that reads back changed is caught
    // even when the record matches.
    EXPECT_EQ(FindRuleBreaches(gProject).count, 0)
        << what << ": " << FindRuleBreaches(gProject).first;
  }

  void OptionsAtEdge(bool high) {
    Menu(cmd::AnalysisOption);
    for (const int field : kOptionFields)
      Type(kOptionDialog, field, Edge(*Ruled(kOptionDialog, field).rule, high));
    // Fleming's method is chosen so that the Fleming dialog is offered by the menu below.
    Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
    Press(kOptionDialog, kOptionOk);
    ASSERT_EQ(gProject.Options.SettlementMethod, kFlemingMethod);
    // The edges themselves are taken, not refused.
    EXPECT_EQ(gProject.Options.PL, Edge(kMaxPileLengthRule, high));
    EXPECT_EQ(gProject.Options.PileModulus, Edge(kPileModulusRule, high));
    Menu(cmd::Fleming);
    for (const int field : kFlemingFields)
      Type(kFlemingDialog, field, Edge(*Ruled(kFlemingDialog, field).rule, high));
    Press(kFlemingDialog, kFlemingOk);
    Menu(cmd::PileTopPosition);
    // 1408 is the pile top depth field, typed at the edge of the pile top depth rule.
    Type(kPileTopDialog, 1408, Edge(kPileTopDepthRule, high));
    Press(kPileTopDialog, kPileTopOk);
    EXPECT_EQ(gProject.Pile.DBGS, Edge(kPileTopDepthRule, high));
    Menu(cmd::DisplaySettingsButton);
    // 1192 is the ground level field, typed at the edge of the ground level rule.
    Type(kDisplayOptionsDialog, 1192, Edge(kGroundLevelRule, high));
    Press(kDisplayOptionsDialog, kDisplayOk);
    SaveAndReopen("options");
  }

  void SectionsAtEdge(bool high) {
    // Sections are offered by pile type, so the pile type is applied before the section combo is
    // used.
    Choose(kPileInputPage, kPileTypeCombo, kDrivenPile);
    Press(kPileInputPage, kPileApply);
    // Walks every section type from circular to user-defined, which relies on those ids being
    // consecutive.
    for (int type = kCircular; type <= kUserDefinedSection; ++type) {
      SCOPED_TRACE("section " + std::to_string(type));
      // The combo entry for a type depends on the pile type, so it is looked up, not taken as the
      // type id.
      Choose(kPileInputPage, kSectionCombo, SectionComboEntry(kDrivenPile, type));
      ASSERT_EQ(gProject.Pile.SectionType, type);
      const int fields = SectionDimensionFieldCount(type);
      for (int k = 1; k <= fields; ++k) {
        double v = Edge(SectionFieldRule(type, k), high);
        // An H section's web and flanges stay thinner than the section, a
        // pipe's bore narrower than the pipe.
        if ((type == kHSection && k >= 3) || (type == kPipeSection && k == 2))
          v = Edge(SectionFieldRule(type, k), false);
        // At the low edge an H section's B and H are left as shown, so only its thicknesses go to
        // their least.
        if (type == kHSection && k <= 2 && !high) continue;
        Type(kPileInputPage, kDimFields[k - 1], v);
      }
      Type(kPileInputPage, kSettlementLength, Edge(kSettlementPileLengthRule, high));
      Type(kPileInputPage, kAxialForce, Edge(kAxialLoadRule, high));
      Press(kPileInputPage, kPileApply);
      EXPECT_EQ(gProject.Loads.AxialLoad, Edge(kAxialLoadRule, high));
      EXPECT_EQ(gProject.Pile.SettlementPileLength, Edge(kSettlementPileLengthRule, high));
      // Only sections whose first dimension was typed at its own edge are checked here; H sections
      // are skipped, since their B is untyped at the low edge, and so are user-defined ones.
      if (type != kUserDefinedSection && type != kHSection) {
        EXPECT_EQ(gProject.Pile.SectionDim[1], Edge(SectionFieldRule(type, 1), high));
      }
      // Each section type gets its own save and reopen, so a failure names the section.
      SaveAndReopen("section " + std::to_string(type));
    }
  }

  void DesignCodesAtEdge(bool high) {
    // Walks every design code from working load to the Malaysian annex, which relies on
    // consecutive ids.
    for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
      SCOPED_TRACE("design code " + std::to_string(code));
      const DesignCodeForm* form = DesignCodeFormOf(code);
      ASSERT_NE(form, nullptr);
      Menu(form->command);
      ASSERT_TRUE(kit::test::DialogVisible(form->dialog));
      for (const FactorField& f : form->fields) {
        // Factor fields on a form whose factors are read-only cannot be typed, so they are left
        // alone.
        if (f.factor && form->factorsReadOnly) continue;
        // Load fields share one rule for every code, the model factor has one per code, and each
        // other factor has a rule by code and position.
        const ValueRule* rule = f.slot == FactorSlot::Load    ? &kFactoredLoadRule
                                : f.slot == FactorSlot::Model ? ModelFactorRule(code)
                                                              : DesignFactorRule(code, f.index);
        // A field with no rule stops this code at once rather than typing an edge it cannot
        // compute.
        ASSERT_NE(rule, nullptr) << f.field;
        Type(form->dialog, f.field, Edge(*rule, high));
      }
      Press(form->dialog, form->okButton);
      EXPECT_EQ(gProject.Design.DesignCode, code);
      SaveAndReopen("design code " + std::to_string(code));
    }
  }

  // Layer 1 as every type, strength input and method the dialog offers
  // under both pile types, its values at the edges of their rules.
  void LayersAtEdge(bool high) {
    using namespace soil_ids;
    for (const int pile : {kDrivenPile, kBoredPile}) {
      Choose(kPileInputPage, kPileTypeCombo, pile);
      Press(kPileInputPage, kPileApply);
      for (int type = kCohesiveSoil; type <= kRock; ++type) {
        const SoilClass soilClass = SoilClassOf(pile, type);
        // Pile and soil type pairs that map to no soil class are not offered, so they are skipped.
        if (soilClass == kNoSoilClass) continue;
        // The number of methods this soil class lists bounds the method loop.
        const int methods = static_cast<int>(MethodList(soilClass).size());
        for (int input = kDirectStrength; input <= kCpt; ++input) {
          const bool spt = input == kSptN;
          const bool page = !spt;
          // SPT input has no method page to visit, so it gets one pass; every other input is tried
          // with each method the class lists.
          for (int method = 1; method <= (page ? methods : 1); ++method) {
            const std::string what = "pile " + std::to_string(pile) + ", type " +
                                     std::to_string(type) + ", input " + std::to_string(input) +
                                     ", method " + std::to_string(method);
            SCOPED_TRACE(what);
            Menu(cmd::SoilLayers);
            Choose(kDialog, kLayerList, 1);
            Choose(kDialog, kSoilTypeCombo, type);
            kit::test::ClickCheck(kBasicPage, input == kDirectStrength ? kDirectRadio
                                              : spt                    ? kSptRadio
                                                                       : kCptRadio);
            // Lets the program handle the click before the next step; the run stopping here would
            // end the test.
            ASSERT_FALSE(Continue().exited);
            if (page) {
              kit::test::SelectTab(kDialog, kTab, kMethodPage);
              ASSERT_FALSE(Continue().exited);
              // The method is chosen before values are typed, since the method can decide which
              // fields are enabled.
              Choose(kMethodPage, kMethodCombo, method);
            }
            kit::test::SelectTab(kDialog, kTab, kBasicPage);
            ASSERT_FALSE(Continue().exited);
            Type(kBasicPage, kThickness, Edge(kLayerThicknessRule, high));
            Type(kBasicPage, kUnitWeight, Edge(UnitWeightRule(type), high));
            if (spt) {
              // The SPT count is an integer, so its edges are typed as zero and the largest 32-bit
              // int rather than through `Edge`.
              kit::test::TypeField(kBasicPage, kSptCount, high ? "2147483647" : "0");
              Type(kBasicPage, kSptAlpha, Edge(kSptAlphaRule, high));
              Type(kBasicPage, kSptBeta, Edge(kSptBetaRule, high));
              Type(kBasicPage, kSptKb, Edge(kSptKbRule, high));
              Type(kBasicPage, kSptMaxFs, Edge(kMaxShaftRule, high));
              Type(kBasicPage, kSptMaxFb, Edge(kMaxBaseRule, high));
            } else {
              Type(kBasicPage, kStrength, Edge(StrengthRule(type, input), high));
              // The increment is typed only while its field is enabled, state 1.
              if (kit::test::FieldState(kBasicPage, kIncrement) == 1)
                Type(kBasicPage, kIncrement, Edge(IncrementRule(type, input), high));
            }
            if (page) {
              kit::test::SelectTab(kDialog, kTab, kMethodPage);
              ASSERT_FALSE(Continue().exited);
              // The model follows from the pile, the soil type, the method, the input and the
              // layer's water state, and it picks which method rows carry rules.
              const int model =
                  ChooseAnalysisModel(pile, type, method, input, gProject.Soil.LayerWaterState[1]);
              // Five parameter rows; a row is typed only if it has a rule under this model and its
              // edit is enabled.
              for (int row = 1; row <= 5; ++row) {
                const ValueRule* r = MethodParamRule(model, row);
                if (r != nullptr && kit::test::FieldState(kMethodPage, kRowEdits[row - 1]) == 1)
                  Type(kMethodPage, kRowEdits[row - 1], Edge(*r, high));
              }
            }
            Press(kDialog, kSoilOk);
            // The dialog still showing means a value was refused, and the last message shows
            // which.
            ASSERT_FALSE(kit::test::DialogVisible(kDialog)) << LastMessage();
            EXPECT_EQ(gProject.Soil.LayerType[1], type);
            EXPECT_EQ(gProject.Soil.StrengthInput[1], input);
            EXPECT_EQ(gProject.Soil.LayerThk[1], Edge(kLayerThicknessRule, high));
            EXPECT_EQ(gProject.Soil.LayerParams(1, 1), Edge(UnitWeightRule(type), high));
            // The strength is only compared when it was typed; SPT input types the count instead.
            if (!spt) {
              EXPECT_EQ(gProject.Soil.LayerParams(2, 1), Edge(StrengthRule(type, input), high));
            }
            SaveAndReopen(what);
          }
        }
      }
    }
  }
};

// Each parameter is a unit system and a flag: true for the high edge of every rule, false for the
// low.
class FieldRulesAtEdges : public FieldRules,
                          public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(FieldRulesAtEdges, EveryProjectTheDialogsMakeOpensAsItWasSaved) {
  // A value a dialog takes that the reader refuses or names loses the
  // user's project on the next opening, the fault this rule removes.
  const auto [units, high] = GetParam();
  // The unit system is chosen once, and every edge below is computed in it.
  NewProjectIn(units);
  // The profile redrawn after each press is not what is checked here.
  TurnProfileTextsOff();
  // The four parts run in this order on one project, each saving and reopening it, so later parts
  // start from the edges earlier ones left.
  OptionsAtEdge(high);
  SectionsAtEdge(high);
  DesignCodesAtEdge(high);
  LayersAtEdge(high);
}

// Both unit systems at both edges: four runs of the test.
INSTANTIATE_TEST_SUITE_P(UnitsAndEdges, FieldRulesAtEdges,
                         ::testing::Values(std::make_pair(kUnitsSI, false),
                                           std::make_pair(kUnitsSI, true),
                                           std::make_pair(kUnitsEnglish, false),
                                           std::make_pair(kUnitsEnglish, true)));

TEST_F(FieldRules, ValuesOutsideTheRulesAreRefusedWhereTypedAndTheStoredOnesKept) {
  // Each was taken and saved by earlier builds, whose files were then
  // refused on opening.
  StartWithNewProject();
  // One value outside its rule, the dialog that takes it, and a way to read what the project holds
  // for that field.
  struct Case {
    int command;  // 0: the pile page, shown already
    int dialog, field;
    const char* typed;
    std::function<double()> stored;
    int ok;
  };
  // Fleming's dialog is offered once the options choose his method.
  Menu(cmd::AnalysisOption);
  Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
  // Fleming's method is set first; the Fleming case below depends on its dialog being offered.
  Press(kOptionDialog, kOptionOk);
  const DesignCodeForm* as2159 = DesignCodeFormOf(kAs2159);
  const DesignCodeForm* uk = DesignCodeFormOf(kEc7UkAnnex);
  const Case cases[] = {
      {as2159->command, as2159->dialog, 1423, "-100",
       [] { return gProject.Design.FactoredLoad[2]; }, as2159->okButton},
      {uk->command, uk->dialog, 1424, "-5", [] { return gProject.Design.FactoredLoad[1]; },
       uk->okButton},
      {cmd::AnalysisOption, kOptionDialog, 1042, "1e7", [] { return gProject.Options.PL; },
       kOptionOk},
      {cmd::AnalysisOption, kOptionDialog, 1175, "1e16",
       [] { return gProject.Options.PileModulus; }, kOptionOk},
      {cmd::PileTopPosition, kPileTopDialog, 1408, "1e7", [] { return gProject.Pile.DBGS; },
       kPileTopOk},
      {cmd::Fleming, kFlemingDialog, 1485, "1e16", [] { return gProject.Options.FlemingEb; },
       kFlemingOk},
      {0, kPileInputPage, 1061, "1e7", [] { return gProject.Pile.SectionDim[1]; }, kPileApply},
      {0, kPileInputPage, kAxialForce, "1e9", [] { return gProject.Loads.AxialLoad; }, kPileApply},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.field) + " " + c.typed);
    // Read before the dialog opens, so opening it cannot change the value being compared.
    const double before = c.stored();
    if (c.command != 0) Menu(c.command);
    const std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::TypeField(c.dialog, c.field, c.typed);
    Press(c.dialog, c.ok);
    // The refused value must not reach the project: the stored value is unchanged.
    EXPECT_EQ(c.stored(), before);
    // At least one message must have been shown; its text is then checked for the rule's wording.
    ASSERT_GT(kit::test::MessageBoxes().size(), shown);
    EXPECT_NE(LastMessage().find("must be"), std::string::npos) << LastMessage();
    // A dialog left open is closed with button 2 before the next case; the pile page stays, since
    // the next cases type on it again.
    if (kit::test::DialogVisible(c.dialog) && c.dialog != kPileInputPage) Press(c.dialog, 2);
  }
}

TEST_F(FieldRules, AFrictionAngleOfNinetyFiveIsRefusedAndBetaFollowsTheAngleTyped) {
  // Beta is tan(phi - 5): at 95 degrees it is 1.6e16, and a beta the
  // Advanced page proposed for an earlier angle must not stay behind.
  using namespace soil_ids;
  StartWithNewProject();
  Choose(kPileInputPage, kPileTypeCombo, kDrivenPile);
  Press(kPileInputPage, kPileApply);
  // The layer dialog is opened afresh with layer 1 chosen, so the method is set on that layer.
  Menu(cmd::SoilLayers);
  Choose(kDialog, kLayerList, 1);
  kit::test::SelectTab(kDialog, kTab, kMethodPage);
  ASSERT_FALSE(Continue().exited);
  Choose(kMethodPage, kMethodCombo, 1);  // API sand
  kit::test::SelectTab(kDialog, kTab, kBasicPage);
  ASSERT_FALSE(Continue().exited);
  const std::size_t shown = kit::test::MessageBoxes().size();
  kit::test::TypeField(kBasicPage, kStrength, "95");
  Press(kDialog, kSoilOk);
  // At least one message is expected after 95 is typed and OK is pressed.
  EXPECT_GT(kit::test::MessageBoxes().size(), shown);
  EXPECT_NE(LastMessage().find("must be"), std::string::npos) << LastMessage();
  // If the refusal kept the dialog open it is closed with button 2 so the next step starts clean.
  if (kit::test::DialogVisible(kDialog)) Press(kDialog, 2);
  // The stored angle stays below 90 degrees, so 95 never reached the layer.
  EXPECT_LT(gProject.Soil.LayerParams(2, 1), 90.0);

  Menu(cmd::SoilLayers);
  Choose(kDialog, kLayerList, 1);
  // The method and the default p-y parameters chosen before must still hold, or the beta check
  // below would not apply.
  ASSERT_EQ(gProject.Soil.AnalysisModel[1], kApiSand);
  ASSERT_EQ(gProject.Soil.DefaultPYPara[1], 1);
  // Typed on the Basic page, which comes first when the dialog reopens, with no tab chosen.
  kit::test::TypeField(kBasicPage, kStrength, "40");
  Press(kDialog, kSoilOk);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(2, 1), 40.0);
  // Beta follows the angle typed: 40 - 5 = 35 degrees, converted to radians with acos(-1) as pi,
  // gives tan(35°), about 0.700.
  EXPECT_NEAR(gProject.Soil.LayerParams(3, 1), std::tan(35.0 * std::acos(-1.0) / 180.0), 1e-9);
}

TEST_F(FieldRules, AnHSectionThatFormsNoSectionIsRefusedOnThePilePage) {
  // B 0.3, H 0.3, t 1, T 1 gave a negative second moment that the reader
  // refused.
  StartWithNewProject();
  Choose(kPileInputPage, kPileTypeCombo, kDrivenPile);
  Press(kPileInputPage, kPileApply);
  Choose(kPileInputPage, kSectionCombo, SectionComboEntry(kDrivenPile, kHSection));
  // The pile data is copied before typing, so every dimension can be compared after the refusal.
  const PileData before = gProject.Pile;
  const std::size_t shown = kit::test::MessageBoxes().size();
  for (int k = 0; k < 4; ++k)
    kit::test::TypeField(kPileInputPage, kDimFields[k], k < 2 ? "0.3" : "1");
  Press(kPileInputPage, kPileApply);
  ASSERT_GT(kit::test::MessageBoxes().size(), shown);
  // The dimensions as the fields show them.
  EXPECT_NE(LastMessage().find(
                "The web thickness t (1.000 m) must be smaller than the width B (0.300 m)."),
            std::string::npos)
      << LastMessage();
  // The four stored dimensions are unchanged by the refusal.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(gProject.Pile.SectionDim[k], before.SectionDim[k]) << k;
  // The stored second moment is still positive, so the section still forms one.
  EXPECT_GT(gProject.Pile.SecondMoment, 0.0);
}

TEST_F(FieldRules, AValueOutsideItsRuleOpensNamedOnceAndTheRunWaitsUntilItIsMended) {
  // Refusing the file loses the project; opening it silently or running
  // with the value computes with a pile no one can build.
  layout::Fixture f;
  // 6000 m lies beyond the 0 to 5000 m maximum pile length rule.
  f.project.Options.PL = 6000.0;
  const std::string path = Path("far.WQN");
  std::ofstream(path, std::ios::binary)
      << SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  // The program starts with the file on its command line, so the reader runs at start-up.
  ASSERT_FALSE(Start({path}).exited);
  // Exactly one message names the value on opening, and the project still opens.
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(LastMessage().find("Maximum Pile Length, Lmax is 6000.00; it must be 0 to 5000 (m)"),
            std::string::npos)
      << LastMessage();
  // The value is kept as read rather than clamped, so the user sees and mends their own number.
  EXPECT_EQ(gProject.Options.PL, 6000.0);

  Menu(cmd::RunAnalysis);
  // The run yields no valid results while the value breaks its rule.
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);

  Menu(cmd::AnalysisOption);
  // 25 lies inside the rule and is typed through the options dialog.
  kit::test::TypeField(kOptionDialog, 1042, "25");
  Press(kOptionDialog, kOptionOk);
  EXPECT_EQ(gProject.Options.PL, 25.0);
  Menu(cmd::RunAnalysis);
  // Once the value is mended the same command runs and gives valid results.
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
}

}  // namespace
