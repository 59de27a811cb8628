// A layer value outside its rule, brought by a file, can be mended where
// the refusal sends the user: the soil layer dialog never takes it back in
// silence. Where the user cannot edit it (a ticked default box, a field the
// page hides) the page proposes what the box proposes; where the user can,
// OK refuses it as it refuses a typed value.
#include <cmath>
#include <functional>
#include <string>

#include "base/core/command_ids.h"
#include "input/core/soil_suggestions.h"
#include "project/core/analysis_models.h"
#include "project/project_file.h"
#include "soil_fixture.h"

namespace {

using namespace soiltest;
using soil_ids::kDefaultParams;
using soil_ids::kIncrement;
using soil_ids::kMaxFs;
using soil_ids::kRowEdits;
using soil_ids::kTab;
using soil_ids::kUnitWeight;

constexpr int kNqEdit = kRowEdits[1];

class OutOfRule : public SoilDialogTest {
 protected:
  // A new project made a driven pile in an API sand of 35 degrees over an
  // API clay, under a load it carries, changed by `foreign` as only a file
  // could hold it, saved and opened again.
  void OpenDrivenSandWith(const std::function<void(SoilLayerTable&)>& foreign) {
    StartNewProject();
    ProjectDataSet& p = gProject;
    p.Pile.PileType = kDrivenPile;
    p.Loads.AxialLoad = 600.0;  // a load the pile carries, so that a run completes
    SoilLayerTable& s = p.Soil;
    const double sand[8] = {19.0, 35.0, SandBeta(35.0), ApiSandNq(35.0), 0, 0, 0, 0};
    const double clay[8] = {18.0, 100.0, 0.5, 0, 0, 0, 0, 0};
    s.LayerType[1] = kCohesionlessSoil;
    s.AnalysisModel[1] = kApiSand;
    s.LayerType[2] = kCohesiveSoil;
    s.AnalysisModel[2] = kApiClay;
    for (int k = 1; k <= 8; ++k) {
      s.LayerParams(k, 1) = sand[k - 1];
      s.LayerParams(k, 2) = clay[k - 1];
    }
    foreign(s);
    ASSERT_TRUE(WriteProjectFile(InputFileName));
    kit::test::AnswerFileDialog(InputFileName);
    kit::test::QueueMenu(cmd::Open);
    Continue();
  }
  static std::size_t Messages() { return kit::test::MessageBoxes().size(); }
  static std::string LastMessage() {
    return Messages() == 0 ? std::string() : kit::test::MessageBoxes().back().text;
  }
  // Run Analysis; the report's second line.
  void Run() {
    kit::test::QueueMenu(cmd::RunAnalysis);
    Continue();
    kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
    Continue();
  }
  static std::string Remedy() { return gView.MessageText[2]; }
};

struct ProposedCase {
  const char* what;
  std::function<void(SoilLayerTable&)> foreign;
  const char* place;  // where the refusal sends the user
  int page, field;    // the field that shows the value, read-only or hidden
  std::function<double()> stored;
  double proposed;
};

TEST_F(OutOfRule, WhereTheUserCannotEditItThePageProposesAndOkStoresIt) {
  // The page showed the value outside its rule greyed under its ticked box
  // (or kept it in a hidden field), and OK stored it back without a word:
  // the next run was refused again, with nothing the user could mend.
  const ProposedCase cases[] = {
      {"Nq 0 under a ticked Resistance Parameters (Default)",
       [](SoilLayerTable& s) { s.LayerParams(4, 1) = 0.0; }, "layer 1, Advanced page", kAdvanced,
       kNqEdit, [] { return gProject.Soil.LayerParams(4, 1); }, ApiSandNq(35.0)},
      {"fs-max beyond its rule under a ticked Maximum Resistance (Default)",
       [](SoilLayerTable& s) { s.MaxFs[1] = 2.0e5; }, "layer 1, Advanced page", kAdvanced, kMaxFs,
       [] { return gProject.Soil.MaxFs[1]; }, DefaultMaxShaft(kUnitsSI)},
      {"a clay's increment under a ticked Set to Default Value",
       [](SoilLayerTable& s) {
         s.LayerType[1] = kCohesiveSoil;
         s.AnalysisModel[1] = kApiClay;
         s.LayerParams(2, 1) = 60.0;
         s.LayerParams(3, 1) = 0.5;
         s.LayerParams(4, 1) = 0.0;
         s.DefaultStrength[1] = 1;
         s.LayerParams(8, 1) = 600.0;
       },
       "layer 1, Basic page", kBasic, kIncrement, [] { return gProject.Soil.LayerParams(8, 1); },
       0.0},
  };
  for (const ProposedCase& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    OpenDrivenSandWith(c.foreign);
    // Named on opening, and the run refused, both with where to mend it.
    ASSERT_EQ(Messages(), 1u);
    EXPECT_NE(
        LastMessage().find(std::string("correct the value in the Soil Layer dialog (Define > Soil Layers and Properties), ") + c.place),
        std::string::npos)
        << LastMessage();
    Run();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    EXPECT_NE(Remedy().find(std::string("Correct it in the Soil Layer dialog (Define > Soil Layers and Properties), ") + c.place),
              std::string::npos)
        << Remedy();

    OpenFromMenu();
    kit::test::SelectTab(kDialog, kTab, c.page);
    Continue();
    EXPECT_NE(kit::test::FieldState(c.page, c.field), kit::kEnabled);
    Press(kOk);
    EXPECT_EQ(Messages(), 1u) << LastMessage();
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
    EXPECT_DOUBLE_EQ(c.stored(), c.proposed);
    Run();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << Remedy();
  }
}

struct RefusedCase {
  const char* what;
  std::function<void(SoilLayerTable&)> foreign;
  int page, field;
  const char* message;  // how the refusal begins
  const char* bad;      // a value outside the rule, typed
  const char* typed;    // a value within the rule
  std::function<double()> stored;
  double before, after;
};

TEST_F(OutOfRule, WhereTheUserCanEditItOkRefusesItNamedUntilItIsMended) {
  // OK took the untouched value back in silence, so the run was refused
  // again for a value the dialog had just accepted.
  const RefusedCase cases[] = {
      {"Nq 0 with its box cleared",
       [](SoilLayerTable& s) {
         s.DefaultPYPara[1] = 0;
         s.LayerParams(4, 1) = 0.0;
       },
       kAdvanced, kNqEdit, "Bearing Capacity Factor, Nq must be from 0.001 to 1000.", "0", "25",
       [] { return gProject.Soil.LayerParams(4, 1); }, 0.0, 25.0},
      {"a unit weight of 2", [](SoilLayerTable& s) { s.LayerParams(1, 1) = 2.0; }, kBasic,
       kUnitWeight, "Total Unit Weight (kN/m^3) must be from 5 to 50.", "1", "19",
       [] { return gProject.Soil.LayerParams(1, 1); }, 2.0, 19.0},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    OpenDrivenSandWith(c.foreign);
    ASSERT_EQ(Messages(), 1u);
    OpenFromMenu();
    const std::size_t shown = Messages();
    Press(kOk);
    // Refused as a typed value is: named, the dialog open on the field,
    // which shows its own page, and the value kept.
    ASSERT_EQ(Messages(), shown + 1);
    EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u) << LastMessage();
    EXPECT_NE(LastMessage().find("lies outside that range"), std::string::npos) << LastMessage();
    EXPECT_TRUE(kit::test::DialogVisible(kDialog));
    EXPECT_TRUE(kit::test::FieldSelected(c.page, c.field));
    kit::WDialogSelect(kDialog);
    EXPECT_EQ(kit::WDialogGetTab(kTab), c.page);
    EXPECT_EQ(c.stored(), c.before);
    // Apply refuses it the same way.
    Press(kApply);
    EXPECT_EQ(Messages(), shown + 2);
    EXPECT_EQ(c.stored(), c.before);
    // Typed outside the rule again, it is refused, and the value held is
    // not offered as a sound one to go back to.
    kit::test::TypeField(c.page, c.field, c.bad);
    Press(kOk);
    ASSERT_EQ(Messages(), shown + 3);
    EXPECT_NE(LastMessage().find("It lies outside that range too"), std::string::npos)
        << LastMessage();
    EXPECT_TRUE(kit::test::DialogVisible(kDialog));
    EXPECT_EQ(c.stored(), c.before);
    // Mended, it is taken, and the run goes ahead.
    kit::test::TypeField(c.page, c.field, c.typed);
    Press(kOk);
    EXPECT_EQ(Messages(), shown + 3) << LastMessage();
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
    EXPECT_EQ(c.stored(), c.after);
    Run();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << Remedy();
  }
}

}  // namespace
