// The load-deflection plots of the lateral analysis on the plot page of
// dialog 143: the points of the per-step results, the titles of each kind,
// and ranges no curve can be drawn in.
#include "lateral/load_deflection_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "lateral/core/lateral_input.h"
#include "lateral_fixture.h"
#include "results/results_ids.h"

namespace {

constexpr int kPlotPage = kQwPlotPage;
constexpr int kPlotField = 1221;

// Pixel of a user point of the q-w plot procedure on a picture of the
// plot: the plot area takes 87.5 % of the width after a 7.5 % margin, and
// 82.5 % of the height above a 7.5 % margin.
void PlotPixel(const kit::test::Picture& p, double x, double xMax, double y, double yTop, int& px,
               int& py) {
  const double dxL = 0.075 * xMax / 0.875, dxR = 0.05 * xMax / 0.875;
  const double dyB = 0.075 * yTop / 0.825, dyT = 0.1 * yTop / 0.825;
  px = static_cast<int>(std::lround((x + dxL) / (xMax + dxL + dxR) * (p.width - 1)));
  py = static_cast<int>(std::lround((yTop + dyT - y) / (yTop + dyT + dyB) * (p.height - 1)));
}

bool ColourNear(const kit::test::Picture& p, int x, int y, int colour, int radius = 3) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (p.at(x + dx, y + dy) == colour) return true;
  return false;
}

int CountColour(const kit::test::Picture& p, int colour) {
  int n = 0;
  for (int v : p.rgb) n += v == colour;
  return n;
}

kit::test::Picture PlotPicture() {
  kit::WDialogSelect(kPlotPage);
  kit::IGrSelect(kit::TargetControl, kPlotField);
  return kit::test::CurrentPicture();
}

TEST_F(LateralOutputTest, LargestMomentPlotDrawsEveryLoadStep) {
  // Four load steps to 1100 kN.m at 30 mm: across 0 to 30 mm, up to 1210.
  const double deflection[] = {0.006, 0.012, 0.021, 0.03};
  const double moment[] = {250, 500, 800, 1100};
  gLateralSteps.LateralStepCount = 4;
  for (int s = 1; s <= 4; ++s) {
    gLateralSteps.LateralStepHeadDeflection[s] = deflection[s - 1];
    gLateralSteps.LateralStepMaxMoment[s] = moment[s - 1];
  }
  ShowLoadDeflectionPlot();
  const kit::test::Picture pic = PlotPicture();
  ASSERT_GT(pic.width, 100);
  const int red = Rgb(195, 0, 0);
  int px = 0, py = 0;
  for (int s = 0; s <= 4; ++s) {
    const double x = s == 0 ? 0 : deflection[s - 1] * 1000, y = s == 0 ? 0 : moment[s - 1];
    PlotPixel(pic, x, 30, y, 1210, px, py);
    EXPECT_TRUE(ColourNear(pic, px, py, red)) << "point " << s << " at " << px << "," << py;
  }
  // Nothing of the curve far from it: the top left of the plot area.
  PlotPixel(pic, 3, 30, 1100, 1210, px, py);
  EXPECT_FALSE(ColourNear(pic, px, py, red, 6));

  kit::WDialogLoad(kQwCurveDialog);
  kit::WDialogShow();
  kit::test::ProcessPending();
  Shot("lateral_moment_plot", 0, kQwCurveDialog);
  // The dialog shown holds the plot as drawn.
  EXPECT_EQ(PlotPicture().rgb, pic.rgb);
}

TEST_F(LateralOutputTest, StepCountsOutsideTheArraysAndEmptyRangesDrawNoCurve) {
  const int red = Rgb(195, 0, 0);
  // No load step: the single point at the origin spans no range.
  ShowLoadDeflectionPlot();
  kit::test::Picture pic = PlotPicture();
  EXPECT_EQ(CountColour(pic, red), 0);
  EXPECT_GT(CountColour(pic, Rgb(60, 60, 60)), 100);  // the frame and its note
  kit::WDialogLoad(kQwCurveDialog);
  kit::WDialogShow();
  kit::test::ProcessPending();
  Shot("lateral_empty_plot", 0, kQwCurveDialog);
  EXPECT_EQ(PlotPicture().rgb, pic.rgb);

  // A count beyond the arrays is cut to them: the steps there are drawn.
  gLateralSteps.LateralStepCount = 1000000;
  gLateralSteps.LateralStepHeadDeflection[kMaxLateralSteps] = 0.02;
  gLateralSteps.LateralStepMaxMoment[kMaxLateralSteps] = 400;
  ShowLoadDeflectionPlot();
  pic = PlotPicture();
  int px = 0, py = 0;
  PlotPixel(pic, 20, 20, 400, 440, px, py);
  EXPECT_TRUE(ColourNear(pic, px, py, red));

  gLateralSteps.LateralStepCount = -7;
  ShowLoadDeflectionPlot();
  EXPECT_EQ(CountColour(PlotPicture(), red), 0);

  // Values no range can be made of.
  const double nan = std::nan(""), inf = INFINITY;
  const double ys[] = {0, nan, 5}, xs[] = {0, 0.01, inf};
  PlotLateralLoadDeflection(ys, xs, 3, 1);
  EXPECT_EQ(CountColour(PlotPicture(), red), 0);
}

// Columns holding pixels of the title colour in the band of the title.
int TitleWidth(const kit::test::Picture& p) {
  int first = p.width, last = -1;
  for (int y = 0; y < p.height / 8; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) == Rgb(0, 0, 131)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return last - first;
}

TEST_F(LateralOutputTest, HeadForceAndRotationPlotsDrawTheirTitles) {
  // Rotations of 0.002 rad are drawn at 2.0 across.
  const double rotation[] = {0, 0.001, 0.002}, load[] = {0, 40, 80};
  int widths[4] = {};
  for (int kind = 1; kind <= 3; ++kind) {
    PlotLateralLoadDeflection(load, rotation, 3, kind);
    const kit::test::Picture pic = PlotPicture();
    widths[kind] = TitleWidth(pic);
    int px = 0, py = 0;
    PlotPixel(pic, 2.0, 2.0, 80, 88, px, py);
    EXPECT_TRUE(ColourNear(pic, px, py, Rgb(195, 0, 0))) << "kind " << kind;
    if (kind == 2) {
      kit::WDialogLoad(kQwCurveDialog);
      kit::WDialogShow();
      kit::test::ProcessPending();
      Shot("lateral_rotation_plot", 0, kQwCurveDialog);
      EXPECT_EQ(PlotPicture().rgb, pic.rgb);
    }
  }
  // "Top Bending Moment vs Top Rotation" is the shortest title,
  // "Maximum Bending Moment Vs Top Deflection" the longest.
  EXPECT_GT(widths[2], 100);
  EXPECT_LT(widths[2], widths[1]);
  EXPECT_LT(widths[1], widths[3]);
}

}  // namespace
