// The grid-editor result tables on the running program: each opens after a
// run in a window of its own beside its result dialog, shows the results in
// its formats, and closes by its close box through the loop.
#include "legacy/tables_plots/result_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "support/largest_values.h"
#include "tables_fixture.h"
#include "views/core/design_resistances.h"

namespace {

constexpr int kEditor = 0;  // test-seam dialog 0: the grid editor of a window

void ExpectPlacedBeside(int window, int dialog, bool centred) {
  kit::WDialogLoad(dialog);
  kit::WDialogSelect(dialog);
  const int left = kit::KitDialogInfo(6), top = kit::KitDialogInfo(7),
            width = kit::KitDialogInfo(8);
  // The window's frame goes there, kept on the screen; its inside starts a
  // border further in.
  kit::KitSelectWindow(window);
  const int x = centred ? left + width / 2 - 320 : left + width;
  EXPECT_NEAR(kit::KitWindowInfo(1), std::max(x, 0), 8);
  EXPECT_NEAR(kit::KitWindowInfo(2), top, 40);
}

TEST_F(TablesTest, LoadSettlementTableShowsTheRunsPointsAndClosesByItsCloseBox) {
  ThreeLayerProjectAnalysed();
  const SettlementResults& s = gResults.Settlement;
  ASSERT_EQ(s.LoadSettleNo, 50);

  const int window = ShowLoadSettlementTable();
  ASSERT_GT(window, 0);
  kit::test::ProcessPending();
  EXPECT_EQ(kit::test::WindowTitleText(window), "Axial Load Settlement Results");
  ExpectPlacedBeside(window, kQwCurveDialog, false);
  kit::KitSelectWindow(window);
  EXPECT_EQ(kit::KitWindowInfo(3), 640);
  EXPECT_EQ(kit::KitWindowInfo(4), 600);
  ASSERT_EQ(kit::test::GridRowCount(kEditor, window), 50);
  ASSERT_EQ(kit::test::GridColumnCount(kEditor, window), 2);
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 1), "Settlement (mm)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 2), "Axial Load (kN)");
  for (int k = 1; k <= 50; ++k) {
    EXPECT_EQ(kit::test::GridCellText(kEditor, window, 1, k),
              Cell(s.HeadSettlement[k] * 1000, "(F7.3)"))
        << k;
    EXPECT_EQ(kit::test::GridCellText(kEditor, window, 2, k), Cell(s.HeadLoad[k], "(F9.2)")) << k;
  }
  // The status bar follows the current cell.
  kit::test::SetGridCurrentCell(kEditor, window, 2, 17);
  EXPECT_EQ(kit::test::GridEditorStatusText(window), "Row 17, Column 2");
  ShotWindow("load_settlement_table", window);
  CloseByItsCloseBox(window);

  // Above 9999 mm the whole settlement column switches to exponent form.
  gResults.Settlement.HeadSettlement[50] = 12.5;
  const int second = ShowLoadSettlementTable();
  EXPECT_NE(second, window);
  EXPECT_EQ(kit::test::GridCellText(kEditor, second, 1, 50), Cell(12500.0, "(ES11.3)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, second, 1, 2),
            Cell(s.HeadSettlement[2] * 1000, "(ES11.3)"));
  CloseByItsCloseBox(second);
}

TEST_F(TablesTest, LoadSettlementTableBeforeAnyRunKeepsTheGridsRowsEmpty) {
  // No points: the grid refuses a count of 0 and keeps the rows it was
  // loaded with, and nothing is written into them.
  StartWithNewProject();
  gResults.Settlement.LoadSettleNo = 0;
  const int window = ShowLoadSettlementTable();
  EXPECT_EQ(kit::test::GridRowCount(kEditor, window), 300);
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 1, 1), "");
  EXPECT_NE(Trace().find("WGridRows: 0 rows"), std::string::npos);
  CloseByItsCloseBox(window);
}

TEST_F(TablesTest, QwCurveTableShowsTheFiftyOnePointsOfTheToe) {
  ThreeLayerProjectAnalysed();
  const SettlementResults& s = gResults.Settlement;
  const int window = ShowQwCurveTable();
  EXPECT_EQ(kit::test::WindowTitleText(window), "Q-W Curve Results Table");
  ExpectPlacedBeside(window, kQwCurveDialog, false);
  ASSERT_EQ(kit::test::GridRowCount(kEditor, window), 51);
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 1), "Settlement (mm)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 2), "Mobilised End Bearing Resistance (kPa)");
  for (int p = 1; p <= 51; ++p) {
    EXPECT_EQ(kit::test::GridCellText(kEditor, window, 1, p),
              Cell(s.QWDisplacement[p] * 1000, "(F6.1)"));
    EXPECT_EQ(kit::test::GridCellText(kEditor, window, 2, p), Cell(s.QWResistance[p], "(F8.1)"));
  }
  ShotWindow("qw_table", window);
  CloseByItsCloseBox(window);
}

