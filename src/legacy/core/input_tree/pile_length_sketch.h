#pragma once
// Where the pieces of the pile-length sketch lie, in the sketch's user
// units (x -20..20, y -20..25): a block of ground, the pile standing in it
// (turned by its batter about the point where its axis meets the ground
// line), the axial force arrow, the two dimension lines and the box of the
// free-length label. The sketch shows no input values: only the two angles
// of the ground surface and the pile change it.
#include <array>

struct SketchPoint {
  double x = 0;
  double y = 0;
};

struct SketchSegment {
  SketchPoint from;
  SketchPoint to;
};

// Level of the ground line where the pile crosses it.
inline constexpr double kSketchGroundLevel = 8.4375;

struct PileLengthSketchGeometry {
  std::array<SketchPoint, 4> ground;  // left bottom, left surface, right surface, right bottom
  std::array<SketchPoint, 4> pile;    // toe left, head left, head right, toe right (turned)
  double top = 0;                     // mean height of the two head corners
  double bottom = 0;                  // mean height of the two toe corners
  SketchSegment pileAxis;             // unturned, dashed
  SketchSegment groundLine;           // the reference level, dashed
  SketchSegment arrowShaft;           // from its upper end down towards the head
  std::array<SketchPoint, 3> arrowHead;
  SketchPoint arrowText;  // left end of "Axial Force"
  // +1: the free length is dimensioned on the right, the full length on the
  // left; -1 the other way round.
  double side = 1;
  std::array<SketchSegment, 3> ticks;  // free length top; full length top, toe
  SketchSegment freeLength;            // dimension line of the free length
  SketchSegment fullLength;            // dimension line of the whole pile
  SketchPoint lengthText;              // "Pile Length, L", written upward
  SketchPoint labelFrom, labelTo;      // box of "Free Length Zone (Null)"
};

// The sketch for a ground surface sloping at `surfaceAngle` and a pile
// battered by `batter` (both in degrees; the trigonometry in single
// precision, as the sketch has always been drawn).
PileLengthSketchGeometry PileLengthSketchFor(double surfaceAngle, double batter);
