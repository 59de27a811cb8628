// The result dialogs of the Display menu as the user reaches them: a new
// project analysed, then each command through the program's own loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/stored_results_check.h"
#include "base/analyze_dialog_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "curves_fixture.h"
#include "input/core/soil_layer_editing.h"
#include "kit/graph.h"
#include "kit/grids.h"
#include "kit/test_seam.h"
#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"
#include "project/project_file.h"
#include "project/project_ids.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "results/tz_curves_dialog.h"

namespace {

struct Opening {
  int command;
  int dialog;
  const char* title;
};

TEST_F(CurvesTest, EachDisplayCommandAndItsToolBarTwinOpenTheirDialog) {
  // A command wired to the wrong dialog, or a dialog without its caption,
  // leaves the engineer looking at nothing or at the wrong curve.
  NewProjectAnalysed();
  const Opening cases[] = {
      {40036, 143, "Load Deflection Curve for Pile Base"},
      {40114, 143, "Load Deflection Curve for Pile Base"},
      {40062, 144, "Load Settlement Curve at Pile Head"},
      {40105, 144, "Load Settlement Curve at Pile Head"},
      {40030, 103, "T-Z Curves Output"},
      {40102, 103, "T-Z Curves Output"},
      {40046, 145, "Axial Load Transfer Plot"},
      {40109, 145, "Axial Load Transfer Plot"},
  };
  for (const Opening& c : cases) {
    Menu(c.command);
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog)) << c.command;
    EXPECT_EQ(kit::test::DialogTitle(c.dialog), c.title) << c.command;
    Press(c.dialog, kCloseButton);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog)) << c.command;
  }
}

// Whether a PDF names `title` as its document title: the writer puts it
// in as plain text or as UTF-16 with a byte-order mark.
bool PdfTitled(const std::string& pdf, const std::string& title) {
  std::string wide = "\xFE\xFF";
  for (char c : title) wide += std::string(1, '\0') + c;
  for (const std::string& t : {title, wide})
    if (pdf.find("/Title (" + t + ")") != std::string::npos) return true;
  return false;
}

TEST_F(CurvesTest, EachCurvePrintIsTitledByItsPlot) {
  // Wrong: the t-z curves printed under the title "P-Y Curve Plot", which
  // names the lateral curves this program's Display menu does not show.
  NewProjectAnalysed();
  struct Print {
    int command, dialog, holder, button;  // holder: the dialog or page of the button
    const char* title;
  };
  const Print cases[] = {
      {40030, 103, 179, 1197, "T-Z Curve Plot"},
      {40036, 143, 182, 1229, "Q-W Curve Plot"},
      {40062, 144, 144, 1183, "Pile Settlement Curve Plot"},
      {40046, 145, 145, 1301, "Axial Load Transfer Plot"},
  };
  for (const Print& c : cases) {
    SCOPED_TRACE(c.title);
    Menu(c.command);
    const std::string pdf = Path(std::to_string(c.dialog) + ".pdf");
    kit::test::AnswerNextPrintDialog(true, pdf);
    Press(c.holder, c.button);
    const std::string text = FileText(pdf);
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(PdfTitled(text, c.title));
    EXPECT_FALSE(PdfTitled(text, "P-Y Curve Plot"));
    Press(c.dialog, kCloseButton);
  }
}

TEST_F(CurvesTest, RockShaftResistanceInEnglishUnitsShowsWholeInTheNodeTable) {
  // Wrong: in English units the node table's "ULS fs (lbs/ft^2)" read
  // "*******" along a rock layer of UCS 8 MPa. General rock with its
  // default factors gives 0.63 * 101.3 * (8000 / 101.3)^0.5 = 567.1 kPa,
  // which is 11845 lbs/ft^2.
  StartWithNewProject();
  kit::test::AnswerMessageBoxes({1, 1});
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  gProject.Pile.PileType = kBoredPile;
  SoilLayerTable& soil = gProject.Soil;
  ResetLayerForPileType(soil, 1, kBoredPile, kUnitsEnglish);
  ASSERT_TRUE(SetSoilTypeDefaults(soil, 2, kRock, kBoredPile, kUnitsEnglish));
  soil.LayerParams(2, 2) = 8.0 * UnitFactor(UnitFamily::RockStrength, kUnitsEnglish);
  const double length = gProject.Pile.SettlementPileLength;
  soil.LayerThk[1] = 0.845 * length;  // nodes 86 to 101 in the rock
  soil.LayerThk[2] = length;
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Menu(cmd::TzCurvePlot);
  ASSERT_EQ(gProject.Options.PileLNE, 100);
  EXPECT_EQ(kit::test::GridHeading(kTzCurvesDialog, kTzNodeGrid, 5), "ULS fs (lbs/ft^2)");
  for (int r = 86; r <= 101; ++r) {
    const double fs = gResults.Capacity.UnitShaftResult[r];
    EXPECT_NEAR(fs, 11845.0, 1.0) << r;
    EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, kTzNodeGrid, 5, r), Fixed(fs, "(F10.2)"))
        << r;
  }
}

