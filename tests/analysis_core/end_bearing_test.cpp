#include "analysis/core/end_bearing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/core/ground_model.h"
#include "analysis_fixtures.h"

namespace {

using fixtures::AddLayer;
using fixtures::OneLayer;

constexpr double kAg05 = 0.19634954084936207;  // pi/4 * 0.5^2

struct BearingCase {
  const char* name;
  int model, layerType, input;
  std::array<double, 8> params;
  double zt;  // toe depth (m); dry 18 kN/m^3, so sv = 18 zt
  double q;   // unit end bearing (kPa) on the gross area of the 0.5 m pile
};

const BearingCase kBearingCases[] = {
    {"API clay 9 su", 121, 2, 1, {18, 50, 0, 0, 0, 0, 0, 0}, 5, 450},
    // ICP clay, circular: 0.8 (15 su + sv) = 0.8 (750 + 90).
    {"ICP clay circular", 124, 2, 1, {18, 50, 2, 5, 25, 0, 0, 0}, 5, 672},
    // API sand phi 30, Nq 20: min(20 * 90, 4800).
    {"API sand", 131, 3, 1, {18, 30, 0, 20, 0, 0, 0, 0}, 5, 1800},
    // USACE sand phi 32: zc = 12 D = 6 m, svc = 108; 20 min(sv, svc).
    {"USACE sand above zc", 133, 3, 1, {18, 32, 0, 20, 0, 0, 0, 0}, 5, 1800},
    {"USACE sand below zc", 133, 3, 1, {18, 32, 0, 20, 0, 0, 0, 0}, 9, 2160},
    // ICP sand phi 35 -> qc = 3417.72 at sv = 90;
    // max(0.3 qc, qc (1 - 0.5 log10(0.5/0.036))) = 0.42866 qc.
    {"ICP sand circular", 134, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, 5, 1465.05970},
    // Fugro: 861.05 sqrt(qc/101.3).
    {"Fugro circular", 135, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, 5, 5001.40085},
    {"UWA circular", 136, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0}, 5, 2050.62988},
    // FHWA clay su 200: min(9, 6 (1 + 0.2 zt/D)): 9 at 5 m, 8.4 at 1 m.
    {"FHWA clay deep", 221, 2, 1, {18, 200, 0, 0, 0, 0, 0, 0}, 5, 1800},
    {"FHWA clay shallow", 221, 2, 1, {18, 200, 0, 0, 0, 0, 0, 0}, 1, 1680},
    {"FHWA sand phi 35", 231, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0}, 5, 1530},
    {"FHWA sand phi 30", 232, 3, 1, {18, 30, 0, 0, 0, 0, 0, 0}, 5, 0},
    {"FHWA gravel phi 38", 233, 3, 1, {18, 38, 0, 0, 0, 0, 0, 0}, 5, 3830},
    {"FHWA beta phi 42", 234, 3, 1, {18, 42, 0, 1, 0.47, 0.8, 0, 0}, 5, 4300},
    {"FHWA sand SPT 20", 231, 3, 2, {18, 20, 0, 0, 0, 0, 0, 0}, 5, 1150},
    {"FHWA sand SPT 80", 231, 3, 2, {18, 80, 0, 0, 0, 0, 0, 0}, 5, 4300},
    // CPT 10 MPa: n = 0.25 * 10000/101.3 = 24.68, q = 57.5 n.
    {"FHWA sand CPT", 231, 3, 3, {18, 10, 0, 0, 0, 0, 0, 0}, 5, 1419.05232},
    // General rock qu 5 MPa, Ncr 2.5: 1000 * 2.5 * 5.
    {"general rock", 241, 4, 1, {18, 5, 0.63, 0.5, 2.5, 480000, 0.25, 0}, 5, 12500},
    {"SPT-based Kb N", 130, 3, 2, {18, 20, 0, 0, 30, 0, 0, 0}, 5, 600},
};

TEST(EndBearing, EveryModelMatchesHandValues) {
  // A wrong end-bearing formula or band gives the wrong base resistance of
  // every pile length in that soil.
  for (const BearingCase& c : kBearingCases) {
    SCOPED_TRACE(c.name);
    const ProjectDataSet p = OneLayer(c.model, c.layerType, c.input, c.params);
    const GroundModel ground(p.Soil);
    const ToeForces f = UnitEndBearing(ground, MakeToeSection(p.Pile), c.zt);
    EXPECT_NEAR(f.Fg, c.q * kAg05, 1e-6 * c.q * kAg05 + 1e-12);
    EXPECT_NEAR(f.Fs, f.Fg, 1e-12);
  }
}

