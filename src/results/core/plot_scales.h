#pragma once
// Where the axes of the result plots run and where their ticks fall: the
// step ladders, the capped tick runs and the ranges that scale a plot,
// apart from any drawing.
#include <span>
#include <vector>

// No axis carries more ticks than this: a range far beyond any pile (a run
// that blew up) must not keep a drawing loop busy for ever.
inline constexpr int kMostPlotTicks = 1000;

// A tick step chosen by bands of r = span / parts: the first band whose
// bound lies above r gives the step; past the last band `beyond` gives it.
struct StepBand {
  double below;
  double step;
};
struct StepLadder {
  std::span<const StepBand> bands;
  double (*beyond)(double r, double span);
  double parts = 50;
};
double LadderStep(const StepLadder& ladder, double span);

// The ladders of the q-w curve plot for an axis span: the x step in
// displacement units, the y step in pressure units.
double QwTickStepX(double span);
double QwTickStepY(double span);

// The load distribution plot: the depth step for a pile of this length, and
// the minor force step for a frame `span` wide: the entry of the step table
// nearest to span / 70, the smaller one on a tie.
double DepthTickStep(double length);
double ForceTickStep(double span);

// How many whole steps a span holds, truncated; none for a span that is
// empty, reversed or not a number, and never more than kMostPlotTicks.
int TickCount(double span, double step);
// Ticks at origin + (first + j) * step for j = 0 .. count - 1.
std::vector<double> TicksFrom(double origin, double step, int first, int count);
// Ticks at k * step for k = 0, 1, ... while k * step <= end.
std::vector<double> TicksUpTo(double end, double step);
// The multiples of step that lie within lo..hi.
std::vector<double> MultiplesWithin(double lo, double hi, double step);

// The extent of a presentation graph, measured from zero: 1.05 times the
// largest x and 1.2 times the largest y, in single precision. Usable only
// when there are points, all finite, and both extents are positive.
struct GraphExtent {
  double xMax = 0;
  double yMax = 0;
  bool usable = false;
};
GraphExtent GraphExtentOf(const double* x, const double* y, int n);

// The data box of a curve plot and its margins (all in single precision):
// the data fill 87.5 % of the width (7.5 % margin left, 5 % right) and
// 82.5 % of the height (7.5 % below, 10 % above).
struct CurvePlotBox {
  float xMin = 0, xMax = 0, yMin = 0, yTop = 0;
  float left = 0, right = 0, below = 0, above = 0;
};
CurvePlotBox CurvePlotBoxOf(float xMin, float xMax, float yMin, float yTop);