TEST_F(TablesTest, SummaryRowsAreLabelledByLengthAndColouredByTheirLayer) {
  ThreeLayerProjectAnalysed();
  const ProjectDataSet& p = gProject;
  const CapacityResults& c = gResults.Capacity;
  const int window = ShowResultsSummaryTable();
  kit::test::ProcessPending();
  EXPECT_EQ(kit::test::WindowTitleText(window), "Analysis Results Summary");
  ExpectPlacedBeside(window, kAnalysisResultsDialog, true);
  ASSERT_EQ(kit::test::GridRowCount(kEditor, window), 101);
  ASSERT_EQ(kit::test::GridColumnCount(kEditor, window), 8);
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 0), "Length (m)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 2), "ULS Unit fs (kPa)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 8), "Factored Total Capacity (kN)");

  // Depth (r - 1) * 25 / 100: boundaries at 5 m (row 21) and 12.5 m (row 51)
  // belong to the layer below.
  const struct {
    int row;
    int layer;
  } rows[] = {{1, 1}, {20, 1}, {21, 2}, {50, 2}, {51, 3}, {101, 3}};
  for (const auto& r : rows) {
    for (int col : {1, 5, 8}) {
      EXPECT_EQ(kit::test::GridCellBackground(kEditor, window, col, r.row),
                kLayerColour[r.layer - 1])
          << "row " << r.row;
      EXPECT_EQ(kit::test::GridCellForeground(kEditor, window, col, r.row), 0);
    }
  }
  for (int r = 1; r <= 101; ++r) {
    const double length = (r - 1) * p.Pile.PileLC / 100;
    EXPECT_EQ(kit::test::GridRowLabel(kEditor, window, r),
              TrimRight(FormatEditDescriptor(length, "(F7.2)")));
    const double Qs = c.ShaftCapacity[r], Qb = c.BaseCapacity[r];
    const double values[8] = {p.Pile.PileDiameter,
                              c.UnitShaftResult[r],
                              Qs,
                              Qb,
                              Qs + Qb,
                              DesignQuantity(p.Design, 8, {.Qs = Qs}),
                              DesignQuantity(p.Design, 8, {.Qb = Qb}),
                              DesignQuantity(p.Design, 8, {.Qs = Qs, .Qb = Qb})};
    for (int col = 1; col <= 8; ++col)
      EXPECT_EQ(kit::test::GridCellText(kEditor, window, col, r), Cell(values[col - 1], "(F10.2)"))
          << "row " << r << " column " << col;
  }
  // The default code multiplies by its factors: the factored columns are
  // not the ultimate ones.
  ASSERT_EQ(p.Design.DesignCode, kAs2159);
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 6, 101),
            Cell(p.Design.ResistanceFactor[1] * c.ShaftCapacity[101], "(F10.2)"));
  ShotWindow("summary_table", window);
  CloseByItsCloseBox(window);
}

TEST_F(TablesTest, SummaryPlacementLeavesTheAnalysisResultsDialogWhole) {
  // The capacity plot page loaded on its own, only to read where it lies,
  // kept the Analysis Results dialog from taking it as its page.
  ThreeLayerProjectAnalysed();
  const int window = ShowResultsSummaryTable();
  CloseByItsCloseBox(window);
  kit::test::QueueMenu(cmd::AnalysisResults);
  ASSERT_FALSE(Continue().exited);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
  EXPECT_FALSE(kit::test::FieldEntries(kResultsPlotPage, kResultQuantityCombo).empty());
  EXPECT_EQ(Trace().find("page 140 is already loaded"), std::string::npos) << Trace();
}

