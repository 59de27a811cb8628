// Dialog 143: the load-transfer curve of the pile base as a drawn plot and
// as a table.
#include "results/qw_curve_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/core/plot_scales.h"
#include "results/plot_frame.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/curve_drawing.h"

namespace {

constexpr int kPlotField = 1221;
constexpr int kCopyButton = 1231;
constexpr int kPrintButton = 1229;
constexpr int kGrid = 1371;
// ShowQwCurveDialog copies entries 1 to 51 of the settlement arrays into 0-based vectors, so the
// plot and the table both show exactly these 51 points.
constexpr int kQwPoints = 51;

constexpr int kTitleColour = 160;
constexpr int kCurveColour = 16;

// One character size shared by the axis numbers, the y title and the empty-plot note.
constexpr double kNumberWidth = 0.01496, kNumberHeight = 0.024937;

PlotFont Arial(double width, double height, int style = 0) {
  return {100, style, width, height, "Arial"};
}

// Every x number asks for one decimal; DrawCurvePlotFrame widens this where the tick step needs
// more.
std::string XNumberFormat(double) { return "(F6.1)"; }

PlotText Title(const std::string& text, double x, double y) {
  return {text, x, y, Arial(0.017204, 0.03117125, 1), kTitleColour};
}

}  // namespace

void PlotXyCurve(const double* yValues, const double* xValues, int n, int kind) {
  (void)kind;  // the q-w plot is the only kind drawn here
  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  XyCurveTexts texts;
  texts.title = "Q-W Curve Plot at Pile Toe";
  texts.xTitle = si ? "Toe Displacement (mm)" : "Toe Displacement (in)";
  texts.yTitle = si ? "Ultimate Unit End Bearing Resistance (kPa)"
                    : "Ultimate Unit End Bearing Resistance (lbs/ft^2)";
  texts.emptyNote = "No q-w curve to plot: the curve spans no range of values.";
  // In SI the displacements are scaled by 1000 to match the millimetre axis title, as the table
  // does: 0.0025 is drawn at 2.5.
  texts.xScale = si ? 1000.0 : 1.0;
  texts.xNumberDrop = 0.3;
  DrawXyCurve(texts, yValues, xValues, n);
}

