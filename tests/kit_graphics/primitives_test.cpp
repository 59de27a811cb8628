// Targets, coordinates, colours, lines, fills and shapes, checked by pixel
// probes on an off-screen surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "graphics_fixture.h"
#include "kit/bitmaps.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"

using namespace kit;
using kitgfx_test::kBlack;
using kitgfx_test::kBlue;
using kitgfx_test::kRed;
using kitgfx_test::kWhite;
using kitgfx_test::Surface;

namespace {

struct PaletteCase {
  int index, r, g, b;
};

TEST(Palette, DefaultEntriesAreTheStandardBands) {
  // Wrong colours in every palette drawing (grey borders, blue titles) if
  // the default palette's bands were built wrongly.
  const PaletteCase cases[] = {
      {0, 255, 255, 255},  {15, 195, 195, 195},  {16, 195, 0, 0},    {31, 255, 0, 0},
      {32, 131, 0, 0},     {47, 191, 0, 0},      {48, 195, 195, 0},  {64, 131, 131, 0},
      {80, 0, 195, 0},     {96, 0, 131, 0},      {112, 0, 195, 195}, {128, 0, 131, 131},
      {145, 0, 0, 199},    {150, 0, 0, 219},     {155, 0, 0, 239},   {160, 0, 0, 131},
      {176, 195, 0, 195},  {190, 251, 0, 251},   {192, 131, 0, 131}, {208, 60, 60, 60},
      {223, 0, 0, 0},      {224, 124, 124, 124}, {239, 64, 64, 64},  {240, 191, 191, 191},
      {255, 131, 131, 131}};
  for (const auto& c : cases) {
    if (c.index == 0) continue;  // entry 0 is redefined by every test surface
    EXPECT_EQ(KitPaletteColour(c.index), KitRgb(c.r, c.g, c.b)) << "entry " << c.index;
  }
}

TEST_F(Surface, PaletteModeDrawsTheEntryAndRedefinedBackgroundClears) {
  // Palette drawings would show wrong colours, or KitClearArea would not use
  // entry 0, if palette mode or KitDefineColour were ignored.
  KitColourMode(8);
  IGrColourN(160);
  KitLine(10, 50, 100, 50);
  EXPECT_EQ(At(50, 50), KitRgb(0, 0, 131));
  KitDefineColour(0, KitRgb(240, 240, 240));
  KitClearArea();
  EXPECT_EQ(At(50, 50), KitRgb(240, 240, 240));
  EXPECT_EQ(KitRgb(1, 2, 3), 1 + 256 * 2 + 65536 * 3);
}

struct MappingCase {
  double ax1, ay1, ax2, ay2;  // area
  double ul, ub, ur, ut;      // units
  double x, y;                // user point
  int px, py;                 // expected pixel on a 200 x 100 surface
};

TEST_F(Surface, AreaAndUnitsMapUserPointsToPixels) {
  // Every picture lands in the wrong place if areas (y from the bottom) or
  // units (y upward, each axis by itself, reversed ranges) map wrongly.
  const MappingCase cases[] = {
      {0, 0, 1, 1, 0, 0, 199, 99, 0, 0, 0, 99},       // bottom-left corner
      {0, 0, 1, 1, 0, 0, 199, 99, 199, 99, 199, 0},   // top-right corner
      {0, 0, 1, 1, -50, -10, 50, 10, 0, 0, 100, 50},  // centred units (rounded)
      {0.5, 0, 1, 0.5, 0, 0, 1, 1, 0, 0, 100, 99},    // bottom-right quarter area
      {0.5, 0, 1, 0.5, 0, 0, 1, 1, 1, 1, 199, 50},
      {0, 0, 1, 1, 0, 10, 1, 0, 0, 10, 0, 99},  // downward y axis: 10 at the bottom
      {0, 0, 1, 1, 0, 10, 1, 0, 1, 0, 199, 0},
      {0, 0, 1, 1, 0, 0, 2, 1, 1, 0.5, 100, 50},  // axes scaled apart
  };
  for (const auto& c : cases) {
    IGrArea(c.ax1, c.ay1, c.ax2, c.ay2);
    IGrUnits(c.ul, c.ub, c.ur, c.ut);
    int px = 0, py = 0;
    test::UserToPixel(c.x, c.y, px, py);
    EXPECT_NEAR(px, c.px, 1) << c.x << "," << c.y;
    EXPECT_NEAR(py, c.py, 1) << c.x << "," << c.y;
    KitClearArea();
    IGrColourN(kRed);
    KitPoint(c.x, c.y);
    EXPECT_EQ(Pic().at(px, py), kRed);
  }
}

TEST_F(Surface, TargetSizeAndSelectionKeepUnitsPerTarget) {
  // Bitmaps and plots are made at the wrong size, or a surface forgets the
  // units mouse positions are reported in, if target info or selection fail.
  EXPECT_EQ(KitGraphicsInfo(4), kW);
  EXPECT_EQ(KitGraphicsInfo(5), kH);
  IGrUnits(-1, -1, 1, 1);
  int bmp = -1;
  WBitmapCreate(bmp, 30, 20);
  IGrSelect(TargetBitmap, bmp);
  EXPECT_EQ(KitGraphicsInfo(4), 30);
  IGrArea(0.2, 0.2, 0.4, 0.4);
  IGrSelect(TargetWindow, window);
  int px = 0, py = 0;
  test::UserToPixel(0, 0, px, py);  // whole area again, the surface's own units
  EXPECT_NEAR(px, 100, 1);
  EXPECT_NEAR(py, 50, 1);
  IGrSelect(TargetBitmap, 9999);  // unknown: the selection stays
  EXPECT_EQ(KitGraphicsInfo(4), kW);
  WBitmapDestroy(bmp);
}

TEST_F(Surface, SolidLinesAreOnePixelCrispAndMoveTheCurrentPoint) {
  // Blurred or doubled lines, or lines starting from a stale current point.
  KitMoveTo(20, 50);
  KitLineBy(100, 0);  // to (120, 50)
  KitLineTo(120, 80);
  const auto p = Pic();
  for (int x = 20; x <= 120; ++x) EXPECT_EQ(p.at(x, 49), kBlack) << x;
  EXPECT_EQ(p.at(70, 48), kWhite);
  EXPECT_EQ(p.at(70, 50), kWhite);
  EXPECT_EQ(p.at(19, 49), kWhite);
  EXPECT_EQ(p.at(121, 49), kWhite);
  EXPECT_EQ(p.at(120, 19), kBlack);  // vertical leg up to y = 80
  KitLineThickness(3);
  KitLine(20, 10, 60, 10);
  EXPECT_EQ(Pic().at(40, 88), kBlack);
  EXPECT_EQ(Pic().at(40, 90), kBlack);
  EXPECT_EQ(Pic().at(40, 91), kWhite);
}

std::vector<int> Runs(const test::Picture& p, int y, int x0, int x1) {
  // Lengths of alternating on/off runs along a row, starting with "on".
  std::vector<int> runs;
  bool on = true;
  int len = 0;
  for (int x = x0; x <= x1; ++x) {
    const bool ink = p.at(x, y) != kWhite;
    if (ink == on) {
      ++len;
    } else {
      runs.push_back(len);
      on = ink;
      len = 1;
    }
  }
  runs.push_back(len);
  return runs;
}

TEST_F(Surface, DashPatternsHaveTheirOnOffRuns) {
  // Broken lines (water table, grid lines, pile outline) would not match the
  // program's patterns if the dash table or its pixel stepping were wrong.
  const std::vector<std::vector<int>> patterns = {{},
                                                  {1, 4},
                                                  {8, 6},
                                                  {1, 4, 8, 4},
                                                  {1, 4, 1, 4, 8, 4},
                                                  {8, 4, 4, 4},
                                                  {4, 4},
                                                  {8, 4, 4, 4, 4, 4}};
  for (int type = 1; type <= 7; ++type) {
    KitClearArea();
    KitLineType(type);
    KitLine(0, 50, 199, 50);
    const std::vector<int> runs = Runs(Pic(), 49, 0, 199);
    const auto& pat = patterns[static_cast<std::size_t>(type)];
    ASSERT_GT(runs.size(), pat.size() + 1) << "type " << type;
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
      EXPECT_EQ(runs[i], pat[i % pat.size()]) << "type " << type << " run " << i;
    }
  }
}

