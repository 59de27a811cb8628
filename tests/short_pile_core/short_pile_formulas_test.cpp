#include "tools/short_pile_lateral/core/short_pile_formulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Moment of the head loads and passive resistance about the toe, as the
// cohesionless length must make zero.
double ToeMoment(const BromsCohesionlessResult& r, double D, double gamma, double x) {
  return (r.factoredH - 0.5 * D * gamma * r.Kp * x * x) * x + r.factoredBM;
}

struct CohesionlessCase {
  const char* name;
  double D, gamma, phi, H, BM, k;
  double L, f, Mmax, toePressure;
};

// A wrong passive coefficient, load factoring, root or moment shows here as a
// wrong length or moment for the tool's own worked cases and for the small
// diameters where a fixed-step search stops far from the root.
const CohesionlessCase kCohesionless[] = {
    {"defaults k=0.5", 1, 20, 30, 150, 250, 0.5, 3.793824, 1.825742, 432.5742, 682.8884},
    {"defaults k=0.4", 1, 20, 30, 150, 250, 0.4, 4.181220, 2.041241, 454.1241, 752.6195},
    {"defaults k=1", 1, 20, 30, 150, 250, 1.0, 2.820401, 1.290994, 379.0994, 507.6722},
    {"D=0.5", 0.5, 20, 30, 150, 250, 0.5, 5.145672, 2.581989, 508.1989, 463.1104},
    {"D=0.1", 0.1, 20, 30, 150, 250, 0.5, 10.747444, 5.773503, 827.3503, 193.4540},
    {"moment only", 1, 20, 30, 0, 250, 0.5, 2.554365, 0.0, 250.0, 459.7857},
    {"force only k=1", 1, 20, 30, 150, 0, 1.0, 2.236068, 1.290994, 129.0994, 402.4922},
    {"zero loads", 1, 20, 30, 0, 0, 0.5, 0.0, 0.0, 0.0, 0.0},
};

TEST(BromsCohesionless, ConvergedRootAndOutputsMatchHandValues) {
  for (const CohesionlessCase& c : kCohesionless) {
    SCOPED_TRACE(c.name);
    const BromsCohesionlessResult r = BromsCohesionless(c.D, c.gamma, c.phi, c.H, c.BM, c.k);
    ASSERT_TRUE(r.converged);
    EXPECT_NEAR(r.L, c.L, 1e-6);
    EXPECT_NEAR(r.f, c.f, 1e-6);
    EXPECT_NEAR(r.Mmax, c.Mmax, 1e-3);
    EXPECT_NEAR(r.toePressure, c.toePressure, 1e-3);
    // The length is the root itself, not just near it.
    EXPECT_NEAR(ToeMoment(r, c.D, c.gamma, r.L), 0.0, 1e-6 * (1 + c.H + c.BM) / c.k);
    EXPECT_GE(r.L, r.f);
  }
}

TEST(BromsCohesionless, RootHoldsAcrossTheDialogRanges) {
  // A search that stops on a test that does not tend to zero, or leaves its
  // bracket, reports a length far from the root for some of these inputs.
  for (double D : {0.1, 0.3, 1.0, 5.0})
    for (double phi : {0.001, 20.0, 45.0})
      for (double k : {0.01, 0.13, 1.0, 3.0, 50.0})
        for (double H : {0.0, 1.0, 150.0, 1e5})
          for (double BM : {0.0, 250.0, 1e6}) {
            SCOPED_TRACE(testing::Message() << "D=" << D << " phi=" << phi << " k=" << k
                                            << " H=" << H << " BM=" << BM);
            const BromsCohesionlessResult r = BromsCohesionless(D, 20, phi, H, BM, k);
            ASSERT_TRUE(r.converged);
            const double hi = r.L + 1e-6, lo = std::max(r.f, r.L - 1e-6);
            if (H + BM > 0) {
              EXPECT_GE(ToeMoment(r, D, 20, lo), 0.0);
              EXPECT_LE(ToeMoment(r, D, 20, hi), 0.0);
            }
            EXPECT_GE(r.Mmax, 0.0);
            EXPECT_LE(r.steps.size(), 200u);
          }
}

TEST(BromsCohesionless, MaximumMomentIsOneFormulaForEveryFactor) {
  // The moment at the depth of zero shear is 2/3 H f + BM whatever the
  // factor: it never falls below BM and grows smoothly with a stricter
  // factor (no jump where a formula against unfactored soil turns negative,
  // as between load factors 4.75 and 4.80).
  struct Case {
    double k, BM, Mmax;
  };
  for (const Case& c :
       {Case{0.2, 0.0, 288.6751}, Case{5.0, 0.0, 288.6751}, Case{0.2, 10.0, 298.6751}}) {
    SCOPED_TRACE(c.k);
    const BromsCohesionlessResult r = BromsCohesionless(1, 20, 30, 150, c.BM, c.k);
    EXPECT_NEAR(r.Mmax, c.Mmax, 1e-3);
  }
  double last = 0.0;
  for (double k = 1.0; k <= 6.0; k += 0.05) {
    SCOPED_TRACE(k);
    const BromsCohesionlessResult r = BromsCohesionless(1, 20, 30, 150, 250, k);
    EXPECT_NEAR(r.Mmax, 2.0 / 3.0 * 150 * r.f + 250, 1e-9);
    EXPECT_GE(r.Mmax, 250.0);
    EXPECT_GE(r.Mmax, last);
    EXPECT_LT(r.Mmax - last, k == 1.0 ? 1e9 : 30.0);
    last = r.Mmax;
  }
}

