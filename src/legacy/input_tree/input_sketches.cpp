// The two sketches of the pages only the input tree opens: the pile head
// with its axial force, and the pile standing in the ground with its
// length and free length dimensioned. Neither shows input values.
#include "base/view_state.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "legacy/core/input_tree/pile_length_sketch.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/core/project_data.h"
#include "results/plot_frame.h"

using namespace input_tree_ids;

namespace {

// Palette colours (colour mode 8) and direct fills (colour mode 24).
constexpr int kOutline = 208;
// Palette indices, set through Palette in colour mode 8.
constexpr int kArrowHead = 32;
constexpr int kHeadText = 160;
// Red, green and blue parts, set through SolidFill in colour mode 24.
constexpr int kPileBodyFill[] = {212, 212, 212};
constexpr int kGroundFill[] = {236, 232, 156};
constexpr int kPileFill[] = {170, 170, 255};

// The mode goes first, so the number is taken as a palette index and not as a direct colour.
void Palette(int colour) {
  kit::KitColourMode(8);
  kit::IGrColourN(colour);
}

// Leaves fill style 4 set, so the next shape drawn is filled until Outline sets style 0.
void SolidFill(const int (&rgb)[3]) {
  kit::KitColourMode(24);
  kit::IGrColourN(kit::KitRgb(rgb[0], rgb[1], rgb[2]));
  kit::KitFillStyle(4);
}

// The thickness stays set after the call; the head-load sketch sets it back to 1 after each thick
// run.
void Outline(int thickness = 1) {
  Palette(kOutline);
  kit::KitFillStyle(0);
  kit::KitLineType(0);
  kit::KitLineThickness(thickness);
}

void SolidTriangle(const SketchPoint& a, const SketchPoint& b, const SketchPoint& c) {
  Palette(kArrowHead);
  kit::KitFillStyle(4);
  kit::IGrTriangle(a.x, a.y, b.x, b.y, c.x, c.y);
}

void Line(const SketchSegment& s) { kit::KitLine(s.from.x, s.from.y, s.to.x, s.to.y); }

void Dot(const SketchPoint& p) {
  kit::KitFillStyle(4);
  kit::IGrCircle(p.x, p.y, 0.1);
}

// Every sketch covers the whole surface: cleared, then framed along its
// border.
void StartSketch(double left, double bottom, double right, double top) {
  // Drawing area is the whole target (0..1 both ways); the given units then map onto it.
  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(left, bottom, right, top);
  kit::KitClearArea();
}

void FrameSketch(double left, double bottom, double right, double top) {
  Outline();
  kit::IGrRectangle(left, bottom, right, top);
}

void TextFont(double width, double height, int justification, double angle) {
  kit::WGrTextFont(100, 0, width, height, "Arial");
  kit::KitTextAttributes(justification, angle);
}

void Polygon(const std::array<SketchPoint, 4>& corners) {
  double x[4], y[4];
  for (std::size_t i = 0; i < 4; ++i) {
    x[i] = corners[i].x;
    y[i] = corners[i].y;
  }
  kit::KitPolygon(x, y, 4);
}

}  // namespace

// Returns without drawing when page 126 cannot be made current.
void DrawPileHeadLoadSketch(int loadingKind) {
  kit::WDialogSelect(kPileHeadLoadDialog);
  if (kit::WDialogCurrent() != kPileHeadLoadDialog) return;
  kit::IGrSelect(kit::TargetControl, kPileHeadLoadSketch);
  StartSketch(-20, -20, 20, 20);
  FrameSketch(-20, -20, 20, 20);

  SolidFill(kPileBodyFill);
  // The fill runs from y -17.5 up to the head at 5.0; the outline below leaves out the bottom
  // edge, which the break curve draws.
  kit::IGrRectangle(-5.5, -17.5, 5.5, 5.0);
  // Left side, head and right side: the pile goes on below the break line.
  Outline(2);
  kit::KitMoveTo(-5.5, -17.5);
  kit::KitLineBy(0, 22.5);
  kit::KitLineBy(11, 0);
  kit::KitLineBy(0, -22.5);
  kit::KitLineThickness(1);

  // Compression: shaft from 17.5 down to 7.0, tip at 5.0 on the head. Any other kind: shaft from
  // 5.0 up to 15.5, tip at 17.5, pointing away.
  if (loadingKind == kCompression) {
    kit::KitLine(0, 17.5, 0, 7.0);
    SolidTriangle({0, 5.0}, {0.5, 7.0}, {-0.5, 7.0});
  } else {
    kit::KitLine(0, 15.5, 0, 5.0);
    SolidTriangle({0, 17.5}, {0.5, 15.5}, {-0.5, 15.5});
  }

  Outline(2);
  const double breakX[] = {-5.5, -2.75, 0, 2.75, 5.5};
  const double breakY[] = {-17.5, -16.5, -17.5, -18.5, -17.5};
  // A wave across the pile's bottom through five points, from -5.5 to 5.5.
  kit::KitInterpolatedCurve(breakX, breakY, 5, 100);
  const double backX[] = {-5.5, -2.75, 0};
  const double backY[] = {-17.5, -18.5, -17.5};
  // A second curve over the left half, a trough where the first has a crest.
  kit::KitInterpolatedCurve(backX, backY, 3, 60);
  kit::KitLineThickness(1);

  TextFont(0.02244, 0.0442065, 1, 0);
  Palette(kArrowHead);
  kit::KitDrawText(0, 18, "Axial Force (+)");
  Palette(kHeadText);
  kit::KitDrawText(0, 0, "Pile Head");
}