TEST_F(Surface, LinesOfEverySlopeStepThroughTheNearestPixels) {
  // A line drawn a pixel off its path (a slope rounded the wrong way, a
  // reversed line stepping from the wrong end) or with its dashes out of
  // step. Step i of n lies at the fraction i / n of the way, each
  // coordinate rounded half away from zero; a dash pattern counts the
  // pixels from the line's start.
  struct Case {
    int x1, y1, x2, y2, type;
  } const cases[] = {
      {10, 50, 190, 50, 0}, {190, 40, 10, 40, 0}, {30, 5, 30, 95, 0},  {40, 95, 40, 5, 0},
      {5, 5, 95, 95, 0},    {95, 5, 5, 95, 0},    {3, 7, 150, 40, 0},  {150, 40, 3, 7, 0},
      {10, 5, 40, 94, 0},   {40, 94, 10, 5, 0},   {0, 99, 199, 0, 0},  {7, 90, 193, 13, 3},
      {193, 13, 7, 90, 4},  {12, 80, 17, 20, 6},  {60, 60, 60, 60, 0},
  };
  const std::vector<std::vector<int>> patterns = {{}, {},    {}, {1, 4, 8, 4}, {1, 4, 1, 4, 8, 4},
                                                  {}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    KitClearArea();
    KitLineType(c.type);
    KitLine(c.x1, c.y1, c.x2, c.y2);
    // In pixels: row = kH - 1 - y.
    const int ax = c.x1, ay = kH - 1 - c.y1, bx = c.x2, by = kH - 1 - c.y2;
    const long n = std::max(std::abs(bx - ax), std::abs(by - ay));
    std::vector<bool> mask;
    const auto& pat = patterns[static_cast<std::size_t>(c.type)];
    for (std::size_t k = 0; k < pat.size(); ++k) mask.insert(mask.end(), pat[k], k % 2 == 0);
    std::set<std::pair<int, int>> want;
    for (long i = 0; i <= n; ++i) {
      if (!mask.empty() && !mask[static_cast<std::size_t>(i) % mask.size()]) continue;
      const double f = n > 0 ? static_cast<double>(i) / static_cast<double>(n) : 0;
      want.insert({static_cast<int>(std::lround(ax + f * (bx - ax))),
                   static_cast<int>(std::lround(ay + f * (by - ay)))});
    }
    std::set<std::pair<int, int>> got;
    const auto p = Pic();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (p.at(x, y) != kWhite) got.insert({x, y});
    EXPECT_EQ(got, want);
  }
  KitLineType(0);
}

