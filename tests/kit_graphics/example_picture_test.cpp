// An engineering picture drawn only through the kit, saved as a PNG beside
// the test program for a person to look at, with a few probes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/graph.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"

using namespace kit;

namespace {

// Paints the left half of the target (area x 0 to 0.5) in user units x -50..50 and y -30..5, with
// y upward. It draws three bands from y 0 down to -28, then ground hatching, a pile, a water table
// with its marker, an elevation scale, a red curve with markers and a black frame. Colour mode
// switches between 24, where IGrColourN takes a KitRgb value, and 8, where it takes a palette
// index.
void DrawProfileLikePicture() {
  IGrArea(0, 0, 0.5, 1);
  KitColourMode(24);
  KitDefineColour(0, KitRgb(255, 255, 255));
  KitClearArea();
  IGrUnits(-50, -30, 50, 5);
  WGrTextFont(102, 0, 0.0204, 0.0170025);
  KitTextOption(3, 3);
  // Layer bands: solid, half-tone (highlighted) and hatched.
  const int colours[] = {KitRgb(255, 220, 150), KitRgb(180, 220, 255), KitRgb(200, 255, 200)};
  const double tops[] = {0, -8, -18}, bottoms[] = {-8, -18, -28};
  for (int i = 0; i < 3; ++i) {
    IGrColourN(colours[i]);
    // The middle band (i = 1) gets the half-tone checker of style 3; the other two get solid style
    // 4.
    KitFillStyle(i == 1 ? 3 : 4, 4, 1);
    const double xs[] = {-42.5, 45, 45, -42.5}, ys[] = {tops[i], tops[i], bottoms[i], bottoms[i]};
    KitPolygonComplex(xs, ys, 4);
    KitColourMode(8);
    IGrColourN(208);
    KitLine(-42.5, tops[i], 45, tops[i]);
    KitTextAttributes(0, 0.0);
    KitTextBetween(-40, tops[i] - 1, 0, tops[i] - 6,
                   "Layer No  " + std::to_string(i + 1) + " #\rThickness = 8.0 m", 1.0, 2);
    KitColourMode(24);
  }
  // Ground hatching without outline, the pile, a dashed water table.
  KitColourMode(8);
  IGrColourN(208);
  // A negative style hatches without an outline. The two strips stop at x = ±0.625, leaving a gap
  // where the pile stands.
  KitFillStyle(-2, 4, 1);
  IGrRectangle(-42.5, 0, -0.625, -0.8);
  IGrRectangle(0.625, 0, 45, -0.8);
  KitColourMode(24);
  IGrColourN(KitRgb(214, 214, 214));
  KitFillStyle(4, 3);
  IGrRectangle(-0.625, 1, 0.625, -22);
  KitColourMode(8);
  IGrColourN(160);
  KitLineType(4);
  // Relative steps trace the pile outline with dash type 4: from (-0.625, -22) up 23 to y = 1,
  // across 1.25, down 23 and back. This closes the path on the pile's grey fill.
  KitMoveTo(-0.625, -22);
  KitLineBy(0, 23);
  KitLineBy(1.25, 0);
  KitLineBy(0, -23);
  KitLineBy(-1.25, 0);
  IGrColourN(155);
  KitLineType(2);
  KitLineThickness(2);
  KitLine(-42.5, -5, 45, -5);
  KitLineThickness(1);
  KitLineType(0);
  KitFillStyle(0);
  // With fill style 0 the triangle is only outlined. Its tip (-17.5, -5) rests on the water-table
  // line and its base sits 0.5 above it.
  IGrTriangle(-17.5, -5, -18.2, -4.5, -16.8, -4.5);
  // Elevation scale with rotated title.
  IGrColourN(208);
  KitLine(-45.5, 0, -45.5, -28);
  KitTextAttributes(1, 0.0);
  // The loop runs k = 0, 4, …, 28, giving eight ticks. Each tick is labelled with the negative
  // depth, so k = 8 writes -8.0 at y = -8.
  for (int k = 0; k <= 28; k += 4) {
    KitLine(-45.5, -k, -44, -k);
    KitDrawReal(-47.8, -k, -static_cast<double>(k), "(F8.1)");
  }
  KitTextAttributes(1, 90.0);
  KitDrawText(-49, -14, "Elevation (m)");
  KitTextAttributes(0, 0.0);
  // Markers along a curve.
  KitColourMode(24);
  IGrColourN(KitRgb(255, 0, 0));
  std::vector<double> x, y;
  // There are 15 points, with x = 5 + 35·sqrt(i/14) and y = -2i, running from (5, 0) to (40, -28).
  // Odd i get marker 33 and even i get marker 14.
  for (int i = 0; i <= 14; ++i) {
    x.push_back(5 + 35 * std::sqrt(i / 14.0));
    y.push_back(-2 * i);
  }
  KitPolyline(x.data(), y.data(), static_cast<int>(x.size()));
  WGrTextFont(102, 0, 0.009248, 0.0154156);
  for (std::size_t i = 0; i < x.size(); ++i) KitMarker(x[i], y[i], i % 2 ? 33 : 14);
  IGrColourN(0);
  KitFillStyle(0);
  KitLineThickness(1);
  // IGrColourN(0) is black in direct mode. The frame covers the whole unit range, so its left edge
  // falls on pixel column 0.
  IGrRectangle(-50, -30, 50, 5);
}

// Draws in the right half of the target. Three sets of 11 points follow y = 40k(1 − e^(−x/5)) for
// x = 0, 2.5, …, 25. The data range 0..25 by 0..120 holds the highest set: for k = 3 at x = 25, y
// ≈ 119.2.
void DrawGraphPicture() {
  IGrArea(0.5, 0, 1, 1);
  KitColourMode(8);
  KitDefineColour(0, KitRgb(255, 255, 255));
  KitClearArea();
  IGrUnits(0, 0, 1, 1);
  const int sets = 3;
  const int n = 11;
  KitGraphNew(6, sets, n);
  KitGraphOptionString("G");
  const int colour[] = {160, 31, 100};
  const int marker[] = {3, 14, 17};
  for (int k = 1; k <= sets; ++k) {
    // The fifth argument is the line colour, the sixth the marker colour and the last the line
    // thickness. Here the palette indices apply because mode 8 is in force.
    KitGraphSetStyle(k, 0, 3, 0, colour[k - 1], colour[k - 1], 1);
    KitGraphSetMarker(k, marker[k - 1]);
  }
  KitGraphLayoutCounts(1, 1);
  IPgUnits(0, 0, 25, 120);
  KitGraphArea(0.14, 0.12, 0.95, 0.88);
  KitTextAttributes(0, 0.0);
  WGrTextFont(102, 1, 0.0199, 0.0384615);
  IGrColourN(223);
  KitGraphSizeFraction(0.5);
  KitGraphExtraAxisTitle("T-Z curve plot for the selected nodes", "C");
  KitGraphXFraction(0.7);
  KitGraphXTitle("Displacement (mm)", "C");
  KitGraphYFraction(0.8);
  KitGraphYTitle("Ultimate Shaft Resistance (kPa)", "C9");
  IGrColourN(208);
  KitGraphFrame();
  KitGraphAxisOptionA(1, 0);
  KitGraphXValue(1.0);
  KitGraphDecimals(-1);
  WGrTextFont(102, 0, 0.021, 0.03025);
  KitGraphXTicks();
  KitGraphXAngle(0, 0);
  KitGraphXTickLength(0.25);
  KitGraphExtraAxisNumbers("NI");
  KitGraphXAxis(3);
  KitGraphAxisOptionB(1, 0);
  KitGraphYValue(1.0);
  KitGraphDecimals(1);
  KitGraphYTicks();
  KitGraphYAngle(0, 0);
  KitGraphYTickLength(1.0);
  KitGraphYNumbers("NI");
  KitGraphYAxis(3);
  WGrTextFont(102, 0, 0.019, 0.024975);
  for (int k = 1; k <= sets; ++k) {
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
      x[static_cast<std::size_t>(i)] = 2.5 * i;
      y[static_cast<std::size_t>(i)] =
          40.0 * k * (1 - std::exp(-x[static_cast<std::size_t>(i)] / 5));
    }
    // Each call plots the next set, so set k takes the style given to k above.
    KitGraphPlotPairs(x.data(), y.data(), n);
  }
  KitGraphKeyArea(0.5, 0.1, 0.9, 0.5);
  KitGraphKey({"Node 1", "Node 11", "Node 21"}, "E", sets);
}

