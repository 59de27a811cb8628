/*
 * Computes the sketch on the pile-length page in sketch units. A ground block's top slopes with
 * the surface angle, and the pile rectangle and head-load arrow are turned by the batter about the
 * ground-level point (0, g). Both angles become radians in single precision before the
 * trigonometry. The pile's top and bottom heights come from its turned corners. The dimension
 * ticks, length lines and label sit on the side chosen by the sign of the surface angle.
 */
#include "legacy/core/input_tree/pile_length_sketch.h"

#include <cmath>

namespace {

constexpr double kHalfWidth = 17.5;  // ground block and label area
constexpr double kGroundBottom = -18;
constexpr double kPileHead = 16.875;
constexpr double kPileToe = -14.0625;
constexpr double kPileHalfWidth = 0.5;
constexpr float kDegree = 3.14159265358979f / 180.0f;

}  // namespace

PileLengthSketchGeometry PileLengthSketchFor(double surfaceAngle, double batter) {
  const double g = kSketchGroundLevel;
  const float surface = static_cast<float>(surfaceAngle) * kDegree;
  const float pileAngle = static_cast<float>(batter) * kDegree;
  const double t = std::tan(surface);
  const double s = std::sin(pileAngle);
  const double c = std::cos(pileAngle);
  // A point of the upright pile turned with the pile about (0, g).
  const auto turn = [&](double x, double y) {
    return SketchPoint{c * x - s * (y - g), s * x + c * (y - g) + g};
  };

  PileLengthSketchGeometry a;
  // The surface passes through (0, g) with slope -tan(angle). For a 10° angle, the left edge at x
  // = -17.5 lies about 17.5 × 0.176 = 3.09 above g.
  a.ground = {SketchPoint{-kHalfWidth, kGroundBottom}, SketchPoint{-kHalfWidth, g + kHalfWidth * t},
              SketchPoint{kHalfWidth, g - kHalfWidth * t}, SketchPoint{kHalfWidth, kGroundBottom}};
  a.pile = {turn(-kPileHalfWidth, kPileToe), turn(-kPileHalfWidth, kPileHead),
            turn(kPileHalfWidth, kPileHead), turn(kPileHalfWidth, kPileToe)};
  // Each average of the two turned corners at one end gives the height of that end's midpoint.
  a.top = (a.pile[1].y + a.pile[2].y) / 2;
  a.bottom = (a.pile[0].y + a.pile[3].y) / 2;
  a.pileAxis = {{0, kPileHead}, {0, kPileToe}};
  a.groundLine = {{-kHalfWidth, g}, {kHalfWidth, g}};

  a.arrowShaft = {turn(0, g + 15.1875), turn(0, g + 10.125)};
  a.arrowHead = {turn(0.25, g + 10.125), turn(0, g + 9), turn(-0.25, g + 10.125)};
  a.arrowText = {a.arrowShaft.from.x + 0.5, a.arrowShaft.from.y};

  // Zero counts as a rising surface.
  const double k = surfaceAngle < 0 ? -1.0 : 1.0;
  a.side = k;
  a.ticks = {SketchSegment{{10 * k, a.top}, {12 * k, a.top}},
             SketchSegment{{-10 * k, a.top}, {-12 * k, a.top}},
             SketchSegment{{-10 * k, a.bottom}, {-12 * k, a.bottom}}};
  a.freeLength = {{11 * k, a.top}, {11 * k, g}};
  a.fullLength = {{-11 * k, a.top}, {-11 * k, a.bottom}};
  a.lengthText = {-12 * k, 0};

  // The label runs from a quarter to three quarters of the way from ground level up to the pile
  // top, beside the free-length line.
  const double m = (g + a.top) / 2;
  if (surfaceAngle >= 0) {
    a.labelFrom = {11.5, (g + m) / 2};
    a.labelTo = {kHalfWidth, (a.top + m) / 2};
  } else {
    a.labelFrom = {-kHalfWidth, (g + m) / 2};
    a.labelTo = {-11.5, (a.top + m) / 2};
  }
  return a;
}
