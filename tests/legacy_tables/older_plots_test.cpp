// The older load-settlement and t-z plots on the running program: after a
// run they draw the run's curves into their bitmaps and onto their
// pictures, with the frame alone when there is nothing to draw.
#include "legacy/tables_plots/older_plots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/view_state.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "legacy/core/tables_plots/older_plot_rules.h"
#include "results/core/plot_scales.h"
#include "tables_fixture.h"

namespace {

// Pixel of a user point in a picture that the box's window fills.
struct Mapping {
  CurvePlotBox b;
  int width, height;
  double px(double x) const {
    const double x1 = b.xMin - b.left, x2 = b.xMax + b.right;
    return (x - x1) / (x2 - x1) * width;
  }
  double py(double y) const {
    const double y1 = b.yMin - b.below, y2 = b.yTop + b.above;
    return height - (y - y1) / (y2 - y1) * height;
  }
};

bool ColourNear(const kit::test::Picture& p, double x, double y, int colour, int radius = 3) {
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (p.at(cx + dx, cy + dy) == colour) return true;
  return false;
}

int CountColour(const kit::test::Picture& p, int colour) {
  int n = 0;
  for (int v : p.rgb) n += (v == colour);
  return n;
}

kit::test::Picture FieldPicture(int dialog, int field) {
  kit::WDialogSelect(dialog);
  kit::IGrSelect(kit::TargetControl, field);
  return kit::test::CurrentPicture();
}

// A number as printf writes it, for expected texts.
std::string Printed(const char* format, double value) {
  char b[64];
  std::snprintf(b, sizeof b, format, value);
  return b;
}

const int kMagenta = Rgb(255, 0, 255);
const int kGreen = Rgb(0, 132, 0);
const int kFrameGrey = Rgb(60, 60, 60);

class OlderPlotsTest : public TablesTest {
 protected:
  void LoadSettlementOfTheRun(std::vector<double>& loads, std::vector<double>& settlements) {
    const SettlementResults& s = gResults.Settlement;
    for (int k = 1; k <= s.LoadSettleNo; ++k) {
      loads.push_back(s.HeadLoad[k]);
      settlements.push_back(s.HeadSettlement[k]);
    }
  }
};

TEST_F(OlderPlotsTest, LoadSettlementPlotDrawsTheRunsCurveAndWorkingLoad) {
  ThreeLayerProjectAnalysed();
  std::vector<double> loads, settlements;
  LoadSettlementOfTheRun(loads, settlements);
  ASSERT_EQ(loads.size(), 50u);
  const int bitmap = gView.LoadSettleBitmap;
  ASSERT_GT(bitmap, 0);

  DrawLoadSettlementBitmap(loads.data(), settlements.data(), 50);
  EXPECT_EQ(gView.LoadSettleBitmap, bitmap);
  const kit::test::Picture pic = kit::test::BitmapPicture(bitmap);
  ASSERT_GT(pic.width, 0);
  std::vector<float> x, y;
  for (std::size_t k = 0; k < loads.size(); ++k) {
    x.push_back(static_cast<float>(std::fabs(settlements[k]) * 1000));
    y.push_back(static_cast<float>(loads[k]));
  }
  const OlderPlotRange r = LoadSettlementRange(x.data(), y.data(), 50);
  const Mapping m{CurvePlotBoxOf(r.xMin, r.xMax, r.yMin, r.yTop), pic.width, pic.height};
  // A marker on the points of the curve (those the working-load marker
  // does not cover).
  for (std::size_t k = 14; k < x.size(); k += 7)
    EXPECT_TRUE(ColourNear(pic, m.px(x[k]), m.py(y[k]), kMagenta)) << "point " << k;
  // The working-load marker: the design load across at the pile-top
  // settlement, and the line down from there.
  const double P = gProject.Loads.AxialLoad;
  const double S = gResults.Settlement.TopSettlement * 1000;
  EXPECT_TRUE(ColourNear(pic, m.px(x[0] + 0.5 * S), m.py(P), kGreen, 1));
  EXPECT_TRUE(ColourNear(pic, m.px(S), m.py(0.3 * P), kGreen, 1));
  // The corners of the data box.
  EXPECT_TRUE(ColourNear(pic, m.px(r.xMax), m.py(r.yMin), kFrameGrey, 1));
  EXPECT_TRUE(ColourNear(pic, m.px(r.xMin), m.py(r.yTop), kFrameGrey, 1));
  EXPECT_TRUE(ColourNear(pic, m.px(r.xMax), m.py(r.yTop), kFrameGrey, 1));

  // The title, the two subtitle lines and the capacity block, as the
  // layout words them for a compression pile in SI units, with the run's
  // numbers (one decimal; ten-column fields in the block).
  ASSERT_EQ(gProject.Loads.LoadingType, kCompression);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsSI);
  const SettlementResults& s = gResults.Settlement;
  const float qs = static_cast<float>(s.ShaftUltimate), qb = static_cast<float>(s.BaseUltimate);
  // The block breaks its lines at a blank where its box is too narrow:
  // joined by blanks, the drawn texts give the lines back whole.
  std::string drawn;
  for (const std::string& t : kit::test::BitmapTexts(bitmap)) drawn += "|" + t;
  std::string joined;
  for (const std::string& t : kit::test::BitmapTexts(bitmap)) joined += " " + t;
  for (const std::string& want :
       {std::string("Axial Force vs Settlement for Pile Head"),
        "(Load = " + Printed("%.1f", P) + " kN", " and Settlement = " + Printed("%.1f", S) + " mm)",
        "Ultimate Shaft Resistance (kN)             = " + Printed("%10.1f", qs),
        "Ultimate End Bearing Resistance (kN)  = " + Printed("%10.1f", qb),
        "Ultimate Axial Pile Capacity (kN)           = " + Printed("%10.1f", qs + qb)}) {
    EXPECT_NE(joined.find(want), std::string::npos) << want << "\nin " << drawn;
  }

