// The axial analysis of a project and of its English twin: the run converts
// an English project to SI before it computes, so both must give the same
// results up to rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "analysis_fixtures.h"
#include "project/core/units.h"

namespace {

struct Results {
  std::unique_ptr<CapacityResults> capacity = std::make_unique<CapacityResults>();
  std::unique_ptr<SettlementResults> settlement = std::make_unique<SettlementResults>();
};

Results RunStages(const ProjectDataSet& si) {
  Results r;
  SettlementStageOutcome outcome;
  EXPECT_TRUE(ComputeCapacityStage(si, *r.capacity));
  EXPECT_TRUE(ComputeSettlementStage(si, TotalHeadLoad(si), *r.capacity, *r.settlement, outcome));
  return r;
}

// Wrong: a node on a layer boundary fell in the layer below in SI and in
// the layer above once the lengths had been to feet and back (the default
// sand over rock with a 20 m pile in 80 increments: node 61 at 15 m), so
// the English twin reported another shaft capacity and settlement.
TEST(EnglishTwin, ANodeOnALayerBoundaryGivesTheSameAxialResults) {
  struct Case {
    const char* name;
    double sand, L;
    int n;
  } cases[] = {
      {"15 m of sand over rock, 20 m in 80", 15, 20, 80},
      {"2 m of sand over rock, 20 m in 60", 2, 20, 60},
      {"15 m of sand over rock, 25 m in 100", 15, 25, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto si = std::make_unique<ProjectDataSet>(fixtures::DefaultProject());
    si->Soil.LayerThk[1] = c.sand;
    si->Options.PL = c.L;
    si->Options.NumIncrements = c.n;
    si->Options.PileLNE = c.n;
    si->Pile.SettlementPileLength = c.L;
    auto twin = std::make_unique<ProjectDataSet>(*si);
    ConvertInputToEnglish(*twin);
    ConvertInputToSI(*twin);
    const Results a = RunStages(*si);
    const Results b = RunStages(*twin);
    auto same = [](double x, double y) {
      return std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y)) + 1e-12;
    };
    for (int i = 1; i <= c.n + 1; ++i) {
      SCOPED_TRACE(i);
      EXPECT_PRED2(same, b.capacity->ShaftCapacity[i], a.capacity->ShaftCapacity[i]);
      EXPECT_PRED2(same, b.capacity->BaseCapacity[i], a.capacity->BaseCapacity[i]);
      EXPECT_PRED2(same, b.capacity->NodeStressResult[i], a.capacity->NodeStressResult[i]);
      EXPECT_PRED2(same, b.capacity->UnitShaftResult[i], a.capacity->UnitShaftResult[i]);
    }
    EXPECT_PRED2(same, b.settlement->TopSettlement, a.settlement->TopSettlement);
    EXPECT_PRED2(same, b.settlement->ShaftUltimate, a.settlement->ShaftUltimate);
    ASSERT_EQ(b.settlement->LoadSettleNo, a.settlement->LoadSettleNo);
    for (int k = 1; k <= a.settlement->LoadSettleNo; ++k) {
      EXPECT_PRED2(same, b.settlement->HeadSettlement[k], a.settlement->HeadSettlement[k]) << k;
      EXPECT_PRED2(same, b.settlement->HeadLoad[k], a.settlement->HeadLoad[k]) << k;
    }
  }
}

// Wrong: a pile whose toe lies on the bottom of the layers (or on the base
// of the null layers) was judged in feet against the sum of the layers in
// feet, which a conversion may leave a last bit short: the English twin of
// a project that runs in SI was refused as longer than its layers.
TEST(EnglishTwin, AToeOnTheBottomOfTheLayersIsJudgedAsInSI) {
  struct Case {
    const char* name;
    double top, below;  // layer thicknesses (m); the pile reaches their sum
    int code;
  } cases[] = {
      {"1 m over 20 m", 1, 20, kInputAccepted},
      {"1 m over 8 m", 1, 8, kInputAccepted},
      {"2 m over 39 m", 2, 39, kInputAccepted},
      {"15 m over 10 m", 15, 10, kInputAccepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool english : {false, true}) {
      SCOPED_TRACE(english ? "English" : "SI");
      auto p = std::make_unique<ProjectDataSet>(fixtures::DefaultProject());
      p->Soil.LayerThk[1] = c.top;
      p->Soil.LayerThk[2] = c.below;
      p->Options.PL = c.top + c.below;
      p->Pile.SettlementPileLength = c.top + c.below;
      if (english) {
        ConvertInputToEnglish(*p);
        p->Options.UnitSystem = kUnitsEnglish;
      }
      EXPECT_EQ(CheckAnalysisInput(*p), c.code);
    }
  }
  // Null layers of 1 m and 20 m over sand, the pile 21 m: within the null
  // layers in both units, never taken for a pile that reaches the sand.
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "SI");
    auto p = std::make_unique<ProjectDataSet>(fixtures::DefaultProject());
    fixtures::AddLayer(*p, 10, p->Soil.AnalysisModel[2], p->Soil.LayerType[2], {});
    for (int k = 1; k <= 8; ++k) p->Soil.LayerParams(k, 3) = p->Soil.LayerParams(k, 2);
    p->Soil.LayerType[1] = p->Soil.LayerType[2] = kNullMaterial;
    p->Soil.LayerThk[1] = 1;
    p->Soil.LayerThk[2] = 20;
    p->Options.PL = 21;
    p->Pile.SettlementPileLength = 21;
    if (english) {
      ConvertInputToEnglish(*p);
      p->Options.UnitSystem = kUnitsEnglish;
    }
    EXPECT_EQ(CheckAnalysisInput(*p), kPileWithinNullLayers);
  }
}

}  // namespace