TEST_F(Surface, DashPatternRunsOnAcrossPolylineVertices) {
  // A dashed outline drawn as a polyline would restart its pattern at every
  // vertex, giving doubled dashes at corners.
  KitLineType(6);
  const double xs[] = {0, 10, 30};
  const double ys[] = {50, 50, 50};
  KitPolyline(xs, ys, 3);
  const std::vector<int> runs = Runs(Pic(), 49, 0, 30);
  const std::vector<int> want = {4, 4, 4, 4, 4, 4, 4, 3};
  EXPECT_EQ(runs, want);
}

TEST_F(Surface, FillStyles) {
  // Layer bands, highlighted layers and the ground hatching would look wrong
  // if a fill style filled, outlined or patterned differently.
  auto probeRect = [&](int style) {
    KitClearArea();
    KitFillStyle(style, 4, 1);
    IGrColourN(kBlue);
    IGrRectangle(20, 20, 80, 80);
    return Pic();
  };
  // 4: solid inside and edge.
  auto p = probeRect(4);
  EXPECT_EQ(p.at(50, 49), kBlue);
  EXPECT_EQ(p.at(20, 49), kBlue);
  // 0: outline only.
  p = probeRect(0);
  EXPECT_EQ(p.at(50, 49), kWhite);
  EXPECT_EQ(p.at(20, 49), kBlue);
  EXPECT_EQ(p.at(50, 19), kBlue);
  // 3: half-tone checker of colour and background, neighbours differ.
  p = probeRect(3);
  EXPECT_NE(p.at(50, 50), p.at(51, 50));
  EXPECT_EQ(p.at(50, 50), p.at(51, 51));
  EXPECT_TRUE(p.at(50, 50) == kBlue || p.at(50, 50) == kWhite);
  // 1 hatch: some ink and some background inside; -1: no outline.
  for (int style : {1, 2, -1, -2}) {
    p = probeRect(style);
    int ink = 0, edgeInk = 0;
    for (int y = 30; y < 70; ++y) {
      for (int x = 30; x < 70; ++x) ink += p.at(x, y) == kBlue;
    }
    for (int x = 21; x < 79; ++x) edgeInk += p.at(x, 19) == kBlue;
    EXPECT_GT(ink, 100) << style;
    EXPECT_LT(ink, 1200) << style;
    if (style > 0) {
      EXPECT_EQ(edgeInk, 58) << style;
    } else {
      EXPECT_LT(edgeInk, 58) << style;
    }
  }
}

