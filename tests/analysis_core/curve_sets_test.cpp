#include "analysis/core/curve_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/capacity_profile.h"
#include "analysis/core/load_transfer_analysis.h"
#include "analysis/core/load_transfer_curves.h"
#include "analysis_fixtures.h"
#include "project/core/new_layer.h"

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

TEST(CurveSets, DrawnCurvesAreTheRunsPerUnitArea) {
  // What the T-Z and Q-W curve plots draw after a run is what the run's
  // march takes, per unit area: an element's shaft force is the drawn
  // curve of its top node times the element's shaft area (uniform layers,
  // so that the element's ultimate value is its node's), and the base force
  // the drawn q-w curve times the toe area. One project per curve family
  // with a stiffness of its own (the user-defined driven sand's hyperbola,
  // the user-defined rock) and per family scaled by the ultimate value
  // alone (the user-defined driven clay and bored clay and sand); the UWA
  // sand takes its stiffness from the friction angle the run derives.
  struct Case {
    int model, material, pileType;
  };
  const Case kCases[] = {
      {300, kCohesionlessSoil, kDrivenPile}, {400, kRock, kBoredPile},
      {200, kCohesiveSoil, kDrivenPile},     {250, kCohesiveSoil, kBoredPile},
      {350, kCohesionlessSoil, kBoredPile},  {136, kCohesionlessSoil, kDrivenPile}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.model);
    auto p = std::make_unique<ProjectDataSet>(fixtures::DefaultProject());
    SoilLayerTable& s = p->Soil;
    p->Pile.PileType = c.pileType;
    p->Options.PileLNE = 40;
    s.LayerNo = 1;
    s.LayerThk[1] = 40;
    s.LayerType[1] = c.material;
    s.AnalysisModel[1] = c.model;
    s.LayerParams(2, 1) = c.material == kRock ? 5.0 : 34.0;
    SetLayerDefaults(s, 1, kUnitsSI);
    s.LayerParams(3, 1) = 80.0;     // fs (kPa) of the user-defined methods
    s.LayerParams(4, 1) = 5000.0;   // qb (kPa)
    if (c.model == 136) s.LayerParams(3, 1) = 29.0;
    p->Loads.AxialLoad = 1000.0;
    auto results = std::make_unique<ResultDataSet>();
    ASSERT_TRUE(ComputeRunResults(*p, *results).Computed());
    const SettlementResults& drawn = results->Settlement;

    auto node = std::make_unique<NodeResistances>();
    ASSERT_TRUE(ComputeNodeResistances(*p, 40, 25.0, *node));
    auto model = std::make_unique<LoadTransferModel>(MakeLoadTransferModel(*p, *node));
    ASSERT_NEAR(model->shaftArea, 3.141592653589793 * 0.6 * 25.0 / 40, 1e-6);
    for (int j : {2, 20, 40}) {
      SCOPED_TRACE(j);
      if (node->shaft.fs[j] == node->shaft.fs[j + 1]) {
        double worst = 0;  // largest difference over the 51 points (kN)
        for (int k = 1; k <= 51; ++k) {
          const double run = ElementShaftForce(*model, j, drawn.TZDisplacement(k, j));
          worst = std::max(worst, std::abs(run - drawn.TZResistance(k, j) * model->shaftArea));
        }
        EXPECT_LT(worst, 1e-9 * model->F[j + 1]);
      } else {
        // The UWA sand's unit resistance grows with depth, so its element
        // carries the mean of its two nodes: the drawn hyperbola must have
        // the run's stiffness per unit area, z/t - z/fs = 1/k.
        const double z = drawn.TZDisplacement(2, j), t = drawn.TZResistance(2, j);
        const double fs = results->Capacity.UnitShaftResult[j];
        EXPECT_NEAR(1 / (z / t - z / fs), model->curve[j].k, 1e-6 * model->curve[j].k);
      }
    }
    auto step = std::make_unique<LoadTransferStep>();
    for (int k : {2, 10, 51}) {
      SolveLoadTransferStep(*model, drawn.QWDisplacement[k], *step);
      EXPECT_NEAR(step->N[41], drawn.QWResistance[k] * model->Ab, 1e-9 * step->N[41]) << k;
    }
  }
}

}  // namespace
