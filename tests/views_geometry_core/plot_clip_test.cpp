/*
 * Checks ClipPolyline against a box spanning x 0 to 25 and y -10 to 0, passing float or double
 * point arrays and reading back each kept run as paired x and y vectors.
 */
#include "views/core/plot_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(PlotClipTest, ACurveIsCutAtTheFrameItLeavesAndEnters) {
  // Wrong: a curve below the toe or left of the zero line ran through the
  // axes' numbers and titles.
  const PlotBox box{0, -10, 25, 0};
  {
    SCOPED_TRACE("inside: one run, every point");
    const float x[] = {0, 5, 10}, y[] = {0, -5, -10};
    const auto pieces = ClipPolyline(box, x, y, 3);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].x, (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(pieces[0].y, (std::vector<double>{0, -5, -10}));
  }
  {
    SCOPED_TRACE("below the toe: cut at the toe");
    const float x[] = {10, 10, 20}, y[] = {-8, -12, -16};
    const auto pieces = ClipPolyline(box, x, y, 3);
    ASSERT_EQ(pieces.size(), 1u);
    // The leg from (10, -8) to (10, -12) meets the bottom edge at (10, -10); the last point lies
    // wholly outside, so it adds nothing.
    EXPECT_EQ(pieces[0].x, (std::vector<double>{10, 10}));
    EXPECT_EQ(pieces[0].y, (std::vector<double>{-8, -10}));
  }
  {
    SCOPED_TRACE("out and in again: two runs");
    const double x[] = {5, -5, 5}, y[] = {-2, -4, -6};
    const auto pieces = ClipPolyline(box, x, y, 3);
    ASSERT_EQ(pieces.size(), 2u);
    // Halfway along (5, -2) to (-5, -4) the curve crosses x = 0 at y = -3, ending the first run;
    // it re-enters halfway to (5, -6) at y = -5.
    EXPECT_EQ(pieces[0].x, (std::vector<double>{5, 0}));
    EXPECT_DOUBLE_EQ(pieces[0].y[1], -3);
    EXPECT_EQ(pieces[1].x, (std::vector<double>{0, 5}));
    EXPECT_DOUBLE_EQ(pieces[1].y[0], -5);
  }
  {
    SCOPED_TRACE("a point that is no number breaks the curve");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double x[] = {1, 2, nan, 4, 5}, y[] = {-1, -2, -3, -4, -5};
    // The NaN splits the points into the runs {1, 2} and {4, 5}.
    EXPECT_EQ(ClipPolyline(box, x, y, 5).size(), 2u);
  }
  {
    SCOPED_TRACE("wholly outside, or a box of no size: nothing");
    const double x[] = {30, 40}, y[] = {-1, -2};
    EXPECT_TRUE(ClipPolyline(box, x, y, 2).empty());
    const double in[] = {1, 2};
    EXPECT_TRUE(ClipPolyline(PlotBox{0, 0, 0, 0}, in, y, 2).empty());
  }
  {
    SCOPED_TRACE("a box whose y runs downward holds the same");
    const double x[] = {5, 5}, y[] = {5, 15};
    // Its y corners are given top first, yet y = 15 is still cut at 10.
    const auto pieces = ClipPolyline(PlotBox{0, 10, 25, 0}, x, y, 2);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].y, (std::vector<double>{5, 10}));
  }
}

}  // namespace
