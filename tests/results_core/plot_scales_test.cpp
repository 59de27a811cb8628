// Where the result plots put their ticks and how far their axes run.
#include "results/core/plot_scales.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

struct Step {
  double span;
  double step;
};

TEST(PlotScales, QwTickSteps) {
  // A wrong step gives unreadable ticks or numbers that hide each other.
  for (const Step& c : {Step{25, 0.75}, Step{0.001, 0.00005}, Step{0.02, 0.00025}, Step{99, 1},
                        Step{149.9, 2}, Step{1000, 5}, Step{0.3, 0.0075}})
    EXPECT_DOUBLE_EQ(QwTickStepX(c.span), c.step) << c.span;
  for (const Step& c : {Step{9900, 150}, Step{100, 2.5}, Step{300, 7.5}, Step{35000, 750},
                        Step{49999, 900}, Step{50000, 1000}, Step{125000, 2500}})
    EXPECT_DOUBLE_EQ(QwTickStepY(c.span), c.step) << c.span;
}

TEST(PlotScales, LoadDistributionTickSteps) {
  // Depth ticks too dense to read, or a force step far from one seventieth
  // of the frame, make the axes useless.
  for (const Step& c : {Step{25, 0.2}, Step{10, 0.1}, Step{19.99, 0.1}, Step{20, 0.2},
                        Step{50, 0.5}, Step{150, 1}, Step{300, 2}, Step{499.9, 2}, Step{800, 5}})
    EXPECT_DOUBLE_EQ(DepthTickStep(c.span), c.step) << c.span;
  for (const Step& c : {Step{2357.14, 25}, Step{70, 1}, Step{70 * 1.75, 1}, Step{70 * 1.76, 2.5},
                        Step{70 * 1e6, 45000}, Step{0, 0.00005}})
    EXPECT_DOUBLE_EQ(ForceTickStep(c.span), c.step) << c.span;
}

TEST(PlotScales, QwTicksOfATypicalCurve) {
  // Displacements from 0 to 25 mm: step 0.75, numbered ticks every 7.5 mm
  // from 7.5; end bearings up to 9000 kPa (top 9900): step 150, numbered
  // lines every 1500 kPa from the foot of the axis.
  const double sx = QwTickStepX(25);
  EXPECT_EQ(TickCount(25, sx), 33);
  EXPECT_EQ(TicksFrom(0, 10 * sx, 1, TickCount(25, 10 * sx)), (std::vector<double>{7.5, 15, 22.5}));
  const double sy = QwTickStepY(9900);
  EXPECT_EQ(TicksFrom(0, 10 * sy, 0, TickCount(9900, 10 * sy) + 1),
            (std::vector<double>{0, 1500, 3000, 4500, 6000, 7500, 9000}));
  // With the curve away from zero the minor ticks start at its start.
  EXPECT_EQ(TicksFrom(2, 0.5, 0, 3), (std::vector<double>{2, 2.5, 3}));
}

TEST(PlotScales, TickRunsAreCappedAndEmptyForNoSpan) {
  // A run that blew up must not keep the drawing loop busy for ever, and
  // a span that is empty or not a number draws no tick.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(TickCount(1e300, 1e-3), kMostPlotTicks);
  EXPECT_EQ(TickCount(0, 1), 0);
  EXPECT_EQ(TickCount(-5, 1), 0);
  EXPECT_EQ(TickCount(nan, 1), 0);
  EXPECT_EQ(TicksFrom(0, 1, 0, 5 * kMostPlotTicks).size(), std::size_t{kMostPlotTicks});
  EXPECT_EQ(TicksUpTo(1e300, 0.1).size(), std::size_t{kMostPlotTicks});
  EXPECT_EQ(MultiplesWithin(0, 1e300, 0.1).size(), std::size_t{kMostPlotTicks});
  EXPECT_TRUE(TicksUpTo(nan, 1).empty());
}

TEST(PlotScales, TicksUpToAndMultiplesWithin) {
  // Depth ticks from the pile head down to its toe, the toe included; force
  // ticks on the multiples of the step inside the frame only.
  EXPECT_EQ(TicksUpTo(2, 0.5), (std::vector<double>{0, 0.5, 1, 1.5, 2}));
  EXPECT_EQ(TicksUpTo(1.9, 0.5), (std::vector<double>{0, 0.5, 1, 1.5}));
  EXPECT_EQ(MultiplesWithin(0, 26, 10), (std::vector<double>{0, 10, 20}));
  EXPECT_EQ(MultiplesWithin(-15, 5, 10), (std::vector<double>{-10, 0}));
}

TEST(PlotScales, GraphExtentFromTheLargestValues) {
  // The graph runs from zero to a little beyond the largest point; points
  // that are not numbers, or nothing above zero, leave nothing to scale by.
  const double x[] = {0, 100, 50}, y[] = {0, 2, 10};
  const GraphExtent e = GraphExtentOf(x, y, 3);
  EXPECT_TRUE(e.usable);
  EXPECT_DOUBLE_EQ(e.xMax, static_cast<float>(105.0));
  EXPECT_DOUBLE_EQ(e.yMax, static_cast<float>(12.0));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double bad[] = {0, nan, 1}, zero[] = {0, 0, 0}, negative[] = {-1, -2, -3};
  EXPECT_FALSE(GraphExtentOf(x, bad, 3).usable);
  EXPECT_FALSE(GraphExtentOf(zero, y, 3).usable);
  EXPECT_FALSE(GraphExtentOf(x, negative, 3).usable);
  EXPECT_FALSE(GraphExtentOf(x, y, 0).usable);
}

TEST(PlotScales, CurvePlotMargins) {
  // The data take 87.5 % of the width and 82.5 % of the height.
  const CurvePlotBox b = CurvePlotBoxOf(0, 35, 10, 175);
  EXPECT_FLOAT_EQ(b.left, 3);
  EXPECT_FLOAT_EQ(b.right, 2);
  EXPECT_FLOAT_EQ(b.below, 15);
  EXPECT_FLOAT_EQ(b.above, 20);
}

}  // namespace