  // The picture of the dialog's control shows the bitmap.
  const kit::test::Picture field = FieldPicture(kLoadSettlementDialog, kLoadSettlementPlot);
  ASSERT_EQ(field.width, pic.width);
  EXPECT_EQ(CountColour(field, kMagenta), CountColour(pic, kMagenta));
  EXPECT_EQ(CountColour(field, kGreen), CountColour(pic, kGreen));

  kit::test::ProcessPending();
  kit::WDialogSelect(kLoadSettlementDialog);
  kit::WDialogShow(-1, -1, 0, 3);
  ShotDialog("older_load_settlement", kLoadSettlementDialog);
  kit::WDialogHide();
}

TEST_F(OlderPlotsTest, LoadSettlementPlotWithoutPointsDrawsTheFrameAlone) {
  // No points once overflowed the tick counts; all settlements equal
  // divided by a range of no width.
  ThreeLayerProjectAnalysed();
  DrawLoadSettlementBitmap(nullptr, nullptr, 0);
  kit::test::Picture pic = kit::test::BitmapPicture(gView.LoadSettleBitmap);
  EXPECT_GT(CountColour(pic, kFrameGrey), 0);
  EXPECT_EQ(CountColour(pic, kMagenta), 0);
  EXPECT_EQ(CountColour(pic, kGreen), 0);

  const double loads[] = {0.0, 500.0, 1000.0}, settlements[] = {0.002, 0.002, 0.002};
  DrawLoadSettlementBitmap(loads, settlements, 3);
  pic = kit::test::BitmapPicture(gView.LoadSettleBitmap);
  EXPECT_GT(CountColour(pic, kMagenta), 0);
}

TEST_F(OlderPlotsTest, AMissingBitmapIsMadeAtThePicturesSize) {
  // Drawing with no bitmap went into whatever target was current.
  ThreeLayerProjectAnalysed();
  kit::WBitmapDestroy(gView.LoadSettleBitmap);
  gView.LoadSettleBitmap = -1;
  kit::WDialogSelect(kLoadSettlementDialog);
  const int width = kit::KitFieldInfo(kLoadSettlementPlot, 3);
  const int height = kit::KitFieldInfo(kLoadSettlementPlot, 4);
  // Another target current, as a caller might leave it.
  kit::WDialogSelect(kTzCurvesDialog);
  const double loads[] = {0.0, 800.0}, settlements[] = {0.0, 0.01};
  DrawLoadSettlementBitmap(loads, settlements, 2);
  ASSERT_GT(gView.LoadSettleBitmap, 0);
  const kit::test::Picture pic = kit::test::BitmapPicture(gView.LoadSettleBitmap);
  EXPECT_EQ(pic.width, width);
  EXPECT_EQ(pic.height, height);
  EXPECT_GT(CountColour(pic, kMagenta), 0);
}

