/*
 * Picks tick steps and tick positions for the result plots and sizes their frames. A step ladder
 * divides the span by a part count and looks the ratio up in a table of bands, with a fallback
 * function beyond the last band. Force axes instead take the listed step nearest a target. Every
 * tick list is capped at kMostPlotTicks entries.
 */
#include "results/core/plot_scales.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

double Fixed5(double, double) { return 5; }
// The fallback above the last band: a span of 1000 gives 5 * floor(4) = 20.
double FiveTimesWhole250ths(double, double span) { return 5 * std::floor(span / 250); }

// Candidates for ForceTickStep, which takes the one nearest span / 70.
constexpr std::array<double, 36> kForceSteps = {
    0.00005, 0.0001, 0.0005, 0.001, 0.005, 0.01,  0.05,  0.1,   0.5,   1,     2.5,   5,
    10,      25,     50,     75,    100,   200,   300,   400,   500,   600,   700,   800,
    900,     1000,   2500,   5000,  10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};

// Each band gives its step to a ratio below its bound. The bounds rise, so the first match is the
// smallest; a ratio of 0.3 falls under 0.5 and takes 0.25.
constexpr StepBand kQwXBands[] = {{0.0001, 0.00005},
                                  {0.0005, 0.00025},
                                  {0.001, 0.00075},
                                  {0.005, 0.0025},
                                  {0.01, 0.0075},
                                  {0.05, 0.025},
                                  {0.1, 0.075},
                                  {0.5, 0.25},
                                  {1, 0.75},
                                  {2, 1},
                                  {3, 2},
                                  {4, 3},
                                  {5, 4}};
constexpr StepBand kQwYBands[] = {{5, 2.5},   {10, 7.5},  {50, 25},   {100, 75},
                                  {200, 150}, {300, 250}, {400, 350}, {500, 450},
                                  {600, 550}, {800, 750}, {1000, 900}};
// DepthTickStep divides by 100, so a length of 30 gives a ratio of 0.3 and a step of 0.2.
constexpr StepBand kDepthBands[] = {{0.2, 0.1}, {0.5, 0.2}, {1, 0.5}, {2, 1}, {5, 2}};

}  // namespace

double LadderStep(const StepLadder& ladder, double span) {
  const double r = span / ladder.parts;
  for (const StepBand& band : ladder.bands)
    if (r < band.below) return band.step;
  // Reached when the ratio is at or above the last bound, or is NaN.
  return ladder.beyond(r, span);
}

double QwTickStepX(double span) { return LadderStep({kQwXBands, Fixed5}, span); }

double QwTickStepY(double span) { return LadderStep({kQwYBands, FiveTimesWhole250ths}, span); }

// The depth bands are of a hundredth of the pile length.
double DepthTickStep(double length) { return LadderStep({kDepthBands, Fixed5, 100}, length); }

double ForceTickStep(double span) {
  const double target = span / 70;
  double best = kForceSteps[0];
  for (double step : kForceSteps) {
    // The strict comparison keeps the smaller of two equally near steps. A span of 7000 targets
    // 100 and gets 100.
    if (std::fabs(step - target) < std::fabs(best - target)) best = step;
  }
  return best;
}

int TickCount(double span, double step) {
  const double n = span / step;
  // Written negated so that a NaN count, as well as zero or a negative count, gives no ticks.
  if (!(n > 0)) return 0;
  return static_cast<int>(std::min(n, static_cast<double>(kMostPlotTicks)));
}

std::vector<double> TicksFrom(double origin, double step, int first, int count) {
  std::vector<double> at;
  for (int j = 0; j < std::min(count, kMostPlotTicks); ++j)
    at.push_back(origin + (first + j) * step);
  return at;
}

std::vector<double> TicksUpTo(double end, double step) {
  std::vector<double> at;
  // Ticks start at 0 and include end when it is an exact multiple; a negative end gives none.
  for (int k = 0; k < kMostPlotTicks && k * step <= end; ++k) at.push_back(k * step);
  return at;
}

std::vector<double> MultiplesWithin(double lo, double hi, double step) {
  std::vector<double> at;
  // For example, with lo 0.3, hi 1.1 and step 0.5, the candidates are 0, 0.5, 1.0 and 1.5, of
  // which 0.5 and 1.0 are kept.
  const double from = std::floor(lo / step), to = std::ceil(hi / step);
  for (int i = 0; i < kMostPlotTicks && from + i <= to; ++i) {
    const double x = (from + i) * step;
    if (x < lo || x > hi) continue;
    at.push_back(x);
  }
  return at;
}

GraphExtent GraphExtentOf(const double* x, const double* y, int n) {
  GraphExtent e;
  double xBig = 0, yBig = 0;
  bool finite = true;
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) finite = false;
    xBig = i == 0 ? x[i] : std::max(xBig, x[i]);
    yBig = i == 0 ? y[i] : std::max(yBig, y[i]);
  }
  // Adds headroom of 5% to the right of and 20% above the largest values.
  e.xMax = static_cast<float>(1.05 * xBig);
  e.yMax = static_cast<float>(1.2 * yBig);
  e.usable = n >= 1 && finite && e.xMax > 0 && e.yMax > 0 && std::isfinite(e.xMax) &&
             std::isfinite(e.yMax);
  return e;
}

CurvePlotBox CurvePlotBoxOf(float xMin, float xMax, float yMin, float yTop) {
  CurvePlotBox b;
  b.xMin = xMin, b.xMax = xMax, b.yMin = yMin, b.yTop = yTop;
  const float xSpan = xMax - xMin, ySpan = yTop - yMin;
  // The margins make the data take 87.5% of the width and 82.5% of the height: an x span of 8.75
  // gets 0.75 on the left and 0.5 on the right.
  b.left = 0.075f * xSpan / 0.875f;
  b.right = 0.05f * xSpan / 0.875f;
  b.below = 0.075f * ySpan / 0.825f;
  b.above = 0.1f * ySpan / 0.825f;
  return b;
}
