/*
 * Works out the parts of the older load-settlement and t-z plots that need no drawing: data
 * ranges, tick steps, label formats, curve colours and markers, and the texts the plots write.
 * RangeOf serves both plots' ranges, which differ only in whether x is taken by magnitude.
 * TzCurvesTickStepY tries its own fine bands first and hands wider spans to the q-w ladder.
 * Numbers pass through single precision before they are written, and multi-line texts are joined
 * with carriage returns that TextLines splits again.
 */
#include "legacy/core/tables_plots/older_plot_rules.h"

#include <cmath>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "project/core/project_data.h"
#include "results/core/plot_scales.h"

namespace {

// Truncates the ratio to whole divisions and ignores the second argument.
double WholeDivisions(double r, double) { return std::trunc(r); }

constexpr StepBand kLoadSettlementXBands[] = {
    {0.0001, 0.00005}, {0.0005, 0.00025}, {0.001, 0.00075}, {0.005, 0.0025}, {0.01, 0.0075},
    {0.025, 0.01},     {0.05, 0.025},     {0.1, 0.075},     {0.5, 0.25},     {1, 0.75}};

// Below one per division the t-z plot's y steps are finer than the q-w
// plot's; from there on they are the same.
constexpr StepBand kTzFineYBands[] = {{0.1, 0.1}, {0.5, 0.25}, {1, 0.75}};

OlderPlotRange RangeOf(const float* x, const float* y, int n, bool xByMagnitude) {
  OlderPlotRange r;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  for (int i = 0; i < n; ++i) {
    // A point with a non-finite x or y is dropped whole, and the first point kept sets all four
    // bounds, so the minima come from the data rather than from 0.
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
    const float xv = xByMagnitude ? std::fabs(x[i]) : x[i], yv = std::fabs(y[i]);
    if (!r.hasPoints) {
      xMin = xMax = xv;
      yMin = yMax = yv;
      r.hasPoints = true;
      continue;
    }
    xMin = std::fmin(xMin, xv), xMax = std::fmax(xMax, xv);
    yMin = std::fmin(yMin, yv), yMax = std::fmax(yMax, yv);
  }
  if (!r.hasPoints) return r;
  // Worked in double and stored as float: a largest |y| of 40 gives 44, while 0.005 gives 0.0055,
  // which the next line replaces with 50.
  float yTop = static_cast<float>(1.1 * static_cast<double>(yMax));
  if (yTop <= 0.01f) yTop = 50;
  // Every point at one settlement, or loads all near nothing below a large
  // smallest load, would leave an axis of no length to divide.
  if (!(xMax > xMin)) xMax = xMin + 1;
  if (!(yTop > yMin)) yTop = yMin + 1;
  r.xMin = xMin, r.xMax = xMax, r.yMin = yMin, r.yTop = yTop;
  return r;
}

std::string Force(int unitSystem) { return unitSystem == kUnitsSI ? "(kN)" : "(tons)"; }

// The value passes through float before the F10.1 field, so the text matches the single-precision
// number that is plotted; only trailing blanks are trimmed, so the field's leading blanks stay
// after the label.
std::string Labelled(const std::string& label, double value) {
  return TrimRight(label + ShownNumber(static_cast<double>(static_cast<float>(value)), "(F10.1)"));
}

}  // namespace

OlderPlotRange LoadSettlementRange(const float* x, const float* y, int n) {
  return RangeOf(x, y, n, false);
}

OlderPlotRange TzCurvesRange(const float* x, const float* y, int n) {
  return RangeOf(x, y, n, true);
}

double LoadSettlementTickStepX(double span) {
  return LadderStep({kLoadSettlementXBands, WholeDivisions}, span);
}

double TzCurvesTickStepY(double span) {
  // Steps go by span / 50: a span of 3 gives 0.06, step 0.1; a span of 20 gives 0.4, step 0.25; a
  // span of 100 gives 2, past every band, so the q-w ladder decides.
  const double r = span / 50;
  for (const StepBand& band : kTzFineYBands)
    if (r < band.below) return band.step;
  return QwTickStepY(span);
}

std::string LoadSettlementXLabelFormat(double value) {
  return value < 9999 ? "(F6.1)" : "(ES11.3)";
}

std::string TzCurvesXLabelFormat(double) { return "(F6.2)"; }

// Steps of 16 while 16k stays below 255, so k = 15 gives 240; after that 16 + 16k / 255 in integer
// division, so k = 16 gives 17.
int OlderTzCurveColour(int k) { return 16 * k < 255 ? 16 * k : 16 + (16 * k) / 255; }

// k + 2 up to k = 38; after that (k + 2) / 20 + 1, so k = 39 gives 3.
int OlderTzCurveMarker(int k) { return k + 2 <= 40 ? k + 2 : (k + 2) / 20 + 1; }

std::vector<std::string> TextLines(std::string_view text) {
  // Starting with one empty line means empty text gives one empty line, and a trailing break gives
  // an empty last line.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A \r\n pair is one break, while \n\r is two, with an empty line between them.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

std::string CapacityBlockText(const SettlementResults& s, int loadingType, int unitSystem) {
  const std::string f = Force(unitSystem);
  // Single precision throughout, as the plot draws.
  const float qs = static_cast<float>(s.ShaftUltimate), qb = static_cast<float>(s.BaseUltimate),
              w = static_cast<float>(s.PileWeight);
  const bool compression = loadingType == kCompression;
  // Compression adds the end bearing to the shaft; any other loading type adds the pile weight
  // instead.
  const float capacity = compression ? qs + qb : qs + w;
  const std::string middle =
      compression ? Labelled("Ultimate End Bearing Resistance " + f + "  = ", qb)
                  : Labelled("                         Pile Weight " + f + "            = ", w);
  return Labelled("Ultimate Shaft Resistance " + f + "             = ", qs) + "\r" + middle + "\r" +
         Labelled("Ultimate Axial Pile Capacity " + f + "           = ", capacity);
}

std::string LoadSettlementTitle(int loadingType) {
  return loadingType == kCompression ? "Axial Force vs Settlement for Pile Head"
                                     : "Axial Tension vs Uplift for Pile Head";
}

std::string LoadSettlementSubtitle(const std::string& loadText, const std::string& settlementText,
                                   int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  // TextLines splits this at the \r into "(Load = 500 kN" and " and Settlement = 12.5 mm)".
  return "(Load = " + loadText + (si ? " kN" : " tons") + "\r and Settlement = " + settlementText +
         (si ? " mm)" : " inch)");
}

std::string WorkingLoadText(double axialLoad) { return Trim(ShownNumber(axialLoad, "(F8.1)")); }

std::string OlderTzNodeLabel(int node) { return TrimRight(IntegerText(node, "(I3)")); }
