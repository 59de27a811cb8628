#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/capacity_profile.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/fleming_settlement.h"
#include "analysis/core/load_transfer_analysis.h"
#include "analysis_fixtures.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A floating pile in uniform SPT-based sand (fs = 50 kPa, linear t-z law up
// to 2.54 mm): D = 0.5 m, 20 m, 200 elements.
ProjectDataSet ElasticFloatingPile() {
  ProjectDataSet p = fixtures::OneLayer(130, 3, 2, {18, 10, 50, 0, 0, 0, 0, 0});
  p.Soil.LayerThk[1] = 30;
  p.Pile.SettlementPileLength = 20;
  p.Options.PileLNE = 200;
  p.Loads.LoadingType = kUplift;
  return p;
}

TEST(LoadTransfer, ToeDisplacementSteps) {
  // The toe steps start from a size-scaled first step and grow by 1.25:
  // D = 0.6 m gives 1.8367e-7 m first and 0.04118 m at point 50; from
  // D = 1.2 m on the first step is 7.5e-6 D/49.
  ProjectDataSet p = fixtures::DefaultProject();
  LoadTransferResult r;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 2500, r));
  EXPECT_EQ(r.w[1], 0.0);
  EXPECT_NEAR(r.w[2], 1.8367347e-7, 1e-13);
  EXPECT_NEAR(r.w[50], 0.0411803, 1e-6);
  EXPECT_NEAR(r.w[4] - r.w[3], 1.25 * (r.w[3] - r.w[2]), 1e-18);
  p.Pile.SectionDim[1] = 1.5;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 2500, r));
  EXPECT_NEAR(r.w[2], 7.5e-6 * 1.5 / 49, 1e-15);
}

TEST(LoadTransfer, MarchMatchesTheElasticPileSolution) {
  // While every spring is on its linear branch the march must reproduce the
  // closed form of an elastic pile on uniform springs without a base:
  // k_s = pi 0.5 * 50/0.00254 = 30921 kN/m/m, EA = 6.872e6 kN,
  // lambda = sqrt(k_s/EA) = 0.06708/m, head stiffness EA lambda tanh(20
  // lambda) = 401991 kN/m, head/toe displacement cosh(20 lambda) = 2.0432.
  const ProjectDataSet p = ElasticFloatingPile();
  LoadTransferResult r;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r));
  EXPECT_EQ(r.HL[1], 0.0);
  EXPECT_EQ(r.HS[1], 0.0);
  for (int k = 2; k <= 20; ++k) {
    SCOPED_TRACE(k);
    ASSERT_LT(r.HS[k], 0.00254);
    EXPECT_NEAR(r.HL[k] / r.HS[k], 401991.0, 401991.0 * 2e-3);
    EXPECT_NEAR(r.HS[k] / r.w[k], 2.043216, 2.043216 * 2e-3);
  }
  // Uplift: no base, so the toe carries nothing at any level.
  EXPECT_EQ(r.qt, 0.0);
  EXPECT_EQ(r.Qb, 0.0);
  for (int level = 1; level <= 5; ++level) EXPECT_EQ(r.AF(level, 201), 0.0);
}

TEST(LoadTransfer, LoadLevels) {
  // Head loads grow with the toe displacement; the five levels interpolate
  // on the curve and end completed; a level below point 2 keeps point 2's
  // distribution but interpolates its settlement from the origin; a load
  // beyond the curve leaves zero rows and status 101.
  const ProjectDataSet p = ElasticFloatingPile();
  LoadTransferResult r;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 1000, r));
  for (int k = 2; k <= 50; ++k) ASSERT_GE(r.HL[k], r.HL[k - 1]);
  EXPECT_EQ(r.status, kStatusCompleted);
  for (int level = 1; level <= 5; ++level) {
    EXPECT_NEAR(r.AF(level, 1), level * 200.0, level * 200.0 * 1e-2) << level;
  }
  EXPECT_GT(r.s5, 0.0);

  const double small = 0.5 * r.HL[2];
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, small, r));
  for (int level = 1; level <= 5; ++level) EXPECT_NEAR(r.AF(level, 1), r.HL[2], 1e-9 * r.HL[2]);
  EXPECT_NEAR(r.s5, 0.5 * r.HS[2], 1e-12);  // HS(2) - (HL(2) - P)/HL(2) HS(2)

  const double beyond = 1.2 * r.HL[50];
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, beyond, r));
  EXPECT_EQ(r.status, kStatusNotCompleted);
  EXPECT_EQ(r.s5, 0.0);
  for (int n = 1; n <= 201; ++n) ASSERT_EQ(r.AF(5, n), 0.0);
  EXPECT_GT(r.AF(4, 1), 0.0);  // 0.96 HL(50) is still on the curve
}

