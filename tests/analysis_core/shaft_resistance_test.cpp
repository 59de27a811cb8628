#include "analysis/core/shaft_resistance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/core/ground_model.h"
#include "analysis_fixtures.h"

namespace {

using fixtures::OneLayer;

struct ShaftCase {
  const char* name;
  int model, layerType, input;
  std::array<double, 8> params;
  bool defaults;
  int node;   // node i stands at i - 1 m (dry, 18 kN/m^3: sv = 18 z)
  double fs;  // kPa
};

// Hand values; D = 0.5 m, L = 10 m, so h = 10 - z and R* = 0.25 m.
const ShaftCase kShaftCases[] = {
    // API clay, su = 40 + 2 d. z = 5: su = 50, sv = 90, psi = 0.556 <= 1,
    // alpha = 0.5 psi^-0.5 = 0.6708, fs = 33.54.
    {"API clay psi<1", 121, 2, 1, {18, 40, 0.7, 0, 0, 0, 0, 2}, true, 6, 33.54102},
    // z = 1: su = 42, sv = 18, psi = 2.333, alpha = 0.5 psi^-0.25 = 0.4046.
    {"API clay psi>1", 121, 2, 1, {18, 40, 0.7, 0, 0, 0, 0, 2}, true, 2, 16.99124},
    // Entered alpha 0.7 at su = 50.
    {"API clay entered alpha", 121, 2, 1, {18, 40, 0.7, 0, 0, 0, 0, 2}, false, 6, 35.0},
    // SPT input: su = 5 N = 50 at z = 5, as the direct case.
    {"API clay SPT", 121, 2, 2, {18, 10, 0, 0, 0, 0, 0, 0}, true, 6, 33.54102},
    // USACE clay su = 50: alpha = 1 - 0.5 (50 - 23.94)/47.88 = 0.72786.
    {"USACE clay", 123, 2, 1, {18, 50, 0, 0, 0, 0, 0, 0}, true, 6, 36.39307},
    // ICP clay YSR 2, St 5, delta 25 at z = 5: 0.8 tan25 (2.2 + 0.032 -
    // 0.87 log5) 90 2^0.42 20^-0.2 = 0.37305 * 1.62390 * 90 * 1.33793 * 0.54928.
    {"ICP clay", 124, 2, 1, {18, 50, 2, 5, 25, 0, 0, 0}, true, 6, 40.06728},
    // API sand phi 30: beta = tan 25 = 0.46631; z = 5: 0.46631 * 90.
    {"API sand", 131, 3, 1, {18, 30, 0, 0, 0, 0, 0, 0}, true, 6, 41.96769},
    // z = 9: 0.46631 * 162 = 75.54, below the limit 81.3 at 30 degrees.
    {"API sand deep", 131, 3, 1, {18, 30, 0, 0, 0, 0, 0, 0}, true, 10, 75.54184},
    // USACE sand phi 32: zc = (32 - 20) 0.5 = 6 m, svc = 108; beta = tan 24.
    {"USACE sand above zc", 133, 3, 1, {18, 32, 0, 0, 0, 0, 0, 0}, true, 6, 40.07058},
    {"USACE sand below zc", 133, 3, 1, {18, 32, 0, 0, 0, 0, 0, 0}, true, 10, 48.08470},
    // ICP sand, phi 35 entered, phi-cv 29, z = 5: qc = 90 10^((tan35 - 0.1)/0.38)
    // = 3417.7; sigma_rc = 0.029 qc (90/101.3)^0.13 20^-0.38 = 31.265;
    // eta = qc/sqrt(101.3 * 90) = 35.79, G = 53835, dsigma = 2 G 2e-5/0.25 =
    // 8.614; fs = tan29 (31.265 + 8.614).
    {"ICP sand", 134, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, true, 6, 22.10537},
    // Fugro, same qc, h/R* = 20: 0.08 qc (90/101.3)^0.05 20^-0.9.
    {"Fugro sand", 135, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, true, 6, 18.33710},
    // UWA, h/D = 10: sigma_rc = 0.03 qc / sqrt(10) = 32.423; dsigma =
    // 185 qc ((qc/101.3)/sqrt(90/101.3))^-0.7 8e-5/0.5 = 8.267; fs = tan29 * sum.
    {"UWA sand", 136, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, true, 6, 22.55514},
    // FHWA clay su = 200: v = 1.974, alpha = 0.55 - 0.1 (0.474) = 0.50257.
    {"FHWA clay", 221, 2, 1, {18, 200, 0, 0, 0, 0, 0, 0}, true, 6, 100.51333},
    // FHWA sand z = 4, sv = 72: beta = 1.5 - 0.245 * 2 = 1.01.
    {"FHWA sand", 231, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0}, true, 5, 72.72},
    // Gravelly sand: beta = 2 - 0.15 * 4^0.75 = 1.57574.
    {"FHWA gravelly sand", 232, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0}, true, 5, 113.45299},
    // Gravel: beta = 3.4 e^-0.34 = 2.42013.
    {"FHWA gravel", 233, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0}, true, 5, 174.24138},
    // Rational beta phi 35, K/K0 1, n 0.47, m 0.8 at sv = 90:
    // N = 10^(7.5/9.2) = 6.5346; K0 = (1 - sin35)(0.47 101.3 N^0.8 / 90)^sin35
    // = 0.70032 < Kp = 3.690; fs = 0.70032 * 90 * tan35.
    {"FHWA rational beta", 234, 3, 1, {18, 35, 0, 1, 0.47, 0.8, 0, 0}, true, 6, 44.13346},
    // General rock qu = 5 MPa: 0.63 * 101.3 * (5000/101.3)^0.5.
    {"general rock", 241, 4, 1, {18, 5, 0.63, 0.5, 2.5, 480000, 0.25, 0}, true, 6, 448.36352},
    // SPT-based: alpha + beta N = 10 + 2 * 20.
    {"SPT-based", 120, 2, 2, {18, 20, 10, 2, 0, 0, 0, 0}, true, 6, 50.0},
    // User-defined: fs as entered.
    {"user-defined sand", 300, 3, 1, {18, 30, 77, 0, 0, 0, 0, 0}, true, 6, 77.0},
};

