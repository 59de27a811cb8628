// The number of pile elements of the settlement analysis is a numerical
// choice (30 to 200): a pile cut finer must settle the same under the same
// load. Every element mobilises its share of the shaft, so a curve whose
// stiffness belongs to a unit of shaft area must take it over the
// element's shaft area, as its ultimate value does; taken per element, the
// pile stiffens as it is cut finer and its toe unloads.
#include <gtest/gtest.h>

#include <tuple>

#include "analysis/core/load_transfer_analysis.h"
#include "analysis_fixtures.h"
#include "project/core/analysis_models.h"
#include "project/core/project_data.h"

namespace {

struct Settled {
  double head = 0;  // head settlement under the load (m)
  double toe = 0;   // load reaching the toe (kN)
  int status = 0;
};

Settled Settle(ProjectDataSet p, int elements, double load) {
  p.Options.PileLNE = elements;
  LoadTransferResult r;
  EXPECT_TRUE(RunLoadTransferAnalysis(p, kLoadSettlePoints, load, r));
  return {r.s5, r.AF(kLoadLevelsPerRun, elements + 1), r.status};
}

// Half of what the pile carries at the end of its computed curve.
double HalfTheCurve(const ProjectDataSet& p) {
  LoadTransferResult r;
  EXPECT_TRUE(RunLoadTransferAnalysis(p, kLoadSettlePoints, 0.0, r));
  return 0.5 * r.HL[kLoadSettlePoints];
}

void ExpectSameAtEveryElementCount(const ProjectDataSet& p, double load) {
  const Settled fine = Settle(p, 200, load);
  ASSERT_EQ(fine.status, kStatusCompleted);
  ASSERT_GT(fine.head, 0.0);
  for (int elements : {50, 100}) {
    SCOPED_TRACE(elements);
    const Settled coarse = Settle(p, elements, load);
    ASSERT_EQ(coarse.status, kStatusCompleted);
    EXPECT_NEAR(coarse.head, fine.head, 0.01 * fine.head);
    EXPECT_NEAR(coarse.toe, fine.toe, 0.01 * load);
  }
}

TEST(ElementCount, EveryModelSettlesAlikeAt50And100And200Elements) {
  // One project per model of the registry, so that every t-z and q-w
  // family is held (the null models over rock), pushed and pulled with half
  // the head load its curve reaches.
  for (const AnalysisModel& m : AnalysisModels()) {
    for (int loading : {kCompression, kUplift}) {
      SCOPED_TRACE(testing::Message() << m.code << (loading == kUplift ? " uplift" : ""));
      ProjectDataSet p = fixtures::NewProjectWithModel(m);
      p.Loads.LoadingType = loading;
      ExpectSameAtEveryElementCount(p, HalfTheCurve(p));
    }
  }
}

// The manual's first job: the new project with the sand's friction angle
// made 33 degrees (FHWA sand over general rock, bored 0.6 m, 25 m, 2500 kN).
ProjectDataSet FirstJob() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  p.Soil.LayerParams(2, 1) = 33.0;
  SetLayerDefaults(p.Soil, 1, kUnitsSI);
  return p;
}

// A driven pile of 0.5 m, 10 m long, under 500 kN in the new project's sand
// made a dry sand of 19 kN/m^3 analysed by the UWA method (a t-z hyperbola
// of its own stiffness) with the friction angle 34 degrees typed.
ProjectDataSet DrivenUwaSand() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  p.Pile.PileType = kDrivenPile;
  p.Pile.SectionDim[1] = 0.5;
  p.Pile.SettlementPileLength = 10.0;
  p.Options.PL = 10.0;
  p.Loads.AxialLoad = 500.0;
  SoilLayerTable& s = p.Soil;
  s.AnalysisModel[1] = kUwaSand;
  s.LayerWaterState[1] = 0;
  s.LayerParams(1, 1) = 19.0;
  s.LayerParams(2, 1) = 34.0;
  SetLayerDefaults(s, 1, kUnitsSI);
  s.LayerType[2] = kCohesiveSoil;
  s.AnalysisModel[2] = kApiClay;
  s.LayerParams(2, 2) = 100.0;
  SetLayerDefaults(s, 2, kUnitsSI);
  return p;
}

TEST(ElementCount, TwoJobsSettleAsKnown) {
  // Two jobs whose settlement is known from a corrected analysis: the same
  // at 50, 100 and 200 elements, and that value. Their stiffness taken per
  // element gave 4.06, 3.91 and 3.80 mm, and 1.70, 1.32 and 1.06 mm.
  for (const auto& [name, p, mm] : {std::tuple{"first job", FirstJob(), 4.10},
                                    std::tuple{"driven UWA sand", DrivenUwaSand(), 2.73}}) {
    SCOPED_TRACE(name);
    ExpectSameAtEveryElementCount(p, p.Loads.AxialLoad);
    EXPECT_NEAR(Settle(p, 200, p.Loads.AxialLoad).head * 1000, mm, 0.005 * mm);
  }
}

}  // namespace