TEST(EndBearing, OpenSectionsSplitGrossAndSteelAreas) {
  // The unplugged pile takes the steel-area value; the forms for the pipe
  // (with its area ratio) and the H section must not be mixed up.
  // Pipe 0.6 / 0.56: Ag = 0.282743, As = 0.036442, Ar = 0.128889; qc = 3417.72.
  ProjectDataSet p = OneLayer(134, 3, 1, {18, 35, 29, 0, 0, 0, 0, 0});
  p.Pile.SectionType = kPipeSection;
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.SectionDim[2] = 0.56;
  const GroundModel ground(p.Soil);
  const ToeSection pipe = MakeToeSection(p.Pile);
  const ToeForces icp = UnitEndBearing(ground, pipe, 5);
  EXPECT_NEAR(icp.Fg, 187.98900, 1e-5);  // Ag qc (0.5 - 0.25 log10(0.6/0.036))
  EXPECT_NEAR(icp.Fs, 124.55005, 1e-5);  // As qc
  p.Soil.AnalysisModel[1] = 135;
  EXPECT_NEAR(UnitEndBearing(GroundModel(p.Soil), pipe, 5).Fg, 847.30138, 1e-4);
  p.Soil.AnalysisModel[1] = 136;
  EXPECT_NEAR(UnitEndBearing(GroundModel(p.Soil), pipe, 5).Fg, 200.99801, 1e-4);

  // H section 0.3 x 0.3, tw 0.01, tf 0.015: qc on both areas, As = 0.0117.
  p.Pile.SectionType = kHSection;
  p.Pile.SectionDim[1] = 0.3;
  p.Pile.SectionDim[2] = 0.3;
  p.Pile.SectionDim[3] = 0.01;
  p.Pile.SectionDim[4] = 0.015;
  const ToeForces h = UnitEndBearing(GroundModel(p.Soil), MakeToeSection(p.Pile), 5);
  const double qc = 3417.71647;
  EXPECT_NEAR(h.Fg, 0.09 * qc, 1e-4);
  EXPECT_NEAR(h.Fs, 0.0117 * qc, 1e-5);

  // User-defined fb is not limited by fb-max.
  ProjectDataSet u = OneLayer(350, 3, 1, {18, 30, 50, 5000, 0, 0, 0, 0});
  u.Soil.MaxFb[1] = 100;
  EXPECT_NEAR(UnitEndBearing(GroundModel(u.Soil), MakeToeSection(u.Pile), 5).Fg, 5000 * kAg05,
              1e-9);
}