TEST_F(Surface, ShapesFillAndOutline) {
  // Arrowheads, dots and polygons drawn in the wrong place or unfilled.
  IGrColourN(kRed);
  IGrTriangle(100, 10, 120, 40, 80, 40);
  EXPECT_EQ(At(100, 30), kRed);
  EXPECT_EQ(At(85, 15), kWhite);
  IGrCircle(40, 50, 10);
  EXPECT_EQ(At(40, 50), kRed);
  EXPECT_EQ(At(40, 59), kRed);
  EXPECT_EQ(At(40, 62), kWhite);
  KitFillStyle(0);
  IGrColourN(kBlue);
  IGrArc(160, 50, 20, 0, 90);  // quarter from three o'clock to twelve
  EXPECT_TRUE(At(180, 50) == kBlue || At(179, 50) == kBlue);
  EXPECT_TRUE(At(160, 70) == kBlue || At(160, 69) == kBlue);
  EXPECT_EQ(At(140, 50), kWhite);
  // A self-crossing band (bow tie) fills both lobes and leaves the crossing
  // lobes' outside empty.
  KitFillStyle(4);
  const double bx[] = {10, 30, 30, 10};
  const double by[] = {10, 30, 10, 30};
  KitPolygonComplex(bx, by, 4);
  EXPECT_EQ(At(12, 20), kBlue);
  EXPECT_EQ(At(20, 12), kWhite);
}

TEST_F(Surface, MarkersAreCentredOnTheirPoint) {
  // Point symbols off their data points, or symbol 14 not filled.
  WGrTextFont(102, 0, 0.05, 0.1);
  IGrColourN(kRed);
  KitMarker(100, 50, 14);
  EXPECT_EQ(At(100, 50), kRed);
  EXPECT_EQ(At(101, 51), kRed);
  EXPECT_EQ(At(110, 50), kWhite);
  for (int symbol = 1; symbol <= 40; ++symbol) KitMarker(20 + symbol * 4, 20, symbol);  // no crash
}

TEST_F(Surface, InterpolatedCurvePassesThroughItsPoints) {
  // The end-bearing diagram's smooth curve would miss its given points.
  IGrColourN(kRed);
  const double xs[] = {10, 60, 110, 160};
  const double ys[] = {20, 80, 30, 70};
  KitInterpolatedCurve(xs, ys, 4, 301);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(At(xs[i], ys[i]), kRed) << i;
}

TEST_F(Surface, DrawingOutsideTheTargetAndInfiniteValuesAreHarmless) {
  // A value gone to infinity in a run would crash or hang the drawing.
  const double inf = std::numeric_limits<double>::infinity();
  KitLine(0, 0, inf, 1);
  KitLine(-1e300, 50, 100, 50);
  KitLine(100, 50, 1e300, 50);
  KitLine(std::nan(""), 0, 10, 10);
  IGrCircle(inf, 0, 1);
  IGrColourN(kRed);
  const double bandX[] = {10, 190, 190, 10}, bandY[] = {20, 20, -1e300, -1e300};
  KitPolygon(bandX, bandY, 4);  // a band down to a depth run off to a huge value
  EXPECT_EQ(Pic().at(100, 90), kRed);
  EXPECT_EQ(Pic().at(100, 70), kWhite);
  KitMarker(1e300, 1e300, 14);
  IGrColourN(kBlack);
  KitDrawText(inf, 0, "x");
  EXPECT_EQ(Pic().at(10, 49), kBlack);  // the long lines still show where they cross
  EXPECT_EQ(Pic().at(190, 49), kBlack);
}

struct PipCase {
  double x, y;
  bool inside;
};

TEST(PointInPolygon, InsideOutsideAndBoundary) {
  // Mouse hits on layers and the soil-type zones would be misjudged.
  const double xs[] = {0, 4, 4, 0};
  const double ys[] = {0, 0, 2, 2};
  const PipCase cases[] = {{2, 1, true}, {5, 1, false}, {-0.1, 1, false}, {4, 1, true},
                           {0, 0, true}, {2, 2, true},  {2, 2.01, false}};
  for (const auto& c : cases)
    EXPECT_EQ(KitPointInPolygon(xs, ys, 4, c.x, c.y), c.inside) << c.x << "," << c.y;
  const float fx[] = {0, 1, 0};
  const float fy[] = {0, 0, 1};
  EXPECT_TRUE(KitPointInPolygon(fx, fy, 3, 0.2f, 0.2f));
  EXPECT_FALSE(KitPointInPolygon(fx, fy, 2, 0.2f, 0.2f));
}

}  // namespace
