#include "results/empty_plot.h"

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
