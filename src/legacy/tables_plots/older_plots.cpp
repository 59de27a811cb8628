// The older load-settlement and t-z plots: their own curves, markers,
// working-load marker, capacity block and labels over the shared
// curve-plot frame.
#include "legacy/tables_plots/older_plots.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "legacy/core/tables_plots/older_plot_rules.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "results/core/curve_rules.h"
#include "results/core/plot_scales.h"
#include "results/plot_frame.h"
#include "results/results_ids.h"

namespace {

// Indexed colour numbers, each set with IGrColourN after KitColourMode(8); the marker number is
// passed to KitMarker as a symbol.
constexpr int kTitleColour = 160;
constexpr int kSummaryColour = 150;
constexpr int kMarkerColour = 191;
constexpr int kLoadSettlementMarker = 14;

// Builds an Arial PlotFont with first field 100 and the given size; style defaults to 0.
PlotFont Arial(double width, double height, int style = 0) {
  return {100, style, width, height, "Arial"};
}

// The whole window of the box in user units.
struct Window {
  double x1, y1, x2, y2;
};
// Widens the data range by the box's margins. For example, xMin 0 with left 2 and xMax 10 with
// right 3 gives x from -2 to 13.
Window WindowOf(const CurvePlotBox& b) {
  return {b.xMin - b.left, b.yMin - b.below, b.xMax + b.right, b.yTop + b.above};
}

// Lines of a text centred at x, the last one at y and each earlier one a
// line higher; returns how much higher than y the first line stands.
double DrawLinesUpward(double x, double y, const std::string& text, double lineHeight) {
  // Lines go upward from y. For example, three lines with lineHeight 0.5 give above 1.0, so they
  // are drawn at y+1.0, y+0.5 and y, and 1.0 is returned.
  const std::vector<std::string> lines = TextLines(text);
  const double above = lineHeight * static_cast<double>(lines.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    kit::KitDrawText(x, y + above - lineHeight * static_cast<double>(i), lines[i]);
  return above;
}

void CapacityBlock(const CurvePlotBox& b, int unitSystem) {
  const Window w = WindowOf(b);
  kit::KitColourMode(8);
  kit::IGrColourN(kSummaryColour);
  kit::KitTextOption(3, 3);
  kit::KitTextAttributes(0, 0.0);
  // Opaque cells, so that the block reads over the grid lines.
  kit::WGrTextFont(100, 8, 0.0167552, 0.0279294, "Arial");
  // The block goes in the lower right of the window. With a window from 0 to 10 on both axes, xa
  // 5.5, ya 0.5, xb 9.45 and yb 2.5.
  const double xm = (w.x1 + w.x2) / 2, ym = (w.y1 + w.y2) / 2;
  const double xa = xm + 0.1 * (w.x2 - xm), ya = w.y1 + 0.1 * (ym - w.y1);
  const double xb = 0.45 * (w.x1 + w.x2) + 0.9 * (w.x2 - 0.45 * (w.x1 + w.x2));
  const double yb = w.y1 + 0.5 * (ym - w.y1);
  kit::KitTextBetween(
      xa, ya, xb, yb,
      CapacityBlockText(gResults.Settlement, gProject.Loads.LoadingType, unitSystem), 1.0, 2);
}

// Draws a line from (x1, P) across by S, then down to the x axis. It labels the working load
// beside the drop and the settlement above the run, and puts two triangles with their tips on the
// axes at S and P. g and d are gaps in user units, the caller's tick steps.
void WorkingLoadMarker(float x1, double g, double d, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  // The axial load is rounded through float, as the plotted curve points are.
  const double P = static_cast<float>(gProject.Loads.AxialLoad);
  const double top = gResults.Settlement.TopSettlement;
  // In SI the settlement is stored in metres and drawn in millimetres, so 0.012 becomes 12.
  const double S = si ? top * 1000 : top;
  kit::KitColourMode(24);
  kit::IGrColourN(kit::KitRgb(0, 132, 0));
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::KitMoveTo(x1, P);
  kit::KitLineBy(S, 0);
  kit::KitLineBy(0, -P);
  kit::WGrTextFont(100, 8, 0.01496, 0.024937, "Arial");
  kit::KitDrawText(S + g, 0.5 * P, WorkingLoadText(gProject.Loads.AxialLoad));
  kit::KitDrawText(S / 2, P + d, PileTopSettlementText(top, unitSystem));
  kit::KitFillStyle(4, 2);
  // Tip at (S, 0) on the x axis, base at height 1.5d and 0.6g wide. For example, g 2 and d 100
  // give a base from S-0.6 to S+0.6 at 150.
  kit::IGrTriangle(S, 0, S + 0.3 * g, 1.5 * d, S - 0.3 * g, 1.5 * d);
  // The same shape laid on its side, with its tip at (0, P) on the load axis.
  kit::IGrTriangle(0, P, 1.5 * g, P + 0.3 * d, 1.5 * g, P - 0.3 * d);
}

void TitleAndSubtitle(const CurvePlotBox& b, int unitSystem) {
  const Window w = WindowOf(b);
  const double xMid = (b.xMin + b.xMax) / 2;
  kit::KitColourMode(8);
  kit::IGrColourN(kTitleColour);
  kit::KitTextAttributes(1, 0.0, 0);
  // The subtitle's carriage return breaks its line: the second line stands
  // where the one line would, the first above it, and the title rises by as
  // much.
  const double subtitleHeight = 0.0261839;
  kit::WGrTextFont(100, 0, 0.01496, subtitleHeight, "Arial");
  const std::string subtitle = LoadSettlementSubtitle(
      WorkingLoadText(gProject.Loads.AxialLoad),
      PileTopSettlementText(gResults.Settlement.TopSettlement, unitSystem), unitSystem);
  // The line height is the font height, a fraction of the window, times the window's height in
  // user units. With a window 100 high, a line is about 2.62, and a two-line subtitle lifts the
  // title by that much.
  const double raised =
      DrawLinesUpward(xMid, b.yTop + 0.15 * b.above, subtitle, subtitleHeight * (w.y2 - w.y1));
  kit::WGrTextFont(100, 1, 0.017204, 0.0311713, "Arial");
  kit::KitDrawText(xMid, b.yTop + 0.5 * b.above + raised,
                   LoadSettlementTitle(gProject.Loads.LoadingType));
}

}  // namespace

// Loads the dialog, picks the drawing target, draws the shared frame and, only when the range has
// points, the capacity block, curve, markers, working-load marker and titles. The bitmap is then
// put on the plot field.
void DrawLoadSettlementBitmap(const double* loads, const double* settlements, int n) {
  const int units = gProject.Options.UnitSystem;
  const bool si = units == kUnitsSI;
  const bool compression = gProject.Loads.LoadingType == kCompression;
  // A negative count is treated as 0, so both vectors are empty, the copy loop is skipped and the
  // range gets no points.
  n = std::max(n, 0);
  std::vector<float> x(static_cast<std::size_t>(n)), y(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) {
    // Magnitudes are plotted, so settlements of either sign fall right of the load axis. In SI,
    // metres become millimetres, so -0.0125 plots at 12.5.
    x[k] = static_cast<float>(std::fabs(settlements[k]) * (si ? 1000.0 : 1.0));
    y[k] = static_cast<float>(loads[k]);
  }

  kit::WDialogLoad(kLoadSettlementDialog);
  kit::WDialogSelect(kLoadSettlementDialog);
  if (!SelectPlotBitmap(gView.LoadSettleBitmap, kLoadSettlementDialog, kLoadSettlementPlot))
    SelectPlotField(kLoadSettlementDialog, kLoadSettlementPlot);
  const OlderPlotRange range = LoadSettlementRange(x.data(), y.data(), n);
  const CurvePlotBox box = CurvePlotBoxOf(range.xMin, range.xMax, range.yMin, range.yTop);
  CurvePlotVariant v;
  v.xStep = LoadSettlementTickStepX;
  v.yStep = QwTickStepY;
  v.xNumberFormat = LoadSettlementXLabelFormat;
  v.xNumberDrop = 0.2;
  v.numberFont = Arial(0.01496, 0.024937);
  v.xTitle = compression ? (si ? "Settlement (mm)" : "Settlement (in)")
                         : (si ? "Uplift (mm)" : "Uplift (in)");
  v.xTitleFont = Arial(0.0167552, 0.0279294);
  v.yTitle = si ? "Axial Force at Pile Head (kN)" : "Axial Force at Pile Head (tons)";
  v.yTitleFont = Arial(0.01496, 0.024937);
  DrawCurvePlotFrame(box, v);

  // Without a point to draw (or to range by) the frame is all there is.
  if (range.hasPoints) {
    CapacityBlock(box, units);
    kit::KitColourMode(8);
    kit::KitLineThickness(1);
    kit::KitLineType(0);
    kit::IGrColourN(kPlotFrameColour);
    kit::KitPolyline(x.data(), y.data(), n);
    kit::WGrTextFont(100, 0, 0.01122, 0.0187028);
    kit::IGrColourN(kMarkerColour);
    for (std::size_t k = 0; k < x.size(); ++k) kit::KitMarker(x[k], y[k], kLoadSettlementMarker);
    // The tick steps of the plotted spans serve as the marker's label gaps g and d. The line
    // starts at the first point's settlement.
    WorkingLoadMarker(x[0], v.xStep(box.xMax - box.xMin), v.yStep(box.yTop - box.yMin), units);
    TitleAndSubtitle(box, units);
  }
  PutPlotBitmapOnField(gView.LoadSettleBitmap, kLoadSettlementDialog, kLoadSettlementPlot);
}

// The values are n curves laid end to end, each kCurvePointsStored long, 51 as the header gives.
// With n 3, that makes 153 values, and curve 2 takes indices 51 to 101.
void DrawTzCurvesBitmap(const double* displacements, const double* resistances, int n,
                        const int* nodes) {
  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  n = std::max(n, 0);
  const std::size_t total = static_cast<std::size_t>(n) * kCurvePointsStored;
  std::vector<float> x(total), t(total);
  for (std::size_t i = 0; i < total; ++i) {
    // Displacements keep their sign, unlike the load-settlement settlements, and in SI become
    // millimetres.
    x[i] = static_cast<float>(displacements[i] * (si ? 1000.0 : 1.0));
    t[i] = static_cast<float>(resistances[i]);
  }

  kit::WDialogLoad(kTzCurvesDialog);
  kit::WDialogSelect(kTzCurvesDialog);
  if (!SelectPlotBitmap(gView.TZPlotBitmap, kTzPlotPage, kTzPlotControl))
    SelectPlotField(kTzPlotPage, kTzPlotControl);
  // The range is taken over every point of every curve at once, so all curves share one pair of
  // axes.
  const OlderPlotRange range = TzCurvesRange(x.data(), t.data(), static_cast<int>(total));
  const CurvePlotBox box = CurvePlotBoxOf(range.xMin, range.xMax, range.yMin, range.yTop);
  const PlotFont small = Arial(0.01428, 0.0238035);
  CurvePlotVariant v;
  v.xStep = QwTickStepX;
  v.yStep = TzCurvesTickStepY;
  v.xNumberFormat = TzCurvesXLabelFormat;
  v.xNumberDrop = 0.2;
  v.numberFont = small;
  v.xTitle = si ? "Displacement (mm)" : "Displacement (in)";
  v.xTitleFont = small;
  v.yTitle =
      si ? "Ultimate Unit Shaft Resistance (kPa)" : "Ultimate Unit Shaft Resistance (lbs/ft^2)";
  v.yTitleFont = small;
  // Runs inside DrawCurvePlotFrame and captures box by reference. It centres "Node" halfway
  // between xMax and the window's right edge, above the data top.
  v.betweenAxes = [&] {
    // The heading of the node labels, above the right end of the data.
    kit::KitColourMode(8);
    kit::IGrColourN(kTitleColour);
    kit::WGrTextFont(100, 5, 0.01428, 0.0238035, "Arial");
    kit::KitDrawText((box.xMax + WindowOf(box).x2) / 2, box.yTop + 0.1 * box.above, "Node");
  };
  DrawCurvePlotFrame(box, v);

  if (range.hasPoints) {
    kit::KitColourMode(8);
    kit::KitLineThickness(1);
    kit::KitLineType(0);
    // All lines are drawn first, so the markers and labels of the second loop lie over every
    // curve.
    for (int k = 1; k <= n; ++k) {
      const std::size_t at = static_cast<std::size_t>(k - 1) * kCurvePointsStored;
      kit::IGrColourN(OlderTzCurveColour(k));
      kit::KitPolyline(x.data() + at, t.data() + at, kCurvePointsStored);
    }
    // The gap is proportional to the data span. For example, a span of 35 gives 0.15 × 0.05 × 40 =
    // 0.3.
    const double labelGap = 0.15 * 0.05 * (box.xMax - box.xMin) / 0.875;
    for (int k = 1; k <= n; ++k) {
      const std::size_t at = static_cast<std::size_t>(k - 1) * kCurvePointsStored;
      for (std::size_t p = at; p < at + kCurvePointsStored; ++p) {
        kit::IGrColourN(OlderTzCurveColour(k));
        kit::WGrTextFont({}, {}, 0.01071, 0.0178526);
        kit::KitMarker(x[p], t[p], OlderTzCurveMarker(k));
      }
      kit::KitTextAttributes(0, 0.0, 0, 0);
      kit::WGrTextFont(100, 1, 0.01428, 0.0238035, "Arial");
      kit::IGrColourN(OlderTzCurveColour(k));
      const std::size_t last = at + kCurvePointsStored - 1;
      // Each node label stands just right of its curve's last point; nodes must hold n entries.
      kit::KitDrawText(x[last] + labelGap, t[last], OlderTzNodeLabel(nodes[k - 1]));
    }
  }
  // Runs whether or not there were points, so an empty frame still replaces the previous picture.
  PutPlotBitmapOnField(gView.TZPlotBitmap, kTzPlotPage, kTzPlotControl);
}
