#pragma once
// A curve kept within the axes it is read against: the parts of a polyline
// that lie inside a plot's frame, cut where they cross its edges, so that
// no curve runs through the axes' numbers and titles or past the frame
// into the rest of the picture. Plain geometry in the plot's own units.
#include <vector>

// The frame a curve is drawn in, in the plot's units (y upward or downward,
// each edge inclusive).
struct PlotBox {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool Holds(double x, double y) const;
};

// The part of the segment (ax, ay)-(bx, by) inside the box, as the share
// t0 .. t1 of its length; false when no part of it is.
bool SegmentWithinBox(const PlotBox& b, double ax, double ay, double bx, double by, double& t0,
                      double& t1);

// One unbroken run of a curve inside the box.
struct CurvePiece {
  std::vector<double> x, y;
};

// The runs of the polyline through (x[i], y[i]), i = 0 .. n - 1, that lie
// inside the box, in order, each cut at the box's edges. A point that is
// not finite breaks the curve there. A single point inside the box is a
// run of its own; a box of no size, or not finite, holds nothing.
std::vector<CurvePiece> ClipPolyline(const PlotBox& box, const float* x, const float* y, int n);
std::vector<CurvePiece> ClipPolyline(const PlotBox& box, const double* x, const double* y, int n);
