#include "lateral/core/beam/quadratic_roots.h"

#include <cmath>

void QuadraticRoots(double a, double b, double c, double& x1, double& x2, double& x0, int& flag) {
  if (a == 0.0) {
    // Linear: a defined flag, so a caller never acts on one left from before.
    if (b == 0.0) {
      flag = 2;
      return;
    }
    x0 = x1 = -(c / b);
    flag = 1;
    return;
  }
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0) {
    flag = 2;
  } else if (disc == 0.0) {
    x0 = x1 = -(b / (2.0 * a));
    flag = 1;
  } else {
    const double root = std::sqrt(disc);
    x1 = (root - b) / (2.0 * a);
    x2 = -(b + root) / (2.0 * a);
    flag = 0;
  }
}
