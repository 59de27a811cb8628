#include "base/core/point_in_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// a + b as s + e exactly, with s the rounded sum.
void TwoSum(double a, double b, double& s, double& e) {
  s = a + b;
  const double bv = s - a;
  const double av = s - bv;
  e = (a - av) + (b - bv);
}

// a * b as p + e exactly, with p the rounded product (while neither
// overflows nor falls below the normal range).
void TwoProduct(double a, double b, double& p, double& e) {
  p = a * b;
  e = std::fma(a, b, -p);
}

// The sign of the exact sum of the terms: they are added into a list of
// components that do not overlap and grow in magnitude, so the largest
// component that is not zero carries the sign of the whole.
template <std::size_t N>
int ExactSignOfSum(const std::array<double, N>& terms) {
  std::array<double, N> h{};
  std::size_t count = 0;
  for (double q : terms) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
      double s = 0, e = 0;
      TwoSum(q, h[k], s, e);
      q = s;
      if (e != 0) h[kept++] = e;
    }
    if (q != 0) h[kept++] = q;
    count = kept;
  }
  if (count == 0) return 0;
  return h[count - 1] > 0 ? 1 : -1;
}

int Sign(long double v) { return (v > 0) - (v < 0); }

// The sign of (xj - xi)(y - yi) - (yj - yi)(x - xi): positive when (x, y)
// lies left of the line from i to j, 0 exactly on it. A rounded sign would
// put points a hair inside a polygon on its edge, and so in the neighbour
// that shares the edge.
int Orientation(double xi, double yi, double xj, double yj, double x, double y) {
  const double left = (xj - xi) * (y - yi);
  const double right = (yj - yi) * (x - xi);
  const double det = left - right;
  // Beyond this bound the rounded value has the exact sign.
  constexpr double kEpsilon = 0x1p-53;
  constexpr double kBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
  if (std::fabs(det) > kBound * (std::fabs(left) + std::fabs(right))) return Sign(det);

  double a1 = 0, a2 = 0, b1 = 0, b2 = 0, c1 = 0, c2 = 0, d1 = 0, d2 = 0;
  TwoSum(xj, -xi, a1, a2);
  TwoSum(y, -yi, b1, b2);
  TwoSum(yj, -yi, c1, c2);
  TwoSum(x, -xi, d1, d2);
  std::array<double, 16> terms{};
  std::size_t t = 0;
  for (const double f : {a1, a2})
    for (const double g : {b1, b2}) {
      TwoProduct(f, g, terms[t], terms[t + 1]);
      t += 2;
    }
  for (const double f : {c1, c2})
    for (const double g : {d1, d2}) {
      TwoProduct(-f, g, terms[t], terms[t + 1]);
      t += 2;
    }
  if (std::all_of(terms.begin(), terms.end(), [](double v) { return std::isfinite(v); }))
    return ExactSignOfSum(terms);
  // Coordinates so large that their products overflow: the wider type
  // holds them.
  const long double wide = static_cast<long double>(xj - xi) * (static_cast<long double>(y) - yi) -
                           static_cast<long double>(yj - yi) * (static_cast<long double>(x) - xi);
  return Sign(wide);
}

}  // namespace

bool PointInPolygon(const double* xp, const double* yp, int n, double x, double y) {
  if (!xp || !yp || n < 3 || !std::isfinite(x) || !std::isfinite(y)) return false;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = xp[i], yi = yp[i], xj = xp[j], yj = yp[j];
    const bool inBox = x >= std::min(xi, xj) && x <= std::max(xi, xj) && y >= std::min(yi, yj) &&
                       y <= std::max(yi, yj);
    const bool crosses = (yi > y) != (yj > y);
    if (!inBox && !crosses) continue;
    const int side = Orientation(xi, yi, xj, yj, x, y);
    // On the edge from j to i: on its line and within its box.
    if (inBox && side == 0) return true;
    // The edge crosses the horizontal through the point to its right.
    if (crosses && (yj > yi ? side > 0 : side < 0)) inside = !inside;
  }
  return inside;
}