TEST(LoadTransfer, SingleElementAndUltimateValues) {
  // One element: the base uses node 1's q-w law with the toe bearing of
  // node 2; the ultimate values are those of the capacity routines.
  ProjectDataSet p = fixtures::OneLayer(250, 2, 1, {18, 50, 20, 1000, 0, 0, 0, 0});
  p.Options.PileLNE = 1;
  LoadTransferResult r;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r));
  const double Ag = kPi / 4 * 0.25;
  EXPECT_NEAR(r.qt, 1000, 1e-9);
  EXPECT_NEAR(r.Qb, 1000 * Ag, 1e-9);
  EXPECT_NEAR(r.Qs, 20 * kPi * 0.5 * 10, 1e-9);
  EXPECT_NEAR(r.Wp, 24 * Ag * 10, 1e-9);
  EXPECT_EQ(r.status, kStatusCompleted);
  EXPECT_GT(r.AF(5, 2), 0.0);
  EXPECT_NEAR(r.AF(5, 1), 100, 1.0);
}

TEST(LoadTransfer, DegenerateInputsStayFinite) {
  // A pile without modulus or size, no load at all, or an element count
  // beyond the arrays must neither divide by zero nor write past the
  // arrays.
  ProjectDataSet p = ElasticFloatingPile();
  LoadTransferResult r;
  p.Options.PileModulus = 0;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r));
  EXPECT_EQ(r.status, kStatusNotCompleted);
  for (int k = 1; k <= 50; ++k) ASSERT_TRUE(std::isfinite(r.HL[k]) && std::isfinite(r.HS[k]));

  p = ElasticFloatingPile();
  p.Pile.SectionDim[1] = 0;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r));
  EXPECT_EQ(r.status, kStatusNotCompleted);
  EXPECT_EQ(r.Qs, 0.0);

  // Null ground: nothing resists, every head load is 0, a zero load is met
  // at the origin.
  ProjectDataSet air = fixtures::OneLayer(100, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(RunLoadTransferAnalysis(air, 50, 0.0, r));
  EXPECT_EQ(r.status, kStatusCompleted);
  EXPECT_EQ(r.s5, 0.0);

  p = ElasticFloatingPile();
  p.Options.PileLNE = 301;
  r.status = 42;
  EXPECT_FALSE(RunLoadTransferAnalysis(p, 50, 100, r));
  EXPECT_EQ(r.status, 42);
  p.Options.PileLNE = 300;
  EXPECT_FALSE(RunLoadTransferAnalysis(p, 51, 100, r));
  EXPECT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r));
}

TEST(LoadTransfer, ProgressReportsEveryComputedStep) {
  // The progress display must see steps 2..50 in order.
  const ProjectDataSet p = ElasticFloatingPile();
  LoadTransferResult r;
  std::vector<int> steps;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, 100, r, [&](int s) { steps.push_back(s); }));
  ASSERT_EQ(steps.size(), 49u);
  EXPECT_EQ(steps.front(), 2);
  EXPECT_EQ(steps.back(), 50);
}

// Fleming's inputs: D = 0.6 m, Ls = 20 m, Ep = 35e6 kPa, Ms = 0.001,
// Ke = 0.65, Eb = 50000 kPa, no null layer.
ProjectDataSet FlemingProject() {
  ProjectDataSet p = fixtures::OneLayer(231, 3, 1, {18, 35, 0, 0, 0, 0, 0, 0});
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.SettlementPileLength = 20;
  return p;
}

