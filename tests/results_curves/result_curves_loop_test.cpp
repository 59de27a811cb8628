// The result dialogs of the Display menu as the user reaches them: a new
// project analysed, then each command through the program's own loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/view_state.h"
#include "curves_fixture.h"
#include "project/core/project_data.h"
#include "results/result_dialogs.h"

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
      {40036, 143, "Load Deflection Curve for Pile Base"}, {40114, 143, "Load Deflection Curve for Pile Base"},
      {40062, 144, "Load Settlement Curve at Pile Head"},  {40105, 144, "Load Settlement Curve at Pile Head"},
      {40030, 103, "T-Z Curves Output"},                   {40102, 103, "T-Z Curves Output"},
      {40046, 145, "Axial Load Transfer Plot"},            {40109, 145, "Axial Load Transfer Plot"},
  };
  for (const Opening& c : cases) {
    Command(c.command);
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog)) << c.command;
    EXPECT_EQ(kit::test::DialogTitle(c.dialog), c.title) << c.command;
    Press(c.dialog, kCloseButton);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog)) << c.command;
  }
}



TEST_F(CurvesTest, QwCurveStandsWhereItsPointsAre) {
  // A q-w plot with its axes swapped or mis-scaled misstates the end
  // bearing the toe mobilises.
  NewProjectAnalysed();
  Command(40036);
  SaveShot(143, "qw_curve");
  const auto pic = FieldPicture(182, 1221);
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
  const double left = xMin - 0.075 * (xMax - xMin) / 0.875, right = xMax + 0.05 * (xMax - xMin) / 0.875;
  const double bottom = yMin - 0.075 * (yTop - yMin) / 0.825, top = yTop + 0.1 * (yTop - yMin) / 0.825;
  for (int i : {5, 26, 51}) {
    const double x = std::fabs(s.QWDisplacement[i]) * 1000, y = s.QWResistance[i];
    EXPECT_TRUE(ColourNear(pic, (x - left) / (right - left) * pic.width, (top - y) / (top - bottom) * pic.height,
                           {Rgb(195, 0, 0)}))
        << "point " << i;
  }
}


TEST_F(CurvesTest, LoadDistributionStartsAtTheAxialLoadOverTheSoilBand) {
  // The force at the pile head must read as the project's axial load, and
  // the picture must stand over the layers the pile passes through.
  NewProjectAnalysed();
  Command(40046);
  SaveShot(145, "load_distribution");
  const auto pic = FieldPicture(184, 1187);
  ASSERT_GT(pic.width, 100);
  const SettlementResults& s = gResults.Settlement;
  const int n = gProject.Options.PileLNE;
  const double lp = gProject.Pile.SettlementPileLength, q = gProject.Loads.AxialLoad;
  double fm = 0;
  for (int j = 1; j <= n + 1; ++j) fm = std::max(fm, std::fabs(q * s.LoadDistribution(5, j) / s.LoadDistribution(5, 1)));
  const double xr = 1.25 * fm, k = xr / 7, mt = 0.06 * lp / 0.9, mb = 0.04 * lp / 0.9;
  auto px = [&](double f) { return (f + k) / (xr + k) * pic.width; };
  auto py = [&](double d) { return (mt + d) / (mt + lp + mb) * pic.height; };
  for (int j : {1, n / 2 + 1, n + 1}) {
    const double f = q * s.LoadDistribution(5, j) / s.LoadDistribution(5, 1);
    EXPECT_TRUE(ColourNear(pic, px(f), py((j - 1) * lp / n), {Rgb(0, 0, 255)})) << "node " << j;
  }
  // Layer 1 (0 to 15 m) and layer 2 below it, each in its colour, left of
  // the curve.
  EXPECT_TRUE(ColourNear(pic, px(0.05 * xr), py(7.3), {gProject.Soil.LayerColour[1]}, 1));
  EXPECT_TRUE(ColourNear(pic, px(0.05 * xr), py(21.3), {gProject.Soil.LayerColour[2]}, 1));
}

TEST_F(CurvesTest, NullMaterialAlongThePileIsDrawnAndStoredWhite) {
  // A null layer drawn in a leftover colour suggests soil that carries
  // load where there is none.
  NewProjectAnalysed();
  gProject.Soil.LayerType[1] = kNullMaterial;
  gProject.Soil.LayerColour[1] = Rgb(200, 40, 40);
  Command(40046);
  EXPECT_EQ(gProject.Soil.LayerColour[1], Rgb(255, 255, 255));
  EXPECT_EQ(CountColour(FieldPicture(184, 1187), Rgb(200, 40, 40)), 0);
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
  ASSERT_FALSE(Start().exited);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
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
        kit::WDialogLoad(144);
        kit::WDialogShow();
      }
      p.show();
      const auto pic = FieldPicture(p.page, p.field);
      ASSERT_GT(pic.width, 10) << p.name;
      EXPECT_TRUE(ColourNear(pic, pic.width / 2.0, 1, {Rgb(60, 60, 60)}, 2)) << p.name << " " << variant;
      EXPECT_EQ(CountColour(pic, p.curveColour), 0) << p.name << " " << variant;
      if (const char* dir = std::getenv("MORVANE_SHOTS"))
        kit::test::SavePicture(std::string(dir) + "/empty_" + std::to_string(variant) + "_" + std::to_string(p.page) + ".png");
    }
  }
}

}  // namespace
