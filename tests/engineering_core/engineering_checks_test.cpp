// Checks of the numbers against the engineering rather than against the
// computations' own rules: a numerical choice (element and increment
// counts) must not decide the result, no soil is made up below the profile,
// a design value is the code's factor formula worked by hand, and the
// manual's first job gives the numbers worked by hand beside it. Each kind
// is held by one case; the detailed rules stay with the tests of the code
// that applies them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "views/core/design_resistances.h"

namespace {

// The manual's first job: the new project (FHWA sand over general rock,
// 15 m each; a bored pile of 0.6 m, 25 m long, under 2500 kN) with the
// sand's friction angle 33 degrees, designed to "Eurocode 7 - Others" with
// the partial factors its dialog proposes.
ProjectDataSet FirstJob() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  p.Soil.LayerParams(2, 1) = 33.0;
  p.Design.DesignCode = kEc7Others;
  SetDesignCodeDefaults(p.Design, kEc7Others, p.Pile.PileType);
  return p;
}

// What a run of the project gives, as Run Analysis computes it: the
// input check's code, and for an accepted project the ultimate shaft and
// base resistance of the pile of maximum length and the head settlement of
// the settlement pile (mm) under its load.
struct Outcome {
  int checkCode = kInputAccepted;
  bool valid = false;
  double Qs = 0, Qb = 0;
  double settlementMm = 0;
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
};

Outcome RunProject(ProjectDataSet p) {
  Outcome o;
  const RunComputation run = ComputeRunResults(p, *o.results);
  o.checkCode = run.checkCode;
  o.valid = run.Valid();
  const int toe = p.Options.NumIncrements + 1;
  o.Qs = o.results->Capacity.ShaftCapacity[toe];
  o.Qb = o.results->Capacity.BaseCapacity[toe];
  o.settlementMm = o.results->Settlement.TopSettlement * 1000.0;
  return o;
}

// The largest relative difference between any two of the values.
double Spread(const std::vector<double>& v) {
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  return (*hi - *lo) / std::fabs(*hi);
}

// The first job run with each of `counts` as one count of its options (the
// increments or the pile elements), and what `value` takes from each run.
template <typename Value>
std::vector<double> FirstJobByCount(int AnalysisOptions::*count, std::initializer_list<int> counts,
                                    Value value) {
  std::vector<double> values;
  for (const int n : counts) {
    ProjectDataSet p = FirstJob();
    p.Options.*count = n;
    const Outcome o = RunProject(p);
    EXPECT_EQ(o.checkCode, kInputAccepted) << n;
    EXPECT_TRUE(o.valid) << n;
    values.push_back(value(o));
  }
  return values;
}

// --- A numerical choice does not decide the result --------------------------

// The number of pile elements (30 to 200) only cuts the pile finer for the
// load-transfer march: the settlement of the head must converge as it
// grows, not follow it.
TEST(EngineeringConvergence, HeadSettlementAgreesAtFiftyHundredAndTwoHundredElements) {
  const std::vector<double> settlement = FirstJobByCount(
      &AnalysisOptions::PileLNE, {50, 100, 200}, [](const Outcome& o) { return o.settlementMm; });
  EXPECT_LT(Spread(settlement), 0.01)
      << "head settlement (mm) at 50, 100 and 200 elements: " << settlement[0] << ", "
      << settlement[1] << ", " << settlement[2];
}

// The number of increments only samples the capacity profile finer: the
// capacity of the pile at its toe converges as it grows, each refinement
// changing it less than the one before, the finer two within 1 %.
TEST(EngineeringConvergence, ToeCapacityConvergesWithTheIncrements) {
  const std::vector<double> capacity =
      FirstJobByCount(&AnalysisOptions::NumIncrements, {50, 100, 300},
                      [](const Outcome& o) { return o.Qs + o.Qb; });
  SCOPED_TRACE(testing::Message() << "Qs + Qb (kN) at 50, 100 and 300 increments: " << capacity[0]
                                  << ", " << capacity[1] << ", " << capacity[2]);
  EXPECT_LT(std::fabs(capacity[2] - capacity[1]), std::fabs(capacity[1] - capacity[0]));
  EXPECT_LT(Spread({capacity[1], capacity[2]}), 0.01);
}

// --- No soil below the profile ------------------------------------------------

