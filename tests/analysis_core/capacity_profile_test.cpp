#include "analysis/core/capacity_profile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis_fixtures.h"

namespace {

using fixtures::OneLayer;

constexpr double kPi = 3.141592653589793;

// A uniform user-defined layer: fs = 20 kPa and fb = 1000 kPa everywhere.
ProjectDataSet UniformLayer() {
  ProjectDataSet p = OneLayer(250, 2, 1, {18, 50, 20, 1000, 0, 0, 0, 0});
  p.Pile.SectionDim[1] = 0.6;
  return p;
}

TEST(CapacityProfile, SegmentForcesAndCumulativeShaft) {
  // Plugged circular pile, D = 0.6 m, fs = 20 kPa, L = 10 m, N = 100: every
  // segment carries 0.1 * 0.5 * pi * 0.6 * 40 = 3.7699 kN and the toe
  // node 376.99 kN; node 1 is a pile of no length.
  const ProjectDataSet p = UniformLayer();
  CapacityProfile out;
  ASSERT_TRUE(ComputeCapacityProfile(p, 100, 10.0, out));
  EXPECT_EQ(out.F[1], 0.0);
  EXPECT_EQ(out.Qs[1], 0.0);
  for (int i = 2; i <= 101; ++i) ASSERT_NEAR(out.F[i], 0.1 * 0.5 * kPi * 0.6 * 40, 1e-9);
  EXPECT_NEAR(out.Qs[101], 376.99112, 1e-4);
  EXPECT_NEAR(out.Fb[1], 1000 * kPi / 4 * 0.36, 1e-9);
  EXPECT_NEAR(out.sv[101], 180.0, 1e-9);
}

TEST(CapacityProfile, OpenSectionsPluggedAndUnplugged) {
  // The unplugged pipe adds its inner wall with the reduction factor and
  // bears on its steel ring; the unplugged H pile is in contact over all its
  // steel faces; solid sections ignore the plug option.
  ProjectDataSet p = UniformLayer();
  NodeResistances node;

  p.Pile.SectionType = kPipeSection;
  p.Pile.SectionDim[2] = 0.56;
  p.Options.PlugCondition = kUnplugged;
  ASSERT_TRUE(ComputeNodeResistances(p, 100, 10.0, node));
  // Ps = pi 0.6 (1 + 0.8 * 0.56/0.6) = 3.2924 m; As = pi/4 (0.36 - 0.3136).
  EXPECT_NEAR(node.F[50], 0.1 * 0.5 * 3.29238 * 40, 1e-4);
  EXPECT_NEAR(node.Ab, 0.0364425, 1e-6);
  EXPECT_NEAR(node.Fb[50], 0.0364425 * 1000, 1e-3);
  EXPECT_NEAR(node.qb[50], 1000, 1e-9);
  p.Options.PlugCondition = kPlugged;
  ASSERT_TRUE(ComputeNodeResistances(p, 100, 10.0, node));
  EXPECT_NEAR(node.Ab, 0.2827433, 1e-6);
  EXPECT_NEAR(node.F[50], 0.1 * 0.5 * kPi * 0.6 * 40, 1e-9);

  p.Pile.SectionType = kHSection;
  p.Pile.SectionDim[1] = 0.3;
  p.Pile.SectionDim[2] = 0.3;
  p.Pile.SectionDim[3] = 0.01;
  p.Pile.SectionDim[4] = 0.015;
  ASSERT_TRUE(ComputeNodeResistances(p, 100, 10.0, node));
  EXPECT_NEAR(node.F[50], 0.1 * 0.5 * 1.2 * 40, 1e-9);  // 2 (B + H)
  p.Options.PlugCondition = kUnplugged;
  ASSERT_TRUE(ComputeNodeResistances(p, 100, 10.0, node));
  EXPECT_NEAR(node.F[50], 0.1 * 0.5 * 1.78 * 40, 1e-9);  // 4B + 2H - 2tw

  for (int type : {kCircular, kRectangular}) {
    ProjectDataSet solid = UniformLayer();
    solid.Pile.SectionType = type;
    solid.Pile.SectionDim[2] = 0.4;
    CapacityProfile plugged, unplugged;
    ASSERT_TRUE(ComputeCapacityProfile(solid, 40, 10.0, plugged));
    solid.Options.PlugCondition = kUnplugged;
    ASSERT_TRUE(ComputeCapacityProfile(solid, 40, 10.0, unplugged));
    EXPECT_EQ(plugged.Qs[41], unplugged.Qs[41]) << type;
    EXPECT_EQ(plugged.Fb[41], unplugged.Fb[41]) << type;
  }
}

TEST(CapacityProfile, SelfWeight) {
  // Concrete, As = 0.28274 m^2, 10 m: 24 * As * 10 = 67.86 kN dry and
  // 14 * As * 10 = 39.58 kN below the water table; steel 78.5 / 68.5; below
  // the last layer it continues (a pile top below the ground:
  // pile_top_below_ground_test.cpp).
  ProjectDataSet p = UniformLayer();
  Arr1<double, kMaxNodes> W;
  ASSERT_TRUE(PileSelfWeight(p, 10, 10.0, W));
  EXPECT_EQ(W[1], 0.0);
  EXPECT_NEAR(W[11], 67.858, 1e-3);
  p.Soil.LayerWaterState[1] = 1;
  p.Pile.DBGS = 5.0;
  ASSERT_TRUE(PileSelfWeight(p, 10, 10.0, W));
  EXPECT_NEAR(W[11], 39.584, 1e-3);

  // Dry 4 m over wet, 10 m steel pipe As = 0.0364425: 78.5 * 4 + 68.5 * 6.
  p.Soil.LayerWaterState[1] = 0;
  p.Soil.LayerThk[1] = 4.0;
  fixtures::AddLayer(p, 2.0, 250, 2, {18, 50, 20, 1000, 0, 0, 0, 0});
  p.Soil.LayerWaterState[2] = 1;
  p.Pile.SectionType = kPipeSection;
  p.Pile.SectionDim[2] = 0.56;
  p.Pile.DBGS = 0.0;
  ASSERT_TRUE(PileSelfWeight(p, 10, 10.0, W));
  const double As = kPi / 4 * (0.36 - 0.3136);
  EXPECT_NEAR(W[5], As * 78.5 * 4, 1e-9);
  EXPECT_NEAR(W[11], As * (78.5 * 4 + 68.5 * 6), 1e-9);
}

TEST(CapacityProfile, NodeOneIsTheEndBearingAtThePileTop) {
  // A pile of length 0 still has the end bearing at the pile-top depth.
  ProjectDataSet p = OneLayer(221, 2, 1, {18, 100, 0, 0, 0, 0, 0, 0});
  p.Pile.DBGS = 2.5;
  CapacityProfile out;
  ASSERT_TRUE(ComputeCapacityProfile(p, 10, 10.0, out));
  // su = 100 at 2.5 m: min(9, 6 (1 + 0.2 * 2.5/0.5)) = 9, q = 900 on 0.19635 m^2.
  EXPECT_NEAR(out.Fb[1], 900 * kPi / 4 * 0.25, 1e-9);
  EXPECT_EQ(out.Qs[1], 0.0);
}

TEST(CapacityProfile, DefaultProjectTotals) {
  // The default project (sand 15 m over rock, both below the water table,
  // D = 0.6 m, 25 m in 100 increments) against a hand calculation:
  //  P = pi D = 1.884956 m, Ag = 0.282743 m^2.
  //  Sand: sv = 7 z, beta = 1.5 - 0.245 sqrt z (1.2 above 1.4994 m),
  //  fs = beta sv; integral of P fs to 10 m = 579.80 kN.
  //  To 15 m the integral is 1098.90 kN, and the segment 14.75-15 m averages
  //  the sand with the rock value at its 15 m node (in the rock):
  //  + 0.125 P (448.364 - 57.87) = 92.0 kN -> 1190.9 kN.
  //  Rock: fs = 0.63 * 101.3 * (5000/101.3)^0.5 = 448.364 kPa; ten metres
  //  add 10 P 448.364 = 8451.45 kN -> 9642.3 kN at 25 m.
  //  End bearing: sand phi 35 -> 1530 kPa; rock 1000 * 2.5 * 5 = 12500 kPa.
  //  Weight: 14 Ag L.
  const ProjectDataSet p = fixtures::DefaultProject();
  CapacityProfile out;
  Arr1<double, kMaxNodes> W;
  ASSERT_TRUE(ComputeCapacityProfile(p, p.Options.NumIncrements, p.Options.PL, out));
  ASSERT_TRUE(PileSelfWeight(p, p.Options.NumIncrements, p.Options.PL, W));
  const double Ag = 0.2827433612935035;
  const struct {
    int node;
    double Qs, Fb, W, sv;
  } kAt[] = {
      {41, 579.80, 1530 * Ag, 14 * Ag * 10, 70},
      {61, 1190.9, 12500 * Ag, 14 * Ag * 15, 105},
      {101, 9642.3, 12500 * Ag, 14 * Ag * 25, 205},
  };
  for (const auto& c : kAt) {
    SCOPED_TRACE(c.node);
    EXPECT_NEAR(out.Qs[c.node], c.Qs, 1e-3 * c.Qs);
    EXPECT_NEAR(out.Fb[c.node], c.Fb, 1e-9 * c.Fb);
    EXPECT_NEAR(W[c.node], c.W, 1e-9 * c.W);
    EXPECT_NEAR(out.sv[c.node], c.sv, 1e-9 * c.sv);
  }
}

TEST(CapacityProfile, ZeroToeAreaGivesZeroUnitBearing) {
  // A user-defined section entered without an area has no toe: its unit
  // end bearing is 0, not a division by zero.
  ProjectDataSet p = UniformLayer();
  p.Pile.SectionType = kUserDefinedSection;
  p.Pile.SectionDim[2] = 1.5;  // perimeter
  p.Pile.SectionDim[3] = 0.0;  // area
  NodeResistances node;
  ASSERT_TRUE(ComputeNodeResistances(p, 10, 10.0, node));
  EXPECT_EQ(node.Ab, 0.0);
  EXPECT_EQ(node.qb[11], 0.0);
  EXPECT_EQ(node.Fb[11], 0.0);
  EXPECT_NEAR(node.F[11], 1.0 * 0.5 * 1.5 * 40, 1e-9);
}

TEST(CapacityProfile, RefusesNodeCountsBeyondTheArrays) {
  // 301 increments would write past the 301-node result arrays.
  const ProjectDataSet p = UniformLayer();
  CapacityProfile out;
  Arr1<double, kMaxNodes> W;
  NodeResistances node;
  EXPECT_FALSE(ComputeCapacityProfile(p, 301, 10.0, out));
  EXPECT_FALSE(ComputeNodeResistances(p, 0, 10.0, node));
  EXPECT_FALSE(PileSelfWeight(p, 1000, 10.0, W));
  EXPECT_TRUE(ComputeCapacityProfile(p, 300, 10.0, out));
  EXPECT_NEAR(out.Qs[301], 376.99112 * 0.5 / 0.6 * 0.6 / 0.5, 1e-4);
}

}  // namespace