TEST(Fleming, CurveAgainstTheHyperbolaeSolvedDirectly) {
  // Qs = 1000, Qb = 500 kN. Pmax = 0.95 * 1500 (single precision) = 1425.0.
  // The settlement s at which Qs s/(Ms D + s) + Eb D Qb s/(0.6 Qb + Eb D s)
  // carries P, found by bisection, plus the elastic shortening:
  //  n = 10, P = 261.735: s_r = 2.01964e-4, S = 5.45794e-4;
  //  n = 30, P = 843.367: S = 3.03505e-3; n = 50, P = 1425: S = 6.79718e-2.
  // 800 kN lies in interval 28: st = 2.67755e-3.
  const FlemingResult r = FlemingSettlement(FlemingProject(), 50, 1000, 500, 100, 800);
  EXPECT_EQ(r.P[1], 0.0);
  EXPECT_EQ(r.S[1], 0.0);
  EXPECT_NEAR(r.P[50], 1424.99998, 1e-4);
  EXPECT_NEAR(r.S[10], 5.45794e-4, 1e-9);
  EXPECT_NEAR(r.S[30], 3.03505e-3, 1e-8);
  EXPECT_NEAR(r.S[50], 6.79718e-2, 1e-7);
  EXPECT_NEAR(r.st, 2.67755e-3, 1e-8);
  EXPECT_EQ(r.status, kStatusCompleted);
}

TEST(Fleming, EdgeCases) {
  // Uplift: no base, settlement = shaft hyperbola Ms D P/(Qs - P) + elastic
  // 4 P Ke Ls/(pi D^2 Ep); a load equal to Pmax is found, one above it not;
  // an uplift load equal to the weight settles 0 with status 100.
  ProjectDataSet p = FlemingProject();
  p.Loads.LoadingType = kUplift;
  FlemingResult r = FlemingSettlement(p, 50, 1000, 0, 100, 600);
  const double P26 = r.P[26];  // 25/49 * 0.95 * 1000 = 484.694 kN
  EXPECT_NEAR(r.S[26], 0.001 * 0.6 * P26 / (1000 - P26) + 4 * P26 * 0.65 * 20 / (kPi * 0.36 * 35e6),
              1e-12);
  EXPECT_EQ(r.status, kStatusCompleted);
  EXPECT_GT(r.st, r.S[26]);  // L0 = 500 lies just above point 26
  r = FlemingSettlement(p, 50, 1000, 0, 100, 100);
  EXPECT_EQ(r.st, 0.0);
  EXPECT_EQ(r.status, kStatusCompleted);

  p.Loads.LoadingType = kCompression;
  const double Pmax = static_cast<double>(0.95f) * 1500;
  r = FlemingSettlement(p, 50, 1000, 500, 100, Pmax);
  EXPECT_EQ(r.status, kStatusCompleted);
  EXPECT_EQ(r.st, r.S[50]);
  r = FlemingSettlement(p, 50, 1000, 500, 100, Pmax * 1.001);
  EXPECT_EQ(r.status, kStatusNotCompleted);
  EXPECT_EQ(r.st, 0.0);

  r = FlemingSettlement(p, 1, 1000, 500, 100, 100);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.P[1], 0.0);
  EXPECT_EQ(r.S[1], 0.0);

  // A 5 m null layer over the soil is free length: below Qs the elastic
  // part becomes 4 P (Ke (Ls - Lf) + Lf)/(pi D^2 Ep), 0.35 * 5 P more.
  const FlemingResult embedded = FlemingSettlement(p, 50, 1000, 500, 100, 100);
  ProjectDataSet water = p;
  water.Soil.LayerThk[1] = 5;
  water.Soil.LayerType[1] = kNullMaterial;
  fixtures::AddLayer(water, 30, 231, 3, {18, 35, 0, 0, 0, 0, 0, 0});
  const FlemingResult free = FlemingSettlement(water, 50, 1000, 500, 100, 100);
  EXPECT_NEAR(free.S[20] - embedded.S[20], 4 * free.P[20] * 0.35 * 5 / (kPi * 0.36 * 35e6), 1e-12);
}

