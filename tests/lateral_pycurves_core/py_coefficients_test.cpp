/*
 * Checks the depth-ratio coefficient tables for stiff clay and sand and the banded lookups for
 * soft-clay factor, stiff-clay modulus, strain at 50 % and sand modulus. Each function takes its
 * inputs by value and writes its result through the last reference argument, so every check
 * presets that output and reads it back. The coefficient functions share one signature, (width,
 * depth, kind, out), and work on the ratio depth / width, which lets one table of cases drive
 * several tests.
 */
#include "lateral/core/pycurves/py_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CoefficientFn = void (*)(double, double, int, double&);

// One row per coefficient table: the function, the load kind that selects it, and its expected
// value at ratio 0 (first) and far past its last abscissa (last); the cyclic rows use kinds 0, 2
// and -1, the static rows kind 1.
struct TableCase {
  const char* name;
  CoefficientFn fn;
  int kind;
  double first, last;
};

const TableCase kTables[] = {
    {"stiff clay A static", StiffClayCoefficientA, 1, 0.235, 0.6},
    {"stiff clay A cyclic", StiffClayCoefficientA, 0, 0.2, 0.3},
    {"sand A static", SandCoefficientA, 1, 2.83, 0.88},
    {"sand A cyclic", SandCoefficientA, 2, 0.75, 0.88},
    {"sand B static", SandCoefficientB, 1, 2.14, 0.5},
    {"sand B cyclic", SandCoefficientB, -1, 0.53, 0.55},
};

// A wrong table, kind switch or end treatment shows at the surface, the end
// of the table and far beyond it.
TEST(PYCoefficients, SurfaceAndDeepValuesOfEveryTable) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    double v = -1;
    // Width 1 at depth 0 gives ratio 0, the surface entry.
    t.fn(1.0, 0.0, t.kind, v);
    EXPECT_DOUBLE_EQ(v, t.first);
    // Width 2 at depth 40 gives ratio 20, far past the table, so the result must be held at the
    // last entry rather than extrapolated.
    t.fn(2.0, 40.0, t.kind, v);
    EXPECT_DOUBLE_EQ(v, t.last);
  }
}

// The interpolation must use the parabola through the right three points,
// and give the table's own value at each abscissa.
TEST(PYCoefficients, LagrangeInterpolationBetweenAndAtTablePoints) {
  double A = 0;
  StiffClayCoefficientA(1.0, 0.25, 1, A);
  EXPECT_NEAR(A, 0.30375, 1e-12);
  StiffClayCoefficientA(1.0, 2.7, 1, A);
  EXPECT_NEAR(A, 0.5964, 1e-12);
  StiffClayCoefficientA(1.0, 3.0, 1, A);
  EXPECT_DOUBLE_EQ(A, 0.6);
  StiffClayCoefficientA(2.0, 3.0, 1, A);  // r = 1.5
  EXPECT_NEAR(A, 0.525, 1e-12);
  SandCoefficientA(1.0, 2.0, 1, A);
  EXPECT_NEAR(A, 1.48, 1e-12);
  SandCoefficientB(1.0, 4.8, 0, A);
  EXPECT_NEAR(A, 0.55, 1e-12);
  SandCoefficientB(1.0, 4.5, 1, A);
  EXPECT_NEAR(A, 0.515, 1e-12);
}

// Mended: a negative depth ratio left the coefficient unwritten (a stale or
// uninitialised value), and a zero width divided by zero.
TEST(PYCoefficients, NegativeRatioAndNoWidthGiveTheSurfaceValue) {
  for (const TableCase& t : kTables) {
    SCOPED_TRACE(t.name);
    // The -99 sentinel makes a function that returns without writing fail the check.
    double v = -99;
    t.fn(1.0, -0.5, t.kind, v);
    EXPECT_DOUBLE_EQ(v, t.first);
    // Both a zero and a negative width must give the surface value instead of dividing by the
    // width.
    for (double b : {0.0, -1.0}) {
      v = -99;
      t.fn(b, 3.0, t.kind, v);
      EXPECT_DOUBLE_EQ(v, t.first);
    }
  }
}

TEST(PYParameterLookups, BandsIncludeTheirUpperBound) {
  double v = 0;
  // A strength of exactly 25 stays in the lower band; a thousandth more moves to the next.
  SoftClayFactorByStrength(25, v);
  EXPECT_EQ(v, 0.5);
  SoftClayFactorByStrength(25.001, v);
  EXPECT_EQ(v, 0.25);

  struct {
    double s;
    int kind;
    double k;
  } stiff[] = {{100, 1, 135700},    {100, 0, 54300},   {150, 1, 271400}, {200, 0, 108500},
               {200.01, 1, 543000}, {300, -1, 217000}, {NAN, 1, 543000}};
  for (const auto& c : stiff) {
    StiffClayModulusByStrength(c.s, c.kind, v);
    EXPECT_EQ(v, c.k) << c.s << " kind " << c.kind;
  }

  struct {
    double s, e;
  } strain[] = {{10, 0.02},   {24, 0.02},   {48, 0.01},  {96, 0.007},
                {192, 0.005}, {193, 0.004}, {NAN, 0.004}};
  for (const auto& c : strain) {
    Strain50ByStrength(c.s, v);
    EXPECT_EQ(v, c.e) << c.s;
  }
}

TEST(PYParameterLookups, SandModulusPowerLawsClampedToTheirRange) {
  double k = 0;
  SandModulusByFrictionAngle(30, 1, k);
  EXPECT_NEAR(k, 8468.97, 0.01);
  SandModulusByFrictionAngle(30, 0, k);
  EXPECT_NEAR(k, 12432.80, 0.01);
  double low = 0, clampedLow = 0;
  // Angles below 20 degrees must give the 20-degree value, and at 211 angles above 40 the
  // 40-degree value.
  SandModulusByFrictionAngle(10, 1, low);
  SandModulusByFrictionAngle(20, 1, clampedLow);
  EXPECT_EQ(low, clampedLow);
  double high = 0, clampedHigh = 0;
  SandModulusByFrictionAngle(50, 0, high);
  SandModulusByFrictionAngle(40, 0, clampedHigh);
  EXPECT_EQ(high, clampedHigh);
  k = -5;
  // Kind 2 is not one of this function's kinds, so k must keep its -5 sentinel.
  SandModulusByFrictionAngle(30, 2, k);
  EXPECT_EQ(k, -5);
}

}  // namespace
