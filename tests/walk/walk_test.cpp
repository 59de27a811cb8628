// A new user's whole session through the real program and its loop: a new
// project, the pile, a clay layer, the design code, the options, a run, Save
// As, Exit; then the program started again on the saved file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "input/core/design_code_ids.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"
#include "support/shown_values.h"
#include "views/views_ids.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPilePage = kPileInputPage, kPileTypeCombo = kPilePageTypeCombo;
constexpr int kOuterDiameter = kSectionDimFields[0], kInsideDiameter = kSectionDimFields[1],
              kPileApply = kPilePageApplyButton;
constexpr int kSoilDialog = soil_ids::kDialog, kMethodPage = soil_ids::kMethodPage,
              kLayerList = soil_ids::kLayerList, kSoilTypeCombo = soil_ids::kSoilTypeCombo;
constexpr int kLayerName = soil_ids::kLayerName, kAddLayer = soil_ids::kAddButton,
              kSoilOk = soil_ids::kOkButton, kMethodCombo = soil_ids::kMethodCombo;
constexpr int kBasicPage = soil_ids::kBasicPage, kThickness = soil_ids::kThickness,
              kStrength = soil_ids::kStrength;
constexpr int kUkDialog = kEc7UkDialog, kUkOk = 1413, kTensionLoad = 1424, kCompressionLoad = 1423;
constexpr int kOptionOk = kOptionOkButton, kIncrements = kIncrementsField;
constexpr int kSettlementMethodCombo = kOptionSettlementMethodCombo;
constexpr int kSummaryDialog = kSummaryStripDialog, kSummaryText = kSummaryStripText;
constexpr int kProfileView = 3;

class Walk : public ProgramTest {
 protected:
  // The program as the desktop starts it: nothing in memory from before.
  kit::test::RunResult Start(const std::vector<std::string>& arguments) {
    FreshProgram();
    return ProgramTest::Start(arguments);
  }
  // Pictures for a person to look at, when MORVANE_SHOTS names a folder.
  static void Shot(int dialog, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir == nullptr) return;
    kit::test::ProcessPending();
    if (dialog == 0) {
      kit::test::GrabWindow(0, std::string(dir) + "/" + name + ".png");
    } else {
      kit::test::GrabDialog(dialog, std::string(dir) + "/" + name + ".png");
    }
  }
  // Pixels of the result curves (red, blue, green) right of the pile and
  // down to its toe in the ground profile: legends and texts lie elsewhere.
  static int ResultCurvePixels() {
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    int left = 0, top = 0, right = 0, bottom = 0;
    kit::test::UserToPixel(0.8, -0.5, left, top);
    kit::test::UserToPixel(25.5, -24.9, right, bottom);
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) {
        const int c = pic.at(x, y);
        n += c == 255 || c == 255 * 65536 || c == 191 * 256;
      }
    return n;
  }
  static int EntryNamed(int dialog, int field, const std::string& text) {
    const std::vector<std::string> entries = kit::test::FieldEntries(dialog, field);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i] == text) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  // What the toolkit reported as misuse in the trace file of this run: a
  // missing resource, a call with no dialog current, a field read that failed.
  std::vector<std::string> ToolkitErrors() const {
    EXPECT_TRUE(std::filesystem::exists(dir_ / "debug")) << "no trace file";
    std::istringstream trace(Trace());
    std::vector<std::string> errors;
    for (std::string line; std::getline(trace, line);) {
      if (line.find("Toolkit error") != std::string::npos) errors.push_back(line);
    }
    return errors;
  }
};

