// The numbers along the axes of every result plot, read back from what the
// toolkit drew: each states its tick's value.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "curves_fixture.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

namespace {

using kit::test::DrawnText;

// The value of a text that is a plain number, blanks around it allowed.
bool NumberOf(const std::string& text, double& value) {
  const auto from = text.find_first_not_of(' ');
  if (from == std::string::npos) return false;
  const std::string t = text.substr(from, text.find_last_not_of(' ') + 1 - from);
  if (t.find_first_not_of("-0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return end != nullptr && *end == '\0';
}

// The numbers of an axis are the plain numbers drawn on one line (the same
// top) or in one column (the same left edge, right edge or middle). Each such run of
// three or more must step evenly: numbers rounded to fewer decimals than
// their step has ("0.8", "1.5", "2.2", "3.0") do not.
struct AxisRun {
  std::string where;
  std::vector<double> values;
};
std::vector<AxisRun> AxisRuns(const std::vector<DrawnText>& texts) {
  std::map<long, std::vector<double>> rows, lefts, rights, middles;
  for (const DrawnText& t : texts) {
    double v = 0;
    if (!NumberOf(t.text, v)) continue;
    rows[std::lround(t.top * 10)].push_back(v);
    lefts[std::lround(t.left * 10)].push_back(v);
    rights[std::lround(t.right * 10)].push_back(v);
    middles[std::lround((t.left + t.right) * 5)].push_back(v);
  }
  std::vector<AxisRun> runs;
  for (const auto* group : {&rows, &lefts, &rights, &middles})
    for (const auto& [at, values] : *group)
      if (values.size() >= 3)
        runs.push_back(
            {(group == &rows ? "row at " : "column at ") + std::to_string(at / 10.0), values});
  return runs;
}

void ExpectEvenSteps(const AxisRun& run) {
  std::vector<double> v = run.values;
  std::sort(v.begin(), v.end());
  std::string shown;
  for (double x : v) shown += " " + std::to_string(x);
  const double step = v[1] - v[0];
  const double tolerance = 1e-6 * std::max(std::abs(v.front()), std::abs(v.back()));
  for (std::size_t i = 2; i < v.size(); ++i)
    EXPECT_NEAR(v[i] - v[i - 1], step, tolerance) << run.where << ":" << shown;
}

struct PlotCase {
  const char* name;
  int command;
  int page, field;
  const int* bitmap;  // a plot drawn in a bitmap is read there
  bool numbersFromZero;
};

TEST_F(CurvesTest, EveryAxisNumberStatesItsTicksValueInBothUnitSystems) {
  // Wrong: the Q-W plot in English units numbered its ticks, 0.75 in apart,
  // "0.8", "1.5", "2.2", "3.0" and left the origin without "0.0"; any plot
  // whose format has fewer decimals than its step rounds its ticks so.
  const PlotCase cases[] = {
      {"q-w", cmd::QwCurvePlot, kQwPlotPage, kQwPlotControl, &gView.QWPlotBitmap, true},
      {"t-z", cmd::TzCurvePlot, kTzPlotPage, kTzPlotControl, nullptr, true},
      {"load-settlement", cmd::LoadSettlement, kLoadSettlementDialog, kLoadSettlementPlot, nullptr,
       true},
      {"load distribution", cmd::LoadDistribution, kLoadTransferPlotPage, kLoadTransferPlot,
       nullptr, true},
      {"capacity", cmd::AnalysisResults, kResultsPlotPage, kResultsPlotControl, nullptr, false},
  };
  for (bool english : {false, true}) {
    FreshProgram();
    StartWithNewProject();
    if (english) {
      kit::test::AnswerMessageBoxes({1, 1});
      Menu(cmd::EnglishUnits);
    }
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    for (const PlotCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (english ? ", English" : ", SI"));
      Menu(c.command);
      if (c.bitmap != nullptr) {
        kit::IGrSelect(kit::TargetBitmap, *c.bitmap);
      } else {
        kit::WDialogSelect(c.page);
        kit::IGrSelect(kit::TargetControl, c.field);
      }
      const std::vector<AxisRun> runs = AxisRuns(kit::test::CurrentTexts());
      EXPECT_GE(runs.size(), 2u) << "both axes numbered";
      bool zero = false;
      for (const AxisRun& run : runs) {
        ExpectEvenSteps(run);
        zero = zero || std::find(run.values.begin(), run.values.end(), 0.0) != run.values.end();
      }
      if (c.numbersFromZero) {
        EXPECT_TRUE(zero) << "an axis numbered from its origin";
      }
    }
  }
}

}  // namespace
