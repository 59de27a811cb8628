#include <gtest/gtest.h>

#include <cmath>

#include "lateral/core/pycurves/py_models.h"

namespace {

struct CurveCase {
  const char* name;
  int code, kind, N;
  double b, x, K, nu, EI, pu, pr, y50, y;
  double p;
};

// The independently computed points of the curves, with pu = 100 and
// y50 = 0.01 throughout. A wrong branch, bound or coefficient moves them.
const CurveCase kChecks[] = {
    {"21 static elastic", 21, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.01, 0.005, 25},
    {"21 static second", 21, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.01, 0.02, 61},
    {"21 static third", 21, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.01, 0.05, 83.2},
    {"21 static beyond", 21, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.01, 0.5, 100},
    {"21 cyclic falling", 21, 0, 1, 1, 2, 0, 0, 0, 72, 20, 0.01, 0.09, 46},
    {"21 cyclic residual", 21, 0, 1, 1, 2, 0, 0, 0, 72, 20, 0.01, 0.15, 20},
    {"21 cyclic pr above pu", 21, 0, 1, 1, 2, 0, 0, 0, 72, 80, 0.01, 0.2, 72},
    {"22 static at 8 y50", 22, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.01, 0.08, 100},
    {"25 static first", 25, 1, 1, 1, 3, 1e9, 0, 0, 100, 0, 0.01, 0.004, 31.623},
    {"25 static second", 25, 1, 1, 1, 3, 1e9, 0, 0, 100, 0, 0.01, 0.02, 54.850},
    {"25 static residual", 25, 1, 1, 1, 3, 1e9, 0, 0, 100, 0, 0.01, 0.2, 8.768},
    {"31 tanh", 31, 1, 1, 1, 2, 1e4, 0, 0, 100, 0, 0.01, 0.005, 76.159},
    {"31 tanh negative y", 31, 1, 1, 1, 2, 1e4, 0, 0, 100, 0, 0.01, -0.005, 76.159},
    {"32 static parabola", 32, 1, 1, 1, 2, 3e4, 0, 0, 100, 0, 0.01, 0.01, 60.013},
    {"44 elastic", 44, 1, 1, 1, 2, 1e5, 0.3, 0, 100, 0, 0.01, 0.001, 71.429},
    {"44 falling", 44, 1, 1, 1, 2, 1e5, 0.3, 0, 100, 0, 0.01, 0.005, 71.429},
    {"44 softening", 44, 1, 1, 1, 2, 1e5, 0.3, 0, 100, 0, 0.01, 0.01, 29.048},
    {"44 residual", 44, 1, 1, 1, 2, 1e5, 0.3, 0, 100, 0, 0.01, 0.02, 10},
    {"44 deep keeps pu", 44, 1, 1, 1, 7, 1e5, 0.3, 0, 100, 0, 0.01, 0.02, 100},
    {"52 linear", 52, 1, 1, 1, 2, 1000, 0, 0, 0, 0, 0, -0.02, 20},
    {"42 break", 42, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.0004, 0.0004, 80},
    {"42 top", 42, 1, 1, 1, 2, 0, 0, 0, 100, 0, 0.0004, 0.0024, 100},
    {"41 at surface capped", 41, 1, 1, 1, 0, 1, 0, 0, 100, 0, 0.01, 0.01, 1.0},
    {"11 air", 11, 1, 1, 1, 2, 1e4, 0, 0, 100, 0, 0.01, 0.05, 0},
};

TEST(PyCurveValue, IndependentCheckValues) {
  for (const CurveCase& c : kChecks) {
    SCOPED_TRACE(c.name);
    double p = -1;
    PyCurveValue(c.code, c.kind, c.N, c.b, c.x, c.K, c.nu, c.EI, c.pu, c.pr, c.y50, c.y, p);
    EXPECT_NEAR(p, c.p, 5e-4 * (1 + c.p));
  }
}

double P(int code, int kind, int N, double b, double x, double K, double pu, double pr, double y50,
         double y) {
  double p = -1;
  PyCurveValue(code, kind, N, b, x, K, 0.3, 1e5, pu, pr, y50, y, p);
  return p;
}

// The static clay curves meet at their break points; a jump means a wrong
// branch constant.
TEST(PyCurveValue, SoftClayCurvesAreContinuous) {
  const double y50 = 0.01;
  for (double Y : {y50, 3 * y50, 8 * y50}) {
    EXPECT_NEAR(P(21, 1, 1, 1, 2, 0, 100, 0, y50, Y * (1 - 1e-9)),
                P(21, 1, 1, 1, 2, 0, 100, 0, y50, Y * (1 + 1e-9)), 1e-5);
  }
  EXPECT_NEAR(P(22, 1, 1, 1, 2, 0, 100, 0, y50, 8 * y50), 100, 1e-12);
  // Cyclic Matlock: 0.5 cbrt(3) P at 3 y50, then from 0.72 P down to pr at 15 y50.
  EXPECT_NEAR(P(22, 0, 1, 1, 2, 0, 72, 20, y50, 3 * y50), 0.5 * std::cbrt(3.0) * 100, 1e-9);
  EXPECT_NEAR(P(22, 0, 1, 1, 2, 0, 72, 20, y50, 15 * y50), 20, 1e-9);
}

// Mended: the cyclic stiff-clay curve was half the static one at one cycle
// and jumped from 0.5 pu to pu at yc. It now equals the static curve at
// N = 1 and reaches pu at yc without a step, for any number of cycles.
TEST(PyCurveValue, CyclicStiffClayMeetsItsPlateauWithoutAJump) {
  const double y50 = 0.01, pu = 100;
  for (int code : {23, 24}) {
    SCOPED_TRACE(code);
    for (double Y : {0.001, 0.01, 0.05, 0.15, 0.3}) {
      EXPECT_NEAR(P(code, 0, 1, 1, 2, 1e9, pu, 0, y50, Y), P(code, 1, 1, 1, 2, 1e9, pu, 0, y50, Y),
                  1e-9);
    }
    for (int N : {1, 10, 100, 1000}) {
      const double yc = (16 + 9.6 * std::log10(static_cast<double>(N))) * y50;
      EXPECT_NEAR(P(code, 0, N, 1, 2, 1e9, pu, 0, y50, yc * (1 - 1e-9)), pu, 1e-4) << N;
      EXPECT_NEAR(P(code, 0, N, 1, 2, 1e9, pu, 0, y50, yc * (1 + 1e-9)), pu, 1e-4) << N;
      // More cycles: a softer curve.
      EXPECT_LE(P(code, 0, N, 1, 2, 1e9, pu, 0, y50, 0.05),
                P(code, 1, 1, 1, 2, 1e9, pu, 0, y50, 0.05));
    }
  }
  // Code 24 is capped by the initial modulus.
  EXPECT_NEAR(P(24, 1, 1, 1, 2, 100, pu, 0, y50, 0.1), 100 * 2 * 0.1, 1e-9);
}

TEST(PyCurveValue, CapsAndSurfaceValues) {
  // At the surface the initial-modulus caps leave nothing.
  for (int code : {24, 25, 31, 32}) {
    EXPECT_EQ(P(code, 1, 1, 1, 0, 1e4, 100, 0, 0.01, 0.01), 0.0) << code;
  }
  EXPECT_EQ(P(31, 1, 1, 1, 2, 1e4, 0.01, 0, 0.01, 0.01), 0.0);
  EXPECT_NEAR(P(31, 1, 1, 1, 2, 1e9, 50, 0, 0.01, 0.1), 50, 1e-9);
  // Liquefied sand: beyond 0.15 m always pu; b = 0.3 takes the logarithmic factor.
  EXPECT_EQ(P(33, 1, 1, 0.3, 2, 0, 5, 0, 0, 0.2), 5);
  const double z = 3, A = 3e-7 * std::pow(z, 6.05), B = 2.8 * std::pow(z, 0.11),
               C = 2.85 * std::pow(z, -0.41);
  const double Pd = 3.809999942779541 * std::log(0.3) + 5.599999904632568;
  EXPECT_NEAR(P(33, 1, 1, 0.3, 2, 0, 1e3, 0, 0, 0.01),
              Pd * std::min(A * std::pow(1000 * B * 0.01, C), 15.0), 1e-9);
  // Weak rock: kir from 100 at the surface to 500 at 3 b and beyond.
  EXPECT_NEAR(P(41, 1, 1, 1, 3, 1, 1e6, 0, 0.01, 0.01), 500 * 0.01, 1e-9);
  EXPECT_NEAR(P(41, 1, 1, 1, -2, 1, 1e6, 0, 0.01, 0.01), 500 * 0.01, 1e-9);
}

// A code outside the table writes nothing.
TEST(PyCurveValue, UnknownCodeLeavesTheOutput) {
  for (int code : {0, 13, 26, 45, 60}) {
    double p = 123;
    PyCurveValue(code, 1, 1, 1, 2, 1e4, 0.3, 1e5, 100, 10, 0.01, 0.02, p);
    EXPECT_EQ(p, 123) << code;
  }
}

// Mended: a zero reference deflection (eps50 = 0), a zero width or modulus
// divided by zero. Such a curve carries no load instead of a NaN.
TEST(PyCurveValue, UndefinedCurvesGiveNoResistance) {
  for (int code : {21, 22, 23, 24, 25, 41, 42}) {
    EXPECT_EQ(P(code, 1, 1, 1, 2, 1e4, 100, 10, 0.0, 0.02), 0.0) << code;
    EXPECT_EQ(P(code, 0, 1, 1, 2, 1e4, 100, 10, 0.0, 0.02), 0.0) << code;
  }
  for (int code : {25, 32, 33, 41, 42, 43, 44}) {
    EXPECT_EQ(P(code, 1, 1, 0.0, 2, 1e4, 100, 10, 0.01, 0.02), 0.0) << code;
  }
  for (int code : {43, 44, 51}) {
    EXPECT_EQ(P(code, 1, 1, 1, 2, 0.0, 100, 10, 0.01, 0.02), 0.0) << code;
  }
  double p = -1;
  PyCurveValue(51, 1, 1, 1, 2, 1e4, 1.0, 1e5, 100, 0, 0.01, 0.0, p);  // nu = 1
  EXPECT_EQ(p, 0.0);
}

}  // namespace
