#include "results/plot_frame.h"

#include <algorithm>
#include <cmath>

#include "base/core/axis_numbers.h"
#include "base/core/text.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graph.h"
#include "kit/graphics.h"

namespace {

// The field cleared, and its outer frame drawn just inside its pixels.
void ClearToFrame(bool whiteBackground, bool innerFrame) {
  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(0, 0, 1, 1);
  kit::KitColourMode(8);
  if (whiteBackground) kit::KitDefineColour(0, kit::KitRgb(255, 255, 255));
  kit::KitClearArea();
  kit::IGrColourN(kPlotFrameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  kit::KitFillStyle(0);
  kit::IGrRectangle(0.002, 0.002, 0.998, 0.998);
  if (innerFrame) kit::IGrRectangle(0.1, 0.1, 0.95, 0.9);
}

void DrawPlotText(const PlotText& t) {
  UsePlotFont(t.font);
  kit::IGrColourN(t.colour);
  kit::KitDrawText(t.x, t.y, t.text);
}

}  // namespace

void UsePlotFont(const PlotFont& font) {
  kit::WGrTextFont(font.font, font.style, font.width, font.height, font.face);
}

void SelectPlotField(int page, int field) {
  kit::WDialogSelect(page);
  kit::IGrSelect(kit::TargetControl, field);
}

bool SelectPlotBitmap(int& bitmap, int page, int field) {
  if (bitmap > 0 && kit::KitBitmapInfo(bitmap, 1) > 0) {
    kit::IGrSelect(kit::TargetBitmap, bitmap);
    return true;
  }
  kit::WDialogSelect(page);
  const int width = kit::KitFieldInfo(field, 3);
  const int height = kit::KitFieldInfo(field, 4);
  bitmap = -1;
  if (width > 0 && height > 0) kit::WBitmapCreate(bitmap, width, height);
  if (bitmap <= 0) return false;
  kit::IGrSelect(kit::TargetBitmap, bitmap);
  return true;
}

void PutPlotBitmapOnField(int bitmap, int page, int field) {
  SelectPlotField(page, field);
  if (bitmap > 0) kit::WBitmapPut(bitmap, 2, 0);
}

void PutCopyPrintButtons(int copyButton, int printButton) {
  kit::WDialogPutImage(copyButton, 2035, 2);
  kit::WDialogTooltip(copyButton, "Copy the results");
  kit::WDialogPutImage(printButton, 2036, 2);
  kit::WDialogTooltip(printButton, "Print the results");
}

void DrawEmptyPlot(const EmptyPlot& plot) {
  ClearToFrame(plot.whiteBackground, plot.innerFrame);
  kit::KitTextAttributes(1, 0.0);
  for (const PlotText& t : plot.texts) DrawPlotText(t);
  kit::KitTextAttributes(0, 0.0);
}

void ClearPlotArea(double x1, double y1, double x2, double y2) {
  kit::IGrArea(0, 0, 1, 1);
  kit::KitColourMode(8);
  kit::KitDefineColour(0, kit::KitRgb(255, 255, 255));
  kit::KitClearArea();
  kit::IGrUnits(x1, y1, x2, y2);
}

void DrawTickPass(const TickAxis& axis, const TickPass& pass) {
  for (double at : pass.at) {
    kit::KitLineType(0);
    if (axis.alongX) {
      kit::KitLine(at, axis.edge, at, axis.edge + pass.length);
    } else {
      kit::KitLine(axis.edge, at, axis.edge + pass.length, at);
    }
    if (!pass.labelled) continue;
    kit::KitTextOption(3, 3);
    if (axis.label) axis.label(at);
    kit::KitLineType(1);
    if (axis.alongX) {
      kit::KitLine(at, axis.edge, at, axis.gridTo);
    } else {
      kit::KitLine(axis.edge, at, axis.gridTo, at);
    }
  }
  kit::KitLineType(0);
}

namespace {

// The line height of the current font in user units: down the picture, and
// across it (the room a line turned by 90 degrees takes).
double LineDown() { return std::abs(kit::KitTextHeight()); }
double LineAcross(const CurvePlotBox& b) {
  const int w = kit::KitGraphicsInfo(4), h = kit::KitGraphicsInfo(5);
  const double across = (b.xMax + b.right) - (b.xMin - b.left);
  const double down = (b.yTop + b.above) - (b.yMin - b.below);
  if (w <= 0 || h <= 0 || !(down > 0)) return 0;
  return LineDown() * (across / w) / (down / h);
}
}  // namespace

void DrawCurvePlotFrame(const CurvePlotBox& b, const CurvePlotVariant& v) {
  const float xSpan = b.xMax - b.xMin, ySpan = b.yTop - b.yMin;
  ClearPlotArea(b.xMin - b.left, b.yMin - b.below, b.xMax + b.right, b.yTop + b.above);

  // Ticks along the x axis: the minor ones counted from its start, the
  // middle and major ones at whole multiples of their step.
  const double sx = v.xStep(xSpan);
  kit::IGrColourN(kPlotFrameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  // The numbered ticks stand at the multiples of their step that the axis
  // spans, the origin among them; each number states its tick's value, with
  // more decimals than the plot's format where the step asks for them.
  const std::vector<double> xNumbered = MultiplesWithin(b.xMin, b.xMax, 10 * sx);
  const TickAxis xAxis{
      true, b.yMin, b.yTop, [&](double at) {
        UsePlotFont(v.numberFont);
        kit::KitTextAttributes(1, 0.0, 0, 1);
        kit::KitDrawText(at, b.yMin - v.xNumberDrop * b.below,
                         AxisNumberText(at, FixedFormatStating(v.xNumberFormat(at), xNumbered)));
      }};
  DrawTickPass(xAxis, {TicksFrom(b.xMin, sx, 0, TickCount(xSpan, sx)), 0.1 * b.below, false});
  DrawTickPass(xAxis, {TicksFrom(0, 5 * sx, 1, TickCount(xSpan, 5 * sx)), 0.175 * b.below, false});
  DrawTickPass(xAxis, {xNumbered, 0.25 * b.below, true});
  kit::KitLine(b.xMin, b.yMin, b.xMax, b.yMin);
  // The x title below its numbers by a third of its line at least, as far
  // as the margin reaches, from the measured heights of both fonts.
  UsePlotFont(v.numberFont);
  const double xNumbersBottom = b.yMin - v.xNumberDrop * b.below - 0.5 * LineDown();
  UsePlotFont(v.xTitleFont);
  const double xTitleLine = LineDown();
  const double xTitleY =
      std::max(std::min(b.yMin - 0.6 * b.below, xNumbersBottom - 0.8 * xTitleLine),
               b.yMin - b.below + 0.6 * xTitleLine);
  kit::KitTextAttributes(1, 0.0);
  kit::KitDrawText((b.xMin + b.xMax) / 2, xTitleY, v.xTitle);
  if (v.betweenAxes) v.betweenAxes();

  // Ticks along the y axis, all counted from its foot.
  const double sy = v.yStep(ySpan);
  kit::IGrColourN(kPlotFrameColour);
  const std::vector<double> yNumbered =
      TicksFrom(b.yMin, 10 * sy, 0, TickCount(ySpan, 10 * sy) + 1);
  const std::string yFormat = FixedFormatStating("(F9.1)", yNumbered);
  const TickAxis yAxis{false, b.xMin, b.xMax, [&](double at) {
                         UsePlotFont(v.numberFont);
                         kit::KitTextAttributes(1, 90.0, 0, 1);
                         kit::KitDrawText(b.xMin - 0.4 * b.left, at, AxisNumberText(at, yFormat));
                       }};
  DrawTickPass(yAxis, {TicksFrom(b.yMin, sy, 0, TickCount(ySpan, sy)), -0.1 * b.left, false});
  DrawTickPass(yAxis,
               {TicksFrom(b.yMin, 5 * sy, 0, TickCount(ySpan, 5 * sy) + 1), -0.15 * b.left, false});
  DrawTickPass(yAxis, {yNumbered, -0.25 * b.left, true});
  kit::KitLine(b.xMin, b.yMin, b.xMin, b.yTop);
  // The turned y title left of its turned numbers in the same way.
  UsePlotFont(v.numberFont);
  const double yNumbersLeft = b.xMin - 0.4 * b.left - 0.5 * LineAcross(b);
  UsePlotFont(v.yTitleFont);
  const double yTitleLine = LineAcross(b);
  const double yTitleX = std::max(std::min(b.xMin - 0.75 * b.left, yNumbersLeft - 0.8 * yTitleLine),
                                  b.xMin - b.left + 0.6 * yTitleLine);
  kit::KitTextAttributes(1, 90.0);
  kit::KitDrawText(yTitleX, (b.yMin + b.yTop) / 2, v.yTitle);
  kit::KitTextAttributes(0, 0.0);

  // Border of the whole window, then the top and right edges of the data.
  kit::KitMoveTo(b.xMin - b.left, b.yTop + b.above);
  kit::KitLineTo(b.xMin - b.left, b.yMin - b.below);
  kit::KitLineTo(b.xMax + b.right, b.yMin - b.below);
  kit::KitLineTo(b.xMax + b.right, b.yTop + b.above);
  kit::KitLineTo(b.xMin - b.left, b.yTop + b.above);
  kit::KitMoveTo(b.xMin, b.yTop);
  kit::KitLineTo(b.xMax, b.yTop);
  kit::KitLineTo(b.xMax, b.yMin);
}

void StartGraph(int sets, int points) {
  kit::KitGraphNew(6, sets, points);
  kit::KitGraphOptionString("G");
  kit::KitColourMode(8);
}

GraphArea GraphField(double xMax, double yMax, bool yDownward, const GraphRoom& room) {
  kit::KitGraphLayoutCounts(1, 1);
  if (yDownward) {
    kit::IPgUnits(0, yMax, xMax, 0);
  } else {
    kit::IPgUnits(0, 0, xMax, yMax);
  }
  kit::KitClearArea();
  // The left margin holds the widest y number and the turned title beside
  // it, the margin on the numbered side of the x axis a line of numbers and
  // the x title below (or above) it, each measured in its own font: a tenth
  // of the field at least, and never more than a third of it.
  UsePlotFont(room.numberFont);
  const double numbers = kit::KitGraphYNumbersWidth(room.yDecimals);
  const double numberLine = kit::KitGraphLineDown();
  UsePlotFont(room.yTitleFont);
  const double left =
      std::clamp(numbers + 1.8 * kit::KitGraphLineAcross() + 0.01, kGraphLeft, 1.0 / 3);
  UsePlotFont(room.xTitleFont);
  const double xSide =
      std::clamp((kit::kGraphXNumberGap + 1) * numberLine + 1.5 * kit::KitGraphLineDown() + 0.01,
                 1 - kGraphTop, 1.0 / 3);
  const double bottom = room.xNumbersAbove ? kGraphBottom : xSide;
  const double top = room.xNumbersAbove ? 1 - xSide : kGraphTop;
  kit::KitGraphArea(left, bottom, kGraphRight, top);
  // The border runs along the edges of the field, in the graph's data
  // units.
  const double x0 = -left / (kGraphRight - left) * xMax;
  const double x1 = xMax + (1 - kGraphRight) / (kGraphRight - left) * xMax;
  const double yLow = yDownward ? yMax : 0, yHigh = yDownward ? 0 : yMax;
  const double y0 = yLow - bottom / (top - bottom) * (yHigh - yLow);
  const double y1 = yHigh + (1 - top) / (top - bottom) * (yHigh - yLow);
  kit::IGrColourN(kPlotFrameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  const double bx[4] = {x0, x0, x1, x1}, by[4] = {y0, y1, y1, y0};
  kit::KitGraphPolyline(bx, by, 4);
  kit::KitGraphLine(x1, y0, x0, y0);
  return {left, bottom, kGraphRight, top};
}

void GraphXAxis(int kind, bool extraNumbers) {
  kit::KitGraphAxisOptionA(kind, 0);
  kit::KitGraphXValue(1.0);
  kit::KitGraphDecimals(-1);
  kit::KitGraphXTicks();
  kit::KitGraphXAngle(0, 0);
  kit::KitGraphXTickLength(0.25);
  if (extraNumbers) {
    kit::KitGraphExtraAxisNumbers("NI");
  } else {
    kit::KitGraphXNumbers("NI");
  }
  kit::KitGraphXAxis(3);
}

void GraphYAxis(int decimals) {
  kit::KitGraphAxisOptionB(1, 0);
  kit::KitGraphYValue(1.0);
  kit::KitGraphDecimals(decimals);
  kit::KitGraphYTicks();
  kit::KitGraphYAngle(0, 0);
  kit::KitGraphYTickLength(1.0);
  kit::KitGraphYNumbers("NI");
  kit::KitGraphYAxis(3);
}
