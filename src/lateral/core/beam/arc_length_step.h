#pragma once
// The step of cylindrical arc-length load stepping, shared by both
// steppers that use it (the lateral beam analysis and the older axial
// solver): the load-factor increment of each iteration of a step, and the
// arc length of the step after an accepted one. Vectors are 1-based, n
// unknowns long.
#include <cmath>

#include "lateral/core/beam/quadratic_roots.h"

namespace arc_length_detail {
template <class Vector>
double Dot(const Vector& a, const Vector& b, int n) {
  double s = 0;
  for (int i = 1; i <= n; ++i) s += a[i] * b[i];
  return s;
}
}  // namespace arc_length_detail

// The load-factor increment dlambda of iteration `iteration` (from 1) of a
// step on an arc of length `arc`. dut solves the tangent system for the
// reference load, dur for the residual; Du is the step's displacement
// increment so far and `direction` the increment of the last accepted step.
// - Iteration 1, the predictor: along dut as far as the arc, turned the way
//   `direction` points (a zero product counts as the same way).
// - Later iterations, the corrector: the root x of
//   |Du + dur + x dut|^2 = arc^2 that keeps the step going the way Du went;
//   a tie takes the second root, and when neither comparison holds (a value
//   that is no number) dlambda keeps the value it came with.
// False when the arc has no real root: the step is to be cut.
template <class Vector>
bool ArcLengthLoadIncrement(int iteration, double arc, const Vector& direction, const Vector& Du,
                            const Vector& dut, const Vector& dur, int n, double& dlambda) {
  using arc_length_detail::Dot;
  if (iteration == 1) {
    const double sign = Dot(direction, dut, n) < 0 ? -1.0 : 1.0;
    dlambda = sign * arc / std::sqrt(Dot(dut, dut, n));
    return true;
  }
  Vector w;  // Du + dur
  for (int i = 1; i <= n; ++i) w[i] = Du[i] + dur[i];
  const double a = Dot(dut, dut, n);
  const double b = 2 * Dot(w, dut, n);
  const double c = Dot(w, w, n) - arc * arc;
  double x1 = 0, x2 = 0, x0 = 0;
  int flag = 2;
  QuadraticRoots(a, b, c, x1, x2, x0, flag);
  if (flag == 2) return false;
  if (flag == 1) {
    dlambda = x0;
    return true;
  }
  const double along = Dot(Du, w, n);
  const double turn = Dot(Du, dut, n);
  const double theta1 = along + x1 * turn, theta2 = along + x2 * turn;
  if (theta1 > theta2) {
    dlambda = x1;
  } else if (theta1 <= theta2) {
    dlambda = x2;
  }
  return true;
}

// Above this load factor an accepted step aims the next one at the full load.
constexpr double kAimAtFullLoad = 0.85;

// The arc length of the step after one accepted at load factor `lambda`
// (the step accepted before it at lambdaPrev) in `iterations` iterations:
// up to kAimAtFullLoad it grows by sqrt(steadyIterations / iterations),
// worked in single precision, so that a step taking steadyIterations keeps
// its length; beyond, it is aimed at the full load but never lengthened
// (a quotient that is no number keeps it); never beyond arcMax.
double NextArcLength(double arc, double arcMax, double lambda, double lambdaPrev, int iterations,
                     int steadyIterations);