TEST_F(CurvesTest, QwCurveStandsWhereItsPointsAre) {
  // A q-w plot with its axes swapped or mis-scaled misstates the end
  // bearing the toe mobilises.
  NewProjectAnalysed();
  Menu(40036);
  SaveShot(kQwCurveDialog, "qw_curve");
  const auto pic = FieldPicture(kQwPlotPage, 1221);
  ASSERT_GT(pic.width, 100);
  const SettlementResults& s = gResults.Settlement;
  double xMin = 1e300, xMax = -1e300, yMin = 1e300, yBig = 0;
  for (int i = 1; i <= 51; ++i) {
    const double x = std::fabs(s.QWDisplacement[i]) * 1000, y = std::fabs(s.QWResistance[i]);
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yBig = std::max(yBig, y);
  }
  const double yTop = 1.1 * yBig;
  const double left = xMin - 0.075 * (xMax - xMin) / 0.875,
               right = xMax + 0.05 * (xMax - xMin) / 0.875;
  const double bottom = yMin - 0.075 * (yTop - yMin) / 0.825,
               top = yTop + 0.1 * (yTop - yMin) / 0.825;
  for (int i : {5, 26, 51}) {
    const double x = std::fabs(s.QWDisplacement[i]) * 1000, y = s.QWResistance[i];
    EXPECT_TRUE(ColourNear(pic, (x - left) / (right - left) * pic.width,
                           (top - y) / (top - bottom) * pic.height, {Rgb(195, 0, 0)}))
        << "point " << i;
  }
  // The table lists the same points, millimetres in SI.
  kit::test::SelectTab(kQwCurveDialog, 1452, 183);
  ASSERT_FALSE(Continue().exited);
  SaveShot(kQwCurveDialog, "qw_table");
  for (int i : {1, 26, 51}) {
    EXPECT_EQ(kit::test::GridCellText(kQwTablePage, 1371, 1, i),
              Fixed(s.QWDisplacement[i] * 1000, "(F13.2)"))
        << i;
    EXPECT_EQ(kit::test::GridCellText(kQwTablePage, 1371, 2, i),
              Fixed(s.QWResistance[i], "(F13.1)"))
        << i;
  }
  EXPECT_EQ(kit::test::GridHeading(kQwTablePage, 1371, 1), "Toe Displacement (mm)");
  EXPECT_EQ(kit::test::GridCellBackground(kQwTablePage, 1371, 2, 2), Rgb(243, 243, 243));
}

// Where the load distribution plot of the analysed project draws a force
// at a depth below the pile head, in pixels of its picture `pic`.
struct DistributionPixels {
  explicit DistributionPixels(const kit::test::Picture& pic)
      : width(pic.width), height(pic.height) {
    const SettlementResults& s = gResults.Settlement;
    const double q = gProject.Loads.AxialLoad;
    double fm = 0;
    for (int j = 1; j <= gProject.Options.PileLNE + 1; ++j)
      fm = std::max(fm, std::fabs(q * s.LoadDistribution(5, j) / s.LoadDistribution(5, 1)));
    xr = 1.25 * fm;
    lp = gProject.Pile.SettlementPileLength;
  }
  double x(double force) const { return (force + xr / 7) / (xr + xr / 7) * width; }
  double y(double depth) const {
    const double top = 0.06 * lp / 0.9, bottom = 0.04 * lp / 0.9;
    return (top + depth) / (top + lp + bottom) * height;
  }
  int width, height;
  double xr = 0, lp = 0;
};

