// The schematic beside the end-bearing zone factors of the options dialog:
// how the end bearing passes from the upper layer through the middle layer
// to the lower one over X1*D and X2*D. A fixed picture, drawn whole on every
// call, so a redraw never leaves two pictures on top of each other.
#include <array>

#include "base/window_ids.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"

namespace {

constexpr int kOutlineColour = 208;  // palette: RGB (60, 60, 60)
constexpr double kCharWidth = 0.01925352;
constexpr double kCharHeight = 0.039907414;
constexpr int kCurvePoints = 10;

void Palette(int colour) {
  kit::KitColourMode(8);
  kit::IGrColourN(colour);
}

void Rgb(int r, int g, int b) {
  kit::KitColourMode(24);
  kit::IGrColourN(kit::KitRgb(r, g, b));
}

void SolidThinLines() {
  kit::KitLineType(0);
  kit::KitLineThickness(1);
}

void Arial(int style) { kit::WGrTextFont(100, style, kCharWidth, kCharHeight, "Arial"); }

void Layer(const std::array<double, 4>& x, const std::array<double, 4>& y, int r, int g, int b,
           int lineType) {
  Rgb(r, g, b);
  kit::KitLineType(lineType);
  kit::KitFillStyle(4);
  kit::KitPolygon(x.data(), y.data(), 4);
}

void Bend(double x1, double y1, double x2, double y2, double x3, double y3) {
  const std::array<double, 3> x = {x1, x2, x3};
  const std::array<double, 3> y = {y1, y2, y3};
  kit::KitInterpolatedCurve(x.data(), y.data(), 3, kCurvePoints);
}

// A dimension between two levels: ticks to the right of the end-bearing
// line at both levels, the line joining them and its text half-way.
void Dimension(double top, double bottom, const char* text) {
  kit::KitMoveTo(10.5, top);
  kit::KitLineBy(2, 0);
  kit::KitMoveTo(10.5, bottom);
  kit::KitLineBy(2, 0);
  kit::KitMoveTo(11.5, top);
  kit::KitLineBy(0, bottom - top);
  kit::KitDrawText(11.75, (top + bottom) / 2, text);
}

}  // namespace

void DrawEndBearingSketch() {
  kit::WDialogSelect(kOptionDialog);
  // Without the options dialog and its field (a resize of the input pane
  // before any project is open) the sketch has nowhere to go; drawing on
  // would clear and paint over whatever picture was the target before.
  if (kit::WDialogCurrent() != kOptionDialog || kit::KitFieldInfo(kEndBearingSketch, 3) <= 0)
    return;
  kit::IGrSelect(kit::TargetControl, kEndBearingSketch);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitClearArea();
  kit::IGrUnits(-20, -20, 20, 20);

  // Border.
  Palette(kOutlineColour);
  SolidThinLines();
  kit::KitMoveTo(-20, -20);
  kit::KitLineTo(-20, 20);
  kit::KitLineTo(20, 20);
  kit::KitLineTo(20, -20);
  kit::KitLineTo(-20, -20);

  // The three layers.
  Layer({-15, 15, 15, -15}, {16.5, 16.5, 7.5, 7.5}, 224, 244, 246, 3);
  Layer({-15, 15, 15, -15}, {7.5, 7.5, -10, -10}, 236, 232, 156, 0);
  Layer({15, 15, -15, -15}, {-10, -16.5, -16.5, -10}, 97, 245, 139, 0);
  kit::KitFillStyle(0);

  // End bearing with depth: fb-top, the transition over X1*D to fb, fb,
  // the transition over X2*D to fb-bot, fb-bot.
  Rgb(0, 0, 255);
  kit::KitLineType(3);
  kit::KitLineThickness(1);
  kit::KitMoveTo(0, 16.5);
  kit::KitLineTo(0, 7.5);
  Bend(0, 7.5, 8.5, 5, 10, 2.5);
  kit::KitMoveTo(10, 2.5);
  kit::KitLineTo(10, -5);
  Bend(10, -5, 8.5, -7.5, 5, -10);
  kit::KitMoveTo(5, -10);
  kit::KitLineTo(5, -16.5);

  // Layer outlines and interfaces.
  Palette(kOutlineColour);
  SolidThinLines();
  kit::KitMoveTo(-15, 16.5);
  kit::KitLineTo(15, 16.5);
  kit::KitLineTo(15, -16.5);
  kit::KitLineTo(-15, -16.5);
  kit::KitLineTo(-15, 16.5);
  kit::KitLine(-15, 7.5, 15, 7.5);
  kit::KitLine(-15, -10, 15, -10);

  // Layer names.
  Rgb(0, 0, 0);
  Arial(0);
  kit::KitTextAttributes(0, 0.0);
  kit::KitDrawText(-13.5, 12, "Soil Layer Above");
  kit::KitDrawText(-13.5, -1.25, "Soil Layer in the middle");
  kit::KitDrawText(-13.5, -13.5, "Soil Layer Below");

  // Dimensions of the two transition zones.
  Palette(kOutlineColour);
  SolidThinLines();
  Dimension(7.5, 2.5, "X1*D");
  Dimension(-5, -10, "X2*D");

  // End-bearing labels.
  Rgb(255, 0, 0);
  Arial(1);
  kit::KitDrawText(0.5, 12.5, "fb-top");
  kit::KitDrawText(10.5, 0, "fb");
  kit::KitDrawText(5.5, -13.75, "fb-bot");

  // Title.
  Rgb(0, 0, 255);
  kit::KitTextAttributes(1, 0.0);
  kit::KitDrawText(0, 18.5, "Distribution of End Bearing within Layered Soils");
  kit::KitTextAttributes(0, 0.0);
}
