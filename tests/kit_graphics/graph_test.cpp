// Presentation graphs: data placed in the plot area by the data ranges,
// set styles in call order, clipping at the frame, axes and the key.
#include "kit/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "kit/graphics.h"

using namespace kit;
using kitgfx_test::kBlue;
using kitgfx_test::kRed;
using kitgfx_test::kWhite;
using kitgfx_test::Surface;

namespace {

class Graph : public Surface {
 protected:
  void SetUp() override {
    Surface::SetUp();
    KitColourMode(24);
    KitGraphNew(6, 2, 3);
    KitGraphSetStyle(1, 0, 3, 0, kRed, kBlue, 1);
    KitGraphSetMarker(1, 14);
    KitGraphSetStyle(2, 0, 0, 0, kBlue, kBlue, 2);
    KitGraphArea(0.2, 0.2, 0.8, 0.8);  // pixels x 40..159, y 20..79
  }
  // Pixel of a data point.
  void Px(double x, double y, int& px, int& py) {
    double ux = 0, uy = 0;
    KitGraphToUnits(x, y, ux, uy);
    test::UserToPixel(ux, uy, px, py);
  }
};

struct RangeCase {
  double xmin, ymin, xmax, ymax;
  double x, y;
  int px, py;
};

TEST_F(Graph, DataRangesMapOntoThePlotAreaAndYMinAboveYMaxTurnsTheAxisDown) {
  // The load-settlement curve would grow upward, or curves would leave
  // their frame, if the data ranges mapped wrongly.
  const RangeCase cases[] = {
      {0, 0, 10, 100, 0, 0, 40, 79},  // origin at the bottom-left of the plot area
      {0, 0, 10, 100, 10, 100, 159, 20},
      {0, 40, 2500, 0, 0, 0, 40, 20},  // settlement axis downward: zero on top
      {0, 40, 2500, 0, 2500, 40, 159, 79},
  };
  for (const auto& c : cases) {
    IPgUnits(c.xmin, c.ymin, c.xmax, c.ymax);
    int px = 0, py = 0;
    Px(c.x, c.y, px, py);
    EXPECT_NEAR(px, c.px, 1) << c.x << "," << c.y;
    EXPECT_NEAR(py, c.py, 1) << c.x << "," << c.y;
  }
}

TEST_F(Graph, DataSetsTakeTheirStylesInCallOrderAndStayInTheFrame) {
  // Curves would swap colours, or a point beyond the range would draw over
  // the margins, if the set counter or the clipping were wrong.
  IPgUnits(0, 0, 10, 10);
  WGrTextFont(102, 0, 0.03, 0.1);
  const double x1[] = {0, 5, 10}, y1[] = {5, 5, 5};
  KitGraphPlotPairs(x1, y1, 3);
  const double x2[] = {0, 5, 20}, y2[] = {2, 2, 2};  // the last point beyond xmax
  KitGraphPlotPairs(x2, y2);                         // count from KitGraphNew
  int px = 0, py = 0;
  Px(5, 5, px, py);
  EXPECT_EQ(Pic().at(px, py), kBlue);  // marker colour of set 1 on its point
  Px(2.5, 5, px, py);
  EXPECT_EQ(Pic().at(px, py), kRed);  // line colour of set 1 between points
  Px(2.5, 2, px, py);
  EXPECT_EQ(Pic().at(px, py), kBlue);                                               // set 2
  EXPECT_EQ(Pic().at(px, py + 1) == kBlue || Pic().at(px, py - 1) == kBlue, true);  // 2 px thick
  Px(10, 2, px, py);
  EXPECT_EQ(Pic().at(px + 3, py), kWhite);  // cut at the frame
}

TEST_F(Graph, FrameAxesTitlesAndKeyLandInTheirPlaces) {
  // A plot would lose its frame, numbering, titles or key, or put them on
  // the wrong side, if these were misplaced.
  IPgUnits(0, 0, 10, 10);
  IGrColourN(0);
  KitGraphFrame();
  const auto framed = Pic();
  EXPECT_EQ(framed.at(40, 50), 0);
  EXPECT_EQ(framed.at(159, 50), 0);
  EXPECT_EQ(framed.at(100, 20), 0);
  EXPECT_EQ(framed.at(100, 79), 0);
  WGrTextFont(102, 0, 0.02, 0.08);
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    const auto p = Pic();
    int ink = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) ink += p.at(x, y) != kWhite;
    }
    return ink;
  };
  KitGraphAxisOptionA(1, 0);
  KitGraphXAxis(3);
  EXPECT_GT(inkIn(40, 81, 160, 90), 10);  // numbers below the bottom edge
  KitGraphAxisOptionB(1, 0);
  KitGraphYAxis(3);
  EXPECT_GT(inkIn(0, 20, 38, 80), 10);   // numbers left of the left edge
  EXPECT_EQ(inkIn(172, 0, 199, 99), 0);  // nothing on the right yet (past the last number)
  KitGraphXFraction(0.5);
  KitGraphXTitleAlt("TOP", "C");
  EXPECT_GT(inkIn(60, 0, 140, 18), 5);  // above the plot area
  // Room for the key's texts at the legible size in this small picture.
  KitGraphKeyArea(0.7, 0.1, 1.0, 0.9);
  KitGraphKey({"one", "two"}, "E", 2);
  const auto keyed = Pic();
  int red = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 140; x < 199; ++x) red += keyed.at(x, y) == kRed;
  }
  EXPECT_GT(red, 3);  // set 1's line sample in its colour, in the key area
}