TEST_F(Walk, NewUsersSessionComesBackWhole) {
  // Wrong: some step a new user takes would be lost on the way to the file
  // (pile, layer, method, design code, options, results), or the program
  // would not come back from its own saved file as it was left.
  ASSERT_FALSE(Start({}).exited);
  ASSERT_TRUE(kit::test::DialogVisible(kStartDialog));
  Press(kStartDialog, kStartNewButton);
  ASSERT_TRUE(kit::test::DialogVisible(kPilePage));

  // The pile: driven, a pipe of 914 mm with a 25 mm wall.
  Choose(kPilePage, kPileTypeCombo, kDrivenPile);
  const int pipe = EntryNamed(kPilePage, kSectionCombo, "Pipe Section");
  ASSERT_GT(pipe, 0);
  Choose(kPilePage, kSectionCombo, pipe);
  kit::test::TypeField(kPilePage, kOuterDiameter, "0.914");
  kit::test::TypeField(kPilePage, kInsideDiameter, "0.864");
  Press(kPilePage, kPileApply);
  EXPECT_EQ(gProject.Pile.PileType, kDrivenPile);
  EXPECT_EQ(gProject.Pile.SectionType, kPipeSection);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], 0.914);
  Shot(0, "walk_1_pile");
  // The page shows the pile as applied.
  EXPECT_EQ(kit::test::FieldText(kPilePage, kSectionCombo), "Pipe Section");
  EXPECT_TRUE(ShowsNumber(kit::test::FieldText(kPilePage, kOuterDiameter), 0.914));
  EXPECT_TRUE(ShowsNumber(kit::test::FieldText(kPilePage, kInsideDiameter), 0.864));

  // A clay layer below the others, analysed by the API method.
  Menu(cmd::SoilLayers);
  ASSERT_TRUE(kit::test::DialogVisible(kSoilDialog));
  const int layersBefore = gProject.Soil.LayerNo;
  Press(kSoilDialog, kAddLayer);
  const int clay = gProject.Soil.LayerNo;
  ASSERT_EQ(clay, layersBefore + 1);
  kit::test::TypeField(kSoilDialog, kLayerName, "Stiff clay");
  Choose(kSoilDialog, kSoilTypeCombo, kCohesiveSoil);
  kit::test::TypeField(kBasicPage, kThickness, "12");
  kit::test::TypeField(kBasicPage, kStrength, "85");
  kit::test::SelectTab(kSoilDialog, 1001, kMethodPage);
  ASSERT_FALSE(Continue().exited);
  const int api = EntryNamed(kMethodPage, kMethodCombo, "API Method");
  ASSERT_GT(api, 0);
  Choose(kMethodPage, kMethodCombo, api);
  Shot(kSoilDialog, "walk_2_clay_layer");
  Press(kSoilDialog, kSoilOk);
  EXPECT_FALSE(kit::test::DialogVisible(kSoilDialog));
  EXPECT_EQ(gProject.Soil.LayerType[clay], kCohesiveSoil);
  EXPECT_EQ(gProject.Soil.LayerName[clay].str(), "Stiff clay");
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerThk[clay], 12.0);

  // The UK annex with its factored loads.
  Menu(cmd::Ec7Uk);
  ASSERT_TRUE(kit::test::DialogVisible(kUkDialog));
  kit::test::TypeField(kUkDialog, kTensionLoad, "3000");
  kit::test::TypeField(kUkDialog, kCompressionLoad, "450");
  Shot(kUkDialog, "walk_3_uk_annex");
  Press(kUkDialog, kUkOk);
  EXPECT_EQ(gProject.Design.DesignCode, kEc7UkAnnex);

  // The options: a finer division of the pile.
  Menu(cmd::AnalysisOption);
  ASSERT_TRUE(kit::test::DialogVisible(kOptionDialog));
  kit::test::TypeField(kOptionDialog, kIncrements, "120");
  Shot(kOptionDialog, "walk_4_options");
  Press(kOptionDialog, kOptionOk);
  EXPECT_EQ(gProject.Options.NumIncrements, 120);

  // Run Analysis, then the summary strip.
  Menu(cmd::RunAnalysis);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  const std::string summary = kit::test::FieldText(kSummaryDialog, kSummaryText);
  EXPECT_FALSE(summary.empty());
  Shot(0, "walk_5_results");
  EXPECT_GT(ResultCurvePixels(), 200) << "no result curve beside the pile";

  // Nothing on the way asked the toolkit for what is not there.
  EXPECT_EQ(ToolkitErrors(), std::vector<std::string>{});

  // Save As, then Exit.
  const std::string saved = (dir_ / "walk.WQN").string();
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  ASSERT_TRUE(fs::exists(saved));
  const ProjectDataSet before = gProject;
  const CapacityResults results = gResults.Capacity;
  kit::test::QueueMenu(cmd::Exit);
  const kit::test::RunResult exit = Continue();
  EXPECT_TRUE(exit.exited);
  EXPECT_EQ(exit.status, 0);

  // Started again on the file: everything as it was left.
  ASSERT_FALSE(Start({saved}).exited);
  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  EXPECT_EQ(gProject.Pile.PileType, kDrivenPile);
  EXPECT_EQ(gProject.Pile.SectionType, kPipeSection);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(gProject.Pile.SectionDim[i], before.Pile.SectionDim[i], 1e-6) << i;
  }
  ASSERT_EQ(gProject.Soil.LayerNo, before.Soil.LayerNo);
  EXPECT_EQ(gProject.Soil.LayerType[clay], kCohesiveSoil);
  EXPECT_EQ(gProject.Soil.AnalysisModel[clay], before.Soil.AnalysisModel[clay]);
  EXPECT_EQ(gProject.Soil.LayerName[clay].str(), "Stiff clay");
  EXPECT_EQ(gProject.Design.DesignCode, kEc7UkAnnex);
  EXPECT_NEAR(gProject.Design.FactoredLoad[1], before.Design.FactoredLoad[1], 1e-6);
  EXPECT_NEAR(gProject.Design.FactoredLoad[2], before.Design.FactoredLoad[2], 1e-6);
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(gProject.Design.ResistanceFactor[i], before.Design.ResistanceFactor[i], 1e-6);
  }
  EXPECT_EQ(gProject.Options.NumIncrements, 120);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  const int nodes = gProject.Options.NumIncrements + 1;
  for (int i = 1; i <= nodes; i += 20) {
    EXPECT_NEAR(gResults.Capacity.ShaftCapacity[i], results.ShaftCapacity[i],
                1e-6 * (1.0 + std::abs(results.ShaftCapacity[i])))
        << "node " << i;
    EXPECT_NEAR(gResults.Capacity.BaseCapacity[i], results.BaseCapacity[i],
                1e-6 * (1.0 + std::abs(results.BaseCapacity[i])))
        << "node " << i;
  }
  EXPECT_EQ(kit::test::FieldText(kSummaryDialog, kSummaryText), summary);
  Shot(0, "walk_6_reopened");
  EXPECT_TRUE(ShowsNumber(kit::test::FieldText(kPilePage, kOuterDiameter), 0.914));
  EXPECT_GT(ResultCurvePixels(), 200) << "the results are not shown again";
  EXPECT_EQ(ToolkitErrors(), std::vector<std::string>{});
}

