// The small fixed sketches of the pile sections on the pile input page. The
// sketches are schematic: each shows its shape, dimension lines and the
// names of the dimensions the page asks for, never the entered sizes.
#include <string>
#include <vector>

#include "input/input_dialogs.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "project/core/project_data.h"
#include "project/project_ids.h"

namespace {

constexpr int kSketchField = 1453;

constexpr int kBlack = 0;
// Colours are packed with red in the lowest byte and blue in the highest, as the triples beside
// them show, so this value draws blue.
constexpr int kBlue = 0xFF0000;      // (0, 0, 255)
constexpr int kFaint = 0xF0F0F0;     // (240, 240, 240)
constexpr int kPipeWall = 0xFFCACA;  // (202, 202, 255)
// Radius, in sketch units, of the filled dots drawn at both ends of each dimension line.
constexpr double kDotRadius = 0.2;

// A filled outline whose v is read according to kind; a polygon's v holds x, y pairs, and
// DrawShape drops a trailing unpaired value.
struct Shape {
  enum Kind { Circle, Rectangle, Polygon } kind;
  int fill;
  std::vector<double> v;  // circle: x, y, r; rectangle: x1, y1, x2, y2; polygon: x, y pairs
};
struct Segment {
  double x1, y1, x2, y2;
};
// The ticks are the short crossing strokes at a line's ends; a line without ticks, such as the H
// section's web t or the pipe's inner D2, marks an inner width.
struct DimensionLine {
  Segment line;
  std::vector<Segment> ticks;
};
// Placed in sketch units; the height labels use an angle of 90 so that they run along their
// vertical dimension lines.
struct Label {
  double x, y;
  const char* text;
  int justification;  // 0 left, 1 centred
  double angle;
};
// dimensionColour draws the lines, ticks and end dots, while every label is drawn in blue whatever
// this colour is.
struct Sketch {
  std::vector<Shape> shapes;
  int dimensionColour;
  std::vector<DimensionLine> dimensions;
  std::vector<Label> labels;
};

// Eight corners as x, y pairs, symmetric about both axes, spanning -18..18 across so the diameter
// line at x = ±18 meets the flat sides.
const std::vector<double> kOctagon = {
    -18, 7.145184,  -7.4558444, 17.25,  7.4558444,  17.25,  18,  7.145184,
    18,  -7.145184, 7.4558444,  -17.25, -7.4558444, -17.25, -18, -7.145184};
// Twelve corners tracing the H: flanges from ±12.5 to ±16 upward across ±11, and a web ±3 wide;
// the dimension lines in SketchOf reuse these coordinates.
const std::vector<double> kHShape = {-3, 12.5, -11, 12.5, -11, 16,    11, 16,
                                     11, 12.5, 3,   12.5, 3,   -12.5, 11, -12.5,
                                     11, -16,  -11, -16,  -11, -12.5, -3, -12.5};

// One entry per section type 1..6.
const Sketch& SketchOf(int sectionType) {
  // The entries must follow the section type numbering, circular first, since the type minus one
  // indexes them; sectionType must lie in 1..6.
  static const Sketch kSketches[6] = {
      // circular
      {{{Shape::Circle, kFaint, {0, -2.5, 18.5}}},
       kBlue,
       {{{-18.5, 18, 18.5, 18}, {{-18.5, 16, -18.5, 20}, {18.5, 16, 18.5, 20}}}},
       {{0, 22, "Diameter,D", 1, 0}}},
      // rectangular
      {{{Shape::Rectangle, kFaint, {-12.5, -20, 12.5, 17}}},
       kBlack,
       {{{-12.5, 21, 12.5, 21}, {{-12.5, 19, -12.5, 23}, {12.5, 19, 12.5, 23}}},
        {{-18, -20, -18, 17}, {{-20, -20, -16, -20}, {-20, 17, -16, 17}}}},
       {{0, 22.5, "Width,B", 1, 0}, {-21.5, 0, "Height,H", 1, 90}}},
      // octagonal
      {{{Shape::Polygon, kFaint, kOctagon}},
       kBlue,
       {{{-18, 20, 18, 20}, {{-18, 18, -18, 22}, {18, 18, 18, 22}}}},
       {{0, 22, "Diameter,D", 1, 0}}},
      // H section
      {{{Shape::Polygon, kFaint, kHShape}},
       kBlack,
       {{{-11, 19, 11, 19}, {{-11, 17, -11, 21}, {11, 17, 11, 21}}},
        {{-14.5, -16, -14.5, 16}, {{-16, -16, -13, -16}, {-16, 16, -13, 16}}},
        {{16, 16, 16, 12.5}, {{14.5, 16, 17.5, 16}, {14.5, 12.5, 17.5, 12.5}}},
        {{-3, 0, 3, 0}, {}}},
       {{0, 21.5, "Width,B", 1, 0},
        {-21, 0, "Height,H", 1, 90},
        {17.5, 13, "T", 0, 0},
        {0, 1.5, "t", 1, 0}}},
      // pipe
      {{{Shape::Circle, kPipeWall, {0, 0, 19}}, {Shape::Circle, kFaint, {0, 0, 15}}},
       kBlack,
       {{{-19, 21, 19, 21}, {{-19, 19, -19, 23}, {19, 19, 19, 23}}}, {{-15, 0, 15, 0}, {}}},
       {{0, 23, "Diameter,D1", 1, 0}, {0, 2, "Diameter,D2", 1, 0}}},
      // user-defined
      {{{Shape::Circle, kFaint, {0, 0, 19}}},
       kBlack,
       {},
       {{0, 0, "Perimeter, Ls", 1, 0}, {0, -5, "Area, Ab", 1, 0}}},
  };
  return kSketches[sectionType - 1];
}

// Each shape is drawn twice: first filled in its own colour, then outlined in black, so its edge
// shows against the faint background of the same colour.
void DrawShape(const Shape& s) {
  const auto draw = [&s] {
    switch (s.kind) {
      case Shape::Circle:
        kit::IGrCircle(s.v[0], s.v[1], s.v[2]);
        break;
      case Shape::Rectangle:
        kit::IGrRectangle(s.v[0], s.v[1], s.v[2], s.v[3]);
        break;
      case Shape::Polygon: {
        std::vector<double> x, y;
        // Stops at the last complete pair, so the polygon gets half as many corners as v has
        // values.
        for (std::size_t i = 0; i + 1 < s.v.size(); i += 2) {
          x.push_back(s.v[i]);
          y.push_back(s.v[i + 1]);
        }
        kit::KitPolygon(x.data(), y.data(), static_cast<int>(x.size()));
        break;
      }
    }
  };
  kit::IGrColourN(s.fill);
  kit::KitFillStyle(4);
  draw();
  kit::IGrColourN(kBlack);
  kit::KitFillStyle(0);
  draw();
}

// The whole field is repainted each time, so nothing of the previous section's sketch remains.
void DrawSketch(int sectionType) {
  const Sketch& sketch = SketchOf(sectionType);
  kit::WDialogSelect(kPileInputPage);
  kit::IGrSelect(kit::TargetControl, kSketchField);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitColourMode(24);
  // The field spans -25..25 across and -23.75..26.25 upward, the same scale
  // both ways for the usual square-ish field.
  kit::IGrUnits(-25, -23.75, 25, 26.25);
  kit::IGrColourN(kFaint);
  kit::KitFillStyle(4);
  // The background uses the same faint colour as most shapes, so only their black outlines
  // separate them from it.
  kit::IGrRectangle(-25, -23.75, 25, 26.25);

  kit::KitLineType(0);
  kit::KitLineThickness(1);
  for (const Shape& s : sketch.shapes) DrawShape(s);

  kit::IGrColourN(sketch.dimensionColour);
  for (const DimensionLine& d : sketch.dimensions) {
    // Ticks are drawn in the same colour straight after their line; the end dots follow in a
    // second pass with filling on.
    kit::KitLine(d.line.x1, d.line.y1, d.line.x2, d.line.y2);
    for (const Segment& t : d.ticks) kit::KitLine(t.x1, t.y1, t.x2, t.y2);
  }
  kit::KitFillStyle(4);
  for (const DimensionLine& d : sketch.dimensions) {
    kit::IGrCircle(d.line.x1, d.line.y1, kDotRadius);
    kit::IGrCircle(d.line.x2, d.line.y2, kDotRadius);
  }

  // Characters sized so that a label clears the dimension line beneath it.
  kit::WGrTextFont(100, 0, 0.06375 * 0.55, 0.1285814 * 0.55, "Arial");
  kit::IGrColourN(kBlue);
  for (const Label& l : sketch.labels) {
    kit::KitTextAttributes(l.justification, l.angle);
    kit::KitDrawText(l.x, l.y, l.text);
  }
  // Text attributes and fill style are put back to left-justified, upright and unfilled for
  // whatever is drawn next.
  kit::KitTextAttributes(0, 0.0);
  kit::KitFillStyle(0);
}

}  // namespace

// One wrapper per section type; DrawSketchOf on the pile page picks among them.
void DrawSectionSketchCircular() { DrawSketch(kCircular); }
void DrawSectionSketchRectangular() { DrawSketch(kRectangular); }
void DrawSectionSketchOctagonal() { DrawSketch(kOctagonal); }
void DrawSectionSketchHSection() { DrawSketch(kHSection); }
void DrawSectionSketchPipe() { DrawSketch(kPipeSection); }
void DrawSectionSketchUserDefined() { DrawSketch(kUserDefinedSection); }
