// Dialog 143: the load-transfer curve of the pile base as a drawn plot and
// as a table.
#include "results/qw_curve_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/result_data.h"
#include "app/view_state.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/project_data.h"
#include "results/empty_plot.h"
#include "results/result_dialogs.h"

namespace {

constexpr int kDialog = 143;
constexpr int kPlotPage = 182;
constexpr int kTablePage = 183;
constexpr int kPlotField = 1221;
constexpr int kCopyButton = 1231;
constexpr int kPrintButton = 1229;
constexpr int kGrid = 1371;
constexpr int kQwPoints = 51;

constexpr int kAxisColour = 208;
constexpr int kTitleColour = 160;
constexpr int kCurveColour = 16;

// A very wide range (a run that blew up) must not keep the drawing loop
// busy for ever: no axis carries more ticks than this.
constexpr int kMostTicks = 1000;

int TickCount(double span, double step) {
  const double n = span / step;
  if (!(n > 0)) return 0;
  return static_cast<int>(std::min(n, static_cast<double>(kMostTicks)));
}

void Font(double width, double height, int style = 0) {
  kit::WGrTextFont(100, style, width, height, "Arial");
}

// The bitmap the plot is drawn in: made at the field's size when the
// project set-up could not make it, so the plot never draws into whatever
// target happened to be current.
bool SelectPlotBitmap() {
  if (gView.QWPlotBitmap > 0 && kit::KitBitmapInfo(gView.QWPlotBitmap, 1) > 0) {
    kit::IGrSelect(kit::TargetBitmap, gView.QWPlotBitmap);
    return true;
  }
  kit::WDialogSelect(kPlotPage);
  const int width = kit::KitFieldInfo(kPlotField, 3);
  const int height = kit::KitFieldInfo(kPlotField, 4);
  gView.QWPlotBitmap = -1;
  if (width > 0 && height > 0) kit::WBitmapCreate(gView.QWPlotBitmap, width, height);
  if (gView.QWPlotBitmap <= 0) return false;
  kit::IGrSelect(kit::TargetBitmap, gView.QWPlotBitmap);
  return true;
}

// Nothing to scale a plot by: the frame and a line that says why.
void DrawEmptyPlot() {
  ClearPlotToFrame(kAxisColour, true, false);
  Font(0.017204, 0.03117125, 1);
  kit::IGrColourN(kTitleColour);
  kit::KitTextAttributes(1, 0.0);
  kit::KitDrawText(0.5, 0.93, "Q-W Curve Plot at Pile Toe");
  Font(0.01496, 0.024937);
  kit::IGrColourN(kAxisColour);
  kit::KitDrawText(0.5, 0.5, "No q-w curve to plot: the curve spans no range of values.");
}

void PutPlotOnField() {
  kit::WDialogSelect(kPlotPage);
  kit::IGrSelect(kit::TargetControl, kPlotField);
  if (gView.QWPlotBitmap > 0) kit::WBitmapPut(gView.QWPlotBitmap, 2, 0);
}

}  // namespace

double QwTickStepX(double span) {
  const double r = span / 50;
  if (r < 0.0001) return 0.00005;
  if (r < 0.0005) return 0.00025;
  if (r < 0.001) return 0.00075;
  if (r < 0.005) return 0.0025;
  if (r < 0.01) return 0.0075;
  if (r < 0.05) return 0.025;
  if (r < 0.1) return 0.075;
  if (r < 0.5) return 0.25;
  if (r < 1) return 0.75;
  if (r < 2) return 1;
  if (r < 3) return 2;
  if (r < 4) return 3;
  if (r < 5) return 4;
  return 5;
}

double QwTickStepY(double span) {
  const double r = span / 50;
  if (r < 5) return 2.5;
  if (r < 10) return 7.5;
  if (r < 50) return 25;
  if (r < 100) return 75;
  if (r < 200) return 150;
  if (r < 300) return 250;
  if (r < 400) return 350;
  if (r < 500) return 450;
  if (r < 600) return 550;
  if (r < 800) return 750;
  if (r < 1000) return 900;
  return 5 * std::floor(span / 250);
}