// Button 2 draws the uplift sketch; any other position, 0 included, draws compression.
void DrawPileHeadLoadSketch() {
  // The sketch follows the loading the page shows.
  kit::WDialogSelect(kPileHeadLoadDialog);
  if (kit::WDialogCurrent() != kPileHeadLoadDialog) return;
  int position = 0;
  kit::WDialogGetRadioButton(kCompressionRadio, position);
  DrawPileHeadLoadSketch(position == 2 ? kUplift : kCompression);
}

void DrawPileLengthSketch() {
  kit::WDialogSelect(kPileLengthDialog);
  if (kit::WDialogCurrent() != kPileLengthDialog) return;
  // Draws into the bitmap when one can be selected and copies it onto the field at the end;
  // otherwise draws on the field itself.
  const bool inBitmap =
      SelectPlotBitmap(gView.PileLengthBitmap, kPileLengthDialog, kPileLengthSketch);
  if (!inBitmap) SelectPlotField(kPileLengthDialog, kPileLengthSketch);
  // Corners, lines, arrow and label points all come from the surface angle and the batter.
  const PileLengthSketchGeometry a =
      PileLengthSketchFor(gProject.Pile.SurfaceAngle, gProject.Pile.PileBatter);
  StartSketch(-20, -20, 20, 25);

  // Each polygon is filled and then outlined; the frame is drawn after the ground so that its
  // border lies over the fill.
  SolidFill(kGroundFill);
  Polygon(a.ground);
  Outline();
  Polygon(a.ground);
  FrameSketch(-20, -20, 20, 25);

  SolidFill(kPileFill);
  Polygon(a.pile);
  Outline();
  Polygon(a.pile);

  // Line type 3 for the pile axis and the ground line, then back to 0 for the arrow.
  kit::KitLineType(3);
  Line(a.pileAxis);
  Line(a.groundLine);
  kit::KitLineType(0);

  Line(a.arrowShaft);
  SolidTriangle(a.arrowHead[0], a.arrowHead[1], a.arrowHead[2]);
  TextFont(0.0136, 0.0850125, 0, 0);
  kit::KitDrawText(a.arrowText.x, a.arrowText.y, "Axial Force");

  Outline();
  for (const SketchSegment& tick : a.ticks) Line(tick);
  Line(a.freeLength);
  Dot(a.freeLength.from);
  Dot(a.freeLength.to);
  Line(a.fullLength);
  Dot(a.fullLength.from);
  Dot(a.fullLength.to);
  // Same font turned through 90 degrees, so the length label runs up beside the full-length
  // dimension.
  TextFont(0.0136, 0.0850125, 0, 90);
  kit::KitDrawText(a.lengthText.x, a.lengthText.y, "Pile Length, L");

  TextFont(0.0136, 0.0850125, 0, 0);
  kit::KitTextBetween(a.labelFrom.x, a.labelFrom.y, a.labelTo.x, a.labelTo.y,
                      "Free Length Zone (Null)", 1.0, 2);

  if (inBitmap) PutPlotBitmapOnField(gView.PileLengthBitmap, kPileLengthDialog, kPileLengthSketch);
}
