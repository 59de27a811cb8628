/*
 * Clears a plot field down to its outer frame, and draws a graph field's border in data units,
 * both with solid thin lines in the given frame colour.
 */
#include "results/empty_plot.h"

#include "kit/graph.h"
#include "kit/graphics.h"

void ClearPlotToFrame(int frameColour, bool whiteBackground, bool innerFrame) {
  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(0, 0, 1, 1);
  kit::KitColourMode(8);
  if (whiteBackground) kit::KitDefineColour(0, kit::KitRgb(255, 255, 255));
  kit::KitClearArea();
  kit::IGrColourN(frameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  kit::KitFillStyle(0);
  kit::IGrRectangle(0.002, 0.002, 0.998, 0.998);
  if (innerFrame) kit::IGrRectangle(0.1, 0.1, 0.95, 0.9);
}

void DrawGraphFieldBorder(double xMax, double yMax, int frameColour) {
  // With xMax 85 the border runs from x = -10 to 90, which is the plot area's 85 % share scaled
  // back out to the whole field.
  const double x0 = -10.0 / 85 * xMax, x1 = 90.0 / 85 * xMax;
  const double y0 = -10.0 / 80 * yMax, y1 = 90.0 / 80 * yMax;
  kit::IGrColourN(frameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  const double bx[4] = {x0, x0, x1, x1}, by[4] = {y0, y1, y1, y0};
  kit::KitGraphPolyline(bx, by, 4);
  kit::KitGraphLine(x1, y0, x0, y0);
}