TEST(UnitShaftResistance, EveryModelMatchesHandValues) {
  // A wrong formula, constant or default branch of a model gives the wrong
  // shaft capacity for every pile in that soil.
  for (const ShaftCase& c : kShaftCases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = OneLayer(c.model, c.layerType, c.input, c.params);
    p.Soil.DefaultPYPara[1] = c.defaults ? 1 : 0;
    ShaftProfile out;
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
    EXPECT_NEAR(out.fs[c.node], c.fs, 1e-5 * c.fs);
    EXPECT_NEAR(out.sv[c.node], 18.0 * (c.node - 1), 1e-9);
    EXPECT_EQ(out.model[c.node], c.model);
  }
}

TEST(UnitShaftResistance, LimitsAndUnlimitedModels) {
  // fs-max must bind the correlations but not the values the engineer
  // entered for a user-defined layer; the API sand limit follows its table.
  ProjectDataSet p = OneLayer(131, 3, 1, {20, 30, 0, 0, 0, 0, 0, 0});
  ShaftProfile out;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  // The published limits: 1.7 and 2.0 kips/ft^2 at 30 and 35 degrees
  // (81.3 and 95.7 kPa), 2.2 % more at 30 degrees when read as 83.1.
  EXPECT_NEAR(out.fs[10], 81.3, 1e-9);  // tan25 * 180 = 83.9 > 81.3 at 30 degrees
  p.Soil.LayerParams(2, 1) = 35;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_NEAR(out.fs[10], 95.7, 1e-9);  // tan30 * 180 = 103.9 > 95.7 at 35 degrees
  p.Soil.LayerParams(2, 1) = 32.5;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  // tan27.5 * 180 = 93.7 > 81.3 + 0.5 (95.7 - 81.3) = 88.5 between the two.
  EXPECT_NEAR(out.fs[10], 88.5, 1e-9);
  p.Soil.LayerParams(2, 1) = 42;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_NEAR(out.fs[10], 114.8, 1e-9);  // tan37 * 180 = 135.6 > 114.8 above 40 degrees
  p.Soil.MaxFs[1] = 50;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_EQ(out.fs[10], 50.0);

  for (int model : {200, 250, 300, 350, 400}) {
    ProjectDataSet u = OneLayer(model, 2, 1, {18, 30, 5000, 0, 0, 0, 0, 0});
    u.Soil.MaxFs[1] = 100;
    ASSERT_TRUE(UnitShaftResistanceProfile(u, 10, 10.0, out));
    EXPECT_EQ(out.fs[4], 5000.0) << model;
  }
}

