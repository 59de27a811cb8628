// The quantities of a pile whose top stands below the ground surface are
// the pile's own, measured from its top: its weight by the water state of
// the layers it stands in, and Fleming's free length by the air and water
// between its top and its toe. In SI and in English units.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/fleming_settlement.h"
#include "analysis/core/input_check.h"
#include "analysis_fixtures.h"
#include "project/core/analysis_models.h"
#include "project/core/input_difference.h"
#include "project/core/units.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The new project with its sand made 1.5 m thick and dry (the water table
// 1.5 m below the ground) over 28.5 m of wet rock.
ProjectDataSet WaterTableAt1_5m() {
  ProjectDataSet p = fixtures::DefaultProject();
  p.Soil.LayerThk[1] = 1.5;
  p.Soil.LayerWaterState[1] = 0;
  p.Soil.LayerThk[2] = 28.5;
  return p;
}

struct RunOutcome {
  RunComputation computed;
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
};

// Run Analysis's computation of the project, in the unit system given.
RunOutcome RunIn(const ProjectDataSet& si, int unitSystem) {
  RunOutcome r;
  auto project = std::make_unique<ProjectDataSet>(si);
  if (unitSystem == kUnitsEnglish) ConvertProjectUnits(*project, kUnitsEnglish);
  r.computed = ComputeRunResults(*project, *r.results);
  return r;
}

TEST(PileTopBelowGround, ThePileWeighsByTheWaterStateOfTheLayersItStandsIn) {
  // Wrong: each part of the pile took the water state of the layer that
  // part's depth below the pile top reaches below the ground surface: a
  // pile whose top stands 2 m down, below the water table at 1.5 m, weighed
  // as if its first 1.5 m were dry (30.43 kN for 27.49 kN).
  const double round = kPi / 4 * 0.5 * 0.5;
  const struct {
    const char* name;
    int section;
    double width, L, top, weight;  // weight worked by hand (kN)
  } kCases[] = {
      // 14 kN/m^3 below the water table: 14 x 0.19635 x 10.
      {"0.5 m round, 10 m, top 2 m down", kCircular, 0.5, 10, 2, 14 * round * 10},
      // 14 x 0.2025 x 20 = 56.70 kN (59.74 kN from the ground surface).
      {"0.45 m square, 20 m, top 2 m down", kRectangular, 0.45, 20, 2, 14 * 0.2025 * 20},
      // 1 m dry at 24 kN/m^3 above the water table, 9 m below it.
      {"0.5 m round, 10 m, top 0.5 m down", kCircular, 0.5, 10, 0.5, (24 + 14 * 9) * round},
  };
  for (const auto& c : kCases) {
    for (int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(std::string(c.name) + (units == kUnitsSI ? ", SI" : ", English"));
      ProjectDataSet p = WaterTableAt1_5m();
      p.Pile.SectionType = c.section;
      p.Pile.SectionDim[1] = c.width;
      p.Pile.SectionDim[2] = c.section == kRectangular ? c.width : 0.0;
      p.Pile.DBGS = c.top;
      p.Options.PL = c.L;
      p.Pile.SettlementPileLength = c.L;
      const RunOutcome r = RunIn(p, units);
      ASSERT_EQ(r.computed.checkCode, kInputAccepted);
      const double toSI = units == kUnitsSI ? 1.0 : 1.0 / kForceToEnglish;
      const int N = p.Options.NumIncrements;
      EXPECT_NEAR(r.results->Capacity.PileWeightResult[N + 1] * toSI, c.weight, 1e-6 * c.weight);
      EXPECT_NEAR(r.results->Settlement.PileWeight * toSI, c.weight, 1e-6 * c.weight);
      // Halfway down, half of a pile that stands wholly below the water.
      if (c.top >= 1.5) {
        EXPECT_NEAR(r.results->Capacity.PileWeightResult[N / 2 + 1] * toSI, c.weight / 2,
                    1e-6 * c.weight);
      }
    }
  }
}

// 8 m of water over 22 m of rock; a 0.6 m pile.
ProjectDataSet WaterOverRock() {
  ProjectDataSet p = fixtures::DefaultProject();
  p.Soil.LayerType[1] = kNullMaterial;
  p.Soil.AnalysisModel[1] = kNullBelowWater;
  p.Soil.LayerThk[1] = 8.0;
  p.Soil.LayerThk[2] = 22.0;
  p.Options.SettlementMethod = kFlemingMethod;
  return p;
}

TEST(PileTopBelowGround, FlemingsFreeLengthIsTheWaterBetweenThePileTopAndItsToe) {
  // Wrong: the free length counted every null layer from the ground
  // surface, the water above the pile top too, so that a pile standing
  // wholly in the rock shortened as if 8 m of it stood free.
  // The elastic shortening under P <= Qs is 4 P (Ke (Ls - Lf) + Lf) /
  // (pi D^2 Ep): against the same pile without free length it grows by
  // 4 P Lf (1 - Ke) / (pi D^2 Ep), the rigid settlement being the same.
  const struct {
    const char* name;
    double top, Ls, Lf;
  } kCases[] = {
      {"top 10 m down, below the water", 10, 6, 0},
      {"top 5 m down in the water, the toe 3 m into the rock", 5, 6, 3},
      {"top at the water's surface", 0, 10, 8},
  };
  const double Qs = 1000, Qb = 500, Q = 300;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = WaterOverRock();
    p.Pile.DBGS = c.top;
    p.Pile.SettlementPileLength = c.Ls;
    ProjectDataSet solid = p;
    solid.Soil.LayerType[1] = kRock;
    const FlemingResult r = FlemingSettlement(p, 50, Qs, Qb, 0, Q);
    const FlemingResult bare = FlemingSettlement(solid, 50, Qs, Qb, 0, Q);
    const double D = p.Pile.SectionDim[1];
    const double axial = kPi * D * D * p.Options.PileModulus;
    for (int n = 2; n <= 50; ++n) {
      if (r.P[n] > Qs) break;
      const double extra = 4 * r.P[n] * c.Lf * (1 - p.Options.FlemingKe) / axial;
      EXPECT_NEAR(r.S[n] - bare.S[n], extra, 1e-9 * r.S[n] + 1e-15) << n;
    }
  }
}

TEST(PileTopBelowGround, FlemingsSettlementOfAPileTopInTheWaterIsTheSameInEitherUnitSystem) {
  // Wrong: the free length of a pile whose top stands in the water was
  // taken from another datum in English units than in SI.
  ProjectDataSet p = WaterOverRock();
  p.Pile.DBGS = 5.0;
  p.Options.PL = 6.0;
  p.Pile.SettlementPileLength = 6.0;
  p.Loads.AxialLoad = 300;
  const RunOutcome si = RunIn(p, kUnitsSI);
  const RunOutcome english = RunIn(p, kUnitsEnglish);
  ASSERT_EQ(si.computed.checkCode, kInputAccepted);
  ASSERT_EQ(english.computed.checkCode, kInputAccepted);
  ASSERT_TRUE(si.computed.Valid());
  const double s = si.results->Settlement.TopSettlement;
  ASSERT_GT(s, 0.0);
  EXPECT_NEAR(english.results->Settlement.TopSettlement / kSettlementToEnglish, s, 1e-6 * s);
}

}  // namespace