namespace {

// A user-defined layer of fs = 20 kPa, fb = 1000 kPa, `boundary` thick, over
// one of fs = 100 kPa, fb = 5000 kPa.
ProjectDataSet TwoUniformLayers(double L, int N, double boundary) {
  ProjectDataSet p = UniformLayer();
  p.Options.PL = L;
  p.Options.NumIncrements = N;
  p.Soil.LayerThk[1] = boundary;
  fixtures::AddLayer(p, 20.0, 250, 2, {18, 50, 100, 5000, 0, 0, 0, 0});
  return p;
}

}  // namespace

TEST(CapacityProfile, NodeOnLayerBoundaryTakesTheLowerLayerEverywhere) {
  // Nodes whose depth (i - 1) L / N is exactly a layer boundary; for most of
  // them a depth built as (i - 1) times the increment falls just short of it.
  struct Case {
    double L;
    int N;
    double boundary;
    int node;
  };
  const Case cases[] = {
      {5.0, 154, 2.5, 78},  {9.0, 70, 0.9, 8},  {9.0, 70, 1.8, 15},
      {7.0, 300, 0.35, 16}, {10.0, 10, 5.0, 6},
  };
  const double Ps = kPi * 0.6;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "L " << c.L << " N " << c.N << " node " << c.node);
    const ProjectDataSet p = TwoUniformLayers(c.L, c.N, c.boundary);
    NodeResistances node;
    ASSERT_TRUE(ComputeNodeResistances(p, c.N, c.L, node));
    EXPECT_EQ(node.shaft.fs[c.node - 1], 20.0);
    EXPECT_EQ(node.shaft.fs[c.node], 100.0);
    EXPECT_NEAR(node.F[c.node], c.L / c.N * 0.5 * Ps * 120.0, 1e-9);
    EXPECT_NEAR(node.qb[c.node], 5000.0, 1e-9);
    EXPECT_NEAR(node.qb[c.node - 1], 1000.0, 1e-9);
  }
}