TEST(BromsCohesionless, StepsEndAtTheReportedLength) {
  // The trace must show the steps that led to the length it reports.
  const BromsCohesionlessResult r = BromsCohesionless(1, 20, 30, 150, 250, 0.5);
  ASSERT_FALSE(r.steps.empty());
  EXPECT_NEAR(r.steps.back().newL, r.L, 1e-9);
  EXPECT_LT(std::abs(r.steps.back().change), 1e-6);
  EXPECT_NEAR(r.factoredH, 300.0, 1e-12);
  EXPECT_NEAR(r.factoredBM, 500.0, 1e-12);
  for (const BromsLengthStep& s : r.steps) EXPECT_LT(s.slope, 0.0);
}

TEST(BromsCohesionless, NonsenseInputReportsNoConvergenceInsteadOfALength) {
  // Infinite or zero-weight input must not come back as a length.
  EXPECT_FALSE(BromsCohesionless(1, 0, 30, 150, 250, 0.5).converged);
  EXPECT_FALSE(BromsCohesionless(1, 20, 30, INFINITY, 250, 0.5).converged);
  EXPECT_FALSE(BromsCohesionless(1, 20, 30, NAN, 250, 0.5).converged);
}

struct CohesiveCase {
  const char* name;
  double D, Su, H, BM, k;
  double L, f, g, Mmax;
};

// A wrong strength factoring or Broms length shows as a wrong length or moment.
const CohesiveCase kCohesive[] = {
    {"k=0.5", 1, 30, 150, 250, 0.5, 6.678446, 1.111111, 4.067334, 558.3333},
    {"k=3", 1, 30, 150, 250, 3.0, 8.330644, 1.666667, 5.163978, 600.0},
    {"k=1", 1, 30, 150, 250, 1.0, 4.822200, 0.555556, 2.766644, 516.6667},
    {"zero loads", 1, 30, 0, 0, 0.5, 1.5, 0.0, 0.0, 0.0},
    {"zero loads D=2", 2, 30, 0, 0, 0.5, 3.0, 0.0, 0.0, 0.0},
};

TEST(BromsCohesive, MatchesHandValues) {
  for (const CohesiveCase& c : kCohesive) {
    SCOPED_TRACE(c.name);
    const BromsCohesiveResult r = BromsCohesive(c.D, c.Su, c.H, c.BM, c.k);
    EXPECT_NEAR(r.L, c.L, 1e-5);
    EXPECT_NEAR(r.topGap, 1.5 * c.D, 1e-12);
    EXPECT_NEAR(r.f, c.f, 1e-5);
    EXPECT_NEAR(r.g, c.g, 1e-5);
    EXPECT_NEAR(r.Mmax, c.Mmax, 1e-3);
    EXPECT_NEAR(r.resistance, 9 * c.Su * c.D, 1e-9);
    // The maximum moment is the moment at zero shear under the loads.
    EXPECT_NEAR(r.Mmax, (0.5 * r.f + r.topGap) * c.H + c.BM, 1e-6 * (1 + r.Mmax));
  }
}

TEST(GeoguideRock, MatchesHandValues) {
  // A wrong factoring of the rock pressure or socket formula shows here.
  struct Case {
    double qu, H, BM, k, L, rotation;
  };
  for (const Case& c :
       {Case{1000, 150, 250, 0.4, 2.042708, 1.208854},
        Case{1000, 150, 250, 2.5, 2.042708, 1.208854}, Case{1000, 0, 0, 0.4, 0.0, 0.0}}) {
    SCOPED_TRACE(c.k);
    const GeoguideRockResult r = GeoguideRock(1, c.qu, c.H, c.BM, c.k);
    EXPECT_NEAR(r.L, c.L, 1e-5);
    EXPECT_NEAR(r.rotationDepth, c.rotation, 1e-5);
    EXPECT_NEAR(r.resistance, c.qu, 1e-9);
  }
}

TEST(ShortPileFormulas, FactorOfOneIsTheSameByEitherBranch) {
  // k = 1 must give the unfactored result, whichever branch is taken.
  const double justBelow = std::nextafter(1.0, 0.0);
  EXPECT_NEAR(BromsCohesive(1, 30, 150, 250, 1.0).L, BromsCohesive(1, 30, 150, 250, justBelow).L,
              1e-9);
  EXPECT_NEAR(BromsCohesionless(1, 20, 30, 150, 250, 1.0).L,
              BromsCohesionless(1, 20, 30, 150, 250, justBelow).L, 1e-6);
  EXPECT_NEAR(GeoguideRock(1, 1000, 150, 250, 1.0).L, GeoguideRock(1, 1000, 150, 250, justBelow).L,
              1e-9);
}

}  // namespace
