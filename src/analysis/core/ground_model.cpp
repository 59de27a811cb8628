/*
 * Implements the angle helpers and the strength correlations that the capacity routines share:
 * friction angle from SPT blow count or cone resistance, its inverse back to a cone resistance,
 * and the stepped critical depth of the sand method.
 */
#include "analysis/core/ground_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kDegToRad = 3.141592653589793 / 180.0;
}

double SafeRatio(double num, double den) {
  if (den > 0) return num / den;
  if (num > 0) return std::numeric_limits<double>::infinity();
  return 0.0;
}

double FloorAtZero(double v) { return (std::isfinite(v) && v > 0) ? v : 0.0; }

double SinDeg(double deg) { return std::sin(deg * kDegToRad); }
double TanDeg(double deg) { return std::tan(deg * kDegToRad); }
double AtanDeg(double x) { return std::atan(x) / kDegToRad; }

double FrictionAngleFromSpt(double n, double sv) {
  // When the stress makes the divisor zero or less, a positive count gives an infinite ratio and
  // so 90 degrees, and a zero count gives 0 degrees.
  return AtanDeg(std::pow(SafeRatio(n, 12.2 + 20.3 * sv / kAtmosphericPressure), 0.34));
}

double FrictionAngleFromCone(double qc_kPa, double sv) {
  return AtanDeg(0.1 + 0.38 * std::log10(qc_kPa / std::max(sv, 1.0)));
}

double ConeFromFrictionAngle(double phi, double sv) {
  return sv * std::pow(10.0, (TanDeg(phi) - 0.1) / 0.38);
}

double CriticalDepth(double phi, double D) {
  if (phi <= 30) return 10.0 * D;
  // Between 30 and 35 degrees the depth grows by one D per degree from 10 D: phi = 33 and D = 0.5
  // m give (33 - 30 + 10) * 0.5 = 6.5 m.
  if (phi <= 35) return (phi - 30 + 10) * D;
  if (phi <= 40) return (phi - 30 + 15) * D;
  return 20.0 * D;
}