TEST_F(CurvesTest, LoadDistributionStartsAtTheAxialLoadOverTheSoilBand) {
  // The force at the pile head must read as the project's axial load, and
  // the picture must stand over the layers the pile passes through.
  NewProjectAnalysed();
  Menu(40046);
  SaveShot(kLoadTransferDialog, "load_distribution");
  const auto pic = FieldPicture(kLoadTransferPlotPage, 1187);
  ASSERT_GT(pic.width, 100);
  const SettlementResults& s = gResults.Settlement;
  const int n = gProject.Options.PileLNE;
  const double lp = gProject.Pile.SettlementPileLength, q = gProject.Loads.AxialLoad;
  const DistributionPixels at(pic);
  for (int j : {1, n / 2 + 1, n + 1}) {
    const double f = q * s.LoadDistribution(5, j) / s.LoadDistribution(5, 1);
    EXPECT_TRUE(ColourNear(pic, at.x(f), at.y((j - 1) * lp / n), {Rgb(0, 0, 255)})) << "node " << j;
  }
  // Layer 1 (0 to 15 m) and layer 2 below it, each in its colour, left of
  // the curve.
  EXPECT_TRUE(ColourNear(pic, at.x(0.05 * at.xr), at.y(7.3), {gProject.Soil.LayerColour[1]}, 1));
  EXPECT_TRUE(ColourNear(pic, at.x(0.05 * at.xr), at.y(21.3), {gProject.Soil.LayerColour[2]}, 1));
  // The table starts at the axial load itself.
  kit::test::SelectTab(kLoadTransferDialog, 1226, 185);
  ASSERT_FALSE(Continue().exited);
  SaveShot(kLoadTransferDialog, "load_distribution_table");
  EXPECT_EQ(kit::test::GridRowCount(kLoadTransferTablePage, 1228), n + 1);
  EXPECT_EQ(kit::test::GridCellText(kLoadTransferTablePage, 1228, 2, 1), Fixed(q, "(F13.1)"));
  EXPECT_EQ(kit::test::GridCellText(kLoadTransferTablePage, 1228, 1, n + 1), Fixed(lp, "(F13.2)"));
}

TEST_F(CurvesTest, LoadDistributionBandRunsAsDeepAsItsCurve) {
  // Wrong: with the capacity plots' Lmax (20 m) shorter than the pile of
  // the settlement analysis (25 m), the layer band stopped at Lmax while
  // the curve ran on to 25 m over a white frame.
  StartWithNewProject();
  gProject.Options.PL = 20;
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  ASSERT_EQ(gProject.Pile.PileLC, 20);
  Menu(cmd::LoadDistribution);
  SaveShot(kLoadTransferDialog, "load_distribution_beyond_lmax");
  const auto pic = FieldPicture(kLoadTransferPlotPage, 1187);
  ASSERT_GT(pic.width, 100);
  const double lp = gProject.Pile.SettlementPileLength;
  ASSERT_EQ(lp, 25);
  const DistributionPixels at(pic);
  // Layer 2 (15 m down) behind the curve from Lmax to the toe, and none
  // below the toe.
  const int layer2 = gProject.Soil.LayerColour[2];
  for (double d : {21.0, 24.5})
    EXPECT_TRUE(ColourNear(pic, at.x(0.5 * at.xr), at.y(d), {layer2}, 1)) << d;
  EXPECT_FALSE(ColourNear(pic, at.x(0.5 * at.xr), at.y(lp + 0.02 * lp / 0.9), {layer2}, 1));
}

TEST_F(CurvesTest, NullMaterialAlongThePileIsDrawnAndStoredWhite) {
  // A null layer drawn in a leftover colour suggests soil that carries
  // load where there is none.
  NewProjectAnalysed();
  gProject.Soil.LayerType[1] = kNullMaterial;
  gProject.Soil.LayerColour[1] = Rgb(200, 40, 40);
  Menu(40046);
  EXPECT_EQ(gProject.Soil.LayerColour[1], Rgb(255, 255, 255));
  EXPECT_EQ(CountColour(FieldPicture(kLoadTransferPlotPage, 1187), Rgb(200, 40, 40)), 0);
}

struct EmptyPlot {
  const char* name;
  void (*show)();
  int page;
  int field;
  int curveColour;
};