TEST_F(Graph, AKeyOfManyEntriesGoesIntoColumnsAndSaysHowManyItShows) {
  // Wrong: 101 entries were squeezed into one column a pixel apart, an
  // unreadable block.
  const int big = test::MakeTestSurface(600, 400);
  IGrSelect(TargetWindow, big);
  IGrArea(0, 0, 1, 1);
  IGrUnits(0, 0, 599, 399);
  KitGraphNew(6, 101, 2);
  std::vector<std::string> labels;
  for (int k = 1; k <= 101; ++k) {
    KitGraphSetStyle(k, 0, 0, 0, kRed, kRed, 1);
    labels.push_back(std::to_string(k));
  }
  WGrTextFont(102, 0, 0.01, 0.03);
  KitGraphKeyArea(0.5, 0.1, 0.9, 0.5);  // pixels x 300..540, y 200..360
  KitGraphKey(labels, "E", 101);
  const auto p = test::CurrentPicture();
  // Down the first column's line samples: one short run of red per entry,
  // apart from the next.
  int runs = 0, longest = 0, run = 0;
  for (int y = 195; y <= 365; ++y) {
    if (p.at(302, y) == kRed) {
      ++run;
    } else if (run > 0) {
      ++runs;
      longest = std::max(longest, run);
      run = 0;
    }
  }
  EXPECT_GE(runs, 5);
  EXPECT_LE(longest, 2);
  // Further columns to the right; nothing below or right of the key area.
  int right = 0, outside = 0;
  for (int y = 0; y < 400; ++y) {
    for (int x = 300; x < 600; ++x) {
      const bool inside = x <= 545 && y >= 195 && y <= 365;
      if (p.at(x, y) == kWhite) continue;
      if (inside && x > 420) ++right;
      if (!inside && y > 365) ++outside;
    }
  }
  EXPECT_GT(right, 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(Graph, TheKeyHidesWhatLiesUnderItsBoxInWhatIsReadBackAndPrinted) {
  // Wrong: a line hidden under the key's box stayed among the lines read
  // back and the steps a print draws again, as if it crossed the key.
  IPgUnits(0, 0, 10, 10);
  WGrTextFont(102, 0, 0.02, 0.08);
  KitGraphKeyArea(0.7, 0.1, 1.0, 0.9);
  const std::size_t before = test::CurrentLines().size();
  KitGraphKey({"one", "two"}, "E", 2);
  const auto drawn = test::CurrentLines();
  ASSERT_GT(drawn.size(), before);
  // The key's edge, the first line it draws: a closed box.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& [x, y] : drawn[before].points) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  ASSERT_GT(right - left, 12);
  ASSERT_GT(bottom - top, 12);
  // A short line inside the box (one user unit a pixel, y upward), then the
  // key drawn again over it.
  const double x = (left + right) / 2, y = kH - 1 - (top + bottom) / 2;
  constexpr int kGreen = 255 * 256;
  IGrColourN(kGreen);
  KitLine(x - 3, y, x + 3, y);
  IGrColourN(kitgfx_test::kBlack);
  KitGraphKey({"one", "two"}, "E", 2);
  for (const test::DrawnLine& l : test::CurrentLines())
    EXPECT_NE(l.rgb, kGreen) << "the hidden line is read back";
  const auto again = test::RedrawnPicture(1.0);
  ASSERT_EQ(again.width, kW);
  EXPECT_NE(again.at(static_cast<int>(x), static_cast<int>(kH - 1 - y)), kGreen);
}

}  // namespace