TEST(Fleming, SoundWhereTheFormulasBreak) {
  // An uplift load below the pile's weight moves nothing (status 100, not a
  // failure); a base without stiffness, a pile without size and a pile
  // without resistance give finite curves.
  ProjectDataSet p = FlemingProject();
  p.Loads.LoadingType = kUplift;
  FlemingResult r = FlemingSettlement(p, 50, 1000, 0, 100, 60);
  EXPECT_EQ(r.st, 0.0);
  EXPECT_EQ(r.status, kStatusCompleted);

  p.Loads.LoadingType = kCompression;
  p.Options.FlemingEb = 0;
  r = FlemingSettlement(p, 50, 1000, 500, 100, 500);
  for (int n = 1; n <= 50; ++n) ASSERT_TRUE(std::isfinite(r.S[n]) && r.S[n] >= 0) << n;
  EXPECT_NEAR(r.P[50], static_cast<double>(0.95f) * 1000, 1e-9);  // the shaft alone
  EXPECT_EQ(r.status, kStatusCompleted);

  p = FlemingProject();
  p.Pile.SectionDim[1] = 0;
  r = FlemingSettlement(p, 50, 0, 0, 0, 500);
  EXPECT_EQ(r.status, kStatusNotCompleted);
  EXPECT_EQ(r.st, 0.0);
  r = FlemingSettlement(FlemingProject(), 50, 0, 0, 0, 500);
  EXPECT_EQ(r.status, kStatusNotCompleted);
  for (int n = 1; n <= 50; ++n) ASSERT_EQ(r.S[n], 0.0);
}

TEST(SettlementStage, DefaultProjectGivesACompleteCurve) {
  // The default project under its 2500 kN: the ultimate values of the 25 m
  // pile are those of the capacity profile (shaft 9642.3 kN, base 12500 kPa
  // on 0.282743 m^2, weight 14 Ag 25), the load-transfer curve is complete
  // and the head force of level 5 is the applied load. The settlement lies
  // between 0 and the shortening of a pile carrying 2500 kN all the way
  // down, 2500 * 25/(0.282743 * 35e6) = 6.3 mm.
  const ProjectDataSet p = fixtures::DefaultProject();
  auto cap = std::make_unique<CapacityResults>();
  auto set = std::make_unique<SettlementResults>();
  SettlementStageOutcome outcome;
  ASSERT_TRUE(ComputeCapacityStage(p, *cap));
  ASSERT_TRUE(ComputeSettlementStage(p, TotalHeadLoad(p), *cap, *set, outcome));
  const double Ag = 0.2827433612935035;
  EXPECT_EQ(outcome.loadTransferStatus, kStatusCompleted);
  EXPECT_EQ(outcome.flemingStatus, kStatusCompleted);
  EXPECT_EQ(outcome.keptStatus, kStatusCompleted);
  EXPECT_NEAR(set->ShaftUltimate, cap->ShaftCapacity[101], 1e-9 * set->ShaftUltimate);
  EXPECT_NEAR(set->ShaftUltimate, 9642.3, 1e-3 * 9642.3);
  EXPECT_NEAR(set->BaseUltimate, 12500 * Ag, 1e-6);
  EXPECT_NEAR(set->ToeUnitBearing, 12500, 1e-9);
  EXPECT_NEAR(set->PileWeight, 14 * Ag * 25, 1e-9);
  EXPECT_EQ(set->LoadSettleNo, 50);
  EXPECT_NEAR(set->LoadDistribution(5, 1), 2500, 2500 * 1e-2);
  EXPECT_GT(set->TopSettlement, 0.0);
  EXPECT_LT(set->TopSettlement, 2500 * 25 / (Ag * 35e6));
  for (int k = 2; k <= 50; ++k) {
    ASSERT_GT(set->HeadLoad[k], set->HeadLoad[k - 1]);
    ASSERT_GT(set->HeadSettlement[k], set->HeadSettlement[k - 1]);
  }
  for (int j = 1; j <= 101; ++j)
    ASSERT_EQ(cap->UnitShaftResult[j], [&] {
      ShaftProfile s;
      UnitShaftResistanceProfile(p, 100, 25.0, s);
      return s.fs[j];
    }());

  // Fleming kept instead: its curve and settlement are stored.
  ProjectDataSet f = p;
  f.Options.SettlementMethod = kFlemingMethod;
  ASSERT_TRUE(ComputeSettlementStage(f, TotalHeadLoad(f), *cap, *set, outcome));
  EXPECT_EQ(outcome.keptStatus, outcome.flemingStatus);
  EXPECT_NEAR(set->HeadLoad[50],
              static_cast<double>(0.95f) * (set->ShaftUltimate + set->BaseUltimate), 1e-6);
  EXPECT_GT(set->TopSettlement, 0.0);
}