TEST_F(CurvesTest, PlotsWithoutARangeDrawTheirFrameAndNoCurve) {
  // Before a run, or with results that hold nothing to scale by, a plot
  // that divided by its range would draw garbage or nothing at all.
  StartWithNewProject();
  // No run in this process has left results behind.
  gResults = *std::make_unique<ResultDataSet>();
  gResults.Settlement.TZNodeCount = 1;
  gResults.Settlement.TZNodeList[1] = 2;
  const EmptyPlot plots[] = {
      {"q-w", ShowQwCurveDialog, 182, 1221, Rgb(195, 0, 0)},
      {"load-settlement", ShowLoadSettlementDialog, 144, 1181, Rgb(0, 0, 199)},
      {"t-z", ShowTzCurvesDialog, 179, 1200, Rgb(0, 0, 131)},
      {"load distribution", ShowAxialLoadTransferDialog, 184, 1187, Rgb(0, 0, 255)},
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int variant = 0; variant < 2; ++variant) {
    SettlementResults& s = gResults.Settlement;
    if (variant == 1) {
      // Points that are not numbers, as a failed run might leave them.
      s.LoadSettleNo = 50;
      for (int k = 1; k <= 50; ++k) s.HeadLoad[k] = s.HeadSettlement[k] = nan;
      for (int p = 1; p <= 51; ++p) {
        s.QWDisplacement[p] = s.QWResistance[p] = nan;
        for (int j = 1; j <= 101; ++j) s.TZDisplacement(p, j) = s.TZResistance(p, j) = nan;
      }
      for (int j = 1; j <= 101; ++j) s.LoadDistribution(5, j) = nan;
    }
    for (const EmptyPlot& p : plots) {
      if (p.page == 144) {
        kit::WDialogLoad(kLoadSettlementDialog);
        kit::WDialogShow();
      }
      p.show();
      const auto pic = FieldPicture(p.page, p.field);
      ASSERT_GT(pic.width, 10) << p.name;
      EXPECT_TRUE(ColourNear(pic, pic.width / 2.0, 1, {Rgb(60, 60, 60)}, 2))
          << p.name << " " << variant;
      EXPECT_EQ(CountColour(pic, p.curveColour), 0) << p.name << " " << variant;
      if (const char* dir = std::getenv("MORVANE_SHOTS"))
        kit::test::SavePicture(std::string(dir) + "/empty_" + std::to_string(variant) + "_" +
                               std::to_string(p.page) + ".png");
    }
  }
}

// Where the last graph drawn puts a data point on the current target, in
// pixels.
std::pair<int, int> GraphPixel(double x, double y) {
  double ux = 0, uy = 0;
  int px = 0, py = 0;
  kit::KitGraphToUnits(x, y, ux, uy);
  kit::test::UserToPixel(ux, uy, px, py);
  return {px, py};
}

TEST_F(CurvesTest, LoadSettlementCurveStandsWhereItsPointsAre) {
  // A graph scaled or turned wrongly (settlement growing upward, loads
  // off the axis) misreports how far the pile head settles.
  NewProjectAnalysed();
  Menu(40062);
  SaveShot(kLoadSettlementDialog, "load_settlement");
  const auto pic = FieldPicture(kLoadSettlementDialog, 1181);
  ASSERT_GT(pic.width, 100);
  const SettlementResults& s = gResults.Settlement;
  double loadMax = 0, settleMax = 0;
  for (int k = 1; k <= s.LoadSettleNo; ++k) {
    loadMax = std::max(loadMax, s.HeadLoad[k]);
    settleMax = std::max(settleMax, std::fabs(s.HeadSettlement[k]) * 1000);
  }
  // The graph's own mapping (its left and top margins follow what they
  // hold), checked against the data's extent at the plot area's corners.
  const double xMax = 1.05 * loadMax, yMax = 1.2 * settleMax;
  auto px = [&](double load) { return GraphPixel(load, 0).first; };
  auto py = [&](double mm) { return GraphPixel(0, mm).second; };
  EXPECT_NEAR(px(0), pic.width * 0.1, pic.width * 0.1);
  EXPECT_NEAR(px(xMax), pic.width * 0.95, 1.5);
  EXPECT_NEAR(py(0), pic.height * 0.1, pic.height * 0.1);
  EXPECT_NEAR(py(yMax), pic.height * 0.9, 1.5);
  for (int k : {10, 25, 40}) {
    EXPECT_TRUE(ColourNear(pic, px(s.HeadLoad[k]), py(std::fabs(s.HeadSettlement[k]) * 1000),
                           {Rgb(0, 0, 199), Rgb(255, 0, 0)}))
        << "point " << k;
  }
  // The working-load marker: up from the working point to the load axis.
  const double xw = gProject.Loads.AxialLoad;
  const double yw = s.TopSettlement * 1000;
  EXPECT_TRUE(ColourNear(pic, px(xw), py(0.3 * yw), {Rgb(251, 0, 251)}, 1));
  EXPECT_TRUE(ColourNear(pic, px(0.3 * xw), py(yw), {Rgb(251, 0, 251)}, 1));
}

