// A refusal through the real loop: every dialog stays open on the refused
// field, and the message names the field by its own full name, its unit
// once, and the range the field takes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "analysis/core/input_check.h"
#include "base/core/command_ids.h"
#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "input/core/soil_suggestions.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"
#include "project/project_ids.h"
#include "project_file_core/layout_builder.h"
#include "support/program_fixture.h"

namespace {

constexpr int kCloseBox = 2;
constexpr int kFlemingOk = kFlemingOkButton, kFlemingApply = kFlemingApplyButton,
              kDisplayOk = kDisplayOptionsOkButton;
constexpr int kOptionOk = kOptionOkButton, kSettlementMethodCombo = kOptionSettlementMethodCombo;
constexpr int kSoilOk = soil_ids::kOkButton, kSoilApply = soil_ids::kApplyButton;

class Refusals : public ProgramTest {
 protected:
  static std::string LastMessage() {
    const auto& shown = kit::test::MessageBoxes();
    return shown.empty() ? std::string() : shown.back().text;
  }
  void NewProjectWithFleming(int units) {
    StartWithNewProject();
    if (units == kUnitsEnglish) Menu(cmd::EnglishUnits);
    Menu(cmd::AnalysisOption);
    Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
    Press(kOptionDialog, kOptionOk);
  }
  // The soil layer dialog on layer 1, its page `tab` in front.
  static void OpenLayer(int tab) {
    using namespace soil_ids;
    Menu(cmd::SoilLayers);
    Choose(kDialog, kLayerList, 1);
    kit::test::SelectTab(kDialog, kTab, tab);
    ASSERT_FALSE(Continue().exited);
  }
};

struct StayCase {
  const char* what;
  int command;  // opens the dialog; 0: the soil layer dialog
  int page;     // the soil layer page shown when typing (0: none)
  int dialog;   // where the field lies
  int field;
  const char* typed;
  int window;  // the dialog whose button is pressed
  int button;
  const char* message;  // how the message begins
};

const DesignCodeForm& Form(int code) { return *DesignCodeFormOf(code); }

TEST_F(Refusals, EveryDialogStaysOpenOnTheRefusedFieldAndKeepsTheStoredValue) {
  // The design-code dialogs, Fleming's, the display options and the soil
  // layer dialog closed after the message, where the others stayed open
  // with the field selected; the close box, which must always let the user
  // leave, names the value and closes.
  using namespace soil_ids;
  NewProjectWithFleming(kUnitsSI);
  const StayCase cases[] = {
      {"Working Load, OK", cmd::WorkingLoad, 0, kWorkingLoadDialog, 1416, "0", kWorkingLoadDialog,
       Form(kWorkingLoad).okButton,
       "Partial Factor for Total Resistance, Ft must be from 1 to 100."},
      // A factor of safety below 1 would lift the allowable capacity above
      // the ultimate, and a reduction factor above 1 the design strength.
      {"Working Load, factor of safety 0.5", cmd::WorkingLoad, 0, kWorkingLoadDialog, 1414, "0.5",
       kWorkingLoadDialog, Form(kWorkingLoad).okButton,
       "Partial Factor for Shaft Resistance, Fs must be from 1 to 100."},
      {"AS 2159, phi_gc 5", cmd::As2159, 0, kAs2159Dialog, 1414, "5", kAs2159Dialog,
       Form(kAs2159).okButton,
       "Geotechnical Reduction Factor for Compression, φgc must be from 0 to 1."},
      {"Working Load, close box", cmd::WorkingLoad, 0, kWorkingLoadDialog, 1423, "-1",
       kWorkingLoadDialog, kCloseBox, "Working Load - Compression (kN) must be from 0 to "},
      {"AASHTO, OK", cmd::Aashto, 0, kAashtoDialog, 1414, "-1", kAashtoDialog,
       Form(kAashto).okButton, "Resistance Factor for Shaft Resistance, φs must be from 0 to 1."},
      {"AS 2159, OK", cmd::As2159, 0, kAs2159Dialog, 1423, "-100", kAs2159Dialog,
       Form(kAs2159).okButton, "Factored Load - Compression (kN) must be from 0 to 100000."},
      {"UK DA1, OK", cmd::Ec7Uk, 0, kEc7UkDialog, 1424, "-5", kEc7UkDialog,
       Form(kEc7UkAnnex).okButton,
       "DA-1 C-1 Factored Load - Tension (kN) must be from 0 to 100000."},
      {"UK DA1 C-2, OK", cmd::Ec7Uk, 0, kEc7UkDialog, 1425, "-5", kEc7UkDialog,
       Form(kEc7UkAnnex).okButton,
       "DA-1 C-2 Factored Load - Compression (kN) must be from 0 to 100000."},
      {"EC7 others, model factor", cmd::Ec7Others, 0, kEc7OthersDialog, 1422, "0", kEc7OthersDialog,
       Form(kEc7Others).okButton, "Model Factor, γRd must be from 1 to 100."},
      {"Singapore, OK", cmd::Ec7Singapore, 0, kEc7SingaporeDialog, 1423, "-5", kEc7SingaporeDialog,
       Form(kEc7Singapore).okButton, "Factored Load - Compression (kN) must be from 0 to 100000."},
      {"Malaysia, OK", cmd::Ec7Malaysia, 0, kEc7MalaysiaDialog, 1423, "-5", kEc7MalaysiaDialog,
       Form(kEc7Malaysia).okButton, "Factored Load - Compression (kN) must be from 0 to 100000."},
      {"Malaysia, close box", cmd::Ec7Malaysia, 0, kEc7MalaysiaDialog, 1424, "-5",
       kEc7MalaysiaDialog, kCloseBox, "Factored Load - Tension (kN) must be from 0 to 100000."},
      {"Fleming, OK", cmd::Fleming, 0, kFlemingDialog, 1485, "0", kFlemingDialog, kFlemingOk,
       "Soil stiffness at pile base, Eb (kPa) must be from 1 to 1000000000."},
      {"Fleming, Apply", cmd::Fleming, 0, kFlemingDialog, 1255, "2", kFlemingDialog, kFlemingApply,
       "Dimensionless Flexibility Factor, Ms must be from 0 to 1."},
      {"display options, OK", cmd::DisplaySettingsButton, 0, kDisplayOptionsDialog, 1192, "1e9",
       kDisplayOptionsDialog, kDisplayOk, "Ground Surface Level (m) must be from -10000 to "},
      {"soil layer, OK", 0, kBasicPage, kBasicPage, kThickness, "0", kDialog, kSoilOk,
       "Layer Thickness (m) must be from 0.1 to 100."},
      {"soil layer, Apply", 0, kBasicPage, kBasicPage, kUnitWeight, "-1", kDialog, kSoilApply,
       "Total Unit Weight (kN/m^3) must be from 5 to 50."},
      {"soil layer, close box", 0, kBasicPage, kBasicPage, kThickness, "1000", kDialog, kCloseBox,
       "Layer Thickness (m) must be from 0.1 to 100."},
  };
  for (const StayCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.command != 0) Menu(c.command);
    if (c.page != 0) OpenLayer(c.page);
    ASSERT_TRUE(kit::test::DialogVisible(c.window));
    const std::string before = kit::test::FieldText(c.dialog, c.field);
    const std::string record = SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
    const std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::TypeField(c.dialog, c.field, c.typed);
    Press(c.window, c.button);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u) << LastMessage();
    EXPECT_EQ(LastMessage().find("(kN) (kN)"), std::string::npos) << LastMessage();
    EXPECT_TRUE(SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults) == record);
    // The close box names the value and lets the user leave, the stored
    // value kept; OK and Apply keep the user on the field.
    if (c.button == kCloseBox) {
      EXPECT_FALSE(kit::test::DialogVisible(c.window));
      continue;
    }
    EXPECT_TRUE(kit::test::DialogVisible(c.window));
    EXPECT_EQ(kit::test::FieldText(c.dialog, c.field), before);
    EXPECT_TRUE(kit::test::FieldSelected(c.dialog, c.field));
    // Left as shown again, the dialog closes (Apply leaves it open).
    Press(c.window, c.button == kFlemingApply || c.button == kSoilApply ? kCloseBox : c.button);
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 1) << LastMessage();
    EXPECT_FALSE(kit::test::DialogVisible(c.window));
  }
}

