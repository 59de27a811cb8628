// Which values of a layer the input check judges, and a layer's method of
// the other pile type: the run reads exactly the judged values, and a
// method the pile cannot be analysed with is refused by name, in the
// record's order, with the place where another is chosen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/core/input_check.h"
#include "input/core/soil_layer_editing.h"
#include "project/core/analysis_models.h"
#include "project/core/project_values_check.h"
#include "project/core/value_rules.h"

namespace {

struct JudgedCase {
  const char* what;
  int type, input, model, slot;
  bool defaults;
  bool judged;
};

TEST(JudgedLayerValues, AValueIsJudgedExactlyWhereTheRunReadsIt) {
  // A value the method never reads (Fugro's phi-cv, a sand's increment
  // without cone input, a user-defined method's strength) blocked the run
  // when it lay outside its rule.
  const JudgedCase cases[] = {
      {"Fugro phi-cv", kCohesionlessSoil, kCpt, kFugroSand, 3, false, false},
      {"Fugro phi-cv, ticked", kCohesionlessSoil, kCpt, kFugroSand, 3, true, false},
      {"Fugro t-z friction angle", kCohesionlessSoil, kCpt, kFugroSand, 7, false, true},
      {"ICP sand phi-cv", kCohesionlessSoil, kCpt, kIcpSand, 3, true, true},
      {"API sand increment, direct", kCohesionlessSoil, kDirectStrength, kApiSand, 8, false, false},
      {"API sand increment, cone", kCohesionlessSoil, kCpt, kApiSand, 8, false, true},
      {"API sand beta, ticked", kCohesionlessSoil, kDirectStrength, kApiSand, 3, true, false},
      {"API sand Nq, ticked", kCohesionlessSoil, kDirectStrength, kApiSand, 4, true, true},
      {"API clay increment, direct", kCohesiveSoil, kDirectStrength, kApiClay, 8, false, true},
      {"API clay increment, SPT-N", kCohesiveSoil, kSptN, kApiClay, 8, false, false},
      {"user bored clay strength", kCohesiveSoil, kDirectStrength, kUserBoredClay, 2, false, false},
      {"user bored clay increment", kCohesiveSoil, kDirectStrength, kUserBoredClay, 8, false,
       false},
      {"user driven sand friction angle", kCohesionlessSoil, kDirectStrength, kUserDrivenSand, 2,
       false, true},
      {"user rock strength", kRock, kDirectStrength, kUserRock, 2, false, false},
      {"rational beta n, ticked", kCohesionlessSoil, kDirectStrength, kRationalBeta, 5, true, true},
      {"rational beta n, unticked", kCohesionlessSoil, kDirectStrength, kRationalBeta, 5, false,
       false},
      {"rational beta K/K0, unticked", kCohesionlessSoil, kDirectStrength, kRationalBeta, 4, false,
       true},
      {"general rock increment", kRock, kDirectStrength, kGeneralRock, 8, false, true},
      {"SPT-based constant Kb", kCohesionlessSoil, kSptN, kSptBoredSand, 5, false, true},
  };
  for (const JudgedCase& c : cases) {
    EXPECT_EQ(LayerParamRead(c.type, c.input, c.model, c.slot, c.defaults), c.judged) << c.what;
  }
  // The limits bind every method but the user-defined ones.
  for (int model : {kUserDrivenClay, kUserBoredClay, kUserDrivenSand, kUserBoredSand, kUserRock,
                    kNullAboveWater, kNullBelowWater})
    EXPECT_FALSE(ModelReadsResistanceLimits(model)) << model;
  for (int model : {kApiSand, kFugroSand, kFhwaClay, kGeneralRock, kSptDrivenClay})
    EXPECT_TRUE(ModelReadsResistanceLimits(model)) << model;
}

// A new project made a pile of `pileType`, its layers given that type's
// methods, then layer `k` given `model` (its values left as they are).
std::unique_ptr<ProjectDataSet> WithModel(int pileType, int k, const AnalysisModel& m) {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  p->Pile.PileType = pileType;
  for (int i = 1; i <= p->Soil.LayerNo; ++i)
    ResetLayerForPileType(p->Soil, i, pileType, p->Options.UnitSystem);
  p->Soil.LayerType[k] = m.material;
  p->Soil.AnalysisModel[k] = m.code;
  return p;
}

TEST(MethodOfPileType, EveryMethodOfTheOtherPileTypeIsRefusedByNameWithItsPlace) {
  // A driven method in a bored-pile project (and so for all of them) passed
  // the input check and ran with the other installation's laws.
  for (const AnalysisModel& m : AnalysisModels()) {
    for (int pileType : {kDrivenPile, kBoredPile}) {
      SCOPED_TRACE(std::string(m.name) + " under pile type " + std::to_string(pileType));
      const auto p = WithModel(pileType, 1, m);
      const bool belongs = m.installation == 0 || m.installation == pileType;
      EXPECT_EQ(ModelBelongsToPileType(m.code, pileType), belongs);
      const RuleBreaches b = FindRuleBreaches(*p);
      if (belongs) {
        EXPECT_FALSE(b.firstIsMethod) << b.first;
        continue;
      }
      ASSERT_TRUE(b.firstIsMethod) << b.first;
      EXPECT_EQ(b.first.rfind(std::string("The analysis method of layer 1, ") + m.name, 0), 0u)
          << b.first;
      const bool noMethod = m.material == kRock && pileType == kDrivenPile;
      const std::string place = noMethod ? "the Soil Layer dialog, layer 1"
                                : m.units == ModelUnits::Spt
                                    ? "the Soil Layer dialog, layer 1, Basic page"
                                    : "the Soil Layer dialog, layer 1, Advanced page";
      EXPECT_EQ(b.place, place);
      EXPECT_NE(OutsideRangeNote(b).find("correct the value in " + place + " before"),
                std::string::npos);
      EXPECT_EQ(CheckAnalysisInput(*p), kMethodOfOtherPileType);
      EXPECT_EQ(RefusedValueSentence(kMethodOfOtherPileType, *p), b.first);
      EXPECT_EQ(InputCheckRemedy(kMethodOfOtherPileType, *p), "Correct it in " + place + ".");
    }
  }
}

TEST(MethodOfPileType, TheMethodIsNamedInTheRecordsOrderAmongTheValues) {
  // Opening and the run name the same finding first: a value of layer 1
  // outside its rule before layer 2's method, layer 1's method before layer
  // 2's value; the count takes both.
  const AnalysisModel& driven = *FindAnalysisModel(kApiClay);
  auto p = WithModel(kBoredPile, 2, driven);
  p->Soil.LayerParams(1, 1) = 99.0;  // unit weight of layer 1
  RuleBreaches b = FindRuleBreaches(*p);
  EXPECT_FALSE(b.firstIsMethod) << b.first;
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);

  p = WithModel(kBoredPile, 1, driven);
  p->Soil.LayerParams(1, 2) = 99.0;
  b = FindRuleBreaches(*p);
  EXPECT_TRUE(b.firstIsMethod) << b.first;
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(CheckAnalysisInput(*p), kMethodOfOtherPileType);
}

}  // namespace
