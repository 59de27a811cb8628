/*
 * Cuts polylines to a plot box so that only the parts inside are drawn. SegmentWithinBox gives,
 * for one segment, the share of its length that lies inside the box. Clip walks the segments in
 * order and joins consecutive visible pieces into runs. It starts a new run where a segment enters
 * from outside and closes it where a segment leaves or a point is not finite. The float and double
 * overloads of ClipPolyline share that one template.
 */
#include "views/core/plot_clip.h"

#include <algorithm>
#include <cmath>

namespace {

// Edges may come in either order, but a box of zero width or height, or with any edge not finite,
// holds no point at all.
bool Sound(const PlotBox& b) {
  return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) &&
         std::isfinite(b.top) && b.left != b.right && b.bottom != b.top;
}

template <typename T>
std::vector<CurvePiece> Clip(const PlotBox& box, const T* x, const T* y, int n) {
  std::vector<CurvePiece> pieces;
  if (!Sound(box) || n < 1 || x == nullptr || y == nullptr) return pieces;
  CurvePiece run;
  auto close = [&] {
    if (!run.x.empty()) pieces.push_back(std::move(run));
    run = CurvePiece{};
  };
  auto add = [&](double px, double py) {
    // Neighbouring segments share a vertex, so the repeated point is dropped.
    if (!run.x.empty() && run.x.back() == px && run.y.back() == py) return;
    run.x.push_back(px);
    run.y.push_back(py);
  };
  auto finite = [&](int i) { return std::isfinite(double(x[i])) && std::isfinite(double(y[i])); };
  if (n == 1) {
    if (finite(0) && box.Holds(x[0], y[0])) pieces.push_back({{double(x[0])}, {double(y[0])}});
    return pieces;
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (!finite(i) || !finite(i + 1)) {
      close();
      continue;
    }
    const double ax = x[i], ay = y[i], bx = x[i + 1], by = y[i + 1];
    double t0 = 0, t1 = 1;
    if (!SegmentWithinBox(box, ax, ay, bx, by, t0, t1)) {
      close();
      continue;
    }
    // A run that enters the box here starts anew at its edge.
    if (t0 > 0) close();
    // Example: the segment (0, 0)-(10, 0) in a box spanning x 5 .. 20 gives t0 = 0.5 and t1 = 1,
    // so the run starts at (5, 0) and reaches (10, 0).
    add(ax + t0 * (bx - ax), ay + t0 * (by - ay));
    add(t1 < 1 ? ax + t1 * (bx - ax) : bx, t1 < 1 ? ay + t1 * (by - ay) : by);
    // The segment leaves the box here, so a later re-entry begins a separate piece.
    if (t1 < 1) close();
  }
  close();
  return pieces;
}

}  // namespace

// The part of the segment a-b inside the box as the share t0..t1 of its
// length (Liang-Barsky); false when none of it is.
bool SegmentWithinBox(const PlotBox& b, double ax, double ay, double bx, double by, double& t0,
                      double& t1) {
  const double xl = std::min(b.left, b.right), xr = std::max(b.left, b.right);
  const double yl = std::min(b.bottom, b.top), yh = std::max(b.bottom, b.top);
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - xl, xr - ax, ay - yl, yh - ay};
  t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly outside it when q is negative, and is not
    // limited by it otherwise.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

bool PlotBox::Holds(double x, double y) const {
  return Sound(*this) && x >= std::min(left, right) && x <= std::max(left, right) &&
         y >= std::min(bottom, top) && y <= std::max(bottom, top);
}

std::vector<CurvePiece> ClipPolyline(const PlotBox& box, const float* x, const float* y, int n) {
  return Clip(box, x, y, n);
}
std::vector<CurvePiece> ClipPolyline(const PlotBox& box, const double* x, const double* y, int n) {
  return Clip(box, x, y, n);
}