TEST(UnitShaftResistance, ApiClayBranchesMeetAtPsiOne) {
  // The two alpha branches must agree at psi = 1, and no strength means no
  // adhesion.
  ProjectDataSet p = OneLayer(121, 2, 1, {18, 90, 0, 0, 0, 0, 0, 0});
  ShaftProfile out;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_NEAR(out.fs[6], 0.5 * 90, 1e-9);  // su = sv = 90 at 5 m
  p.Soil.LayerParams(2, 1) = 0;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(out.fs[i], 0.0);
}

TEST(UnitShaftResistance, FhwaSandAtTheSurfaceAndItsCap) {
  // beta 1.5 at z = 0 is kept at 1.2, and no depth gives more than 200 kPa.
  ProjectDataSet p = OneLayer(231, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 60;
  ShaftProfile out;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 50, 50.0, out));
  EXPECT_EQ(out.fs[1], 0.0);
  EXPECT_NEAR(out.fs[2], 1.2 * 18, 1e-9);  // z = 1: 1.5 - 0.245 = 1.255, kept at 1.2
  double highest = 0;
  for (int i = 1; i <= 51; ++i) highest = std::max(highest, out.fs[i]);
  EXPECT_EQ(highest, 200.0);
}

TEST(UnitShaftResistance, CriticalDepthBands) {
  // The USACE critical depth jumps at 35 and drops at 40 degrees.
  EXPECT_NEAR(CriticalDepth(30, 1.0), 10.0, 1e-12);
  EXPECT_NEAR(CriticalDepth(35, 1.0), 15.0, 1e-12);
  EXPECT_NEAR(CriticalDepth(35.5, 1.0), 20.5, 1e-12);
  EXPECT_NEAR(CriticalDepth(40, 1.0), 25.0, 1e-12);
  EXPECT_NEAR(CriticalDepth(40.01, 1.0), 20.0, 1e-12);
  EXPECT_NEAR(CriticalDepth(25, 0.6), 6.0, 1e-12);
}