// Draws over whatever area the caller has selected, so the caller sets the area first.
void DrawLoadSettlementGraph() {
  // Settlement grows downward: ymin (the largest settlement) at the bottom.
  const double xmax = 2500, ymax = 40;
  KitGraphNew(6, 1, 9);
  KitGraphOptionString("G");
  KitColourMode(8);
  KitGraphSetStyle(1, 0, 3, 0, 145, 31, 2);
  KitGraphSetMarker(1, 14);
  KitGraphLayoutCounts(1, 1);
  // Passing ymin = 40 and ymax = 0 reverses the y axis: zero settlement sits at the top of the
  // plot area and 40 at the bottom.
  IPgUnits(0, ymax, xmax, 0);
  KitDefineColour(0, KitRgb(255, 255, 255));
  KitClearArea();
  KitGraphArea(0.1, 0.1, 0.95, 0.9);
  IGrColourN(208);
  const double bx[] = {-10.0 / 85 * xmax, -10.0 / 85 * xmax, 90.0 / 85 * xmax, 90.0 / 85 * xmax};
  const double by[] = {-10.0 / 80 * ymax, 90.0 / 80 * ymax, 90.0 / 80 * ymax, -10.0 / 80 * ymax};
  KitGraphPolyline(bx, by, 4);
  KitGraphLine(bx[3], by[3], bx[0], by[0]);
  WGrTextFont(102, 1, 0.018, 0.0666);
  IGrColourN(223);
  KitGraphSizeFraction(0.7);
  KitTextAttributes(0, 0.0);
  KitGraphXFraction(0.45);
  KitGraphXTitle("Pile Axial Load vs Settlement - Pile Head", "C");
  WGrTextFont(102, 1, 0.016, 0.0585);
  KitGraphXFraction(0.65);
  KitGraphXTitleAlt("Axial Load at Pile Head (kN)", "C");
  KitGraphYFraction(0.8);
  KitTextAttributes(0, 90.0);
  KitGraphYTitle("Settlement (mm)", "C9");
  KitTextAttributes(0, 0.0);
  IGrColourN(208);
  KitGraphFrame();
  KitGraphAxisOptionA(2, 0);
  KitGraphXValue(1.0);
  KitGraphDecimals(-1);
  WGrTextFont(102, 0, 0.015, 0.04125);
  KitGraphXTicks();
  KitGraphXTickLength(0.25);
  KitGraphXNumbers("NI");
  KitGraphXAxis(3);
  KitGraphAxisOptionB(1, 0);
  KitGraphDecimals(1);
  KitGraphYTicks();
  KitGraphYTickLength(1.0);
  KitGraphYNumbers("NI");
  KitGraphYAxis(3);
  WGrTextFont(102, 0, 0.0133, 0.0333);
  const double x[] = {0, 400, 800, 1200, 1600, 1900, 2100, 2250, 2350};
  const double y[] = {0, 1.5, 3.2, 5.5, 8.6, 12, 17, 25, 38};
  KitGraphPlotPairs(x, y, 9);
  KitColourMode(8);
  IGrColourN(150);
  WGrTextFont(102, 8, 0.016, 0.0585);
  double ux = 0, uy = 0;
  // Converts the data point (100 kN, 34 mm) to user units for KitDrawText.
  KitGraphToUnits(100, 34, ux, uy);
  KitDrawText(ux, uy, "Ultimate Capacity = 2350.0 kN");
  IGrColourN(190);
  // Guide lines run from the curve point (1200, 5.5) across to the settlement axis and up to the
  // load axis.
  KitGraphLine(1200, 5.5, 0, 5.5);
  KitGraphLine(1200, 5.5, 1200, 0);
}