TEST_F(Walk, EveryDialogCommandOpensItsDialogAndItsCloseBoxShutsIt) {
  // Wrong: a menu item or tool-bar button of the running program would do
  // nothing a user can see, or its dialog could not be left again.
  struct Case {
    int command, dialog;
  };
  // The result dialogs first, while the run's results are shown; Fleming's
  // dialog is offered only with Fleming's settlement method.
  const Case cases[] = {
      {40050, 177}, {40030, 103}, {40036, 143}, {40062, 144}, {40046, 145}, {40116, 161},
      {40043, 101}, {40005, 104}, {40037, 190}, {40007, 120}, {40038, 108}, {40008, 163},
      {40016, 165}, {40049, 168}, {40052, 169}, {40053, 164}, {40057, 176}, {40058, 192},
      {40054, 167}, {40055, 170}, {40056, 148},
  };
  ASSERT_FALSE(Start({}).exited);
  Press(kStartDialog, kStartNewButton);
  Menu(cmd::RunAnalysis);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Menu(c.command);
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog));
    Shot(c.dialog, "dialog_" + std::to_string(c.dialog));
    Press(c.dialog, 2);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
  }
  // Fleming's method chosen in the options, then its own dialog.
  Menu(cmd::AnalysisOption);
  Choose(kOptionDialog, kSettlementMethodCombo, 2);
  Press(kOptionDialog, kOptionOk);
  ASSERT_EQ(gProject.Options.SettlementMethod, 2);
  Menu(cmd::Fleming);
  EXPECT_TRUE(kit::test::DialogVisible(kFlemingDialog));
  Press(kFlemingDialog, 2);
  EXPECT_EQ(ToolkitErrors(), std::vector<std::string>{});
}

}  // namespace
