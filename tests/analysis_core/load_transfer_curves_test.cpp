#include "analysis/core/load_transfer_curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kD = 0.6;

TEST(LoadTransferCurves, FamiliesOfTheModelCodes) {
  // A code in the wrong family gives its layer the wrong spring.
  const struct {
    int code, family;
  } kCodes[] = {{100, 1}, {150, 1}, {120, 2}, {121, 2}, {130, 3}, {131, 3}, {123, 4},
                {124, 4}, {200, 4}, {133, 5}, {134, 5}, {135, 5}, {136, 5}, {300, 5},
                {220, 6}, {221, 6}, {250, 6}, {230, 7}, {231, 7}, {232, 7}, {233, 7},
                {234, 7}, {350, 7}, {240, 8}, {241, 8}, {400, 8}, {125, 0}, {0, 0}};
  for (const auto& c : kCodes) EXPECT_EQ(CurveGroup(c.code), c.family) << c.code;
  EXPECT_EQ(TzCurve(999, kD, 1e4, 100, 0.01), 0.0);
  EXPECT_EQ(QwCurve(999, kD, 1e4, 0.25, 100, 0.01), 0.0);
}

TEST(LoadTransferCurves, PinnedPointsOfTheTzLaws) {
  // The breakpoints and plateaus of each t-z family, as fractions of tmax.
  const struct {
    const char* name;
    int code;
    double k, z, fraction;
  } kPoints[] = {
      {"API clay x=0.0016", 121, 0, 0.0016 * kD, 0.3},
      {"API clay x=0.0031", 121, 0, 0.0031 * kD, 0.5},
      {"API clay peak", 121, 0, 0.01 * kD, 1.0},
      {"API clay softening", 121, 0, 0.015 * kD, 0.95},
      {"API clay residual", 121, 0, 0.02 * kD, 0.9},
      {"API clay far", 121, 0, 0.5 * kD, 0.9},
      {"API sand half", 131, 0, 0.00127, 0.5},
      {"API sand full", 131, 0, 0.01, 1.0},
      {"driven clay 0.254 mm", 123, 0, 0.000254, 0.18},
      {"driven clay peak", 124, 0, 0.002032, 1.0},
      {"driven clay residual", 200, 0, 0.01, 0.93},
      {"bored clay b=0.12", 221, 0, 0.0012 * kD, 0.593157},
      {"bored clay b=2", 250, 0, 0.02 * kD, 0.833},
      {"bored sand b=0.908", 231, 0, 0.00908333 * kD, 0.978112},
      {"bored sand far", 233, 0, 0.1 * kD, 0.978112},
      // Hyperbola z/(1/k + z/tmax) with k = 1000, tmax = 100, z = 0.1: 50.
      {"sand hyperbola", 133, 1000, 0.1, 0.5},
      // Rock z/(z/tmax + 2.5 D/E): E = 1500, z = 0.001: 0.001/(1e-5 + 0.001).
      {"rock", 241, 1500, 0.001, 0.001 / (1e-5 + 0.001) / 100},
  };
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p.name);
    EXPECT_NEAR(TzCurve(p.code, kD, p.k, 100, p.z), 100 * p.fraction, 1e-4);
    EXPECT_NEAR(TzCurve(p.code, kD, p.k, 100, -p.z), 100 * p.fraction, 1e-4);
    EXPECT_EQ(TzCurve(p.code, kD, p.k, 100, 0.0), 0.0);
  }
}

TEST(LoadTransferCurves, PinnedPointsOfTheQwLaws) {
  // The q-w families at their characteristic displacements.
  const struct {
    const char* name;
    int code;
    double E, nu, w, fraction;
  } kPoints[] = {
      {"API toe w/D=0.05", 121, 0, 0, 0.05 * kD, 0.78871},
      {"API toe same for sand", 131, 0, 0, 0.05 * kD, 0.78871},
      {"API toe full", 130, 0, 0, 0.2 * kD, 1.0},
      {"square root 0.02D", 123, 0, 0, 0.02 * kD, 0.5},
      {"square root 0.08D", 124, 0, 0, 0.08 * kD, 1.0},
      {"cube root 0.0125D", 134, 0, 0, 0.0125 * kD, 0.5},
      {"cube root 0.1D", 300, 0, 0, 0.1 * kD, 1.0},
      {"bored clay f=6.5", 221, 0, 0, 0.065 * kD, 0.98004},
      {"bored clay beyond", 221, 0, 0, 0.2 * kD, 0.98},
      {"bored sand 5%", 231, 0, 0, 0.05 * kD, 0.9925375},
      {"bored sand 10%", 232, 0, 0, 0.1 * kD, 1.454},
      {"bored sand 20%", 234, 0, 0, 0.2 * kD, 1.454},
      // 4 E w/((1 - nu^2) pi D) = 4 * 1e5 * 1e-4/(0.9375 pi 0.6) = 22.635.
      {"rock elastic", 241, 1e5, 0.25, 1e-4, 22.635369 / 100},
      {"rock limited", 400, 1e5, 0.25, 1e-2, 1.0},
      {"rock without modulus", 240, 0, 0, 0.01, 0.0},
  };
  for (const auto& p : kPoints) {
    SCOPED_TRACE(p.name);
    EXPECT_NEAR(QwCurve(p.code, kD, p.E, p.nu, 100, p.w), 100 * p.fraction, 1e-4);
    EXPECT_NEAR(QwCurve(p.code, kD, p.E, p.nu, 100, -p.w), 100 * p.fraction, 1e-4);
    EXPECT_EQ(QwCurve(p.code, kD, p.E, p.nu, 100, 0.0), 0.0);
  }
}