void DrawXyCurve(const XyCurveTexts& texts, const double* yValues, const double* xValues, int n) {
  // A negative count is treated as zero, which leaves no points and leads to the empty plot below.
  n = std::max(n, 0);
  std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Displacements are plotted by magnitude, so a settlement stored as negative still runs to the
    // right.
    x[k] = static_cast<float>(std::fabs(xValues[i]) * texts.xScale);
    y[k] = static_cast<float>(yValues[i]);
  }

  kit::WDialogLoad(kQwCurveDialog);
  kit::WDialogSelect(kQwPlotPage);
  // Without a bitmap the field itself takes the picture.
  if (!SelectPlotBitmap(gView.QWPlotBitmap, kQwPlotPage, kPlotField))
    SelectPlotField(kQwPlotPage, kPlotField);
  // The first point seeds both ranges; y is ranged by magnitude, and any NaN or infinity marks the
  // data unusable.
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
  // The top of the y range leaves 10% headroom over the largest magnitude: a peak of 200 gives
  // 220. A peak at or near zero gets 50 instead, so the y range never collapses.
  float yTop = static_cast<float>(1.1 * static_cast<double>(yBig));
  if (yTop <= 0.01f) yTop = 50;
  // There is no plot to scale when there are no points, any point is not finite, or x or y spans
  // no range.
  if (!finite || !(xMax > xMin) || !(yTop > yMin)) {
    // Nothing to scale a plot by: the frame and a line that says why.
    DrawEmptyPlot(
        {true,
         false,
         {Title(texts.title, 0.5, 0.93),
          {texts.emptyNote, 0.5, 0.5, Arial(kNumberWidth, kNumberHeight), kPlotFrameColour}}});
    // The empty plot still goes onto the field, so no earlier picture stays visible.
    PutPlotBitmapOnField(gView.QWPlotBitmap, kQwPlotPage, kPlotField);
    return;
  }

  const CurvePlotBox box = CurvePlotBoxOf(xMin, xMax, yMin, yTop);
  CurvePlotVariant variant;
  variant.xStep = QwTickStepX;
  variant.yStep = QwTickStepY;
  variant.xNumberFormat = XNumberFormat;
  variant.numberFont = Arial(kNumberWidth, kNumberHeight);
  variant.xNumberDrop = texts.xNumberDrop;
  variant.xTitle = texts.xTitle;
  variant.xTitleFont = Arial(0.0167552, 0.02792944);
  variant.yTitle = texts.yTitle;
  variant.yTitleFont = Arial(kNumberWidth, kNumberHeight);
  // The lambda captures xMin, xMax, yTop, box and texts by reference. It is only valid while
  // DrawCurvePlotFrame runs within this call. It centres the title over the data, half the top
  // margin above yTop.
  variant.betweenAxes = [&] {
    const PlotText title = Title(texts.title, (xMin + xMax) / 2, yTop + 0.5 * box.above);
    UsePlotFont(title.font);
    kit::IGrColourN(title.colour);
    kit::KitDrawText(title.x, title.y, title.text);
  };
  DrawCurvePlotFrame(box, variant);

  // The curve within its data box: a point below it (an end bearing of the
  // other sign) would run through the axis's numbers.
  const PlotBox data{xMin, yMin, xMax, yTop};
  kit::IGrColourN(kCurveColour);
  // The curve colour stays current for the markers; only the font changes, giving marker 33 a
  // smaller size.
  DrawCurveWithin(data, x.data(), y.data(), n);
  kit::WGrTextFont(100, 0, 0.012716, 0.021196453);
  DrawMarkersWithin(data, x.data(), y.data(), n, 33);
  PutPlotBitmapOnField(gView.QWPlotBitmap, kQwPlotPage, kPlotField);
}

void ShowQwCurveDialog() {
  std::vector<double> w(kQwPoints), q(kQwPoints);
  for (int i = 1; i <= kQwPoints; ++i) {
    w[static_cast<std::size_t>(i - 1)] = gResults.Settlement.QWDisplacement[i];
    q[static_cast<std::size_t>(i - 1)] = gResults.Settlement.QWResistance[i];
  }
  kit::WDialogLoad(kQwCurveDialog);
  kit::WDialogSelect(kQwCurveDialog);
  kit::WDialogTitle(2020);
  // The plot is drawn first, then the table page is filled, and finally the plot page is selected
  // again for its buttons.
  PlotXyCurve(q.data(), w.data(), kQwPoints, 1);

  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  kit::WDialogLoad(kQwCurveDialog);
  kit::WDialogSelect(kQwTablePage);
  for (int i = 1; i <= kQwPoints; ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    // Odd rows are white and even rows light grey, matching the results table.
    const int shade = (i % 2 == 1) ? kit::KitRgb(255, 255, 255) : kit::KitRgb(243, 243, 243);
    kit::WGridColourRow(kGrid, i, -1, shade);
    // The same ×1000 SI scaling as the plot; the end bearing is shown as stored.
    kit::WGridPutCellDouble(kGrid, 1, i, si ? w[k] * 1000 : w[k], "(F13.2)");
    kit::WGridPutCellDouble(kGrid, 2, i, q[k], "(F13.1)");
  }
  kit::WGridLabelColumn(kGrid, 1, si ? "Toe Displacement (mm)" : "Toe Displacement (in)");
  kit::WGridLabelColumn(kGrid, 2, si ? "End Bearing (kPa)" : "End Bearing (lbs/ft^2)");

  kit::WDialogSelect(kQwPlotPage);
  PutCopyPrintButtons(kCopyButton, kPrintButton);
}
