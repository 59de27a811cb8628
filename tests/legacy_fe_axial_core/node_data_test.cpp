#include <gtest/gtest.h>

#include <cmath>

#include "analysis_core/analysis_fixtures.h"
#include "legacy/core/fe_axial/axial_node_data.h"
#include "project/core/units.h"

namespace {

// A pile of 10 m in 4 elements through 6 m of SPT sand (fs = 40 kPa) into
// general rock of 5 MPa with its modulus and Poisson's ratio in slots 6
// and 7 and an end-bearing factor of 2.5 in slot 5.
ProjectDataSet SandOverRock() {
  ProjectDataSet p =
      fixtures::OneLayer(130, kCohesionlessSoil, kDirectStrength, {18, 30, 40, 0, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 6.0;
  fixtures::AddLayer(p, 20.0, 241, kRock, {22, 5, 300, 0, 2.5, 2e6, 0.3, 0});
  return p;
}

TEST(AxialNodeDataFromProject, EachNodeTakesItsLayerAndTheEndsHalfASpring) {
  // A node given the wrong layer, or end springs as long as inner ones,
  // would put the soil of the older model out of step with the live one.
  AxialNodeData d;
  ASSERT_TRUE(AxialNodeDataFromProject(SandOverRock(), 4, 10.0, d));
  EXPECT_EQ(d.N, 4);
  EXPECT_EQ(d.L, 10.0);
  const int codes[] = {130, 130, 130, 241, 241};  // nodes at 0, 2.5, 5, 7.5 and 10 m
  const double lengths[] = {1.25, 2.5, 2.5, 2.5, 1.25};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.code[i], codes[i - 1]);
    EXPECT_DOUBLE_EQ(d.springLength[i], lengths[i - 1]);
    if (i <= 3) {
      EXPECT_DOUBLE_EQ(d.tmax[i], 40.0);
    }
  }
  EXPECT_EQ(d.params(6, 5), 2e6);
  EXPECT_EQ(d.params(7, 5), 0.3);
  EXPECT_NEAR(d.Ab, 3.141592653589793 * 0.25 / 4.0, 1e-12);
  EXPECT_NEAR(d.qmax, 2.5 * 5.0 * 1000.0, 1e-9);  // kPa
  EXPECT_FALSE(d.shaftLaw);
}

TEST(AxialNodeDataFromProject, UpliftLeavesNoEndBearing) {
  // A pile pulled out of the ground has nothing under its toe to push on.
  ProjectDataSet p = SandOverRock();
  p.Loads.LoadingType = kUplift;
  AxialNodeData d;
  ASSERT_TRUE(AxialNodeDataFromProject(p, 4, 10.0, d));
  EXPECT_EQ(d.qmax, 0.0);
}

TEST(AxialNodeDataFromProject, RefusesCountsTheArraysCannotHold) {
  // 301 elements or 51 layers would index past the per-node or per-layer arrays.
  AxialNodeData d;
  d.N = 7;
  EXPECT_FALSE(AxialNodeDataFromProject(SandOverRock(), kMaxIncrements + 1, 10.0, d));
  ProjectDataSet p = SandOverRock();
  p.Soil.LayerNo = kMaxLayers + 1;
  EXPECT_FALSE(AxialNodeDataFromProject(p, 4, 10.0, d));
  EXPECT_EQ(d.N, 7);
}

TEST(AxialNodeDataFromProject, ANodeOnTheRockSurfaceIsRockInBothUnitSystems) {
  // Wrong: the node on the rock surface (sand 2 m, a 20 m pile in 60
  // elements: node 7) was rock in SI and sand once the lengths had been to
  // feet and back, so the older model's soil changed with the unit system.
  auto run = [](bool english) {
    ProjectDataSet p = SandOverRock();
    p.Soil.LayerThk[1] = 2.0;
    double L = 20.0;
    if (english) {
      ConvertInputToEnglish(p);
      ConvertInputToSI(p);
      L = L * kLengthToEnglish * kLengthToSI;
    }
    AxialNodeData d;
    EXPECT_TRUE(AxialNodeDataFromProject(p, 60, L, d));
    return d;
  };
  const AxialNodeData si = run(false);
  const AxialNodeData twin = run(true);
  EXPECT_EQ(si.code[6], 130);
  EXPECT_EQ(si.code[7], 241);
  for (int i = 1; i <= 61; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(twin.code[i], si.code[i]);
    EXPECT_NEAR(twin.tmax[i], si.tmax[i], 1e-9 * si.tmax[i]);
    for (int s = 1; s <= kLayerParamSlots; ++s) {
      EXPECT_NEAR(twin.params(s, i), si.params(s, i), 1e-9 * std::fabs(si.params(s, i))) << s;
    }
  }
  EXPECT_NEAR(twin.qmax, si.qmax, 1e-9 * si.qmax);
}

}  // namespace