TEST_F(Refusals, AFieldRefusedOnAPageNotShownIsShownWithItsPage) {
  // The selection landed on a page hidden behind the other tab, so the
  // field the message named could not be seen.
  using namespace soil_ids;
  StartWithNewProject();
  OpenLayer(kMethodPage);
  const int row = kRowEdits[0];
  ASSERT_EQ(kit::test::FieldState(kMethodPage, kDefaultParams) >= 0, true);
  if (kit::test::FieldValue(kMethodPage, kDefaultParams) == 1) {
    kit::test::ClickCheck(kMethodPage, kDefaultParams);
    ASSERT_FALSE(Continue().exited);
  }
  ASSERT_EQ(kit::test::FieldState(kMethodPage, row), kit::kEnabled);
  kit::test::TypeField(kMethodPage, row, "-3");
  kit::test::SelectTab(kDialog, kTab, kBasicPage);
  ASSERT_FALSE(Continue().exited);
  // Leaving the page read it: refused there, and told.
  const std::size_t shown = kit::test::MessageBoxes().size();
  kit::test::TypeField(kMethodPage, row, "-3");
  Press(kDialog, kSoilOk);
  ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
  EXPECT_TRUE(kit::test::DialogVisible(kDialog));
  EXPECT_TRUE(kit::test::FieldSelected(kMethodPage, row));
  kit::WDialogSelect(kDialog);
  EXPECT_EQ(kit::WDialogGetTab(kTab), kMethodPage);
  EXPECT_TRUE(kit::test::FieldSeenWhole(kMethodPage, row));
}