TEST_F(CurvesTest, ResultsTableToggleWidensNarrowsAndStartsCollapsed) {
  // A toggle that loses its state shows a caption that does the opposite
  // of what it says, or opens with the table half uncovered.
  NewProjectAnalysed();
  Menu(40062);
  const int collapsed = kit::test::DialogWidth(kLoadSettlementDialog);
  EXPECT_EQ(kit::test::FieldText(kLoadSettlementDialog, 1186), "&Display Results >>");
  Press(kLoadSettlementDialog, 1186);
  EXPECT_EQ(kit::test::FieldText(kLoadSettlementDialog, 1186), "&Hide Results <<");
  EXPECT_GT(kit::test::DialogWidth(kLoadSettlementDialog), collapsed * 3 / 2);
  SaveShot(kLoadSettlementDialog, "load_settlement_expanded");
  EXPECT_TRUE(kit::test::FieldSeenWhole(kLoadSettlementDialog, 1369)) << "the table half uncovered";
  Press(kLoadSettlementDialog, 1186);
  EXPECT_EQ(kit::test::FieldText(kLoadSettlementDialog, 1186), "&Display Results >>");
  EXPECT_EQ(kit::test::DialogWidth(kLoadSettlementDialog), collapsed);
  Press(kLoadSettlementDialog, 1186);
  Press(kLoadSettlementDialog, kCloseButton);
  Menu(40062);
  EXPECT_EQ(kit::test::FieldText(kLoadSettlementDialog, 1186), "&Display Results >>");
  EXPECT_EQ(kit::test::DialogWidth(kLoadSettlementDialog), collapsed);
  // The plot was drawn once, at the opening, and is still there after
  // the dialog changed its width.
  Press(kLoadSettlementDialog, 1186);
  kit::test::ProcessPending();
  EXPECT_GT(CountColour(FieldPicture(kLoadSettlementDialog, 1181), Rgb(0, 0, 199)), 50);
}

TEST_F(CurvesTest, TzCurveOfTheStoredNodeStandsWhereItsPointsAre) {
  // A new project's stored selection is node 2; its curve must be the one
  // drawn, at its own scale.
  NewProjectAnalysed();
  Menu(40030);
  SaveShot(kTzCurvesDialog, "tz_curves");
  ASSERT_EQ(gResults.Settlement.TZNodeCount, 1);
  ASSERT_EQ(gResults.Settlement.TZNodeList[1], 2);
  const auto pic = FieldPicture(kTzPlotPage, 1200);
  ASSERT_GT(pic.width, 100);
  const SettlementResults& s = gResults.Settlement;
  double xBig = 0, yBig = 0;
  for (int p = 1; p <= 51; ++p) {
    xBig = std::max(xBig, s.TZDisplacement(p, 2) * 1000);
    yBig = std::max(yBig, s.TZResistance(p, 2));
  }
  for (int p : {5, 26, 51}) {
    const double x = pic.width * (0.1 + 0.85 * s.TZDisplacement(p, 2) * 1000 / (1.05 * xBig));
    const double y = pic.height * (0.9 - 0.8 * s.TZResistance(p, 2) / (1.2 * yBig));
    EXPECT_TRUE(ColourNear(pic, x, y, {Rgb(0, 0, 131)})) << "point " << p;
  }
}

struct StoredSelection {
  std::vector<int> nodes;
  int count;
  std::vector<int> kept;
};

