// The capacity profile runs to the maximum length Lmax, a plotting range,
// and each of its nodes stands for the pile whose toe is there. A pile's
// capacity is its own: it must not change with Lmax, and it must be the
// ultimate capacity the settlement analysis finds for the same pile. The
// shaft laws that read a node's height above the toe are where this breaks
// when the height is taken from the toe at Lmax.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/core/capacity_profile.h"
#include "analysis/core/load_transfer_analysis.h"
#include "analysis/core/shaft_resistance.h"
#include "analysis_fixtures.h"
#include "project/core/analysis_models.h"

namespace {

constexpr double kIncrement = 0.5;  // m, the same in every profile compared

std::unique_ptr<CapacityProfile> Profile(const ProjectDataSet& p, double Lmax) {
  auto out = std::make_unique<CapacityProfile>();
  const int N = static_cast<int>(Lmax / kIncrement + 0.5);
  EXPECT_TRUE(ComputeCapacityProfile(p, N, Lmax, *out));
  return out;
}

// Shaft resistance of the pile of length L as the settlement analysis takes
// it, its elements as long as the profile's increments.
double SettlementShaft(ProjectDataSet p, double L) {
  p.Pile.SettlementPileLength = L;
  p.Options.PileLNE = static_cast<int>(L / kIncrement + 0.5);
  auto r = std::make_unique<LoadTransferResult>();
  EXPECT_TRUE(RunLoadTransferAnalysis(p, 0, 0.0, *r));
  return r->Qs;
}

TEST(OwnLengthCapacity, EveryModelGivesEachLengthTheSameCapacityWhateverLmax) {
  // A length's shaft or base capacity that follows Lmax is that of another
  // pile: every node up to L must read alike with Lmax = L and Lmax = 2 L,
  // pushed and pulled, and the pile of length L must carry in the
  // settlement analysis the shaft the profile gives it.
  constexpr double L = 10.0;
  for (const AnalysisModel& m : AnalysisModels()) {
    for (int loading : {kCompression, kUplift}) {
      SCOPED_TRACE(testing::Message() << m.code << (loading == kUplift ? " uplift" : ""));
      ProjectDataSet p = fixtures::NewProjectWithModel(m);
      p.Loads.LoadingType = loading;
      const auto own = Profile(p, L);
      const auto longer = Profile(p, 2 * L);
      const int toe = own->N + 1;
      ASSERT_GT(own->Qs[toe], 0.0);
      for (int i = 1; i <= toe; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(longer->Qs[i], own->Qs[i], 1e-9 * own->Qs[toe]);
        EXPECT_NEAR(longer->Qt[i], own->Qt[i], 1e-9 * own->Qt[toe]);
        EXPECT_NEAR(longer->Fb[i], own->Fb[i], 1e-9 * (1.0 + own->Fb[i]));
      }
      const auto& shaft = loading == kUplift ? longer->Qt : longer->Qs;
      EXPECT_NEAR(SettlementShaft(p, L), shaft[toe], 1e-9 * shaft[toe]);
    }
  }
}

TEST(OwnLengthCapacity, LayersOfEveryMethodInTurnGiveEachLengthItsOwnCapacity) {
  // Wrong: a segment between a node that reads the height above the toe
  // and one that does not, at each boundary of the 1 m layers of every
  // method of the pile type, summed with the resistances of the pile of
  // maximum length.
  constexpr double L = 24.0;
  for (int pileType : {kDrivenPile, kBoredPile}) {
    for (int loading : {kCompression, kUplift}) {
      SCOPED_TRACE(testing::Message() << pileType << " " << loading);
      ProjectDataSet p = fixtures::HeaviestProject(pileType);
      p.Loads.LoadingType = loading;
      const auto own = Profile(p, L);
      const auto longer = Profile(p, 2 * L);
      const int toe = own->N + 1;
      for (int i = 1; i <= toe; ++i) {
        ASSERT_NEAR(longer->Qs[i], own->Qs[i], 1e-9 * own->Qs[toe]) << i;
        ASSERT_NEAR(longer->Qt[i], own->Qt[i], 1e-9 * own->Qt[toe]) << i;
      }
      const auto& shaft = loading == kUplift ? longer->Qt : longer->Qs;
      EXPECT_NEAR(SettlementShaft(p, L), shaft[toe], 1e-9 * shaft[toe]);
    }
  }
}

TEST(OwnLengthCapacity, ASixMetrePileInOneLayerAsWorkedApart) {
  // Wrong: with Lmax 12 m the 6 m pile got the shaft that its nodes have on
  // a 12 m pile (102.5, 598.5, 354.1 and 207.1 kN for these four). A driven
  // 0.5 m pile in one dry layer, 0.5 m increments; the values were worked
  // apart for the pile on its own.
  struct Case {
    int model, input;
    double weight, strength;  // kN/m^3; the strength as the input gives it
    double increment;         // of the cone resistance with depth (MPa/m)
    double Qs;                // kN, the 6 m pile's shaft
  } const cases[] = {
      {kUwaSand, kDirectStrength, 19.0, 34.0, 0.0, 186.7},
      {kIcpSand, kCpt, 19.0, 15.0, 0.2, 883.2},
      {kFugroSand, kSptN, 19.0, 30.0, 0.0, 1259.9},
      {kIcpClay, kDirectStrength, 18.0, 50.0, 0.0, 261.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ProjectDataSet p = fixtures::NewProjectWithModel(*FindAnalysisModel(c.model));
    p.Pile.SectionDim[1] = 0.5;
    SoilLayerTable& s = p.Soil;
    s.StrengthInput[1] = c.input;
    s.LayerWaterState[1] = 0;
    s.LayerParams(1, 1) = c.weight;
    s.LayerParams(2, 1) = c.strength;
    SetLayerDefaults(s, 1, kUnitsSI);
    s.LayerParams(8, 1) = c.increment;
    for (double Lmax : {6.0, 12.0}) EXPECT_NEAR(Profile(p, Lmax)->Qs[13], c.Qs, 0.05) << Lmax;
  }
}

TEST(OwnLengthCapacity, OnlyTheLawsThatReadTheHeightChangeWithTheToe) {
  // A law said not to read the height but reading it would be evaluated
  // once, for the toe at Lmax, and give every shorter pile the wrong shaft;
  // one said to read it that does not only costs time. Node 5 of a 10 m
  // pile against the same node of a 20 m one, same increments.
  for (const AnalysisModel& m : AnalysisModels()) {
    SCOPED_TRACE(m.code);
    const ProjectDataSet p = fixtures::NewProjectWithModel(m);
    ShaftProfile shortPile, longPile;
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 20, 10.0, shortPile));
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 40, 20.0, longPile));
    const bool changes = shortPile.fs[5] != longPile.fs[5];
    EXPECT_EQ(changes, ShaftLawReadsHeightAboveToe(m.code));
  }
}

TEST(OwnDirection, OnlyTheLawsSaidToReadTheDirectionDifferBetweenPushedAndPulled) {
  // A law said not to read the direction but reading it would give the
  // uplift columns the compression shaft (the profile walks a pile pulled
  // out only where some node's law is said to read it). Every model, the
  // same pile pushed in and pulled out.
  for (const AnalysisModel& m : AnalysisModels()) {
    SCOPED_TRACE(m.code);
    const ProjectDataSet p = fixtures::NewProjectWithModel(m);
    ShaftProfile pushed, pulled;
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 20, 10.0, kCompression, pushed));
    ASSERT_TRUE(UnitShaftResistanceProfile(p, 20, 10.0, kUplift, pulled));
    bool differs = false;
    for (int i = 1; i <= 21; ++i) differs = differs || pushed.fs[i] != pulled.fs[i];
    EXPECT_EQ(differs, ShaftLawReadsLoadingDirection(m.code));
  }
}

}  // namespace
