// Results under the unit switch: what every result dialog shows after a
// switch must be what a run made directly in the new units shows, and a
// project saved after the switch must keep its results in its own units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "curves_fixture.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "results/results_ids.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/views_ids.h"

namespace {

constexpr int kSiUnits = cmd::SIUnits;
constexpr int kEnglishUnits = cmd::EnglishUnits;
constexpr int kAnalysisResults = cmd::AnalysisResults;
constexpr int kTzCurves = cmd::TzCurvePlot;
constexpr int kQwCurve = cmd::QwCurvePlot;
constexpr int kLoadSettlement = cmd::LoadSettlement;
constexpr int kLoadDistribution = cmd::LoadDistribution;
constexpr int kOpen = cmd::Open;

constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kQuantityCombo = kResultQuantityCombo;
constexpr int kMinField = 1326;
constexpr int kMaxField = 1327;
constexpr int kTzTab = kTzCurvesTabs;
constexpr int kTzTablePage = kTzCurvesGridPage;
constexpr int kTzTableGrid = 1195;
constexpr int kQwGrid = 1371;
constexpr int kLoadSettlementGrid = 1369;
constexpr int kLoadDistributionTablePage = kLoadTransferTablePage;
constexpr int kLoadDistributionGrid = 1228;
constexpr int kSummaryStrip = kSummaryStripDialog;
constexpr int kSummaryText = kSummaryStripText;

// One text a dialog shows, named by where it stands.
struct Shown {
  std::string where;
  std::string text;
};

bool Number(const std::string& token, double& value, int& decimals) {
  char* end = nullptr;
  value = std::strtod(token.c_str(), &end);
  if (end == token.c_str() || *end != '\0') return false;
  const auto point = token.find('.');
  decimals = point == std::string::npos ? 0 : static_cast<int>(token.size() - point - 1);
  return true;
}

// Two texts show the same figures when every number agrees to within one
// unit of its last shown digit (a run in other units may round the other
// way) and every other word is the same.
bool SameFigures(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string ta, tb;
  for (;;) {
    const bool moreA = static_cast<bool>(sa >> ta);
    const bool moreB = static_cast<bool>(sb >> tb);
    if (moreA != moreB) return false;
    if (!moreA) return true;
    double va = 0, vb = 0;
    int da = 0, db = 0;
    if (Number(ta, va, da) && Number(tb, vb, db)) {
      if (da != db || std::fabs(va - vb) > 1.01 * std::pow(10.0, -da)) return false;
    } else if (ta != tb) {
      return false;
    }
  }
}

void ExpectSameFigures(const std::vector<Shown>& got, const std::vector<Shown>& want,
                       const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  int differences = 0;
  for (std::size_t k = 0; k < got.size() && differences < 10; ++k) {
    EXPECT_EQ(got[k].where, want[k].where) << what;
    if (!SameFigures(got[k].text, want[k].text)) {
      ++differences;
      ADD_FAILURE() << what << ", " << got[k].where << ": \"" << got[k].text << "\" where \""
                    << want[k].text << "\" was expected";
    }
  }
}

class UnitSwitchResults : public CurvesTest {
 protected:
  void RunAnalysis() {
    Menu(cmd::RunAnalysis);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
  }

  void Grid(std::vector<Shown>& out, const std::string& name, int page, int grid) {
    const int columns = kit::test::GridColumnCount(page, grid);
    const int rows = kit::test::GridRowCount(page, grid);
    EXPECT_GT(rows, 1) << name;
    for (int c = 1; c <= columns; ++c) {
      out.push_back(
          {name + " heading " + std::to_string(c), kit::test::GridHeading(page, grid, c)});
      for (int r = 1; r <= rows; ++r)
        out.push_back({name + " (" + std::to_string(c) + ", " + std::to_string(r) + ")",
                       kit::test::GridCellText(page, grid, c, r)});
    }
  }

  // The table of the Analysis Results dialog (opened by its command or by a
  // double click on the pile).
  void ResultsTable(std::vector<Shown>& out) {
    Grid(out, "results table", kResultsTablePage, kResultsGrid);
  }

