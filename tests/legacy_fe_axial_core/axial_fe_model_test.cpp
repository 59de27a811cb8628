#include "legacy/core/fe_axial/axial_fe_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fe_axial_fixtures.h"

namespace {

using fixtures::kPi;

constexpr double kD = 0.5;
constexpr double kZ0 = 0.001 * kD;
const double kPerimeter = kPi * kD;

// One node of 2 m of shaft over a toe of 0.2 m^2 on the laws t = 100 sqrt(z)
// and q = 5000 sqrt(w): curved everywhere, so the linear branch and the
// difference formula show.
AxialNodeData CurvedSingleNode() {
  AxialNodeData nodes;
  nodes.N = 1;
  nodes.L = 2.0;
  nodes.springLength[1] = nodes.springLength[2] = 1.0;
  nodes.Ab = 0.2;
  nodes.shaftLaw = [](int, double z) { return 100.0 * std::sqrt(std::abs(z)); };
  nodes.baseLaw = [](double w) { return 5000.0 * std::sqrt(std::abs(w)); };
  return nodes;
}

TEST(AxialSpringStiffness, LinearUpToTheReferenceDisplacementThenFivePointTangent) {
  // Wrong springs here would put every later step of the model off its curve.
  const AxialNodeData nodes = CurvedSingleNode();
  const double shaftScale = kPerimeter * 1.0;
  const struct {
    double u;
    bool linear;
  } cases[] = {{0.0, true}, {kZ0, true}, {-kZ0, true}, {4 * kZ0, false}, {-4 * kZ0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.u);
    AxialVector u;
    u[1] = u[2] = c.u;
    AxialSprings k;
    AxialSpringStiffness(nodes, kD, kPerimeter, u, k);
    const double z = std::abs(c.u);
    if (c.linear) {
      const double k0 = 100.0 * std::sqrt(kZ0) * shaftScale / kZ0;
      EXPECT_DOUBLE_EQ(k.kt[1], k0);
      EXPECT_DOUBLE_EQ(k.ks[1], k0);
      EXPECT_DOUBLE_EQ(k.kbt, 5000.0 * std::sqrt(kZ0) * 0.2 / kZ0);
      EXPECT_DOUBLE_EQ(k.kbs, k.kbt);
    } else {
      // The derivative of sqrt: the fourth-order difference is within 1e-3.
      EXPECT_NEAR(k.kt[1], 50.0 / std::sqrt(z) * shaftScale, 1e-3 * k.kt[1]);
      EXPECT_DOUBLE_EQ(k.ks[1], 100.0 * std::sqrt(z) * shaftScale / z);
      EXPECT_NEAR(k.kbt, 2500.0 / std::sqrt(z) * 0.2, 1e-3 * k.kbt);
      EXPECT_DOUBLE_EQ(k.kbs, 5000.0 * std::sqrt(z) * 0.2 / z);
    }
  }
}

TEST(AxialSpringStiffness, EveryModelCodeGetsTheCurveParametersOfTheLiveAnalysis) {
  // Sand hyperbolas (133..136, 300) and the rock models 240 and 400 must not
  // lose their stiffness: with zero parameters their springs would vanish
  // and the pile would hang on the toe alone.
  const double tmax = 50.0;
  const double phi = 30.0;
  const double kSand = (52.2599983215332 * phi - 1170.4) * phi + 3043.2;
  const auto hyperbola = [&](double k) { return kZ0 / (1.0 / k + kZ0 / tmax); };
  const auto rock = [&](double E) { return kZ0 / (kZ0 / tmax + 2.5 * kD / E); };
  const struct {
    int code;
    double t0;  // unit shaft resistance at 0.001 D
  } cases[] = {
      {133, hyperbola(kSand)}, {134, hyperbola(kSand)},
      {135, hyperbola(kSand)}, {136, hyperbola(kSand)},
      {300, hyperbola(kSand)}, {240, rock(2000.0 * 12.0)},  // 2000 times the blow count of slot 2
      {241, rock(4.0e5)},                                   // modulus in slot 6
      {400, rock(3.0e5)},                                   // modulus in slot 5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    AxialNodeData nodes;
    nodes.N = 1;
    nodes.L = 2.0;
    for (int i = 1; i <= 2; ++i) {
      nodes.code[i] = c.code;
      nodes.tmax[i] = tmax;
      nodes.springLength[i] = 1.0;
      nodes.params(2, i) = 12.0;
      nodes.params(5, i) = 3.0e5;
      nodes.params(6, i) = 4.0e5;
      nodes.params(7, i) = phi;
    }
    AxialSprings k;
    AxialSpringStiffness(nodes, kD, kPerimeter, AxialVector{}, k);
    EXPECT_NEAR(k.ks[1], c.t0 * kPerimeter / kZ0, 1e-9 * k.ks[1]);
    EXPECT_GT(k.ks[1], 0.0);
  }
}

TEST(AxialSpringStiffness, RockToeOfTheSptModelCarriesLoad) {
  // The toe of an SPT-based rock layer (240) had no modulus and no spring.
  AxialNodeData nodes;
  nodes.N = 1;
  nodes.L = 2.0;
  nodes.code[1] = nodes.code[2] = 240;
  nodes.params(2, 2) = 10.0;  // E = 20000 kPa, nu = 0.25
  nodes.qmax = 1e6;
  nodes.Ab = 0.2;
  AxialSprings k;
  AxialSpringStiffness(nodes, kD, kPerimeter, AxialVector{}, k);
  EXPECT_NEAR(k.kbs, 4.0 * 20000.0 / ((1.0 - 0.0625) * kPi * kD) * 0.2, 1e-9 * k.kbs);
}

TEST(AssembleAxialStiffness, OneElementCarriesBothWholeSpringsAndTheBase) {
  // Halving the end springs (or losing the base) would soften a short pile.
  AxialVector EA, k;
  EA[1] = 1000.0;
  EA[2] = 3000.0;
  k[1] = 7.0;
  k[2] = 11.0;
  AxialMatrix K;
  AssembleAxialStiffness(EA, k, 5.0, 4.0, 1, K);
  const double ke = 2000.0 / 4.0;  // mean EA over the element length
  EXPECT_EQ(K.n, 2);
  EXPECT_DOUBLE_EQ(K.diag[1], ke + 7.0);
  EXPECT_DOUBLE_EQ(K.diag[2], ke + 11.0 + 5.0);
  EXPECT_DOUBLE_EQ(K.upper[1], -ke);
}

// The chain of the fixture under 1000 kN at the head.
struct LinearSystem {
  AxialMatrix K;
  AxialVector P;
  LinearSystem() {
    const AxialNodeData nodes = fixtures::LinearChain();
    AxialSprings k;
    AxialSpringStiffness(nodes, kD, kPerimeter, AxialVector{}, k);
    AxialVector EA;
    for (int i = 1; i <= 3; ++i) EA[i] = 3e7 * kPi * kD * kD / 4.0;
    AssembleAxialStiffness(EA, k.kt, k.kbt, nodes.L, nodes.N, K);
    P[1] = 1000.0;
  }
};

TEST(SolveAxialProfile, SolvesTheChainAndMultipliesBack) {
  // The displacements of the hand-checked chain, K^-1 P.
  const LinearSystem sys;
  AxialVector x, back;
  ASSERT_TRUE(SolveAxialProfile(sys.K, sys.P, x));
  EXPECT_NEAR(x[1], 3.530958e-3, 1e-9);
  EXPECT_NEAR(x[2], 2.917529e-3, 1e-9);
  EXPECT_NEAR(x[3], 2.693104e-3, 1e-9);
  AxialMatrixVectorProduct(sys.K, x, back);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(back[i], sys.P[i], 1e-9);
}

TEST(SolveAxialProfile, RefusesAZeroOrUndefinedPivotAndSolvesANegativeOne) {
  // Without the refusal a pile that nothing holds came out as infinite or
  // undefined displacements that ran on into the results; refusing a
  // negative pivot stopped every run at the peak of a softening spring.
  AxialVector EA;
  for (int i = 1; i <= 3; ++i) EA[i] = 1e6;
  AxialVector noSprings, undefined, infinite;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  undefined[2] = nan;
  infinite[1] = std::numeric_limits<double>::infinity();
  for (const AxialVector* springs : {&noSprings, &undefined, &infinite}) {
    AxialMatrix K;
    AssembleAxialStiffness(EA, *springs, 0.0, 10.0, 2, K);
    AxialVector f, x;
    f[1] = 1.0;
    x[1] = 42.0;
    EXPECT_FALSE(SolveAxialProfile(K, f, x));
    EXPECT_EQ(x[1], 42.0);  // left as it was
  }
  // A spring past its peak: the last pivot is negative, the chain regular.
  AxialVector softening;
  softening[1] = 1e4;
  softening[3] = -1e7;
  AxialMatrix K;
  AssembleAxialStiffness(EA, softening, 0.0, 10.0, 2, K);
  AxialVector f, x, back;
  f[1] = 1.0;
  f[3] = -2.0;
  ASSERT_TRUE(SolveAxialProfile(K, f, x));
  AxialMatrixVectorProduct(K, x, back);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(back[i], f[i], 1e-9) << i;
}

TEST(AxialResidualNorm, ScalesTheLoadButDividesByTheUnscaledOne) {
  // A divisor of |lambda P| would call a half-loaded state converged too soon.
  AxialVector F, P, R;
  P[1] = 1000.0;
  F[1] = 400.0;
  F[2] = 50.0;
  const double ratio = AxialResidualNorm(1, F, P, 0.5, R);
  EXPECT_DOUBLE_EQ(R[1], 100.0);
  EXPECT_DOUBLE_EQ(R[2], -50.0);
  EXPECT_DOUBLE_EQ(ratio, std::sqrt(12500.0) / 1000.0);
  EXPECT_TRUE(std::isinf(AxialResidualNorm(1, F, AxialVector{}, 1.0, R)));
}

TEST(RecoverAxialForces, TheShaftSpringsTakeTheLoadDownToTheBase) {
  // Forces must balance: the head load less every spring force is what the
  // base is left with.
  AxialVector u, ks;
  u[1] = 0.003;
  u[2] = 0.002;
  u[3] = -0.001;
  ks[1] = 1e5;
  ks[2] = 2e5;
  ks[3] = 1e5;
  AxialForces f;
  RecoverAxialForces(2, u, ks, 4e4, 1000.0, f);
  EXPECT_DOUBLE_EQ(f.s[1], 300.0);
  EXPECT_DOUBLE_EQ(f.s[3], -100.0);
  EXPECT_DOUBLE_EQ(f.Nax[1], 700.0);
  EXPECT_DOUBLE_EQ(f.Nax[2], 300.0);
  EXPECT_DOUBLE_EQ(f.Nax[3], 400.0);
  EXPECT_DOUBLE_EQ(f.Fb, -40.0);
  EXPECT_EQ(f.u, u);
}

}  // namespace