TEST(LoadTransferCurves, LawsAreContinuous) {
  // A mistyped slope or breakpoint shows as a jump between neighbouring
  // displacements.
  const int kCodesToSweep[] = {121, 131, 123, 133, 221, 231, 241};
  for (int code : kCodesToSweep) {
    double lastT = 0, lastQ = 0;
    for (int n = 1; n <= 40000; ++n) {
      const double z = n * 0.25 * kD / 40000;
      const double t = TzCurve(code, kD, 20000, 100, z);
      const double q = QwCurve(code, kD, 1e4, 0.25, 100, z);
      ASSERT_LT(std::abs(t - lastT), 0.6) << code << " t-z at " << z;
      // The root laws are steep at the origin only.
      if (n > 400) {
        ASSERT_LT(std::abs(q - lastQ), 0.6) << code << " q-w at " << z;
      }
      lastT = t;
      lastQ = q;
    }
  }
}

TEST(LoadTransferCurves, CurveParametersOfANode) {
  // The sand stiffness holds the angle to 28..38 degrees (k from 11243.8 to
  // 34031.4); the rock modulus comes from the model's own slot.
  double slots[9] = {0, 18, 30, 0, 0, 0, 0, 25, 0};
  EXPECT_NEAR(CurveParameters(133, slots).k, 11243.84, 0.01);
  slots[7] = 45;
  EXPECT_NEAR(CurveParameters(300, slots).k, 34031.44, 0.01);
  slots[7] = std::nan("");
  EXPECT_NEAR(CurveParameters(134, slots).k, 11243.84, 0.01);  // an undefined angle
  EXPECT_EQ(CurveParameters(231, slots).k, 0.0);

  double rock[9] = {0, 20, 5, 0.63, 0.5, 2.5, 480000, 0.3, 0};
  const CurveParams general = CurveParameters(241, rock);
  EXPECT_EQ(general.E, 480000.0);
  EXPECT_EQ(general.k, 480000.0);
  EXPECT_EQ(general.nu, 0.3);
  const CurveParams user = CurveParameters(400, rock);
  EXPECT_EQ(user.E, 2.5);
  EXPECT_EQ(user.nu, 480000.0);
  // SPT rock: E = 2000 N with the blow count of slot 2, nu = 0.25.
  const CurveParams spt = CurveParameters(240, rock);
  EXPECT_EQ(spt.E, 10000.0);
  EXPECT_EQ(spt.nu, 0.25);
}

TEST(LoadTransferCurves, DegenerateInputsGiveFiniteZeroOrLimit) {
  // No stiffness, no ultimate value or no pile size must not reach the
  // results as a division by zero or a NaN.
  for (int code = 100; code <= 400; ++code) {
    if (CurveGroup(code) == 0) continue;
    for (double z : {0.0, 1e-4, 0.05}) {
      EXPECT_EQ(TzCurve(code, kD, 0, 0, z), 0.0) << code;
      EXPECT_EQ(QwCurve(code, kD, 0, 0, 0, z), 0.0) << code;
      EXPECT_TRUE(std::isfinite(TzCurve(code, 0.0, 1e4, 100, z))) << code;
      EXPECT_TRUE(std::isfinite(QwCurve(code, 0.0, 1e4, 1.0, 100, z))) << code;
    }
  }
  EXPECT_EQ(TzCurve(133, kD, 0, 100, 0.01), 0.0);  // k = 0
  EXPECT_EQ(TzCurve(241, kD, 0, 100, 0.01), 0.0);  // E = 0
  EXPECT_EQ(QwCurve(241, kD, 0, 0, 100, 0.01), 0.0);
}

}  // namespace
