// The input check of a pile whose top stands below the ground surface
// judges the pile from its top to its toe: a downdrag acts only on a layer
// the pile passes through, and the pile lies within the null layers only
// when its toe does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "analysis/core/input_check.h"
#include "project/core/analysis_models.h"
#include "project/core/input_difference.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"

namespace {

// The new-project defaults with the sand made 2 m thick and dry over 28 m
// of wet rock, and 200 kN of downdrag ticked on the sand, as the downdrag
// dialog stores it (a layer with downdrag has no resistance limits).
std::unique_ptr<ProjectDataSet> DowndragOnTheSand() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  SoilLayerTable& s = p->Soil;
  s.LayerThk[1] = 2.0;
  s.LayerWaterState[1] = 0;
  s.LayerThk[2] = 28.0;
  s.NSFFlag[1] = 1;
  s.DowndragForce[1] = 200.0;
  s.MaxFs[1] = 0.0;
  s.MaxFb[1] = 0.0;
  s.DefaultMaxResistance[1] = 0;
  p->Options.PL = 10.0;
  p->Pile.SettlementPileLength = 10.0;
  return p;
}

struct Case {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;
};

const Case kDowndragCases[] = {
    {"pile top at the ground: the pile passes through the sand", [](ProjectDataSet&) {},
     kInputAccepted},
    {"pile top 3 m down, 1 m below the dragging sand", [](ProjectDataSet& p) { p.Pile.DBGS = 3.0; },
     kDowndragAbovePileTop},
    {"pile top on the bottom of the sand: none of the pile stands in it",
     [](ProjectDataSet& p) { p.Pile.DBGS = 2.0; }, kDowndragAbovePileTop},
    {"pile top 1.99 m down: the top 1 cm of the pile stands in the sand",
     [](ProjectDataSet& p) { p.Pile.DBGS = 1.99; }, kInputAccepted},
    {"English: pile top on the bottom of the sand, up to the conversion's rounding",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 2.0;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kDowndragAbovePileTop},
    {"English: pile top 1.99 m down",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 1.99;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kInputAccepted},
    {"the box unticked, its force kept in the file",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 3.0;
       p.Soil.NSFFlag[1] = 0;
     },
     kInputAccepted},
    {"the box ticked without a force: nothing drags the pile",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 3.0;
       p.Soil.DowndragForce[1] = 0.0;
     },
     kInputAccepted},
    {"downdrag on the rock, which the pile top stands within",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 3.0;
       p.Soil.NSFFlag[1] = 0;
       p.Soil.DowndragForce[1] = 0.0;
       p.Soil.NSFFlag[2] = 1;
       p.Soil.DowndragForce[2] = 200.0;
       p.Soil.MaxFs[2] = 0.0;
       p.Soil.MaxFb[2] = 0.0;
       p.Soil.DefaultMaxResistance[2] = 0;
     },
     kInputAccepted},
    // The check order: the pile within the layers first, then the downdrag
    // on them, then the water states.
    {"also the toe below the layers",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 25.0;
       p.Pile.SettlementPileLength = 5.0;
     },
     kPileToeBelowLayers},
    {"also a dry layer below a wet one",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 3.0;
       p.Soil.LayerWaterState[1] = 1;
       p.Soil.LayerWaterState[2] = 0;
     },
     kDowndragAbovePileTop},
};

TEST(PileTopBelowGround, ADowndragOnALayerAboveThePileTopIsRefused) {
  // Wrong: 200 kN of downdrag on a sand layer wholly above the pile top
  // loaded the pile (1.949 mm of settlement for 1.341 mm without it); or a
  // layer the pile passes through in part was refused its downdrag.
  for (const Case& c : kDowndragCases) {
    SCOPED_TRACE(c.name);
    auto p = DowndragOnTheSand();
    c.change(*p);
    EXPECT_EQ(CheckAnalysisInput(*p), c.code);
  }
}