// A pile whose toe would stand below the last layer has no soil to give
// its resistance there: the run refuses it, for the pile of maximum length
// and for the settlement pile alike, whatever the pile-top depth that puts
// it there.
TEST(EngineeringProfile, APileReachingBelowTheLastLayerIsRefused) {
  // Each refused for the pile whose toe it is: another refusal would send
  // the user to mend something else.
  struct Case {
    const char* name;
    double top, Lmax, L;
    int code;
  } cases[] = {
      {"Lmax 25 m from a top 10 m down, in 30 m of layers", 10, 25, 25, kPileToeBelowLayers},
      {"Lmax 20 m and L 25 m from a top 8 m down", 8, 20, 25, kSettlementToeBelowLayers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = FirstJob();
    p.Pile.DBGS = c.top;
    p.Options.PL = c.Lmax;
    p.Pile.SettlementPileLength = c.L;
    const Outcome o = RunProject(p);
    EXPECT_EQ(o.checkCode, c.code) << "Qs " << o.Qs << " kN at the toe";
    EXPECT_EQ(o.Qs + o.Qb, 0.0) << "a refused run computes nothing";
  }
}

// A toe on the bottom of the last layer still runs, and its resistance is
// that of the soil between its top and its toe: the pile from a top 5 m
// down to 30 m carries what a pile from the ground to 30 m carries less
// its upper 5 m of shaft, and the same end bearing.
TEST(EngineeringProfile, AToeOnTheBottomOfTheLastLayerTakesOnlyTheLayersGiven) {
  ProjectDataSet lowered = FirstJob();
  lowered.Pile.DBGS = 5.0;  // 25 m in 100 increments: nodes every 0.25 m
  const Outcome pile = RunProject(lowered);
  ASSERT_EQ(pile.checkCode, kInputAccepted);
  ASSERT_TRUE(pile.valid);

  ProjectDataSet fromGround = FirstJob();
  fromGround.Options.PL = 30.0;
  fromGround.Options.NumIncrements = 120;  // the same nodes, from the ground
  const Outcome whole = RunProject(fromGround);
  ASSERT_EQ(whole.checkCode, kInputAccepted);
  const CapacityResults& c = whole.results->Capacity;
  const int at5m = 21, at30m = 121;
  EXPECT_NEAR(pile.Qs, c.ShaftCapacity[at30m] - c.ShaftCapacity[at5m], 1e-6 * pile.Qs);
  EXPECT_NEAR(pile.Qb, c.BaseCapacity[at30m], 1e-6 * pile.Qb);
}

// --- Design values by the code's own formula ----------------------------------

// Each code's design compression and uplift values against its factor
// formula written out by hand, with the factors the user types in the
// code's dialog (the annex dialogs show theirs: a driven pile's, without
// the explicit SLS verification). The ultimate values are the first job's.
TEST(EngineeringDesignValues, EachCodeGivesItsFactorFormula) {
  const double Qs = 9642.3, Qb = 3534.3;
  struct Case {
    const char* name;
    int code;
    std::vector<std::pair<int, double>> typed;  // dialog field, value
    double compression, uplift;
  } cases[] = {
      // Factors of safety: the smaller of one on the total and one on each part.
      {"working load",
       kWorkingLoad,
       {{1414, 2.0}, {1415, 3.0}, {1416, 2.5}, {1417, 2.4}},
       std::min((Qs + Qb) / 2.5, Qs / 2.0 + Qb / 3.0),
       Qs / 2.4},
      // Resistance factors multiply their own part.
      {"AASHTO",
       kAashto,
       {{1414, 0.55}, {1415, 0.45}, {1417, 0.4}},
       0.55 * Qs + 0.45 * Qb,
       0.4 * Qs},
      // The geotechnical reduction factor takes the whole geotechnical strength.
      {"AS 2159", kAs2159, {{1414, 0.45}, {1415, 0.35}}, 0.45 * (Qs + Qb), 0.35 * Qs},
      // Each part by its partial factor, then by the model factor.
      {"Eurocode 7 - Others",
       kEc7Others,
       {{1414, 1.2}, {1415, 1.5}, {1417, 1.7}, {1422, 1.3}},
       (Qs / 1.2 + Qb / 1.5) / 1.3,
       Qs / 1.7 / 1.3},
      // Design approach 1: the smaller of its two combinations.
      {"Eurocode 7 - UK annex, DA1",
       kEc7UkAnnex,
       {},
       std::min((Qs / 1.0 + Qb / 1.0) / 1.4, (Qs / 1.3 + Qb / 1.3) / 1.4),
       Qs / 1.3 / 1.4},
      {"Eurocode 7 - Singapore annex",
       kEc7Singapore,
       {},
       (Qs / 1.5 + Qb / 1.7) / 1.4,
       Qs / 2.0 / 1.4},
      {"Eurocode 7 - Malaysia annex",
       kEc7Malaysia,
       {},
       (Qs / 1.65 + Qb / 1.87) / 1.4,
       Qs / 2.2 / 1.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DesignSettings d;
    d.DesignCode = c.code;
    SetDesignCodeDefaults(d, c.code, kDrivenPile);
    const DesignCodeForm* form = DesignCodeFormOf(c.code);
    ASSERT_NE(form, nullptr);
    for (const auto& [field, value] : c.typed) {
      const auto f = std::find_if(form->fields.begin(), form->fields.end(),
                                  [field](const FactorField& x) { return x.field == field; });
      ASSERT_NE(f, form->fields.end()) << "field " << field;
      StoreFactor(d, *f, value);
    }
    EXPECT_NEAR(DesignQuantity(d, 8, {0, Qs, Qb, Qs}), c.compression, 1e-9 * c.compression);
    EXPECT_NEAR(DesignQuantity(d, 11, {0, Qs, Qb, Qs}), c.uplift, 1e-9 * c.uplift);
  }
}

// --- The manual's first job ---------------------------------------------------

// The numbers the manual works by hand for its first job: the design
// resistances of the 25 m pile (Qs 9642.3 kN, Qb 3534.3 kN; partial factors
// 1.3 on shaft and base, 1.6 on tension, model factor 1.4) and the head
// settlement under 2500 kN of the load-transfer analysis at 100 elements.
TEST(EngineeringFirstJob, GivesTheManualsNumbers) {
  const ProjectDataSet p = FirstJob();
  const Outcome o = RunProject(p);
  ASSERT_EQ(o.checkCode, kInputAccepted);
  ASSERT_TRUE(o.valid);
  const int toe = p.Options.NumIncrements + 1;
  const CapacityResults& c = o.results->Capacity;
  EXPECT_NEAR(DesignQuantityAtNode(p.Design, c, 8, toe), 7239.9, 0.05);
  EXPECT_NEAR(DesignQuantityAtNode(p.Design, c, 11, toe), 4304.6, 0.05);
  EXPECT_NEAR(o.settlementMm, 4.10, 0.005);
}

}  // namespace