TEST(UnitShaftResistance, LayerWalkAndStress) {
  // A node on a boundary belongs to the lower layer; below the last layer
  // the last layer goes on, its stress growing with its buoyant weight; the
  // pile-top depth moves every node down.
  ProjectDataSet p = OneLayer(250, 2, 1, {18, 30, 10, 0, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 3.0;
  fixtures::AddLayer(p, 4.0, 250, 2, {19, 30, 20, 0, 0, 0, 0, 0});
  p.Soil.LayerWaterState[2] = 1;
  ShaftProfile out;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_EQ(out.fs[3], 10.0);  // 2 m
  EXPECT_EQ(out.fs[4], 20.0);  // 3 m, on the boundary
  EXPECT_NEAR(out.sv[4], 54.0, 1e-9);
  EXPECT_EQ(out.fs[11], 20.0);  // 10 m, 3 m below the last layer's bottom
  EXPECT_NEAR(out.sv[11], 54.0 + 9.0 * 7.0, 1e-9);
  EXPECT_EQ(out.segmentLength[1], 0.0);
  EXPECT_EQ(out.segmentLength[2], 1.0);

  p.Pile.DBGS = 2.0;
  ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  EXPECT_EQ(out.fs[2], 20.0);  // 1 m below the top is 3 m in the ground
  EXPECT_NEAR(out.sv[1], 36.0, 1e-9);
}

TEST(UnitShaftResistance, ZeroStressAtThePileHead) {
  // With sv = 0 at a pile head on the ground surface the ICP and UWA
  // dilation terms vanish and the Fugro resistance is 0 (cone input keeps qc
  // above zero there).
  const std::array<double, 8> cone = {18, 5, 29, 0, 0, 0, 0, 0};
  ShaftProfile out;
  ProjectDataSet icp = OneLayer(134, 3, 3, cone);
  ASSERT_TRUE(UnitShaftResistanceProfile(icp, 10, 10.0, out));
  EXPECT_EQ(out.fs[1], 0.0);
  ProjectDataSet fugro = OneLayer(135, 3, 3, cone);
  ASSERT_TRUE(UnitShaftResistanceProfile(fugro, 10, 10.0, out));
  EXPECT_EQ(out.fs[1], 0.0);
  // UWA keeps its stationary term: 0.03 qc / sqrt(h/D) tan29, h/D = 20.
  ProjectDataSet uwa = OneLayer(136, 3, 3, cone);
  ASSERT_TRUE(UnitShaftResistanceProfile(uwa, 10, 10.0, out));
  EXPECT_NEAR(out.fs[1], 0.03 * 5000 / std::sqrt(20.0) * std::tan(29 * M_PI / 180), 1e-9);
}

TEST(UnitShaftResistance, NodeSlotSevenCarriesTheFrictionAngleUsed) {
  // The sand t-z stiffness is read from slot 7; it must hold the angle the
  // node used (SPT N = 20 at sv = 90: atan((20/(12.2 + 20.3*90/101.3))^0.34)
  // = 40.988 degrees), the strength for model 300, and the layer's own value
  // for Fugro.
  ShaftProfile out;
  ProjectDataSet spt = OneLayer(133, 3, 2, {18, 20, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(UnitShaftResistanceProfile(spt, 10, 10.0, out));
  EXPECT_NEAR(out.slots(7, 6), 40.98766, 1e-4);
  ProjectDataSet user = OneLayer(300, 3, 1, {18, 31, 50, 0, 0, 0, 7, 0});
  ASSERT_TRUE(UnitShaftResistanceProfile(user, 10, 10.0, out));
  EXPECT_EQ(out.slots(7, 6), 31.0);
  ProjectDataSet fugro = OneLayer(135, 3, 1, {18, 31, 29, 0, 0, 0, 7, 0});
  ASSERT_TRUE(UnitShaftResistanceProfile(fugro, 10, 10.0, out));
  EXPECT_EQ(out.slots(7, 6), 7.0);
  EXPECT_EQ(out.slots(3, 6), 29.0);
}

TEST(UnitShaftResistance, OutOfRangeFormulasGiveZeroNotNegativeOrNan) {
  // ICP sand near the root of its dilation denominator, clay strengths from
  // cone resistances below the overburden, API sand under 5 degrees and rock
  // with a negative strength must all give a finite, non-negative resistance.
  ShaftProfile out;
  for (double qc_MPa = 50; qc_MPa <= 250; qc_MPa += 0.25) {
    ProjectDataSet icp = OneLayer(134, 3, 3, {18, qc_MPa, 29, 0, 0, 0, 0, 0});
    icp.Soil.MaxFs[1] = 3000;
    ASSERT_TRUE(UnitShaftResistanceProfile(icp, 10, 10.0, out));
    for (int i = 1; i <= 11; ++i) {
      ASSERT_TRUE(std::isfinite(out.fs[i]) && out.fs[i] >= 0 && out.fs[i] <= 3000) << qc_MPa;
    }
  }
  const struct {
    int model, type, input;
    std::array<double, 8> params;
  } kBad[] = {
      {121, 2, 3, {18, 0.01, 0, 0, 0, 0, 0, 0}},  // su = (10 - sv)/15 < 0
      {221, 2, 3, {18, 0.01, 0, 0, 0, 0, 0, 0}},      {123, 2, 3, {18, 0.01, 0, 0, 0, 0, 0, -1}},
      {131, 3, 1, {18, 3, 0, 0, 0, 0, 0, 0}},          // beta = tan(-2) < 0
      {241, 4, 1, {18, 1, 0.63, 0.5, 2.5, 0, 0, -1}},  // qu < 0 below 1 m
      {234, 3, 2, {18, 0, 0, 1, 0.47, 0.8, 0, 0}},     // N = 0
  };
  for (const auto& c : kBad) {
    ProjectDataSet p = OneLayer(c.model, c.type, c.input, c.params);
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 10, 10.0, out));
    for (int i = 1; i <= 11; ++i) {
      EXPECT_TRUE(std::isfinite(out.fs[i]) && out.fs[i] >= 0) << c.model << " node " << i;
    }
    EXPECT_EQ(out.fs[6], 0.0) << c.model;
  }
}

TEST(UnitShaftResistance, RefusesWhatTheArraysCannotHold) {
  // More than 300 increments or 50 layers would run past the fixed arrays.
  ProjectDataSet p = OneLayer(231, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0});
  ShaftProfile out;
  EXPECT_FALSE(UnitShaftResistanceProfile(p, 301, 10.0, out));
  EXPECT_FALSE(UnitShaftResistanceProfile(p, 0, 10.0, out));
  EXPECT_TRUE(UnitShaftResistanceProfile(p, 300, 10.0, out));
  p.Soil.LayerNo = 0;
  EXPECT_FALSE(UnitShaftResistanceProfile(p, 10, 10.0, out));
  p.Soil.LayerNo = 51;
  EXPECT_FALSE(UnitShaftResistanceProfile(p, 10, 10.0, out));
}

}  // namespace