TEST_F(OlderPlotsTest, TzPlotDrawsEachNodesCurveInItsColourWithItsLabel) {
  ThreeLayerProjectAnalysed();
  const SettlementResults& s = gResults.Settlement;
  const int nodes[] = {1, 6, 11};
  std::vector<double> w, t;
  for (int node : nodes)
    for (int p = 1; p <= 51; ++p) {
      w.push_back(s.TZDisplacement(p, node));
      t.push_back(s.TZResistance(p, node));
    }
  ASSERT_GT(gView.TZPlotBitmap, 0);
  DrawTzCurvesBitmap(w.data(), t.data(), 3, nodes);
  const kit::test::Picture pic = kit::test::BitmapPicture(gView.TZPlotBitmap);
  std::vector<float> x, y;
  for (std::size_t i = 0; i < w.size(); ++i) {
    x.push_back(static_cast<float>(w[i] * 1000));
    y.push_back(static_cast<float>(t[i]));
  }
  const OlderPlotRange r = TzCurvesRange(x.data(), y.data(), static_cast<int>(x.size()));
  const Mapping m{CurvePlotBoxOf(r.xMin, r.xMax, r.yMin, r.yTop), pic.width, pic.height};
  for (int k = 1; k <= 3; ++k) {
    const int colour = kit::KitPaletteColour(OlderTzCurveColour(k));
    const std::size_t last = static_cast<std::size_t>(k) * 51 - 1;
    EXPECT_TRUE(ColourNear(pic, m.px(x[last - 25]), m.py(y[last - 25]), colour)) << k;
    EXPECT_TRUE(ColourNear(pic, m.px(x[last]), m.py(y[last]), colour)) << k;
    EXPECT_GT(CountColour(pic, colour), 50) << k;
  }
  // Each curve's node number, right-aligned in three characters, and the
  // heading above them.
  const std::vector<std::string> texts = kit::test::BitmapTexts(gView.TZPlotBitmap);
  for (const char* want : {"Node", "  1", "  6", " 11"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), want), 1) << want;

  // The picture of the plot page shows the bitmap.
  const kit::test::Picture field = FieldPicture(kTzPlotPage, kTzPlotControl);
  EXPECT_EQ(CountColour(field, kit::KitPaletteColour(16)),
            CountColour(pic, kit::KitPaletteColour(16)));

  kit::WDialogSelect(kTzCurvesDialog);
  kit::WDialogShow(-1, -1, 0, 3);
  ShotDialog("older_tz_plot", kTzCurvesDialog);
  kit::WDialogHide();

  // No curve: the frame alone.
  DrawTzCurvesBitmap(nullptr, nullptr, 0, nullptr);
  const kit::test::Picture empty = kit::test::BitmapPicture(gView.TZPlotBitmap);
  EXPECT_GT(CountColour(empty, kFrameGrey), 0);
  EXPECT_EQ(CountColour(empty, kit::KitPaletteColour(16)), 0);
}

// A dialog shown whole on a screen of w x h: its frame and its buttons.
void ExpectOnScreen(int dialog, int w, int h) {
  const kit::test::ScreenRect f = kit::test::DialogFrameOnScreen(dialog);
  EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.width <= w && f.y + f.height <= h)
      << "dialog " << dialog << " at " << f.x << "," << f.y << " " << f.width << "x" << f.height;
  for (const auto& b : kit::test::ButtonsOnScreen(dialog))
    EXPECT_TRUE(b.insideWindow) << "dialog " << dialog << " button " << b.id;
}

TEST_F(OlderPlotsTest, PicturesOfBothPlotsAtBothScreenSizes) {
  // Each plot's dialog on either small screen: on the screen, its plot
  // showing the run's curve, or the chosen nodes' curves.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    FreshToolkit();
    kit::test::SetScreenSize(w, h);
    ThreeLayerProjectAnalysed();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    SCOPED_TRACE(size);
    std::vector<double> loads, settlements;
    LoadSettlementOfTheRun(loads, settlements);
    DrawLoadSettlementBitmap(loads.data(), settlements.data(), static_cast<int>(loads.size()));
    kit::WDialogSelect(kLoadSettlementDialog);
    kit::WDialogShow(-1, -1, 0, 3);
    ShotDialog("older_load_settlement_" + size, kLoadSettlementDialog);
    kit::test::ProcessPending();
    ExpectOnScreen(kLoadSettlementDialog, w, h);
    const kit::test::Picture settlement = FieldPicture(kLoadSettlementDialog, kLoadSettlementPlot);
    EXPECT_GT(CountColour(settlement, kMagenta), 20);
    EXPECT_GT(CountColour(settlement, kGreen), 20);
    kit::WDialogSelect(kLoadSettlementDialog);
    kit::WDialogHide();

    const SettlementResults& s = gResults.Settlement;
    std::vector<int> nodes;
    std::vector<double> d, t;
    for (int node = 1; node <= 41; node += 4) {
      nodes.push_back(node);
      for (int p = 1; p <= 51; ++p) {
        d.push_back(s.TZDisplacement(p, node));
        t.push_back(s.TZResistance(p, node));
      }
    }
    DrawTzCurvesBitmap(d.data(), t.data(), static_cast<int>(nodes.size()), nodes.data());
    kit::WDialogSelect(kTzCurvesDialog);
    kit::WDialogShow(-1, -1, 0, 3);
    ShotDialog("older_tz_plot_" + size, kTzCurvesDialog);
    kit::test::ProcessPending();
    ExpectOnScreen(kTzCurvesDialog, w, h);
    // Nodes 1 to 17 lie in the upper layer, their curves growing with
    // depth; nodes 21 to 41 lie in the second layer and share one curve,
    // drawn last in the colour of node 41.
    const kit::test::Picture tz = FieldPicture(kTzPlotPage, kTzPlotControl);
    for (int k : {1, 2, 3, 4, 5, 11})
      EXPECT_GT(CountColour(tz, kit::KitPaletteColour(OlderTzCurveColour(k))), 0)
          << "curve " << k << " of node " << nodes[static_cast<std::size_t>(k) - 1];
    kit::WDialogSelect(kTzCurvesDialog);
    kit::WDialogHide();
  }
}

}  // namespace
