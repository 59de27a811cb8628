#include <gtest/gtest.h>

#include <cmath>

#include "lateral_pycurves_core/py_fixtures.h"
#include "project/core/units.h"

namespace {

using pyfixtures::Profile;
using pyfixtures::RunSetup;
using pyfixtures::SetupOptions;

Profile UniformClay(double increase = 0) {
  Profile p;
  p.Add(kCohesiveSoil, 30, 18, 40, 0.01, 0.5, 0, 21, increase);
  return p;
}

// The integral must be the trapezoid sum of g: exact for a constant g, zero
// above the surface, and continued past the first limit.
TEST(CumulativeResistance, TrapezoidsOfTheSecondResistance) {
  PYModelInputs in;
  in.code = 52, in.pb = 1000, in.b = 1;  // g = 0.1 pb b^2 = 100 everywhere
  double F = -1;
  CumulativeResistance(in, 10, 4.37, F);
  EXPECT_NEAR(F, 437, 1e-9);
  CumulativeResistance(in, 10, 12, F);
  EXPECT_NEAR(F, 1200, 1e-9);
  CumulativeResistance(in, 10, -1, F);
  EXPECT_EQ(F, 0);
}

// Uniform soil carries no resistance from above: the equivalent depth of
// every node is its own depth.
TEST(SetupPYNodes, UniformClayTakesEveryNodeAtItsOwnDepth) {
  const auto nodes = RunSetup(UniformClay());
  ASSERT_TRUE(nodes->report.valid);
  for (int u = 1; u <= 21; ++u) {
    EXPECT_NEAR(nodes->depth[u], u - 1.0, 1e-5) << u;
    EXPECT_NEAR(nodes->sigmaV[u], 18.0 * (u - 1), 1e-9);
    EXPECT_NEAR(nodes->yRef[u], 0.025, 1e-12);
    EXPECT_EQ(nodes->params(6, u), 21);
  }
  EXPECT_NEAR(nodes->f[1], 3 * 40, 1e-9);
  EXPECT_NEAR(nodes->f[21], 9 * 40, 1e-9);
  // With the strength growing with depth each node integrates its own
  // strength, so its equivalent depth moves off its own.
  const auto growing = RunSetup(UniformClay(5));
  EXPECT_GT(std::abs(growing->depth[11] - 10.0), 0.1);
}

TEST(SetupPYNodes, LayeringMovesTheEquivalentDepth) {
  Profile stiffOverSoft;
  stiffOverSoft.Add(kCohesiveSoil, 5, 18, 100, 0.005, 0.5, 0, 21)
      .Add(kCohesiveSoil, 25, 18, 20, 0.02, 0.5, 0, 21);
  const auto deeper = RunSetup(stiffOverSoft);
  Profile softOverStiff;
  softOverStiff.Add(kCohesiveSoil, 5, 18, 20, 0.02, 0.5, 0, 21)
      .Add(kCohesiveSoil, 25, 18, 100, 0.005, 0.5, 0, 21);
  const auto shallower = RunSetup(softOverStiff);
  for (int u = 8; u <= 12; ++u) {
    EXPECT_GT(deeper->depth[u], u - 1.0) << u;
    EXPECT_LT(shallower->depth[u], u - 1.0) << u;
  }
  EXPECT_NEAR(deeper->depth[5], 4.0, 1e-5);  // still in the top layer
}

TEST(SetupPYNodes, AirRockAndLiquefiedLayers) {
  Profile airOverClay;
  airOverClay.Add(kNullMaterial, 3, 0, 0, 0, 0, 0, 11)
      .Add(kCohesiveSoil, 27, 18, 40, 0.01, 0.5, 0, 21);
  auto nodes = RunSetup(airOverClay);
  for (int u = 1; u <= 3; ++u) {
    EXPECT_EQ(nodes->f[u], 0.0);
    EXPECT_EQ(nodes->yRef[u], 0.0);
  }
  EXPECT_NEAR(nodes->depth[2], 1.0, 1e-12);
  EXPECT_NEAR(nodes->depth[4], 0.5, 1e-12);  // first node below the air: h/2
  EXPECT_GT(nodes->f[4], 0.0);

  Profile clayOverRock;
  clayOverRock.Add(kCohesiveSoil, 4.5, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kRock, 25, 22, 5, 0.0005, 1e6, 50, 41);
  nodes = RunSetup(clayOverRock);
  EXPECT_NEAR(nodes->depth[6], 0.5, 1e-12);  // 5 m: 0.5 m below the rock surface
  EXPECT_NEAR(nodes->depth[11], 5.5, 1e-12);

  Profile singleLiquefied;
  singleLiquefied.Add(kCohesiveSoil, 5, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kCohesionlessSoil, 25, 19, 30, 0, 0, 0, 33);
  nodes = RunSetup(singleLiquefied);
  EXPECT_NEAR(nodes->depth[11], nodes->sigmaV[11] / 10, 1e-12);
  Profile doubleLiquefied = singleLiquefied;
  doubleLiquefied.thickness[2] = 5;
  doubleLiquefied.Add(kCohesionlessSoil, 20, 19, 30, 0, 0, 0, 33);
  nodes = RunSetup(doubleLiquefied);
  EXPECT_NE(nodes->depth[16], nodes->sigmaV[16] / 10);
}

TEST(SetupPYNodes, NodesAtAndBelowTheProfileTakeTheLastLayer) {
  Profile shortProfile;
  shortProfile.Add(kCohesiveSoil, 10, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kRock, 5, 22, 5, 0.0005, 1e6, 50, 41);
  const auto nodes = RunSetup(shortProfile);
  EXPECT_EQ(nodes->params(6, 16), 41);  // 15 m, the bottom of the last layer
  EXPECT_NEAR(nodes->depth[16], 5.0, 1e-12);
  EXPECT_NEAR(nodes->depth[21], 10.0, 1e-12);
  EXPECT_NEAR(nodes->sigmaV[21], 180 + 22 * 10, 1e-9);
}

// Mended: a p-multiplier of zero at load removed the soil. It counts only
// when the group effect is given by hand, and then scales f and g alone.
// Wrong: a node on a layer boundary took the layer below in SI and the
// layer above once its lengths had been to feet and back (2 m of air over
// clay, a 20 m pile in 60 elements: node 7 became air), so an English
// project's pile was softer than its SI twin's.
TEST(SetupPYNodes, ANodeOnABoundaryTakesTheLayerBelowInBothUnitSystems) {
  using pyfixtures::ThereAndBack;
  for (const pyfixtures::BoundaryCase& c : pyfixtures::kBoundaryCases) {
    SCOPED_TRACE(c.name);
    auto run = [&](bool english) {
      Profile p;
      p.Add(kNullMaterial, english ? ThereAndBack(c.top) : c.top, 0, 0, 0, 0, 0, 11)
          .Add(kCohesiveSoil, english ? ThereAndBack(40 - c.top) : 40 - c.top, 18, 40, 0.01, 0.5, 0,
               21, 2);
      SetupOptions o;
      o.n = c.n;
      o.L = english ? ThereAndBack(c.L) : c.L;
      return RunSetup(p, o);
    };
    const auto si = run(false);
    const auto english = run(true);
    ASSERT_TRUE(si->report.valid && english->report.valid);
    EXPECT_EQ(si->params(6, c.boundaryNode), 21);
    EXPECT_EQ(si->params(6, c.boundaryNode - 1), 11);
    for (int u = 1; u <= c.n + 1; ++u) {
      SCOPED_TRACE(u);
      EXPECT_EQ(english->params(6, u), si->params(6, u));
      EXPECT_NEAR(english->f[u], si->f[u], 1e-9 * std::fabs(si->f[u]));
      EXPECT_NEAR(english->g[u], si->g[u], 1e-9 * std::fabs(si->g[u]));
      EXPECT_NEAR(english->yRef[u], si->yRef[u], 1e-9 * std::fabs(si->yRef[u]));
      EXPECT_NEAR(english->depth[u], si->depth[u], 1e-9 * (1 + std::fabs(si->depth[u])));
      EXPECT_NEAR(english->sigmaV[u], si->sigmaV[u], 1e-9 * (1 + std::fabs(si->sigmaV[u])));
    }
  }
}

TEST(SetupPYNodes, PMultiplierOnlyWithManualGroupEffect) {
  Profile p = UniformClay();
  const auto reference = RunSetup(p);
  p.pMultiplier[1] = 0;
  SetupOptions s;
  const auto ignored = RunSetup(p, s);
  EXPECT_EQ(ignored->f[11], reference->f[11]);
  p.pMultiplier[1] = 0.5;
  s.groupEffect = 0;
  const auto halved = RunSetup(p, s);
  for (int u = 1; u <= 21; ++u) {
    EXPECT_DOUBLE_EQ(halved->f[u], 0.5 * reference->f[u]);
    EXPECT_DOUBLE_EQ(halved->g[u], 0.5 * reference->g[u]);
    EXPECT_EQ(halved->yRef[u], reference->yRef[u]);
  }
}

// Mended: where the carried integral has no slope (a layer with no
// resistance below one with some) the Newton step divided by zero and the
// node took a non-finite depth. It now takes its own depth.
TEST(SetupPYNodes, FlatIntegralFallsBackToTheNodeDepth) {
  Profile p;
  p.Add(kCohesiveSoil, 5, 18, 40, 0.01, 0.5, 0, 21).Add(kCohesiveSoil, 25, 18, 0, 0.01, 0.5, 0, 21);
  const auto nodes = RunSetup(p);
  EXPECT_GT(nodes->report.depthFallbacks, 0);
  EXPECT_GT(nodes->report.guardedNodes, 0);
  EXPECT_STRNE(nodes->report.firstGuard, "");
  EXPECT_EQ(nodes->depth[6], 5.0);  // the first node that met the flat integral
  for (int u = 6; u <= 21; ++u) {
    EXPECT_TRUE(std::isfinite(nodes->depth[u])) << u;
    EXPECT_EQ(nodes->f[u], 0.0);
  }
}

// Mended: above the base of the null layers the averaged unit weight
// sigma'v / (z - T_null) divided by a negative depth, gave a negative unit
// weight and so no resistance at the nodes above a deeper null layer. Those
// nodes take their own layer's unit weight.
TEST(SetupPYNodes, NodesAboveADeeperNullLayerKeepTheirUnitWeight) {
  Profile p;
  p.Add(kCohesiveSoil, 5, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kNullMaterial, 6, 10, 0, 0, 0, 0, 12)
      .Add(kCohesiveSoil, 19, 18, 40, 0.01, 0.5, 0, 21);
  const auto nodes = RunSetup(p);
  EXPECT_EQ(nodes->report.guardedNodes, 0);
  for (int u = 2; u <= 5; ++u) {
    const double z = u - 1.0;
    EXPECT_NEAR(nodes->f[u],
                std::min((3 + 18 * nodes->depth[u] / 40 + 0.5 * nodes->depth[u]) * 40, 9 * 40.0),
                1e-9)
        << u;
    EXPECT_NEAR(nodes->depth[u], z, 1e-5);
  }
}

TEST(SetupPYNodes, UnusableCountsLeaveOutputsZero) {
  Profile p = UniformClay();
  SetupOptions s;
  s.n = 0;
  EXPECT_FALSE(RunSetup(p, s)->report.valid);
  s.n = 301;
  EXPECT_FALSE(RunSetup(p, s)->report.valid);
  Profile empty;
  const auto nodes = RunSetup(empty);
  EXPECT_FALSE(nodes->report.valid);
  EXPECT_EQ(nodes->f[1], 0.0);
}

struct Stiffness {
  PYNodeArray tangent{}, secant{};
};

Stiffness Springs(const pyfixtures::Nodes& nodes, int n, double deflection, int kind = 1,
                  double b = 1) {
  PYNodeArray EI{};
  EI.fill(1e6);
  PYNodeDisplacements u{};
  for (int i = 1; i <= n + 1; ++i) {
    u[2 * i - 1] = deflection;
    u[2 * i] = 1e9;  // rotations are not read
  }
  Stiffness s;
  PYSpringStiffness(n, kind, 1, nodes.depth, nodes.params, nodes.f, nodes.g, nodes.yRef, b, EI, u,
                    s.tangent, s.secant);
  return s;
}

TEST(PYSpringStiffness, TangentAndSecantOfTheSoftClayCurve) {
  const auto nodes = RunSetup(UniformClay());
  const double f = nodes->f[11], y50 = nodes->yRef[11];
  // Below the first sample deflection: the secant of the elastic start.
  Stiffness s = Springs(*nodes, 20, 0.1 * y50);
  EXPECT_NEAR(s.tangent[11], 0.5 * f / y50, 1e-6 * f / y50);
  EXPECT_EQ(s.tangent[11], s.secant[11]);
  // On the straight third branch the five-point slope is exact.
  s = Springs(*nodes, 20, -4 * y50);
  EXPECT_NEAR(s.tangent[11], 0.28 * f / (5 * y50), 1e-6 * f / y50);
  EXPECT_NEAR(s.secant[11], (0.72 + 0.28 / 5) * f / (4 * y50), 1e-6 * f / y50);
  // On the plateau no tangent is left.
  s = Springs(*nodes, 20, 20 * y50);
  EXPECT_NEAR(s.tangent[11], 0.0, 1e-6);
  EXPECT_NEAR(s.secant[11], f / (20 * y50), 1e-9);
}

TEST(PYSpringStiffness, ElasticLawAndNoResistance) {
  Profile p;
  p.Add(kNullMaterial, 2, 0, 0, 0, 0, 0, 12).Add(kCohesiveSoil, 28, 18, 0, 0, 1e4, 0, 52);
  SetupOptions s;
  s.groupEffect = 0;
  p.pMultiplier[2] = 0;  // f = 0: the elastic law keeps its modulus
  const auto nodes = RunSetup(p, s);
  const Stiffness k = Springs(*nodes, 20, 0.01);
  EXPECT_EQ(k.tangent[1], 0.0);
  EXPECT_EQ(k.secant[2], 0.0);
  for (int i = 4; i <= 21; ++i) {
    EXPECT_NEAR(k.tangent[i], 1e4, 1e-6);
    EXPECT_NEAR(k.secant[i], 1e4, 1e-6);
  }
}

// Mended: clays with eps50 = 0 divided by a zero reference deflection.
TEST(PYSpringStiffness, ZeroReferenceDeflectionGivesNoSpring) {
  Profile p;
  p.Add(kCohesiveSoil, 30, 18, 40, 0.0, 0.5, 0, 22);
  const auto nodes = RunSetup(p);
  for (double y : {0.0, 0.001, 0.5}) {
    const Stiffness k = Springs(*nodes, 20, y);
    for (int i = 1; i <= 21; ++i) {
      EXPECT_EQ(k.tangent[i], 0.0);
      EXPECT_EQ(k.secant[i], 0.0);
    }
  }
}

}  // namespace