  // What every result dialog of the Display menu shows, and the summary
  // strip.
  std::vector<Shown> ShownResults() {
    std::vector<Shown> out;
    Menu(kAnalysisResults);
    ResultsTable(out);
    const int quantities = DesignQuantityCount(gProject.Design.DesignCode);
    for (int q = 1; q <= quantities; ++q) {
      kit::test::ChooseEntry(kResultsPlotPage, kQuantityCombo, q);
      EXPECT_FALSE(Continue().exited);
      const std::string name = "quantity " + std::to_string(q);
      out.push_back({name + " min", kit::test::FieldText(kAnalysisResultsDialog, kMinField)});
      out.push_back({name + " max", kit::test::FieldText(kAnalysisResultsDialog, kMaxField)});
    }
    Menu(kTzCurves);
    Grid(out, "t-z nodes", kTzCurvesDialog, kTzNodeGrid);
    kit::test::SelectTab(kTzCurvesDialog, kTzTab, kTzTablePage);
    EXPECT_FALSE(Continue().exited);
    Grid(out, "t-z table", kTzTablePage, kTzTableGrid);
    Menu(kQwCurve);
    Grid(out, "q-w table", kQwTablePage, kQwGrid);
    Menu(kLoadSettlement);
    Grid(out, "load-settlement table", kLoadSettlementDialog, kLoadSettlementGrid);
    Menu(kLoadDistribution);
    Grid(out, "load distribution table", kLoadDistributionTablePage, kLoadDistributionGrid);
    out.push_back({"summary strip", kit::test::FieldText(kSummaryStrip, kSummaryText)});
    return out;
  }

  void ExpectResultCommandsEnabled() {
    for (int command : {kAnalysisResults, kTzCurves, kQwCurve, kLoadSettlement, kLoadDistribution})
      EXPECT_EQ(kit::test::MenuState(command, 1), 1) << command;
  }

  // A double click in the middle of the pile in the profile view.
  void DoubleClickThePile() {
    const PileOutline o = ComputePileOutline(gProject);
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    int px = 0, py = 0;
    kit::test::UserToPixel(0.0, 0.5 * (o.top + o.toe), px, py);
    kit::test::DoubleClickAt(kProfileView, px, py);
    ASSERT_FALSE(Continue().exited);
  }
};

TEST_F(UnitSwitchResults, SwitchedResultsReadAsARunMadeInTheNewUnits) {
  // Results computed in SI and shown under English labels (or the reverse)
  // are wrong by the unit factor with nothing to tell the engineer.
  NewProjectAnalysed();
  const std::vector<Shown> si = ShownResults();
  ASSERT_GT(si.size(), 1000u);
  EXPECT_NE(si.back().text.find("kN"), std::string::npos) << si.back().text;

  Menu(kEnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  // Converted results are still this project's: shown and reachable.
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  ExpectResultCommandsEnabled();
  const std::vector<Shown> switched = ShownResults();
  EXPECT_NE(switched.back().text.find("tons"), std::string::npos) << switched.back().text;

  // The double click on the pile shows the same table as the command.
  Press(kAnalysisResultsDialog, kCloseButton);
  DoubleClickThePile();
  ASSERT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
  std::vector<Shown> clicked;
  ResultsTable(clicked);
  std::vector<Shown> commanded;
  for (const Shown& s : switched)
    if (s.where.rfind("results table", 0) == 0) commanded.push_back(s);
  ExpectSameFigures(clicked, commanded, "double click after the switch");

  Menu(kSiUnits);
  ExpectResultCommandsEnabled();
  ExpectSameFigures(ShownResults(), si, "SI, English and back");

  // A run made in English units shows what the switch showed.
  Menu(kEnglishUnits);
  RunAnalysis();
  ExpectSameFigures(ShownResults(), switched, "English run against the switched SI run");
}

TEST_F(UnitSwitchResults, ResultsSavedAfterTheSwitchAreInTheFilesUnits) {
  // An SI file that holds English results shows tons as kN and inches as
  // metres after it is opened again.
  ASSERT_FALSE(Start().exited);
  Press(kStartDialog, kStartNewButton);
  Menu(kEnglishUnits);
  RunAnalysis();
  const double englishSettlement = gResults.Settlement.TopSettlement;

  Menu(kSiUnits);
  EXPECT_NEAR(gResults.Settlement.TopSettlement, englishSettlement * 0.0254, 1e-15);
  const std::vector<Shown> switched = ShownResults();
  const std::string saved = Path("Switched.WQN");
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  // What is shown next must come from the file.
  gResults.Capacity.ShaftCapacity.fill(0.0);
  gResults.Settlement.HeadSettlement.fill(0.0);
  gResults.Settlement.TZResistance.fill(0.0);

  kit::test::AnswerFileDialog(saved);
  Menu(kOpen);
  ASSERT_EQ(InputFileName, saved);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsSI);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::vector<Shown> opened = ShownResults();
  ExpectSameFigures(opened, switched, "opened against switched");

  // And what an SI run of the opened project shows.
  RunAnalysis();
  ExpectSameFigures(ShownResults(), opened, "SI run against the opened file");
}

}  // namespace
