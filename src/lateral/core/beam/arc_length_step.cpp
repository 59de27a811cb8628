/*
 * Sizes the next arc-length step from the iterations the last step took, or, past kAimAtFullLoad,
 * by extrapolating linearly to load factor 1.
 */
#include "lateral/core/beam/arc_length_step.h"

#include <algorithm>
#include <cmath>

double NextArcLength(double arc, double arcMax, double lambda, double lambdaPrev, int iterations,
                     int steadyIterations) {
  if (lambda <= kAimAtFullLoad) {
    const float grow =
        std::sqrt(static_cast<float>(steadyIterations) / static_cast<float>(iterations));
    return std::min(arc * static_cast<double>(grow), arcMax);
  }
  // For example, lambda 0.9 after 0.8 on an arc of 1 gives aim = 0.1 * 1 / 0.1 = 1.
  const double aim = std::fabs((1 - lambda) * arc / (lambda - lambdaPrev));
  return std::isnan(aim) ? std::min(arc, arcMax) : std::min({aim, arc, arcMax});
}