void PlotXyCurve(const double* yValues, const double* xValues, int n, int kind) {
  (void)kind;  // the q-w plot is the only kind drawn
  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  n = std::max(n, 0);
  std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    x[k] = static_cast<float>(std::fabs(xValues[i]) * (si ? 1000.0 : 1.0));
    y[k] = static_cast<float>(yValues[i]);
  }

  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kPlotPage);
  if (!SelectPlotBitmap()) {
    // Without a bitmap the field itself takes the picture.
    kit::WDialogSelect(kPlotPage);
    kit::IGrSelect(kit::TargetControl, kPlotField);
  }

  float xMin = 0, xMax = 0, yMin = 0, yBig = 0;
  bool finite = n > 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) finite = false;
    if (i == 0) {
      xMin = xMax = x[k];
      yMin = yBig = std::fabs(y[k]);
    }
    xMin = std::min(xMin, x[k]);
    xMax = std::max(xMax, x[k]);
    yMin = std::min(yMin, std::fabs(y[k]));
    yBig = std::max(yBig, std::fabs(y[k]));
  }
  float yTop = static_cast<float>(1.1 * static_cast<double>(yBig));
  if (yTop <= 0.01f) yTop = 50;
  if (!finite || !(xMax > xMin) || !(yTop > yMin)) {
    DrawEmptyPlot();
    PutPlotOnField();
    return;
  }

  const float xSpan = xMax - xMin, ySpan = yTop - yMin;
  const float dxL = 0.075f * xSpan / 0.875f, dxR = 0.05f * xSpan / 0.875f;
  const float dyB = 0.075f * ySpan / 0.825f, dyT = 0.1f * ySpan / 0.825f;

  kit::IGrArea(0, 0, 1, 1);
  kit::KitColourMode(8);
  kit::KitDefineColour(0, kit::KitRgb(255, 255, 255));
  kit::KitClearArea();
  kit::IGrUnits(xMin - dxL, yMin - dyB, xMax + dxR, yTop + dyT);

  // Ticks along the displacement axis.
  const double sx = QwTickStepX(xSpan);
  const int n1 = TickCount(xSpan, sx), n5 = TickCount(xSpan, 5 * sx),
            n10 = TickCount(xSpan, 10 * sx);
  kit::IGrColourN(kAxisColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  for (int i = 1; i <= n1; ++i) {
    kit::KitMoveTo(xMin + (i - 1) * sx, yMin);
    kit::KitLineBy(0, 0.1 * dyB);
  }
  for (int i = 1; i <= n5; ++i) {
    kit::KitMoveTo(5 * sx * i, yMin);
    kit::KitLineBy(0, 0.175 * dyB);
  }
  kit::KitTextOption(3, 3);
  for (int i = 1; i <= n10; ++i) {
    const double at = 10 * sx * i;
    kit::KitLineType(0);
    kit::KitMoveTo(at, yMin);
    kit::KitLineBy(0, 0.25 * dyB);
    Font(0.01496, 0.024937);
    kit::KitTextAttributes(1, 0.0, 0, 1);
    kit::KitDrawReal(at, yMin - 0.3 * dyB, at, "(F6.1)");
    kit::KitLineType(1);
    kit::KitLine(at, yMin, at, yTop);
  }
  kit::KitLineType(0);
  kit::KitLine(xMin, yMin, xMax, yMin);
  Font(0.0167552, 0.02792944);
  kit::KitTextAttributes(1, 0.0);
  kit::KitDrawText((xMin + xMax) / 2, yMin - 0.6 * dyB,
                   si ? "Toe Displacement (mm)" : "Toe Displacement (in)");
  Font(0.017204, 0.03117125, 1);
  kit::IGrColourN(kTitleColour);
  kit::KitDrawText((xMin + xMax) / 2, yTop + 0.5 * dyT, "Q-W Curve Plot at Pile Toe");

  // Ticks along the end-bearing axis, all counted from its foot.
  const double sy = QwTickStepY(ySpan);
  const int m1 = TickCount(ySpan, sy);
  const int m5 = TickCount(ySpan, 5 * sy) + 1, m10 = TickCount(ySpan, 10 * sy) + 1;
  kit::IGrColourN(kAxisColour);
  for (int i = 1; i <= m1; ++i) {
    kit::KitMoveTo(xMin, yMin + (i - 1) * sy);
    kit::KitLineBy(-0.1 * dxL, 0);
  }
  for (int i = 1; i <= m5; ++i) {
    kit::KitMoveTo(xMin, yMin + (i - 1) * 5 * sy);
    kit::KitLineBy(-0.15 * dxL, 0);
  }
  for (int i = 1; i <= m10; ++i) {
    const double at = yMin + (i - 1) * 10 * sy;
    kit::KitLineType(0);
    kit::KitMoveTo(xMin, at);
    kit::KitLineBy(-0.25 * dxL, 0);
    Font(0.01496, 0.024937);
    kit::KitTextAttributes(1, 90.0, 0, 1);
    kit::KitDrawReal(xMin - 0.4 * dxL, at, at, "(F9.1)");
    kit::KitLineType(1);
    kit::KitLine(xMin, at, xMax, at);
  }
  kit::KitLineType(0);
  kit::KitLine(xMin, yMin, xMin, yTop);
  Font(0.01496, 0.024937);
  kit::KitTextAttributes(1, 90.0);
  kit::KitDrawText(xMin - 0.75 * dxL, (yMin + yTop) / 2,
                   si ? "Ultimate Unit End Bearing Resistance (kPa)"
                      : "Ultimate Unit End Bearing Resistance (lbs/ft^2)");
  kit::KitTextAttributes(0, 0.0);

  // Border of the picture, then the top and right edges of the plot area.
  kit::KitMoveTo(xMin - dxL, yTop + dyT);
  kit::KitLineTo(xMin - dxL, yMin - dyB);
  kit::KitLineTo(xMax + dxR, yMin - dyB);
  kit::KitLineTo(xMax + dxR, yTop + dyT);
  kit::KitLineTo(xMin - dxL, yTop + dyT);
  kit::KitMoveTo(xMin, yTop);
  kit::KitLineTo(xMax, yTop);
  kit::KitLineTo(xMax, yMin);

  kit::IGrColourN(kCurveColour);
  kit::KitPolyline(x.data(), y.data(), n);
  kit::WGrTextFont(100, 0, 0.012716, 0.021196453);
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    kit::KitMarker(x[k], y[k], 33);
  }

  PutPlotOnField();
}