TEST_F(TablesTest, LateralTableShowsAZeroRowThenTheStepsAndIsCutToTheGrid) {
  ThreeLayerProjectAnalysed();
  gProject.Loads.ShearForce = 150.0;
  gProject.Loads.HeadMoment = 40.0;

  // As the system stands no routine fills the steps: one row of zeros.
  int window = ShowLateralLoadDeflectionTable();
  EXPECT_EQ(kit::test::WindowTitleText(window), "Pile Top Load Deflection Curve Results Table");
  ExpectPlacedBeside(window, kQwCurveDialog, false);
  kit::KitSelectWindow(window);
  EXPECT_EQ(kit::KitWindowInfo(4), 800);
  ASSERT_EQ(kit::test::GridRowCount(kEditor, window), 1);
  EXPECT_EQ(kit::test::GridHeading(kEditor, window, 3), "Top Bending kN.m)");
  const char* zero[6] = {"0.000", "0.00", "0.00", "0.00", "0.000000", "0.00"};
  for (int col = 1; col <= 6; ++col)
    EXPECT_EQ(kit::test::GridCellText(kEditor, window, col, 1), zero[col - 1]);
  CloseByItsCloseBox(window);

  // More steps than the grid holds: the rows stop at its 300, and a step
  // count beyond the arrays reads nothing past them.
  LateralStepResults& st = gLateralSteps;
  st.LateralStepCount = 1000000;
  for (int s = 1; s < kMaxLateralSteps; ++s) {
    st.LateralStepLoadFactor[s] = 0.01 * s;
    st.LateralStepHeadDeflection[s] = 0.0001 * s;
    st.LateralStepHeadRotation[s] = 0.00001 * s;
    st.LateralStepMaxMoment[s] = 2.0 * s;
  }
  window = ShowLateralLoadDeflectionTable();
  ASSERT_EQ(kit::test::GridRowCount(kEditor, window), 300);
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 1, 2), Cell(0.01, "(F7.3)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 2, 300), Cell(2.99 * 150.0, "(F9.2)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 3, 300), Cell(2.99 * 40.0, "(F10.2)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 4, 300), Cell(0.0299 * 1000, "(F10.2)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 5, 300), Cell(0.00299, "(F12.6)"));
  EXPECT_EQ(kit::test::GridCellText(kEditor, window, 6, 300), Cell(598.0, "(F10.2)"));
  EXPECT_NE(Trace().find("WGridRows: 500 rows cut to 300"), std::string::npos);
  ShotWindow("lateral_table", window);
  CloseByItsCloseBox(window);
}

TEST_F(TablesTest, TablesOfAnEnglishProjectSayItsUnits) {
  // SI headings over English values misread by a factor of 25 to 1000.
  ThreeLayerProjectAnalysed();
  gProject.Options.UnitSystem = kUnitsEnglish;
  const int qw = ShowQwCurveTable();
  EXPECT_EQ(kit::test::GridHeading(kEditor, qw, 1), "Settlement (in)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, qw, 2), "Mobilised End Bearing Resistance (lbs/ft^2)");
  EXPECT_EQ(kit::test::GridCellText(kEditor, qw, 1, 51),
            Cell(gResults.Settlement.QWDisplacement[51], "(F7.3)"));
  const int summary = ShowResultsSummaryTable();
  EXPECT_EQ(kit::test::GridHeading(kEditor, summary, 0), "Length (ft)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, summary, 3), "ULS Total Fs (tons)");
  const int settlement = ShowLoadSettlementTable();
  EXPECT_EQ(kit::test::GridHeading(kEditor, settlement, 1), "Settlement (in)");
  EXPECT_EQ(kit::test::GridHeading(kEditor, settlement, 2), "Axial Load (tons)");
  for (int window : {qw, summary, settlement}) CloseByItsCloseBox(window);
}

TEST_F(TablesTest, TablesStayOnTheScreenAndArePicturedAtBothSizes) {
  // Beside a dialog near the right edge, or taller than the screen, a table
  // window would leave its columns or its status bar out of reach.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    FreshToolkit();
    kit::test::SetScreenSize(w, h);
    ThreeLayerProjectAnalysed();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const int summary = ShowResultsSummaryTable();
    const int lateral = ShowLateralLoadDeflectionTable();
    kit::test::ProcessPending();
    for (int window : {summary, lateral}) {
      kit::KitSelectWindow(window);
      EXPECT_GE(kit::KitWindowInfo(1), 0);
      EXPECT_GE(kit::KitWindowInfo(2), 0);
      EXPECT_LE(kit::KitWindowInfo(1) + kit::KitWindowInfo(3), w) << size;
      EXPECT_LE(kit::KitWindowInfo(2) + kit::KitWindowInfo(4), h) << size;
    }
    EXPECT_EQ(kit::test::GridRowCount(kEditor, summary), 101);
    ShotWindow("summary_table_" + size, summary);
    ShotWindow("lateral_table_" + size, lateral);
    CloseByItsCloseBox(summary);
    CloseByItsCloseBox(lateral);
  }
}

}  // namespace

namespace {

TEST_F(TablesTest, TablesWriteTheLargestValuesTheRulesAdmitWithoutAsterisks) {
  // Wrong: the summary labelled a row of the longest pile in English units
  // "*******" (16404.20 ft does not fit "(F7.2)").
  ThreeLayerProjectAnalysed();
  for (const int units : {kUnitsSI, kUnitsEnglish}) {
    for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
      SCOPED_TRACE(std::to_string(units) + ", code " + std::to_string(code));
      gProject.Design.DesignCode = code;
      SetLargestValues(gProject, gResults, units);
      // The curve tables do not depend on the code.
      std::vector<int (*)()> tables = {ShowResultsSummaryTable};
      if (code == kWorkingLoad)
        tables.insert(tables.end(), {ShowLoadSettlementTable, ShowQwCurveTable});
      for (int (*show)() : tables) {
        const int window = show();
        kit::test::ProcessPending();
        for (const std::string& s : StarredCells(kEditor, window)) ADD_FAILURE() << s;
        CloseByItsCloseBox(window);
      }
    }
  }
}

}  // namespace