// Sand (user-defined, fb 4000) 4 m over clay (fb 1000): the figures of the
// layered-soil averaging come out in round numbers.
ProjectDataSet SandOverClay() {
  ProjectDataSet p = OneLayer(350, 3, 1, {18, 30, 50, 4000, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 4.0;
  AddLayer(p, 10.0, 250, 2, {18, 50, 50, 1000, 0, 0, 0, 0});
  p.Pile.SectionDim[1] = 0.6;
  return p;
}

double UnitQ(const ProjectDataSet& p, double z) {
  const ToeForces f = ToeEndBearing(p, z);
  const ToeSection s = MakeToeSection(p.Pile);
  return f.Fg / s.Ag;
}

TEST(EndBearing, ZoneBelowTheToe) {
  // X2 = 3, D = 0.6: Dz = 1.8 m. A toe 1.0 m above the softer layer takes
  // qb + (qa - qb) w/Dz = 1000 + 3000/1.8; 2.0 m above it keeps its own value.
  ProjectDataSet p = SandOverClay();
  p.Options.DepthParamX2 = 3.0;
  EXPECT_NEAR(UnitQ(p, 3.0), 1000 + 3000 * 1.0 / 1.8, 1e-9);
  EXPECT_NEAR(UnitQ(p, 2.0), 4000, 1e-9);
  p.Options.DepthParamX2 = 0.0;
  EXPECT_NEAR(UnitQ(p, 3.0), 4000, 1e-9);

  // A 1.0 m sand layer inside the 1.8 m zone interpolates over its own
  // thickness between its top and the next layer's top (fb 1500 below):
  // toe at 3.4 m, w = 0.6: 1500 + 2500 * 0.6.
  ProjectDataSet t = OneLayer(250, 2, 1, {18, 50, 50, 1000, 0, 0, 0, 0});
  t.Soil.LayerThk[1] = 3.0;
  AddLayer(t, 1.0, 350, 3, {18, 30, 50, 4000, 0, 0, 0, 0});
  AddLayer(t, 10.0, 250, 2, {18, 50, 50, 1500, 0, 0, 0, 0});
  t.Pile.SectionDim[1] = 0.6;
  t.Options.DepthParamX2 = 3.0;
  EXPECT_NEAR(UnitQ(t, 3.4), 1500 + 2500 * 0.6, 1e-9);
}

TEST(EndBearing, ZoneAboveTheToe) {
  // Clay (fb 1000) 3 m over sand (fb 4000): X1 = 2, D = 0.5, Du = 1.0 m. A toe
  // 0.4 m into the sand takes 1000 + 3000 * 0.4/1.0; a toe in the first
  // layer is never averaged upwards.
  ProjectDataSet p = OneLayer(250, 2, 1, {18, 50, 50, 1000, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 3.0;
  AddLayer(p, 5.0, 350, 3, {18, 30, 50, 4000, 0, 0, 0, 0});
  p.Options.DepthParamX1 = 2.0;
  EXPECT_NEAR(UnitQ(p, 3.4), 2200, 1e-9);
  EXPECT_NEAR(UnitQ(p, 4.5), 4000, 1e-9);
  ProjectDataSet top = SandOverClay();
  top.Options.DepthParamX1 = 10.0;
  EXPECT_NEAR(UnitQ(top, 0.5), 4000, 1e-9);
}

TEST(EndBearing, AToeOnTheBottomOfTheLastLayerTakesNoSoilBelowIt) {
  // Clay (fb 1000) 3 m over 1 m of API sand (phi 30, Nq 20), D = 0.5 m,
  // X1 = 10: Du = 5 m. The toe on the sand's bottom at 4 m averages over
  // the sand as thick as it is given: its value near the bottom, 20 * 18 *
  // 3.99 = 1436.4, with C/B = 1. Taken 6 D thicker, the zone read the sand
  // at 6.99 m, 3 m below the profile: 1000 + (20 * 18 * 6.99 - 1000) / 4.
  ProjectDataSet p = OneLayer(250, 2, 1, {18, 50, 50, 1000, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 3.0;
  AddLayer(p, 1.0, 131, 3, {18, 30, 0, 20, 0, 0, 0, 0});
  p.Options.DepthParamX1 = 10.0;
  EXPECT_NEAR(UnitQ(p, 4.0), 20 * 18 * 3.99, 1e-9);
}

TEST(EndBearing, RockAndNullToes) {
  // Rock is never averaged, a soil toe is not averaged towards rock, and a
  // toe in a null layer bears nothing.
  ProjectDataSet p = OneLayer(400, 4, 1, {20, 5, 100, 500, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 3.0;
  AddLayer(p, 10.0, 350, 3, {18, 30, 50, 4000, 0, 0, 0, 0});
  p.Options.DepthParamX1 = 5.0;
  p.Options.DepthParamX2 = 5.0;
  EXPECT_NEAR(UnitQ(p, 3.5), 4000, 1e-9);  // weaker rock above: not averaged
  EXPECT_NEAR(UnitQ(p, 2.5), 500, 1e-9);   // rock toe over stronger sand

  ProjectDataSet n = OneLayer(150, 1, 0, {10, 0, 0, 0, 0, 0, 0, 0});
  n.Soil.LayerThk[1] = 3.0;
  AddLayer(n, 10.0, 350, 3, {18, 30, 50, 4000, 0, 0, 0, 0});
  EXPECT_EQ(ToeEndBearing(n, 2.0).Fg, 0.0);
  EXPECT_NEAR(UnitQ(n, 3.0), 4000, 1e-9);
}

TEST(EndBearing, ZeroPileSizeStaysFinite) {
  // A pile of no size has no toe area: every model must give a finite zero,
  // not a division by zero.
  for (const BearingCase& c : kBearingCases) {
    ProjectDataSet p = OneLayer(c.model, c.layerType, c.input, c.params);
    p.Pile.SectionDim[1] = 0.0;
    p.Options.DepthParamX1 = 3;
    p.Options.DepthParamX2 = 3;
    const ToeForces f = ToeEndBearing(p, c.zt);
    EXPECT_EQ(f.Fg, 0.0) << c.name;
    EXPECT_EQ(f.Fs, 0.0) << c.name;
  }
}

}  // namespace