TEST(PileTopBelowGround, TheRefusedDowndragIsNamedByItsLayerAndTheValuesThatPlaceIt) {
  // Wrong: the refusal did not say which layer's downdrag, or where the
  // layer and the pile top stand; opening the project did not name it.
  auto p = DowndragOnTheSand();
  p->Pile.DBGS = 3.0;
  ASSERT_EQ(CheckAnalysisInput(*p), kDowndragAbovePileTop);
  const std::string sentence =
      "The downdrag of layer 1, 200 kN, acts on a layer wholly above the pile top, through which "
      "the pile does not pass: layer 1 ends 2 m below the ground surface, and the depth of the "
      "pile top is 3 m.";
  EXPECT_EQ(RefusedValueSentence(kDowndragAbovePileTop, *p), sentence);
  // Without the dialogs' words (tests/run_analysis follows them through
  // the program) the remedy is the code's solution.
  EXPECT_EQ(InputCheckRemedy(kDowndragAbovePileTop, *p), InputCheckSolution(kDowndragAbovePileTop));
  EXPECT_EQ(DowndragAbovePileTopNote(*p),
            sentence +
                "\r\nThe project was opened as it is; remove the downdrag or review the depth of "
                "the pile top before running the analysis.");
  ConvertProjectUnits(*p, kUnitsEnglish);
  ASSERT_EQ(CheckAnalysisInput(*p), kDowndragAbovePileTop);
  EXPECT_NE(RefusedValueSentence(kDowndragAbovePileTop, *p)
                .find(" tons, acts on a layer wholly above the pile top"),
            std::string::npos)
      << RefusedValueSentence(kDowndragAbovePileTop, *p);
  EXPECT_NE(RefusedValueSentence(kDowndragAbovePileTop, *p).find(" ft below the ground surface"),
            std::string::npos)
      << RefusedValueSentence(kDowndragAbovePileTop, *p);
}

// 8 m of water (a null layer) over 22 m of rock.
std::unique_ptr<ProjectDataSet> WaterOverRock() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  p->Soil.LayerType[1] = kNullMaterial;
  p->Soil.AnalysisModel[1] = kNullBelowWater;
  p->Soil.LayerThk[1] = 8.0;
  p->Soil.LayerThk[2] = 22.0;
  p->Options.PL = 6.0;
  p->Pile.SettlementPileLength = 6.0;
  return p;
}

const Case kNullCases[] = {
    {"top at the water's surface: the 6 m pile stands in the water", [](ProjectDataSet&) {},
     kPileWithinNullLayers},
    {"top 5 m down: the toe 3 m into the rock", [](ProjectDataSet& p) { p.Pile.DBGS = 5.0; },
     kInputAccepted},
    {"top 2 m down: the toe on the rock", [](ProjectDataSet& p) { p.Pile.DBGS = 2.0; },
     kPileWithinNullLayers},
    {"top 2.01 m down: the toe 1 cm into the rock", [](ProjectDataSet& p) { p.Pile.DBGS = 2.01; },
     kInputAccepted},
    {"English: top 5 m down",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kInputAccepted},
    {"English: the toe on the rock, up to the conversion's rounding",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 2.0;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kPileWithinNullLayers},
    // The settlement analysis's pile, shorter, is judged the same way.
    {"top 5 m down, the settlement pile's toe on the rock",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       p.Pile.SettlementPileLength = 3.0;
     },
     kSettlementPileWithinNullLayers},
    {"top 5 m down, the settlement pile's toe 1 cm into the rock",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       p.Pile.SettlementPileLength = 3.01;
     },
     kInputAccepted},
    {"top 10 m down, below the water: a 3 m settlement pile stands in the rock",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 10.0;
       p.Pile.SettlementPileLength = 3.0;
     },
     kInputAccepted},
};

TEST(PileTopBelowGround, APileLiesWithinTheNullLayersOnlyWhenItsToeDoes) {
  // Wrong: a pile whose top stands 5 m down in 8 m of water and whose toe
  // stands 3 m into the rock was refused as lying within the null layers
  // (their 8 m against its 6 m of length), or a pile whose toe stands on
  // the rock was let through. A settlement pile wholly in the water ran and
  // failed as if its load were too great: nothing carried it.
  for (const Case& c : kNullCases) {
    SCOPED_TRACE(c.name);
    auto p = WaterOverRock();
    c.change(*p);
    EXPECT_EQ(CheckAnalysisInput(*p), c.code);
  }
}

}  // namespace
