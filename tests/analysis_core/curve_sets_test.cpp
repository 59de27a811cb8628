#include "analysis/core/curve_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/core/load_transfer_curves.h"
#include "analysis_fixtures.h"

namespace {

struct Results {
  std::unique_ptr<CapacityResults> cap = std::make_unique<CapacityResults>();
  std::unique_ptr<SettlementResults> set = std::make_unique<SettlementResults>();
};

TEST(CurveSets, DisplacementGridsAndToeCurve) {
  // D = 0.6 m: t-z displacements 0..0.03 m in steps of 0.0006 m, q-w
  // displacements 0..0.06 m in steps of 0.0012 m; the toe of the default
  // project is in general rock: q = min(4 E w/((1 - nu^2) pi D), qmax) with
  // E = 480000, nu = 0.25, qmax = 12500.
  ProjectDataSet p = fixtures::DefaultProject();
  p.Pile.SectionDim[1] = 0.6;
  p.Options.PileLNE = 10;
  p.Soil.LayerParams(6, 2) = 480000.0;  // the rock modulus E below
  Results r;
  r.set->ToeUnitBearing = 12500;
  for (int j = 1; j <= 11; ++j) r.cap->UnitShaftResult[j] = 100;
  r.set->TZResistance(52, 5) = 7;  // stale value of an earlier run
  r.set->TZResistance(1, 12) = 7;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *r.cap, *r.set));
  EXPECT_NEAR(r.set->TZDisplacement(2, 1), 0.0006, 1e-15);
  EXPECT_NEAR(r.set->TZDisplacement(51, 11), 0.03, 1e-15);
  EXPECT_NEAR(r.set->QWDisplacement[2], 0.0012, 1e-15);
  EXPECT_NEAR(r.set->QWDisplacement[51], 0.06, 1e-15);
  EXPECT_EQ(r.set->TZResistance(52, 5), 0.0);
  EXPECT_EQ(r.set->TZResistance(1, 12), 0.0);
  const double slope = 4 * 480000 / (0.9375 * 3.141592653589793 * 0.6);
  EXPECT_NEAR(r.set->QWResistance[2], slope * 0.0012, 1e-9);
  EXPECT_NEAR(r.set->QWResistance[51], 12500, 1e-9);
  // Node 2 at 2.5 m in FHWA sand: family 7 with tmax = fs = 100 kPa.
  EXPECT_NEAR(r.set->TZResistance(51, 2), 97.8112, 1e-4);
}

TEST(CurveSets, NodeTableFollowsTheGround) {
  // A node in null material has a zero curve; the pile-top depth moves node
  // 1 into the second layer; the USACE sand stiffness uses the angle of the
  // SPT blow count at the node's stress (N = 20 at sv = 101.3: 40.29
  // degrees, held to 38: k = 34031.44).
  ProjectDataSet p = fixtures::OneLayer(150, 1, 0, {10, 0, 0, 0, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 2.0;
  p.Soil.LayerWaterState[1] = 1;  // water over submerged sand of 20.26 kN/m^3 effective
  fixtures::AddLayer(p, 30.0, 133, 3, {30.26, 20, 0, 0, 0, 0, 0, 0});
  p.Soil.StrengthInput[2] = kSptN;
  p.Options.PileLNE = 10;
  Results r;
  for (int j = 1; j <= 11; ++j) r.cap->UnitShaftResult[j] = 50;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *r.cap, *r.set));
  EXPECT_EQ(r.set->TZResistance(51, 1), 0.0);  // node 1 at 0 m: water
  p.Pile.DBGS = 2.0;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *r.cap, *r.set));
  EXPECT_GT(r.set->TZResistance(51, 1), 0.0);  // node 1 now in the sand

  // sv = 101.3 at 5 m below the top of the sand: DBGS 7 m for node 1.
  p.Pile.DBGS = 7.0;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *r.cap, *r.set));
  const double z = r.set->TZDisplacement(2, 1);
  EXPECT_NEAR(r.set->TZResistance(2, 1), z / (1 / 34031.44 + z / 50), 1e-3);
}

TEST(CurveSets, EnglishUnitsAndUplift) {
  // English projects store inches and lbs/ft^2 and read the stored shaft
  // resistance back from lbs/ft^2; an uplift run (toe bearing 0) has a zero
  // q-w curve.
  ProjectDataSet p = fixtures::DefaultProject();
  p.Options.PileLNE = 10;
  Results si, en;
  for (int j = 1; j <= 11; ++j) si.cap->UnitShaftResult[j] = 100;
  si.set->ToeUnitBearing = 12500;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *si.cap, *si.set));
  const ResultUnitScale english{20.885434210897078, 39.37007874015748};
  for (int j = 1; j <= 11; ++j) en.cap->UnitShaftResult[j] = 100 * english.stress;
  en.set->ToeUnitBearing = 12500 * english.stress;
  ASSERT_TRUE(BuildLoadTransferCurves(p, english, *en.cap, *en.set));
  for (int p2 : {2, 30, 51}) {
    EXPECT_NEAR(en.set->TZDisplacement(p2, 4), si.set->TZDisplacement(p2, 4) * english.length,
                1e-12);
    EXPECT_NEAR(en.set->TZResistance(p2, 4), si.set->TZResistance(p2, 4) * english.stress,
                1e-9 * en.set->TZResistance(p2, 4));
    EXPECT_NEAR(en.set->QWResistance[p2], si.set->QWResistance[p2] * english.stress,
                1e-9 * en.set->QWResistance[p2]);
  }

  si.set->ToeUnitBearing = 0;
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *si.cap, *si.set));
  for (int k = 1; k <= 51; ++k) ASSERT_EQ(si.set->QWResistance[k], 0.0);

  p.Options.PileLNE = 301;
  EXPECT_FALSE(BuildLoadTransferCurves(p, {}, *si.cap, *si.set));
}

}  // namespace