// How the soil layer dialog is left after a value was typed on its
// Advanced page: every way reads the page.
enum class Leave { Ok, Apply, CloseBox, TabChange };

struct LimitPath {
  const char* what;
  Leave leave;
  bool toggled;  // the box cleared by the user, else the page filled with it clear
};

constexpr LimitPath kLimitPaths[] = {
    {"OK", Leave::Ok, false},
    {"Apply", Leave::Apply, false},
    {"close box", Leave::CloseBox, false},
    {"tab change", Leave::TabChange, false},
    {"box toggled, OK", Leave::Ok, true},
    {"box toggled, tab change", Leave::TabChange, true},
};

class LayerLimits : public Refusals, public ::testing::WithParamInterface<int> {
 protected:
  // Layer 1 on its Advanced page with "Maximum Resistance (Default)"
  // clear: cleared by the user, or stored clear and the page filled so.
  static void OpenWithLimitsOwn(bool toggled) {
    using namespace soil_ids;
    if (!kit::test::DialogVisible(kDialog)) OpenLayer(kMethodPage);
    kit::test::SelectTab(kDialog, kTab, kMethodPage);
    ASSERT_FALSE(Continue().exited);
    if (toggled) {
      if (kit::test::FieldValue(kMethodPage, kDefaultMax) == 0) {
        kit::test::ClickCheck(kMethodPage, kDefaultMax);
        ASSERT_FALSE(Continue().exited);
      }
      kit::test::ClickCheck(kMethodPage, kDefaultMax);
      ASSERT_FALSE(Continue().exited);
    } else if (gProject.Soil.DefaultMaxResistance[1] != 0) {
      gProject.Soil.DefaultMaxResistance[1] = 0;
      ShowSoilLayer(1);
      kit::test::SelectTab(kDialog, kTab, kMethodPage);
      ASSERT_FALSE(Continue().exited);
    }
    ASSERT_EQ(kit::test::FieldValue(kMethodPage, kDefaultMax), 0);
    ASSERT_EQ(kit::test::FieldState(kMethodPage, kMaxFs), kit::kEnabled);
  }
  static void LeavePage(Leave how) {
    using namespace soil_ids;
    switch (how) {
      case Leave::Ok:
        Press(kDialog, kSoilOk);
        break;
      case Leave::Apply:
        Press(kDialog, kSoilApply);
        break;
      case Leave::CloseBox:
        Press(kDialog, kCloseBox);
        break;
      case Leave::TabChange:
        kit::test::SelectTab(kDialog, kTab, kBasicPage);
        ASSERT_FALSE(Continue().exited);
        break;
    }
  }
};