TEST_F(CurvesTest, StoredNodeSelectionIsKeptToTheNodesOfThisRun) {
  // A selection saved with another run (or read from a file) may name
  // nodes this run does not have; opening the dialog must neither read
  // nor draw past them.
  NewProjectAnalysed();
  const int last = gProject.Options.PileLNE + 1;
  const StoredSelection cases[] = {
      {{2, 250, 999}, 3, {2}},
      {{250, 999}, 2, {1}},
      {{0, -4}, 2, {1}},
      {{7, 3, 3}, 3, {3, 7}},
      {{last, 5}, 400, {5, last}},  // a count beyond the list's room
      {{}, 0, {1}},
  };
  for (const StoredSelection& c : cases) {
    SettlementResults& s = gResults.Settlement;
    s.TZNodeList.fill(0);
    for (std::size_t k = 0; k < c.nodes.size(); ++k)
      s.TZNodeList[static_cast<int>(k) + 1] = c.nodes[k];
    s.TZNodeCount = c.count;
    Menu(40030);
    ASSERT_EQ(s.TZNodeCount, static_cast<int>(c.kept.size())) << c.count;
    for (std::size_t k = 0; k < c.kept.size(); ++k)
      EXPECT_EQ(s.TZNodeList[static_cast<int>(k) + 1], c.kept[k]);
    EXPECT_EQ(s.TZNodeList[static_cast<int>(c.kept.size()) + 1], 0);
    // The head node carries no shaft resistance, so only the others draw.
    if (c.kept[0] != 1) {
      EXPECT_GT(CountColour(FieldPicture(kTzPlotPage, 1200), Rgb(0, 0, 131)), 20) << c.count;
    }
    Press(kTzCurvesDialog, kCloseButton);
  }
}

TEST_F(CurvesTest, TickedNodesArePlottedAndSavedWithTheProject) {
  // Ticking nodes and pressing Plot/Update must draw exactly those curves,
  // and the project file must keep the choice for the next session.
  NewProjectAnalysed();
  Menu(40030);
  kit::test::UserToggleGridCheckBox(kTzCurvesDialog, 1065, 1, 2);  // off: node 2 was stored
  kit::test::UserToggleGridCheckBox(kTzCurvesDialog, 1065, 1, 11);
  kit::test::UserToggleGridCheckBox(kTzCurvesDialog, 1065, 1, 51);
  Press(kTzCurvesDialog, 1194);
  SettlementResults& s = gResults.Settlement;
  ASSERT_EQ(s.TZNodeCount, 2);
  EXPECT_EQ(s.TZNodeList[1], 11);
  EXPECT_EQ(s.TZNodeList[2], 51);
  EXPECT_EQ(s.TZNodeList[3], 0);
  const auto pic = FieldPicture(kTzPlotPage, 1200);
  EXPECT_GT(CountColour(pic, Rgb(0, 0, 131)), 50);  // first curve
  EXPECT_GT(CountColour(pic, Rgb(183, 0, 0)), 50);  // second curve
  EXPECT_EQ(CountColour(pic, Rgb(0, 0, 171)), 0);   // no third
  SaveShot(kTzCurvesDialog, "tz_curves_two_nodes");
  // The numbers page: two columns per chosen node.
  kit::test::SelectTab(kTzCurvesDialog, 1451, 180);
  ASSERT_FALSE(Continue().exited);
  SaveShot(kTzCurvesDialog, "tz_table");
  EXPECT_EQ(kit::test::GridColumnCount(kTzCurvesGridPage, 1195), 4);
  EXPECT_EQ(kit::test::GridHeading(kTzCurvesGridPage, 1195, 3), "z (mm) for Node  51");
  EXPECT_EQ(kit::test::GridHeading(kTzCurvesGridPage, 1195, 4), "fs (kPa) for Node  51");

  Menu(40040);  // File > Save
  s.TZNodeCount = 0;
  s.TZNodeList.fill(0);
  int status = 0;
  ReadProjectFile(Path("NewFile.WQN"), status, StoredResultsMismatch);
  ASSERT_GT(status, 0);
  ASSERT_EQ(s.TZNodeCount, 2);
  EXPECT_EQ(s.TZNodeList[1], 11);
  EXPECT_EQ(s.TZNodeList[2], 51);
}