TEST(CapacityProfile, ClayNodeOnBoundaryTakesTheLowerClay) {
  // Clay of su 20 kPa over su 100 kPa at 2.5 m, pile 5 m in 154 increments:
  // node 78 stands on the boundary and its shaft resistance is the lower
  // clay's, the same as with the boundary a little above it.
  auto clay = [](double boundary) {
    ProjectDataSet p = OneLayer(121, 2, 1, {18, 20, 0.5, 0, 0, 0, 0, 0});
    p.Options.PL = 5.0;
    p.Options.NumIncrements = 154;
    p.Soil.LayerThk[1] = boundary;
    fixtures::AddLayer(p, 20.0, 121, 2, {18, 100, 0.5, 0, 0, 0, 0, 0});
    return p;
  };
  NodeResistances onBoundary, above;
  ASSERT_TRUE(ComputeNodeResistances(clay(2.5), 154, 5.0, onBoundary));
  ASSERT_TRUE(ComputeNodeResistances(clay(2.49), 154, 5.0, above));
  EXPECT_GT(onBoundary.shaft.fs[78], 2.0 * onBoundary.shaft.fs[77]);
  EXPECT_DOUBLE_EQ(onBoundary.shaft.fs[78], above.shaft.fs[78]);
  EXPECT_DOUBLE_EQ(onBoundary.F[78], above.F[78]);
}
