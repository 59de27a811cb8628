// The unit words the result plots draw in English units: each unit spelt
// as the input pages and tables spell it.
#include <algorithm>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "curves_fixture.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

namespace {

TEST_F(CurvesTest, EveryPlotSpellsItsUnitsAsTheRestOfTheProgram) {
  // Wrong: the t-z plot's axis read "(lbf/ft^2)" where every page and table
  // reads "(lbs/ft^2)", as if it were another unit.
  StartWithNewProject();
  kit::test::AnswerMessageBoxes({1, 1});
  Menu(cmd::EnglishUnits);
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  struct Plot {
    int command, page, field;
    const int* bitmap;
  } const plots[] = {
      {cmd::TzCurvePlot, kTzPlotPage, kTzPlotControl, nullptr},
      {cmd::QwCurvePlot, kQwPlotPage, kQwPlotControl, &gView.QWPlotBitmap},
      {cmd::LoadSettlement, kLoadSettlementDialog, kLoadSettlementPlot, nullptr},
      {cmd::LoadDistribution, kLoadTransferPlotPage, kLoadTransferPlot, nullptr},
      {cmd::AnalysisResults, kResultsPlotPage, kResultsPlotControl, nullptr},
  };
  std::vector<std::string> all;
  for (const Plot& p : plots) {
    Menu(p.command);
    if (p.bitmap != nullptr) {
      kit::IGrSelect(kit::TargetBitmap, *p.bitmap);
    } else {
      kit::WDialogSelect(p.page);
      kit::IGrSelect(kit::TargetControl, p.field);
    }
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
      EXPECT_EQ(t.text.find("lbf"), std::string::npos) << p.command << ": " << t.text;
      all.push_back(t.text);
    }
  }
  EXPECT_NE(std::find(all.begin(), all.end(), "Ultimate Shaft Resistance (lbs/ft^2)"), all.end());
}

}  // namespace