TEST_F(CurvesTest, PlotUpdateWithNoBoxTickedPlotsNodeOne) {
  // An empty choice must fall back to the head node, ticked, rather than
  // plotting nothing or a stale selection.
  NewProjectAnalysed();
  Menu(40030);
  Press(kTzCurvesDialog, 1374);  // Unselect All
  Press(kTzCurvesDialog, 1194);
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 1);
  EXPECT_EQ(gResults.Settlement.TZNodeList[1], 1);
  kit::WDialogSelect(kTzCurvesDialog);
  int on = 0;
  kit::WGridGetCellCheckBox(1065, 1, 1, on);
  EXPECT_EQ(on, 1);
}

struct Heading {
  int command;
  int page;
  int grid;
  int column;
  const char* text;
};

TEST_F(CurvesTest, EnglishProjectShowsEnglishHeadingsAndUnscaledLengths) {
  // An English project must not label inches as millimetres, nor multiply
  // stored inches by a thousand.
  ASSERT_FALSE(Start().exited);
  Press(kStartDialog, kStartNewButton);
  kit::test::QueueMenu(40048);
  Menu(cmd::RunAnalysis);
  ASSERT_NE(gProject.Options.UnitSystem, kUnitsSI);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  const Heading cases[] = {
      {40062, 144, 1369, 1, "Pile Head Settlement (in)"},
      {40062, 144, 1369, 2, "Pile Head Load (tons)"},
      {40030, 103, 1065, 3, "Depth (ft)"},
      {40030, 103, 1065, 4, "Level (ft)"},
      {40030, 103, 1065, 5, "ULS fs (lbs/ft^2)"},
      {40036, 183, 1371, 1, "Toe Displacement (in)"},
      {40036, 183, 1371, 2, "End Bearing (lbs/ft^2)"},
      {40046, 185, 1228, 1, "Depth below the pile head (ft)"},
      {40046, 185, 1228, 2, "Axial Load (tons)"},
  };
  for (const Heading& h : cases) {
    Menu(h.command);
    EXPECT_EQ(kit::test::GridHeading(h.page, h.grid, h.column), h.text) << h.command;
    // Wrong: a heading wider than its column was cut at both ends
    // ("ile Head Settlement (i").
    EXPECT_TRUE(kit::test::GridHeadingShownWhole(h.page, h.grid, h.column)) << h.text;
  }
  const SettlementResults& s = gResults.Settlement;
  EXPECT_EQ(kit::test::GridCellText(kLoadSettlementDialog, 1369, 1, 20),
            Fixed(s.HeadSettlement[20], "(F13.5)"));
  EXPECT_EQ(kit::test::GridCellText(kQwTablePage, 1371, 1, 20),
            Fixed(s.QWDisplacement[20], "(F13.2)"));
  Menu(40030);
  kit::test::SelectTab(kTzCurvesDialog, 1451, 180);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(kit::test::GridHeading(kTzCurvesGridPage, 1195, 1), "z (in) for Node   2");
  EXPECT_EQ(kit::test::GridHeading(kTzCurvesGridPage, 1195, 2), "fs (lbs/ft^2) for Node   2");
  SaveShot(kLoadSettlementDialog, "load_settlement_english");
}

struct CopyCase {
  int command;
  int dialog;  // dialog or page that holds the Copy button
  int button;
  int curve;
};

TEST_F(CurvesTest, CopyPutsThePictureShownOnTheClipboard) {
  // Copy must take the plot as drawn, also after the dialog was repainted
  // or changed its width, not an empty or stale picture.
  NewProjectAnalysed();
  const CopyCase cases[] = {
      {40036, 182, 1231, Rgb(195, 0, 0)},
      {40062, 144, 1182, Rgb(0, 0, 199)},
      {40030, 179, 1196, Rgb(0, 0, 131)},
      {40046, 145, 1222, Rgb(0, 0, 255)},
  };
  for (const CopyCase& c : cases) {
    Menu(c.command);
    if (c.dialog == 144) {
      Press(kLoadSettlementDialog, 1186);
      Press(kLoadSettlementDialog, 1186);
    }
    kit::test::ProcessPending();
    Press(c.dialog, c.button);
    const auto copied = kit::test::ClipboardPicture();
    EXPECT_GT(copied.width, 100) << c.command;
    EXPECT_GT(CountColour(copied, c.curve), 20) << c.command;
  }
}