void ShowQwCurveDialog() {
  std::vector<double> w(kQwPoints), q(kQwPoints);
  for (int i = 1; i <= kQwPoints; ++i) {
    w[static_cast<std::size_t>(i - 1)] = gResults.Settlement.QWDisplacement[i];
    q[static_cast<std::size_t>(i - 1)] = gResults.Settlement.QWResistance[i];
  }
  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kDialog);
  kit::WDialogTitle(2020);
  PlotXyCurve(q.data(), w.data(), kQwPoints, 1);

  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kTablePage);
  for (int i = 1; i <= kQwPoints; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    const int shade = (i % 2 == 1) ? kit::KitRgb(255, 255, 255) : kit::KitRgb(243, 243, 243);
    kit::WGridColourRow(kGrid, i, -1, shade);
    kit::WGridPutCellDouble(kGrid, 1, i, si ? w[k] * 1000 : w[k], "(F13.2)");
    kit::WGridPutCellDouble(kGrid, 2, i, q[k], "(F13.1)");
  }
  kit::WGridLabelColumn(kGrid, 1, si ? "Toe Displacement (mm)" : "Toe Displacement (in)");
  kit::WGridLabelColumn(kGrid, 2, si ? "End Bearing (kPa)" : "End Bearing (lbs/ft^2)");

  kit::WDialogSelect(kPlotPage);
  kit::WDialogPutImage(kCopyButton, 2035, 2);
  kit::WDialogTooltip(kCopyButton, "Copy the results");
  kit::WDialogPutImage(kPrintButton, 2036, 2);
  kit::WDialogTooltip(kPrintButton, "Print the results");
}
