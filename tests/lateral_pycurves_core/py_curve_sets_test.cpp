/*
 * Checks two things: the sampling of p-y curves for a list of nodes into flat deflection and
 * resistance arrays, and the project-level display built by PreparePYCurveDisplay and then
 * BuildPYCurvesForDisplay. Node depths, parameters, ultimate resistances and reference deflections
 * come from pyfixtures::RunSetup, and BuildPYCurveSet writes the curve of the i-th listed node
 * into the i-th block of kPYCurvePointCount points. Offsets 25 and 50 below are the starts of the
 * second and third blocks. The display tests rebuild the same nodes directly and require the
 * displayed curves to match them exactly, in SI and after a round trip through English lengths.
 */
#include "lateral/core/pycurves/py_curve_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "lateral_pycurves_core/py_fixtures.h"
#include "project/core/units.h"

namespace {

using pyfixtures::Profile;
using pyfixtures::RunSetup;

// One flat array of sampled deflections and one of resistances, indexed from 1, with one block per
// listed node.
struct Curves {
  PYCurveSamples Y{}, P{};
};

// Uses a flexural stiffness of 1e6 at every node and one load cycle; kind 1 is the static default.
std::unique_ptr<Curves> Sample(const pyfixtures::Nodes& nodes, int n, const PYNodeList& list, int m,
                               double b = 1, int kind = 1) {
  auto c = std::make_unique<Curves>();
  PYNodeArray EI{};
  EI.fill(1e6);
  BuildPYCurveSet(n, kind, 1, nodes.depth, nodes.params, nodes.f, nodes.g, nodes.yRef, b, EI, list,
                  m, c->Y, c->P);
  return c;
}

TEST(BuildPYCurveSet, AirSoftClayAndElasticPlasticNodes) {
  Profile p;
  // With the default 20 m pile in 20 elements nodes sit 1 m apart, so node 1 (0 m) is in the 2 m
  // of air, node 6 (5 m) in the soft clay and node 16 (15 m) in the elastic-plastic layer with E
  // 2e4 and nu 0.3.
  p.Add(kNullMaterial, 2, 0, 0, 0, 0, 0, 11)
      .Add(kCohesiveSoil, 8, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kCohesiveSoil, 10, 19, 60, 0.01, 2e4, 0.3, 51);
  const auto nodes = RunSetup(p);
  PYNodeList list{};
  list[1] = 1, list[2] = 6, list[3] = 16;
  const auto c = Sample(*nodes, 20, list, 3, 2.0);
  // Air: deflections 0, b/200, ... 0.12 b; no resistance.
  for (int k = 1; k <= kPYCurvePointCount; ++k) {
    EXPECT_NEAR(c->Y[k], 2.0 * (k - 1) / 200, 1e-12);
    EXPECT_EQ(c->P[k], 0.0);
  }
  // Soft clay: scaled by y50; the static curve reaches pu at 8 y50.
  const double y50 = nodes->yRef[6];
  EXPECT_NEAR(c->Y[25 + 15], 8 * y50, 1e-12);
  EXPECT_NEAR(c->P[25 + 15], nodes->f[6], 1e-9);
  // At y = y50 the cube-root law gives 0.5 (y / y50)^(1/3) = 0.5 of f.
  EXPECT_NEAR(c->P[25 + 6], 0.5 * nodes->f[6], 1e-9);  // at y50
  // Elastic-plastic: scaled by f / (0.65 E / (1 - nu^2)), not the stored y_ref.
  const double yield = nodes->f[16] / (0.65 * 2e4 / (1 - 0.09));
  EXPECT_NEAR(c->Y[50 + 21], yield, 1e-12);
  EXPECT_NEAR(c->P[50 + 21], nodes->f[16], 1e-9);
  // Point 11 carrying half of f puts it on the linear rise below the yield deflection.
  EXPECT_NEAR(c->P[50 + 11], 0.5 * nodes->f[16], 1e-9);
}

TEST(BuildPYCurveSet, CodeWithoutListReusesThePointsBefore) {
  Profile p;
  // Both layers are code 21 with eps50 0.01 and width 1, so nodes 5 and 15 share one reference
  // deflection and the second block of deflections must equal the first.
  p.Add(kCohesiveSoil, 10, 18, 40, 0.01, 0.5, 0, 21)
      .Add(kCohesiveSoil, 10, 18, 40, 0.01, 0.5, 0, 26);
  const auto nodes = RunSetup(p);
  PYNodeList list{};
  list[1] = 5, list[2] = 15, list[3] = 0;  // 0: not a node, left alone
  auto c = std::make_unique<Curves>();
  // Slot 51 begins the third block; the zero list entry must leave the preset 42 there.
  c->Y[51] = 42;
  PYNodeArray EI{};
  BuildPYCurveSet(20, 1, 1, nodes->depth, nodes->params, nodes->f, nodes->g, nodes->yRef, 1, EI,
                  list, 3, c->Y, c->P);
  for (int k = 1; k <= kPYCurvePointCount; ++k) EXPECT_EQ(c->Y[25 + k], c->Y[k]);
  EXPECT_EQ(c->Y[51], 42);
}

// A 30 m pile of diameter 1 in 10 m of code-21 clay over 30 m of code-31 sand, split into n
// elements; clay and sand list the eight layer parameter slots in order.
ProjectDataSet LateralProject(int n) {
  ProjectDataSet p;
  p.Options.NumIncrements = n;
  p.Options.PL = 30;
  p.Options.PileModulus = 3e7;
  p.Pile.PileDiameter = 1;
  p.Pile.SecondMoment = 0.05;
  p.Loads.ShearForce = 100;
  p.Soil.LayerNo = 2;
  p.Soil.LayerThk[1] = 10, p.Soil.LayerThk[2] = 30;
  p.Soil.LayerType[1] = kCohesiveSoil, p.Soil.LayerType[2] = kCohesionlessSoil;
  const double clay[8] = {18, 40, 0.01, 0.5, 0, 21, 0, 0};
  const double sand[8] = {19, 32, 0, 0, 2e4, 31, 0, 0};
  for (int s = 1; s <= 8; ++s) {
    p.Soil.LayerParams(s, 1) = clay[s - 1];
    p.Soil.LayerParams(s, 2) = sand[s - 1];
  }
  return p;
}

TEST(PYCurveDisplay, EveryNodeOfAFullPileFillsItsColumn) {
  const auto project = std::make_unique<ProjectDataSet>(LateralProject(300));
  const auto lateral = std::make_unique<LateralInput>();
  auto display = std::make_unique<PYCurveDisplay>();
  // The display table has rows past the 25 points of a curve; this stale value in row 30 must be
  // zeroed by the preparation.
  display->PYCurveDeflection(30, 5) = 9;  // stale, must be cleared
  ASSERT_TRUE(PreparePYCurveDisplay(*project, *lateral, *display));
  ASSERT_TRUE(BuildPYCurvesForDisplay(*project, *lateral, *display));
  // 300 elements give nodes 1 to 301, and each curve fills rows 1 to 25 only.
  for (int u = 2; u <= 301; ++u) {
    EXPECT_GT(display->PYNodeUltimate[u], 0.0) << u;
    EXPECT_GT(display->PYCurveDeflection(25, u), 0.0) << u;
    EXPECT_GT(display->PYCurveResistance(25, u), 0.0) << u;
    for (int k = 26; k <= kPYCurveTablePoints; ++k) {
      ASSERT_EQ(display->PYCurveDeflection(k, u), 0.0);
      ASSERT_EQ(display->PYCurveResistance(k, u), 0.0);
    }
  }
  // Node 2 lies in the clay, whose reference deflection is 0.025 as in the uniform-clay set-up;
  // node 301, at the tip in sand, has 3/80 with b = 1.
  EXPECT_EQ(display->PYNodeReference[2], 0.025);
  EXPECT_EQ(display->PYNodeReference[301], 3.0 / 80);
}

// Wrong: the display sampled each node's curve with the parameters of the
// layer its own node depths fell in, which for a node on a layer boundary
// need not be the layer the node set-up gave it its resistances from; and
// a node on a boundary changed layer once the lengths had been to feet and
// back. Every displayed curve must be the set-up's node, the same in both
// unit systems.
TEST(PYCurveDisplay, EveryCurveIsTheSetUpsNodeInBothUnitSystems) {
  using pyfixtures::ThereAndBack;
  for (const pyfixtures::BoundaryCase& c : pyfixtures::kBoundaryCases) {
    SCOPED_TRACE(c.name);
    const auto lateral = std::make_unique<LateralInput>();
    auto display = [&](bool english) {
      auto p = std::make_unique<ProjectDataSet>(LateralProject(c.n));
      // In the English run every length goes to feet and back, so the boundary between air and
      // sand can move by a rounding error.
      p->Options.PL = english ? ThereAndBack(c.L) : c.L;
      p->Soil.LayerThk[1] = english ? ThereAndBack(c.top) : c.top;
      p->Soil.LayerThk[2] = english ? ThereAndBack(40 - c.top) : 40 - c.top;
      // Layer 1 becomes air: every parameter is zeroed and slot 6 is set to model code 11.
      p->Soil.LayerType[1] = kNullMaterial;
      for (int k = 1; k <= 8; ++k) p->Soil.LayerParams(k, 1) = 0;
      p->Soil.LayerParams(6, 1) = 11;
      auto d = std::make_unique<PYCurveDisplay>();
      EXPECT_TRUE(PreparePYCurveDisplay(*p, *lateral, *d));
      EXPECT_TRUE(BuildPYCurvesForDisplay(*p, *lateral, *d));
      // The set-up's own nodes, sampled directly.
      pyfixtures::Profile profile;
      profile.Add(kNullMaterial, p->Soil.LayerThk[1], 0, 0, 0, 0, 0, 11)
          .Add(kCohesionlessSoil, p->Soil.LayerThk[2], 19, 32, 0, 0, 2e4, 31);
      pyfixtures::SetupOptions o;
      // Element count, pile length and width 1 are the project's own, so these nodes match the
      // ones the display set up.
      o.n = c.n, o.L = p->Options.PL, o.b = 1;
      const auto nodes = RunSetup(profile, o);
      PYNodeList list{};
      // Listing every node in order makes block u the curve of node u, the same index the display
      // uses.
      for (int u = 1; u <= c.n + 1; ++u) list[u] = u;
      PYNodeArray EI{};
      // 3e7 times 0.05 is the project's pile modulus times second moment.
      EI.fill(3e7 * 0.05);
      auto direct = std::make_unique<Curves>();
      // Load type and cycle count come from the same default LateralInput the display received.
      BuildPYCurveSet(c.n, lateral->LoadTypeOption, lateral->CyclicLoadCount, nodes->depth,
                      nodes->params, nodes->f, nodes->g, nodes->yRef, 1, EI, list, c.n + 1,
                      direct->Y, direct->P);
      for (int u = 1; u <= c.n + 1; ++u) {
        for (int k = 1; k <= kPYCurvePointCount; ++k) {
          // Exact equality: the display must hold the very points the direct sampling produces.
          EXPECT_EQ(d->PYCurveDeflection(k, u), direct->Y[kPYCurvePointCount * (u - 1) + k])
              << "node " << u << " point " << k;
          EXPECT_EQ(d->PYCurveResistance(k, u), direct->P[kPYCurvePointCount * (u - 1) + k])
              << "node " << u << " point " << k;
        }
      }
      return d;
    };
    const auto si = display(false);
    const auto english = display(true);
    // The node just above the boundary node is air and carries nothing at its last point; the
    // boundary node itself must be sand.
    EXPECT_EQ(si->PYCurveResistance(25, c.boundaryNode - 1), 0.0);  // air
    EXPECT_GT(si->PYCurveResistance(25, c.boundaryNode), 0.0);      // sand
    for (int u = 1; u <= c.n + 1; ++u) {
      for (int k = 1; k <= kPYCurvePointCount; ++k) {
        const double y = si->PYCurveDeflection(k, u), p = si->PYCurveResistance(k, u);
        // The tolerance is relative to each SI value, because the round trip through feet changes
        // lengths only by rounding.
        EXPECT_NEAR(english->PYCurveDeflection(k, u), y, 1e-9 * std::fabs(y))
            << "node " << u << " point " << k;
        EXPECT_NEAR(english->PYCurveResistance(k, u), p, 1e-9 * std::fabs(p))
            << "node " << u << " point " << k;
      }
    }
  }
}

TEST(PYCurveDisplay, NoElementsOrLayersClearsAndReportsIt) {
  // Zero elements make both steps return false, and the stale depth and resistance preset below
  // must still be cleared.
  auto project = std::make_unique<ProjectDataSet>(LateralProject(0));
  const auto lateral = std::make_unique<LateralInput>();
  auto display = std::make_unique<PYCurveDisplay>();
  display->PYNodeDepth[3] = 1;
  display->PYCurveResistance(1, 1) = 1;
  EXPECT_FALSE(PreparePYCurveDisplay(*project, *lateral, *display));
  EXPECT_FALSE(BuildPYCurvesForDisplay(*project, *lateral, *display));
  EXPECT_EQ(display->PYNodeDepth[3], 0.0);
  EXPECT_EQ(display->PYCurveResistance(1, 1), 0.0);
  project->Options.NumIncrements = 10;
  // With elements but no layers the preparation also fails.
  project->Soil.LayerNo = 0;
  EXPECT_FALSE(PreparePYCurveDisplay(*project, *lateral, *display));
}

}  // namespace
