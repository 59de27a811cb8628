#include "base/core/point_in_polygon.h"

#include <algorithm>
#include <cmath>

bool PointInPolygon(const double* xp, const double* yp, int n, double x, double y) {
  if (!xp || !yp || n < 3) return false;
  bool inside = false;
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const double xi = xp[i], yi = yp[i], xj = xp[j], yj = yp[j];
    // On the edge from j to i: collinear and within its box.
    const double cross = (xj - xi) * (y - yi) - (yj - yi) * (x - xi);
    const double scale = std::max({std::fabs(xj - xi), std::fabs(yj - yi), 1e-300});
    if (std::fabs(cross) <= 1e-12 * scale * scale + 1e-300 && x >= std::min(xi, xj) &&
        x <= std::max(xi, xj) && y >= std::min(yi, yj) && y <= std::max(yi, yj)) {
      return true;
    }
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}