TEST(ExamplePicture, LoadSettlementGraphWithADownwardAxis) {
  // The load-settlement plot's picture: load numbered along the top edge,
  // settlement growing downward. The PNG is for a person to look at.
  const int w = test::MakeTestSurface(620, 380);
  IGrSelect(TargetWindow, w);
  IGrArea(0, 0, 1, 1);
  IGrUnits(0, 0, 1, 1);
  DrawLoadSettlementGraph();
  EXPECT_TRUE(test::SavePicture("kit_example_settlement.png"));
  // The curve's first point (zero load, zero settlement) is the plot's
  // top-left corner: marker colour 31 there.
  const auto p = test::CurrentPicture();
  // The plot area's left edge is round(0.1·619) = 62 and its top is round(0.1·379) = 38. The probe
  // one pixel inside falls on the first marker, which is palette 31, pure red.
  const int left = static_cast<int>(0.1 * 619 + 0.5), top = static_cast<int>((1 - 0.9) * 379 + 0.5);
  EXPECT_EQ(p.at(left + 1, top + 1), KitRgb(255, 0, 0));
}

TEST(ExamplePicture, ProfileAndGraphDrawnThroughTheKit) {
  // The kit's drawing as a whole: if this picture loses its frame, band
  // colours or curve, something the plots stand on has broken. The PNG is
  // for a person to look at.
  const int w = test::MakeTestSurface(1000, 480);
  IGrSelect(TargetWindow, w);
  DrawProfileLikePicture();
  DrawGraphPicture();
  IGrArea(0, 0, 1, 1);
  EXPECT_TRUE(test::SavePicture("kit_example.png"));
  const auto p = test::CurrentPicture();
  // Pixel 0 is the frame's left edge (x = -50) at half the height.
  EXPECT_EQ(p.at(0, 240), 0);                       // frame, black
  // At column 300 of the 500-pixel half, x ≈ 10. Row 90 gives y ≈ -1.6, which lies in the first
  // band (0 to -8) and away from its label.
  EXPECT_EQ(p.at(300, 90), KitRgb(255, 220, 150));  // first band, solid
}

}  // namespace
