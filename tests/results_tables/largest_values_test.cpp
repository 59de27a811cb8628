// Every result table, dialog field, plot text, input summary, the summary
// strip and the profile texts, filled with the largest values the field
// rules admit, in SI and in English units, under every design code: no
// value shows as a row of asterisks.
#include "support/largest_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/soil_layer_editing.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "views/main_view.h"
#include "views/views_ids.h"

namespace {

constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kSummaryGrid = 1115;
constexpr int kMinField = 1326;
constexpr int kMaxField = 1327;
constexpr int kStripText = kSummaryStripText;
constexpr int kTzTab = kTzCurvesTabs;
constexpr int kTzTableGrid = 1195;
constexpr int kQwTab = 1452;
constexpr int kQwTableGrid = 1371;
constexpr int kLoadTransferGrid = 1228;

class LargestValues : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  static void ExpectNone(const std::vector<std::string>& starred, const std::string& where) {
    for (const std::string& s : starred) ADD_FAILURE() << where << ": " << s;
  }
  static void ExpectNoStars(const std::string& text, const std::string& where) {
    if (text.find('*') != std::string::npos) ADD_FAILURE() << where << ": " << text;
  }
  static std::vector<std::string> BitmapStars(int handle) {
    kit::IGrSelect(kit::TargetBitmap, handle);
    return StarredTexts();
  }
  static std::vector<std::string> FieldStars(int dialog, int field) {
    kit::WDialogSelect(dialog);
    kit::IGrSelect(kit::TargetControl, field);
    return StarredTexts();
  }
};

TEST_P(LargestValues, NoTableFieldOrTextShowsAValueAsAsterisks) {
  // Wrong: in English units the t-z node table's "ULS fs (lbs/ft^2)" read
  // "*******" for a rock layer's 11845 lbs/ft^2, and so did every other
  // column whose edit descriptor was narrower than the values its rules
  // admit.
  const int units = GetParam();
  NewProjectAnalysed();
  // Each way of giving a strength: a stress, a blow count, a cone
  // resistance and a rock strength.
  SoilLayerTable& soil = gProject.Soil;
  const struct {
    int type, input, model;
  } layers[] = {{kCohesionlessSoil, kSptN, kSptDrivenSand},
                {kCohesionlessSoil, kCpt, kIcpSand},
                {kRock, kDirectStrength, kGeneralRock}};
  for (const auto& l : layers) {
    const int k = ++soil.LayerNo;
    CopyLayer(soil, 2, k);
    soil.LayerType[k] = l.type;
    soil.StrengthInput[k] = l.input;
    soil.AnalysisModel[k] = l.model;
  }
  for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
    SCOPED_TRACE("design code " + std::to_string(code));
    gProject.Design.DesignCode = code;
    SetLargestValues(gProject, gResults, units);
    gResults.Capacity.ResultsShown = 1;
    gResults.Capacity.ResultsValid = 1;

    // The main view: the profile texts and the summary strip.
    DrawProfileWithResults(0);
    ExpectNoStars(kit::test::FieldText(kSummaryStripDialog, kStripText), "summary strip");
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    ExpectNone(StarredTexts(), "profile");

    // Analysis Results: every quantity's plot and range, and the table. The
    // Singapore and Malaysia annexes compute as the other annexes do.
    if (code == kEc7Singapore || code == kEc7Malaysia) continue;
    Menu(cmd::AnalysisResults);
    const int quantities = code == kEc7UkAnnex ? 12 : 11;
    for (int q = 1; q <= quantities; ++q) {
      const std::string where = "quantity " + std::to_string(q);
      Choose(kResultsPlotPage, kResultQuantityCombo, q);
      ExpectNoStars(kit::test::FieldText(kAnalysisResultsDialog, kMinField), where + " Min");
      ExpectNoStars(kit::test::FieldText(kAnalysisResultsDialog, kMaxField), where + " Max");
      ExpectNone(BitmapStars(gView.ResultsPlotBitmap), where + " plot");
    }
    kit::test::SelectTab(kAnalysisResultsDialog, kResultsTab, kResultsTablePage);
    ASSERT_FALSE(Continue().exited);
    ExpectNone(StarredCells(kResultsTablePage, kResultsGrid), "results table");
    Press(kAnalysisResultsDialog, kCloseButton);
  }

  // The curve dialogs and the summaries do not depend on the code.
  Menu(cmd::TzCurvePlot);
  ExpectNone(StarredCells(kTzCurvesDialog, kTzNodeGrid), "t-z nodes");
  ExpectNone(FieldStars(kTzPlotPage, kTzPlotControl), "t-z plot");
  kit::test::SelectTab(kTzCurvesDialog, kTzTab, kTzCurvesGridPage);
  ASSERT_FALSE(Continue().exited);
  ExpectNone(StarredCells(kTzCurvesGridPage, kTzTableGrid), "t-z table");
  Press(kTzCurvesDialog, kCloseButton);

  Menu(cmd::QwCurvePlot);
  ExpectNone(BitmapStars(gView.QWPlotBitmap), "q-w plot");
  kit::test::SelectTab(kQwCurveDialog, kQwTab, kQwTablePage);
  ASSERT_FALSE(Continue().exited);
  ExpectNone(StarredCells(kQwTablePage, kQwTableGrid), "q-w table");
  Press(kQwCurveDialog, kCloseButton);

  Menu(cmd::LoadSettlement);
  ExpectNone(FieldStars(kLoadSettlementDialog, kLoadSettlementPlot), "load-settlement plot");
  Press(kLoadSettlementDialog, kCloseButton);

  Menu(cmd::LoadDistribution);
  ExpectNone(StarredCells(kLoadTransferTablePage, kLoadTransferGrid), "load distribution table");
  ExpectNone(FieldStars(kLoadTransferPlotPage, kLoadTransferPlot), "load distribution plot");
  Press(kLoadTransferDialog, kCloseButton);

  Menu(cmd::PileInputSummary);
  ExpectNone(StarredCells(kPileSummaryDialog, kSummaryGrid), "pile summary");
  Press(kPileSummaryDialog, kCloseButton);
  Menu(cmd::SoilLayerSummaryButton);
  ExpectNone(StarredCells(kSoilSummaryDialog, kSummaryGrid), "soil summary");
  Press(kSoilSummaryDialog, kCloseButton);
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, LargestValues, ::testing::Values(kUnitsSI, kUnitsEnglish),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == kUnitsSI ? "SI" : "English");
                         });

}  // namespace