TEST_F(CurvesTest, WorkingLoadMarkerIsTheRunsHeadLoad) {
  // The working point is the load the analysis applied at the pile head:
  // the axial load plus the downdrag of the project's layers whose box is
  // ticked; a slot below the last layer (a deleted layer's downdrag) is not
  // part of it.
  NewProjectAnalysed();
  ASSERT_EQ(gProject.Soil.LayerNo, 2);
  for (int k = 1; k <= 3; ++k) gProject.Soil.NSFFlag[k] = 1;
  gProject.Soil.DowndragForce[3] = 400.0;
  for (double downdrag : {0.0, 600.0}) {
    gProject.Soil.DowndragForce[1] = downdrag / 2;
    gProject.Soil.DowndragForce[2] = downdrag / 2;
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Menu(40062);
    const auto pic = FieldPicture(kLoadSettlementDialog, 1181);
    const SettlementResults& s = gResults.Settlement;
    const auto [x, y] =
        GraphPixel(gProject.Loads.AxialLoad + downdrag, 0.3 * s.TopSettlement * 1000);
    EXPECT_TRUE(ColourNear(pic, x, y, {Rgb(251, 0, 251)}, 1)) << downdrag;
    Press(kLoadSettlementDialog, kCloseButton);
  }
}

TEST_F(CurvesTest, SelectAllThenPlotUpdateChoosesEveryNode) {
  // Select All must reach every node row, and the plot must take them all.
  NewProjectAnalysed();
  Menu(40030);
  Press(kTzCurvesDialog, 1373);
  Press(kTzCurvesDialog, 1194);
  const int nodes = gProject.Options.PileLNE + 1;
  ASSERT_EQ(gResults.Settlement.TZNodeCount, nodes);
  for (int k = 1; k <= nodes; ++k) EXPECT_EQ(gResults.Settlement.TZNodeList[k], k);
  SaveShot(kTzCurvesDialog, "tz_curves_all");
  // The last curve's colour and the first's both show.
  const auto pic = FieldPicture(kTzPlotPage, 1200);
  EXPECT_GT(CountColour(pic, Rgb(0, 0, 131)), 20);
  EXPECT_GT(CountColour(pic, Rgb(143, 0, 0)), 20);
}

TEST_F(CurvesTest, NodeRowsNameTheirLayersCurveFamilyDeepNodesTheLastLayers) {
  // A node must show the curve family and colour of the layer it lies in;
  // one below the last layer's bottom belongs to the last layer, not to
  // none.
  NewProjectAnalysed();
  ASSERT_NE(gProject.Soil.LayerColour[1], gProject.Soil.LayerColour[2]);
  gProject.Soil.LayerThk[2] = 5.0;  // layers now end at 20 m, the pile at 25 m
  Menu(40030);
  const int n = gProject.Options.PileLNE;
  const double length = gProject.Pile.SettlementPileLength;
  for (int r : {1, 11, n / 2 + 1, n + 1}) {
    const double depth = (r - 1) * length / n;
    const int layer = depth < 15.0 ? 1 : 2;
    EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, 1065, 6, r),
              TzCurveFamilyText(gProject.Soil.AnalysisModel[layer]))
        << r;
    EXPECT_EQ(kit::test::GridCellBackground(kTzCurvesDialog, 1065, 2, r),
              gProject.Soil.LayerColour[layer])
        << r;
    EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, 1065, 3, r), Fixed(depth, "(F10.2)")) << r;
    EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, 1065, 2, r), std::to_string(r));
  }
  EXPECT_FALSE(TzCurveFamilyText(gProject.Soil.AnalysisModel[2]).empty());
}

}  // namespace

namespace {

TEST_F(CurvesTest, SelectAllTicksTheSettlementNodesNotTheCapacityNodes) {
  // The node grid lists the settlement nodes; with fewer capacity
  // increments than pile elements, Select All would leave the deeper nodes
  // unticked.
  StartWithNewProject();
  gProject.Options.NumIncrements = 20;  // pile elements stay at 100
  Menu(cmd::RunAnalysis);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  Menu(40030);
  Press(kTzCurvesDialog, 1373);
  Press(kTzCurvesDialog, 1194);
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 101);
  EXPECT_EQ(gResults.Settlement.TZNodeList[101], 101);
}

}  // namespace