TEST(SettlementStage, HeaviestLegalProjectRunsClean) {
  // 50 mixed layers, 300 increments and 200 elements, both zones: every stored
  // value finite, the curve complete, the capacity at the toe consistent (the
  // settlement model's 200 elements and the profile's 300 increments sum the
  // same shaft within their discretisation).
  const ProjectDataSet p = fixtures::HeaviestProject();
  auto cap = std::make_unique<CapacityResults>();
  auto set = std::make_unique<SettlementResults>();
  SettlementStageOutcome outcome;
  ASSERT_TRUE(ComputeCapacityStage(p, *cap));
  ASSERT_TRUE(ComputeSettlementStage(p, TotalHeadLoad(p), *cap, *set, outcome));
  ASSERT_TRUE(BuildLoadTransferCurves(p, {}, *cap, *set));
  EXPECT_EQ(outcome.loadTransferStatus, kStatusCompleted);
  EXPECT_EQ(outcome.flemingStatus, kStatusCompleted);
  EXPECT_NEAR(set->ShaftUltimate, cap->ShaftCapacity[301], 2e-3 * set->ShaftUltimate);
  for (int i = 1; i <= 301; ++i) {
    ASSERT_TRUE(std::isfinite(cap->ShaftCapacity[i]) && std::isfinite(cap->BaseCapacity[i]) &&
                cap->BaseCapacity[i] >= 0 && std::isfinite(cap->UnitShaftResult[i]))
        << i;
    for (int k = 1; k <= 51; ++k) ASSERT_TRUE(std::isfinite(set->TZResistance(k, i))) << i;
  }
  for (int k = 1; k <= 50; ++k) {
    ASSERT_TRUE(std::isfinite(set->HeadLoad[k]) && std::isfinite(set->HeadSettlement[k]));
  }
}

TEST(SettlementStage, TotalHeadLoadCountsOnlyTheProjectsLayers) {
  // Downdrag of deleted layers beyond LayerNo must not load the pile.
  ProjectDataSet p = fixtures::DefaultProject();
  p.Soil.NSFFlag[1] = p.Soil.NSFFlag[3] = 1;
  p.Soil.DowndragForce[1] = 100;
  p.Soil.DowndragForce[3] = 1000;
  EXPECT_EQ(TotalHeadLoad(p), 2600.0);
}

TEST(SettlementStage, TotalHeadLoadCountsOnlyTheLayersWhoseDowndragBoxIsTicked) {
  // The downdrag dialog shows an unticked layer as "No / 0.00": a force
  // stored behind it loaded the pile with 3000 kN where 2500 were shown.
  ProjectDataSet p = fixtures::DefaultProject();
  p.Soil.NSFFlag[1] = 0;
  p.Soil.DowndragForce[1] = 500;
  p.Soil.NSFFlag[2] = 1;
  p.Soil.DowndragForce[2] = 40;
  EXPECT_EQ(TotalHeadLoad(p), 2540.0);
}

}  // namespace