TEST_P(LayerLimits, FsMaxAndFbMaxFollowTheirOneRuleOnEveryPath) {
  // With the default box clear the page stated and enforced its default
  // limits, 3000 and 900000 kPa, as its range, while the rule, the readers
  // and the run take up to 1e5 and 1e7: 5000 was taken on one path and
  // refused on another. A refusal on a tab change named no field and left
  // the other page in front.
  using namespace soil_ids;
  const int units = GetParam();
  StartWithNewProject();
  if (units == kUnitsEnglish) Menu(cmd::EnglishUnits);
  const struct {
    int field;
    const ValueRule& rule;
    const char* name;
    double (*stored)();
    double shownOnToggle;  // what the field shows once the box is cleared
  } fields[] = {
      {kMaxFs, kMaxShaftRule, "Maximum Ultimate Shaft Resistance, fs-max",
       [] { return gProject.Soil.MaxFs[1]; }, DefaultMaxShaft(units)},
      {kMaxFb, kMaxBaseRule, "Maximum Ultimate End Bearing, fb-max",
       [] { return gProject.Soil.MaxFb[1]; }, DefaultMaxBase(units)},
  };
  const std::string unit = units == kUnitsSI ? " (kPa)" : " (lbs/ft^2)";
  for (const auto& f : fields) {
    const ValueRange range = RuleRange(f.rule, units);
    // Above the page's default limit, within the rule; beyond the rule.
    const double taken = std::floor(range.hi / 2.0);
    const std::string refused = std::to_string(2.0 * range.hi);
    for (const LimitPath& p : kLimitPaths) {
      SCOPED_TRACE(std::string(f.name) + ", " + p.what);
      OpenWithLimitsOwn(p.toggled);
      std::size_t shown = kit::test::MessageBoxes().size();
      kit::test::TypeField(kMethodPage, f.field, std::to_string(taken));
      LeavePage(p.leave);
      EXPECT_EQ(kit::test::MessageBoxes().size(), shown) << LastMessage();
      EXPECT_EQ(f.stored(), taken);

      OpenWithLimitsOwn(p.toggled);
      const std::string before = kit::test::FieldText(kMethodPage, f.field);
      // The value shown is kept: the layer's own, or the default the
      // cleared box put there.
      const double kept = p.toggled ? f.shownOnToggle : f.stored();
      for (const std::string& typed : {refused, std::string("-1"), std::string()}) {
        SCOPED_TRACE("typed \"" + typed + "\"");
        shown = kit::test::MessageBoxes().size();
        kit::test::TypeField(kMethodPage, f.field, typed);
        LeavePage(p.leave);
        ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
        const std::string named = std::string(f.name) + unit + " must be from 0 to ";
        EXPECT_EQ(LastMessage().rfind(named, 0), 0u) << LastMessage();
        // The close box names it and lets the user leave, the value kept.
        if (p.leave == Leave::CloseBox) {
          EXPECT_FALSE(kit::test::DialogVisible(kDialog));
          EXPECT_EQ(f.stored(), kept);
          OpenWithLimitsOwn(p.toggled);
          continue;
        }
        // The refused field in front, selected, showing what it held.
        EXPECT_TRUE(kit::test::DialogVisible(kDialog));
        kit::WDialogSelect(kDialog);
        EXPECT_EQ(kit::WDialogGetTab(kTab), kMethodPage);
        EXPECT_TRUE(kit::test::FieldSelected(kMethodPage, f.field));
        EXPECT_EQ(kit::test::FieldText(kMethodPage, f.field), before);
        EXPECT_EQ(f.stored(), kept);
      }
      if (kit::test::DialogVisible(kDialog)) Press(kDialog, kCloseBox);
      ASSERT_FALSE(kit::test::DialogVisible(kDialog)) << LastMessage();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, LayerLimits, ::testing::Values(kUnitsSI, kUnitsEnglish));

TEST_F(Refusals, ARefusalOnLeavingTheBasicPageBringsItBack) {
  // Leaving the Basic page with a thickness outside its rule: the message
  // names the field, and the Basic page comes back with it selected.
  using namespace soil_ids;
  StartWithNewProject();
  OpenLayer(kBasicPage);
  const std::string before = kit::test::FieldText(kBasicPage, kThickness);
  const std::size_t shown = kit::test::MessageBoxes().size();
  kit::test::TypeField(kBasicPage, kThickness, "0");
  kit::test::SelectTab(kDialog, kTab, kMethodPage);
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
  EXPECT_EQ(LastMessage().rfind("Layer Thickness (m) must be from 0.1 to 100.", 0), 0u)
      << LastMessage();
  kit::WDialogSelect(kDialog);
  EXPECT_EQ(kit::WDialogGetTab(kTab), kBasicPage);
  EXPECT_TRUE(kit::test::FieldSelected(kBasicPage, kThickness));
  EXPECT_EQ(kit::test::FieldText(kBasicPage, kThickness), before);
}

TEST_F(Refusals, TheNamesOfTheFactorFieldsStateTheirUnitsOnceInBothUnitSystems) {
  // "Factored Load - Compression (kN) (kN)" named its unit twice and not its
  // combination; English loads read "Working Load- Compression (tons)".
  struct NameCase {
    int code, field;
    const char* si;
    const char* english;
  };
  const NameCase cases[] = {
      {kEc7UkAnnex, 1423, "DA-1 C-1 Factored Load - Compression (kN) must",
       "DA-1 C-1 Factored Load - Compression (tons) must"},
      {kEc7UkAnnex, 1426, "DA-1 C-2 Factored Load - Tension (kN) must",
       "DA-1 C-2 Factored Load - Tension (tons) must"},
      {kEc7Others, 1424, "Factored Load - Tension (kN) must",
       "Factored Load - Tension (tons) must"},
      {kWorkingLoad, 1423, "Working Load - Compression (kN) must",
       "Working Load - Compression (tons) must"},
      {kWorkingLoad, 1417, "Partial Factor for Tensile Resistance, Fst must be from 1 to 100",
       "Partial Factor for Tensile Resistance, Fst must be from 1 to 100"},
      {kAs2159, 1415, "Geotechnical Reduction Factor for Tension, φgt must be from 0 to 1",
       "Geotechnical Reduction Factor for Tension, φgt must be from 0 to 1"},
  };
  for (const int units : {kUnitsSI, kUnitsEnglish}) {
    FreshProgram();
    StartWithNewProject();
    if (units == kUnitsEnglish) Menu(cmd::EnglishUnits);
    for (const NameCase& c : cases) {
      SCOPED_TRACE(std::to_string(units) + ": " + c.si);
      const DesignCodeForm& form = Form(c.code);
      Menu(form.command);
      kit::test::TypeField(form.dialog, c.field, "-7");
      Press(form.dialog, form.okButton);
      EXPECT_EQ(LastMessage().rfind(units == kUnitsSI ? c.si : c.english, 0), 0u) << LastMessage();
      Press(form.dialog, kCloseBox);
      EXPECT_FALSE(kit::test::DialogVisible(form.dialog));
    }
  }
}

TEST_F(Refusals, ABaseStiffnessOfZeroFollowsOneRuleInTheDialogTheReaderAndTheCheck) {
  // The dialog refused zero in words of its own while a file holding zero
  // opened without a word and ran, dividing by it.
  layout::Fixture f;
  f.project.Options.SettlementMethod = kFlemingMethod;
  f.project.Options.FlemingEb = 0.0;
  const std::string path = Path("eb.WQN");
  std::ofstream(path, std::ios::binary)
      << SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  ASSERT_FALSE(Start({path}).exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(LastMessage().find(
                "Soil stiffness at pile base, Eb is 0.00; it must be 1 to 1000000000 (kPa)"),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(gProject.Options.FlemingEb, 0.0);
  ProjectDataSet held = gProject;
  EXPECT_EQ(CheckAnalysisInput(held), kValueOutsideRange);
  Menu(cmd::RunAnalysis);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);

  // The dialog takes the rule's least stiffness as it states it.
  Menu(cmd::Fleming);
  kit::test::TypeField(kFlemingDialog, 1485, "1");
  Press(kFlemingDialog, kFlemingOk);
  EXPECT_FALSE(kit::test::DialogVisible(kFlemingDialog)) << LastMessage();
  EXPECT_EQ(gProject.Options.FlemingEb, 1.0);
  held = gProject;
  EXPECT_EQ(CheckAnalysisInput(held), kInputAccepted);
}

}  // namespace
