#include "lateral/core/pycurves/py_coefficients.h"

#include <algorithm>
#include <cmath>

namespace {

// A coefficient curve: values at r = 0, 0.5, 1.0, ... r_n, constant beyond.
struct CoefficientCurve {
  int count;
  double values[11];
};

constexpr double kRatioStep = 0.5;

constexpr CoefficientCurve kStiffClayA[2] = {
    {7, {0.235, 0.364, 0.459, 0.525, 0.567, 0.591, 0.6}},
    {7, {0.2, 0.259, 0.29, 0.3, 0.3, 0.3, 0.3}},
};
constexpr CoefficientCurve kSandA[2] = {
    {11, {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.98, 0.9, 0.89, 0.88}},
    {11, {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.92, 0.9, 0.89, 0.88}},
};
constexpr CoefficientCurve kSandB[2] = {
    {11, {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.62, 0.53, 0.515, 0.5}},
    {11, {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.625, 0.55, 0.55, 0.55}},
};

const CoefficientCurve& ForKind(const CoefficientCurve (&curves)[2], int kind) {
  return kind == 1 ? curves[0] : curves[1];
}

// Piecewise three-point Lagrange interpolation: within [r_k, r_k+1) the
// parabola through points k, k+1, k+2 (the last interval reuses the points
// of the one before), the last value from r_n on. A ratio below zero, or one
// that is not a number (no pile width), takes the surface value, so the
// result is always one of the curve's own values or between them.
double Interpolate(const CoefficientCurve& c, double b, double x) {
  const int n = c.count;
  const double r = b > 0.0 ? x / b : 0.0;
  if (!(r > 0.0)) return c.values[0];
  if (r >= kRatioStep * (n - 1)) return c.values[n - 1];
  const int k = static_cast<int>(r / kRatioStep);  // 0-based interval
  const int j = std::min(k, n - 3);                // 0-based first point
  const double r0 = kRatioStep * j, r1 = r0 + kRatioStep, r2 = r1 + kRatioStep;
  return c.values[j] * (r - r1) * (r - r2) / ((r0 - r1) * (r0 - r2)) +
         c.values[j + 1] * (r - r0) * (r - r2) / ((r1 - r0) * (r1 - r2)) +
         c.values[j + 2] * (r - r0) * (r - r1) / ((r2 - r0) * (r2 - r1));
}

}  // namespace

void StiffClayCoefficientA(double b, double x, int kind, double& A) {
  A = Interpolate(ForKind(kStiffClayA, kind), b, x);
}

void SandCoefficientA(double b, double x, int kind, double& A) {
  A = Interpolate(ForKind(kSandA, kind), b, x);
}

void SandCoefficientB(double b, double x, int kind, double& B) {
  B = Interpolate(ForKind(kSandB, kind), b, x);
}

void SoftClayFactorByStrength(double strength, double& factor) {
  factor = strength <= 25.0 ? 0.5 : 0.25;
}

void StiffClayModulusByStrength(double strength, int kind, double& modulus) {
  const bool isStatic = kind == 1;
  // A strength that is not a number fails both tests and lands in the last band.
  if (strength <= 100.0) {
    modulus = isStatic ? 135700.0 : 54300.0;
  } else if (strength <= 200.0) {
    modulus = isStatic ? 271400.0 : 108500.0;
  } else {
    modulus = isStatic ? 543000.0 : 217000.0;
  }
}

void SandModulusByFrictionAngle(double phi, int selector, double& modulus) {
  const double angle = std::clamp(phi, 20.0, 40.0);
  if (selector == 1) {
    modulus = 3.2837e-5 * std::pow(angle, 5.6945);
  } else if (selector == 0) {
    modulus = 4.14201e-6 * std::pow(angle, 6.4161);
  }
}

void Strain50ByStrength(double strength, double& strain) {
  struct Band {
    double upTo, strain;
  };
  static constexpr Band kBands[] = {{24, 0.02}, {48, 0.01}, {96, 0.007}, {192, 0.005}};
  for (const Band& band : kBands) {
    if (strength <= band.upTo) {
      strain = band.strain;
      return;
    }
  }
  strain = 0.004;
}
