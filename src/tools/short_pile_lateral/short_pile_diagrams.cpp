#include "tools/short_pile_lateral/short_pile_diagrams.h"

#include <cmath>
#include <functional>
#include <string>

#include "base/core/text.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "tools/short_pile_lateral/short_pile_tool.h"

namespace {

using namespace short_pile_ids;

// The picture now in the field, drawn again on every redraw of the field;
// empty while the field shows the load sketch.
std::function<void()>& ShownDiagram() {
  static std::function<void()> diagram;
  return diagram;
}

struct Colours {
  int soil, pile, grey, red, blue, darkRed, white;
};
Colours TheColours() {
  return {kit::KitRgb(236, 232, 156), kit::KitRgb(170, 170, 255), kit::KitRgb(60, 60, 60),
          kit::KitRgb(131, 0, 0),     kit::KitRgb(0, 0, 255),     kit::KitRgb(128, 0, 0),
          kit::KitRgb(255, 255, 255)};
}

// The whole field runs from -2s to 2s across and -2s to 2.5s upward; the
// picture is placed in steps u across and v upward. The pile spans 55 v,
// so with s = L / 3.09375 the y units are metres below the pile top.
struct Layout {
  double s = 10;
  double u = 0.5;
  double v = 0.5625;
  double metre = 0;  // y units per metre of depth; 0 for a pile of no length
  double Y(double depth_m) const { return 30 * v - depth_m * metre; }
};

constexpr double kPileSpanPerS = 55.0 * 4.5 / 80.0;  // 3.09375

// Lettering, as fractions of the field: about 14 pixels a line in the
// dialog's field, small enough that the input summary above the ground and
// the head-load labels keep clear of one another. The rock diagram letters
// a little taller, as it has fewer lines. The summary block is set a little
// smaller again so that its longest line fits the width left of the pile.
constexpr double kCharWidth = 0.0114;
constexpr double kCharHeight = 0.0256;
constexpr double kRockCharHeight = kCharHeight * 0.0925125 / 0.0850125;
constexpr double kSummarySize = 0.85;

Layout LayoutForScale(double s) {
  Layout a;
  a.s = s;
  a.u = s / 20;
  a.v = 4.5 * s / 80;
  return a;
}

// The scale is worked out in single precision, as for the plots of the
// rest of the program. A length of 0 (no loads) or beyond any sensible
// size keeps the sketch's scale, with every depth at the ground line.
Layout LayoutForLength(double L) {
  const float s = static_cast<float>(L / kPileSpanPerS);
  if (!(std::isfinite(s) && s > 0.0f && std::isfinite(L))) {
    Layout a = LayoutForScale(10);
    a.metre = 0;
    return a;
  }
  Layout a = LayoutForScale(s);
  a.metre = 55 * a.v / L;
  return a;
}

void SetText(int colour, int justification, double angle = 0) {
  kit::IGrColourN(colour);
  kit::KitTextAttributes(justification, angle);
}

void Text(double x, double y, const std::string& text, int colour, int justification = 0,
          double angle = 0) {
  SetText(colour, justification, angle);
  kit::KitDrawText(x, y, text);
}

void FilledRectangle(double x1, double y1, double x2, double y2, int fill, int outline) {
  kit::IGrColourN(fill);
  kit::KitFillStyle(4);
  kit::IGrRectangle(x1, y1, x2, y2);
  kit::IGrColourN(outline);
  kit::KitFillStyle(0);
  kit::IGrRectangle(x1, y1, x2, y2);
}

void FilledTriangle(double x1, double y1, double x2, double y2, double x3, double y3, int colour) {
  kit::IGrColourN(colour);
  kit::KitFillStyle(4);
  kit::IGrTriangle(x1, y1, x2, y2, x3, y3);
}

// Steps shared by the sketch and the diagrams: the field cleared, soil,
// border, pile, the three head loads and the length dimension.
void DrawCommonPicture(const Layout& a, double characterHeight, const std::string& lengthLabel,
                       bool centreLengthLabel) {
  const Colours c = TheColours();
  const double s = a.s, u = a.u, v = a.v;

  kit::WDialogSelect(kShortPileDialog);
  kit::IGrSelect(kit::TargetControl, kPictureField);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitColourMode(24);
  kit::KitDefineColour(0, c.white);
  kit::KitClearArea();
  kit::IGrUnits(-2 * s, -2 * s, 2 * s, 2.5 * s);
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::WGrTextFont(100, 0, kCharWidth, characterHeight, "Arial");

  FilledRectangle(-35 * u, -32 * v, 35 * u, 30 * v, c.soil, c.grey);

  const double bx[] = {-2 * s, -2 * s, 2 * s, 2 * s, -2 * s};
  const double by[] = {-2 * s, 2.5 * s, 2.5 * s, -2 * s, -2 * s};
  kit::IGrColourN(c.grey);
  kit::KitPolyline(bx, by, 5);

  FilledRectangle(-u, -25 * v, u, 30 * v, c.pile, c.grey);
  kit::IGrColourN(c.grey);
  kit::KitLineType(3);
  kit::KitLine(0, 30 * v, 0, -25 * v);
  kit::KitLineType(0);

  // Horizontal force at the pile head.
  kit::IGrColourN(c.grey);
  kit::KitLine(-5 * u, 31 * v, 4 * u, 31 * v);
  FilledTriangle(4 * u, 30.5 * v, 4 * u, 31.5 * v, 6 * u, 31 * v, c.red);
  // Set on the force line rather than through it.
  Text(-18 * u, 31 * v + 0.5 * characterHeight * 4.5 * s, "Lateral Force, H", c.red);

  // Axial force, its tip just above the pile top.
  kit::IGrColourN(c.grey);
  kit::KitLine(0, 42 * v, 0, 33 * v);
  FilledTriangle(0.5 * u, 33 * v, 0, 31 * v, -0.5 * u, 33 * v, c.red);
  Text(u, 42 * v, "Axial Force", c.red);

  // Bending moment: the upper half circle with its arrowhead pointing down.
  kit::IGrColourN(c.red);
  kit::KitFillStyle(0);
  kit::IGrArc(0, 34 * v, 4 * v, 0, 180);
  FilledTriangle(4 * v - 0.5 * u, 34 * v, 4 * v + 0.5 * u, 34 * v, 4 * v, 32 * v, c.red);
  Text(6 * v, 33.5 * v, "Bending Moment, BM", c.red);

  // Length dimension on the left of the pile.
  kit::IGrColourN(c.grey);
  kit::KitLine(-20 * u, 30 * v, -24 * u, 30 * v);
  kit::KitLine(-20 * u, -25 * v, -24 * u, -25 * v);
  kit::KitLine(-22 * u, 30 * v, -22 * u, -25 * v);
  kit::KitFillStyle(4);
  kit::IGrCircle(-22 * u, 30 * v, 0.2 * u);
  kit::IGrCircle(-22 * u, -25 * v, 0.2 * u);
  Text(-24 * u, 0, lengthLabel, c.grey, centreLengthLabel ? 1 : 0, 90);
}

void DrawSketchPicture() {
  DrawCommonPicture(LayoutForScale(10), kCharHeight, "Pile Length, L", false);
}

// What the diagrams add to the common picture.
struct DiagramText {
  std::string inputSummary;  // lines separated by carriage returns
  std::string title;
};

void FinishDiagram(const Layout& a, const DiagramText& t) {
  const Colours c = TheColours();
  const double u = a.u, v = a.v;
  SetText(c.blue, 0);
  kit::KitTextBetween(-35 * u, 31 * v, -u, 43 * v, t.inputSummary, kSummarySize);
  Text(0, -34 * v, t.title, c.blue, 1);
  SetText(c.darkRed, 0);
  kit::KitTextBetween(-35 * u, -32 * v, 15 * u, -28 * v, "Brennock");
}

std::string LengthLabel(double L) {
  return "Calculated Pile Length, L = " + ShortPileNumberText(L) + " m";
}

void HatchedRectangle(double x1, double y1, double x2, double y2) {
  kit::IGrColourN(TheColours().blue);
  kit::KitFillStyle(1);
  kit::IGrRectangle(x1, y1, x2, y2);
}

void DrawCohesive(double D, double Su, double H, double BM, double L, double topGap, double f,
                  double g, double resistance) {
  const Layout a = LayoutForLength(L);
  const double u = a.u, v = a.v;
  DrawCommonPicture(a, kCharHeight, LengthLabel(L), true);
  // Front resistance from 1.5 D down to the middle of g, back resistance
  // from there to the toe.
  const double turn = a.Y(topGap + f + 0.5 * g);
  HatchedRectangle(15 * u, a.Y(topGap), u, turn);
  HatchedRectangle(-15 * u, turn, -u, -25 * v);
  const std::string label = "9 x Su x D = " + ShortPileNumberText(resistance) + " kN/m";
  const int blue = TheColours().blue;
  Text(10 * u, a.Y(topGap) + 1.5 * v, label, blue);
  Text(-15 * u, -27 * v, label, blue);
  FinishDiagram(a, {"Pile Diameter = " + ShortPileNumberText(D) + " m\r" +
                        "Undrained Shear Strength, Su = " + ShortPileNumberText(Su) + " kPa\r" +
                        "Horizontal Force, H = " + ShortPileNumberText(H) + " kN\r" +
                        "Bending Moment, BM = " + ShortPileNumberText(BM) + " kN.m",
                    "Broms Method for Cohesive Soils"});
}

void DrawCohesionless(double D, double gamma, double phiDeg, double H, double BM, double L,
                      double toePressure) {
  const Layout a = LayoutForLength(L);
  const double u = a.u, v = a.v;
  DrawCommonPicture(a, kCharHeight, LengthLabel(L), true);
  // Passive pressure growing from nothing at the ground to its toe value;
  // a pile of no length has none.
  if (a.metre > 0) {
    kit::IGrColourN(TheColours().blue);
    kit::KitFillStyle(1);
    kit::IGrTriangle(u, 30 * v, u, -25 * v, 15 * u, -25 * v);
  }
  Text(0, -28 * v, "3D x Gamma x L x Kp = " + ShortPileNumberText(toePressure) + " kN/m",
       TheColours().blue);
  FinishDiagram(a, {"Pile Diameter = " + ShortPileNumberText(D) + " m\r" +
                        "Effective Unit Weight = " + ShortPileNumberText(gamma) + " kN/m^3\r" +
                        "Effective Friction Angle, Phi = " + ShortPileNumberText(phiDeg) +
                        " Deg\r" + "Horizontal Force, H = " + ShortPileNumberText(H) + " kN\r" +
                        "Bending Moment, BM = " + ShortPileNumberText(BM) + " kN.m",
                    "Broms Method for Cohesionless Soils"});
}

void DrawRock(double D, double qu, double H, double BM, double L, double rotationDepth,
              double resistance) {
  const Layout a = LayoutForLength(L);
  const double u = a.u, v = a.v;
  DrawCommonPicture(a, kRockCharHeight, LengthLabel(L), true);
  // Front pressure from the ground line to the point of rotation, back
  // pressure from there to the toe; a pile of no length has neither.
  if (a.metre > 0) {
    const double turn = a.Y(rotationDepth);
    HatchedRectangle(15 * u, 30 * v, u, turn);
    HatchedRectangle(-15 * u, turn, -u, -25 * v);
  }
  const std::string label = "Qu x D = " + ShortPileNumberText(resistance) + " kN/m";
  const int blue = TheColours().blue;
  Text(16 * u, 29 * v, label, blue);
  Text(-15 * u, -27 * v, label, blue);
  FinishDiagram(a, {"Pile Diameter = " + ShortPileNumberText(D) + " m\r" +
                        "Lateral Bearing Capacity, Qu = " + ShortPileNumberText(qu) + " kPa\r" +
                        "Horizontal Force, H = " + ShortPileNumberText(H) + " kN\r" +
                        "Bending Moment, BM = " + ShortPileNumberText(BM) + " kN.m",
                    "Hong Kong Geoguide Method for Rock"});
}

// Draws a diagram now and keeps it as the field's picture.
void ShowDiagram(std::function<void()> draw) {
  ShownDiagram() = std::move(draw);
  ShownDiagram()();
}

}  // namespace

std::string ShortPileNumberText(double value) { return Trim(ShownNumber(value, "(F12.2)")); }

void DrawLateralShortPileSketch() {
  if (ShownDiagram()) {
    ShownDiagram()();
  } else {
    DrawSketchPicture();
  }
}

void ForgetShortPileDiagram() { ShownDiagram() = nullptr; }

void PlotLateralShortPileCohesive(double D, double Su, double H, double BM, double L, double topGap,
                                  double f, double g, double resistance) {
  ShowDiagram([=] { DrawCohesive(D, Su, H, BM, L, topGap, f, g, resistance); });
}

void PlotLateralShortPileCohesionless(double D, double gamma, double phiDeg, double H, double BM,
                                      double L, double /*f: not drawn*/, double toePressure) {
  ShowDiagram([=] { DrawCohesionless(D, gamma, phiDeg, H, BM, L, toePressure); });
}

void PlotLateralShortPileRock(double D, double qu, double H, double BM, double L,
                              double rotationDepth, double resistance) {
  ShowDiagram([=] { DrawRock(D, qu, H, BM, L, rotationDepth, resistance); });
}
