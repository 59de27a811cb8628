// The input check of a pile whose top stands below the ground surface
// judges the pile from its top to its toe: a downdrag acts only on soil the
// pile passes through, and the pile lies within the null layers only when
// every layer from its top to its toe is one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/input_check.h"
#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/input_difference.h"
#include "project/core/new_layer.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"
#include "support/soil_profile.h"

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
  EXPECT_EQ(MisplacedDowndragNote(*p),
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

// 6 m of water, 20 m of rock, then 4 m of water again (a profile check 23
// refuses): a pile judged by the null layers it stands in from its top.
std::unique_ptr<ProjectDataSet> WaterRockWater() {
  auto p = WaterOverRock();
  SoilLayerTable& s = p->Soil;
  s.LayerNo = 3;
  MakeNewLayer(s, 3, p->Pile.PileType, kUnitsSI);
  s.LayerType[3] = kNullMaterial;
  s.AnalysisModel[3] = kNullBelowWater;
  SetLayerDefaults(s, 3, kUnitsSI);
  s.LayerThk[1] = 6.0;
  s.LayerThk[2] = 20.0;
  s.LayerThk[3] = 4.0;
  p->Options.PL = 10.0;
  p->Pile.SettlementPileLength = 10.0;
  return p;
}

const Case kNullWhereverCases[] = {
    {"the toe 4 m into the rock: the pile is not within the null layers", [](ProjectDataSet&) {},
     kNullLayerBelowStrength},
    {"the settlement pile's toe 2 m into the rock",
     [](ProjectDataSet& p) {
       p.Options.PL = 12.0;
       p.Pile.SettlementPileLength = 8.0;
     },
     kNullLayerBelowStrength},
    {"the toe on the rock", [](ProjectDataSet& p) { p.Options.PL = 6.0; }, kPileWithinNullLayers},
    {"the pile wholly in the lower water",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 26.5;
       p.Options.PL = 3.5;
       p.Pile.SettlementPileLength = 3.5;
     },
     kPileWithinNullLayers},
    {"from the lower water to below the layers",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 27.0;
       p.Options.PL = 5.0;
       p.Pile.SettlementPileLength = 5.0;
     },
     kNullLayerBelowStrength},
};

TEST(PileTopBelowGround, APileIsJudgedByTheNullLayersBetweenItsTopAndToe) {
  // Wrong: in 6 m of water over 20 m of rock and 4 m of water, a 10 m
  // pile whose toe stands 4 m into the rock (or a settlement pile 2 m into
  // it) was refused as lying within the null layers, their 10 m summed
  // wherever they lie, rather than for the water below the rock.
  for (const Case& c : kNullWhereverCases) {
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(std::string(c.name) + (units == kUnitsSI ? ", SI" : ", English"));
      auto p = WaterRockWater();
      c.change(*p);
      if (units == kUnitsEnglish) ConvertProjectUnits(*p, kUnitsEnglish);
      EXPECT_EQ(CheckAnalysisInput(*p), c.code);
    }
  }
}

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

// --- Downdrag only from soil the pile passes through ---------------------

// 3 m of water over clays of 2, 10.1 and 14.9 m (their tops 3, 5 and 15.1 m
// down); the pile top 4 m down in the first clay and both piles 8 m long,
// their toes 12 m down in the second.
std::unique_ptr<ProjectDataSet> WaterOverClays() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  SoilLayerTable& s = p->Soil;
  const double thickness[] = {3.0, 2.0, 10.1, 14.9};
  s.LayerNo = 4;
  for (int k = 1; k <= 4; ++k) {
    MakeNewLayer(s, k, p->Pile.PileType, kUnitsSI);
    s.LayerThk[k] = thickness[k - 1];
  }
  s.LayerType[1] = kNullMaterial;
  s.AnalysisModel[1] = kNullBelowWater;
  SetLayerDefaults(s, 1, kUnitsSI);
  p->Pile.DBGS = 4.0;
  p->Options.PL = 8.0;
  p->Pile.SettlementPileLength = 8.0;
  return p;
}

// A downdrag ticked on layer k, as the downdrag dialog stores it.
void Drag(ProjectDataSet& p, int k, double force = 200.0) {
  p.Soil.NSFFlag[k] = 1;
  p.Soil.DowndragForce[k] = force;
  SetLayerDefaults(p.Soil, k, kUnitsSI);
}

// Each row holds in metres and in feet alike.
const Case kDowndragRows[] = {
    {"on the clay the top stands in", [](ProjectDataSet& p) { Drag(p, 2); }, kInputAccepted},
    {"on the clay the toe stands in", [](ProjectDataSet& p) { Drag(p, 3); }, kInputAccepted},
    {"on the water above the pile top", [](ProjectDataSet& p) { Drag(p, 1); },
     kDowndragOnNullLayer},
    {"on the water the pile passes through, its top 1 m down",
     [](ProjectDataSet& p) {
       Drag(p, 1);
       p.Pile.DBGS = 1.0;
     },
     kDowndragOnNullLayer},
    {"0.001 kN on the water", [](ProjectDataSet& p) { Drag(p, 1, 0.001); }, kDowndragOnNullLayer},
    {"on the clay below the toe", [](ProjectDataSet& p) { Drag(p, 4); },
     kDowndragBelowSettlementToe},
    {"on a clay the pile of maximum length reaches and the settlement pile does not",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       p.Options.PL = 12.0;
     },
     kDowndragBelowSettlementToe},
    // A layer whose bottom is the pile top lies above it.
    {"the pile top on the first clay's bottom",
     [](ProjectDataSet& p) {
       Drag(p, 2);
       p.Pile.DBGS = 5.0;
     },
     kDowndragAbovePileTop},
    {"the pile top 1 cm above the first clay's bottom",
     [](ProjectDataSet& p) {
       Drag(p, 2);
       p.Pile.DBGS = 4.99;
     },
     kInputAccepted},
    // Layers of 0.1 and 0.2 m end a rounding below 0.3 m, in metres and in
    // feet: the second still ends on the pile top.
    {"the pile top at 0.3 m, on the bottom of layers of 0.1 and 0.2 m",
     [](ProjectDataSet& p) {
       p.Soil.LayerThk[1] = 0.1;
       p.Soil.LayerThk[2] = 0.2;
       Drag(p, 2);
       p.Pile.DBGS = 0.3;
     },
     kDowndragAbovePileTop},
    // A layer whose top is the toe lies below it. In feet the top and the
    // length converted add up to a rounding below the layer's top.
    {"the toe on the top of the lowest clay",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       p.Pile.SettlementPileLength = 11.1;
     },
     kDowndragBelowSettlementToe},
    {"the toe 1 cm into the lowest clay",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       p.Pile.SettlementPileLength = 11.11;
     },
     kInputAccepted},
    {"ticked with no force on the clay below the toe", [](ProjectDataSet& p) { Drag(p, 4, 0.0); },
     kInputAccepted},
    {"unticked on the water, its force kept in the file",
     [](ProjectDataSet& p) {
       Drag(p, 1);
       p.Soil.NSFFlag[1] = 0;
     },
     kInputAccepted},
    // The kinds in their order: on a null layer, above the top, below the toe.
    {"on the water and on the clay below the toe",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       Drag(p, 1);
     },
     kDowndragOnNullLayer},
    {"above the top and below the toe",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       Drag(p, 2);
       p.Pile.DBGS = 5.0;
     },
     kDowndragAbovePileTop},
    {"above the top and on the clay a longer pile's toe stands in",
     [](ProjectDataSet& p) {
       Drag(p, 4);
       Drag(p, 2);
       p.Pile.DBGS = 5.0;
       p.Options.PL = 12.0;
       p.Pile.SettlementPileLength = 12.0;
     },
     kDowndragAbovePileTop},
};

// The project of a row in a unit system.
std::unique_ptr<ProjectDataSet> RowProject(const Case& c, int units) {
  auto p = WaterOverClays();
  c.change(*p);
  if (units == kUnitsEnglish) ConvertProjectUnits(*p, kUnitsEnglish);
  return p;
}

std::string RowName(const Case& c, int units) {
  return std::string(c.name) + (units == kUnitsSI ? ", SI" : ", English");
}

TEST(DowndragOnSoilThePilePasses, EachLayerAtEachEndOfThePileKeepsOrLosesItsDowndrag) {
  // Wrong: 500 kN ticked on the water around a pile ran and loaded it; a
  // downdrag on a layer wholly below the settlement pile's toe loaded it
  // too; or a layer on whose boundary the top or the toe stands (up to a
  // conversion's rounding) was judged on the wrong side of it, or a layer
  // the top or toe stands within lost its downdrag.
  for (const Case& c : kDowndragRows) {
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(RowName(c, units));
      EXPECT_EQ(CheckAnalysisInput(*RowProject(c, units)), c.code);
    }
  }
}

// The words the dialogs give, enough for the sentences: each value's place
// by its dialog id (and layer), every field shown with two decimals but a
// layer's thickness with three, as the program's fields show them.
EditWords DialogLikeWords(const EditPlace& edit, int layer, const ProjectDataSet&) {
  if (edit.dialog == 0) return {};
  EditWords w;
  w.label = "Field " + std::to_string(edit.field);
  w.place = "dialog " + std::to_string(edit.dialog);
  if (layer != 0) w.place += ", layer " + std::to_string(layer);
  w.format = edit.field == soil_ids::kThickness ? "(F10.3)" : "(F10.2)";
  return w;
}

struct DialogWords {
  DialogWords() { SetEditWordsSource(DialogLikeWords); }
  ~DialogWords() { SetEditWordsSource(nullptr); }
};

bool IsDowndragCode(int code) {
  return code == kDowndragAbovePileTop || code == kDowndragOnNullLayer ||
         code == kDowndragBelowSettlementToe;
}

// The decimals a figure is written with.
int Decimals(const std::string& figure) {
  const std::size_t dot = figure.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(figure.size() - dot - 1);
}

// The figure written right after `words` in `text` (from `from` on), or ""
// where the words are not there.
std::string FigureAfter(const std::string& text, const std::string& words, std::size_t from = 0) {
  const std::size_t at = text.find(words, from);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + words.size();
  const std::size_t end = text.find_first_not_of("0123456789.", begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

double Read(const std::string& figure) { return std::strtod(figure.c_str(), nullptr); }

TEST(DowndragOnSoilThePilePasses, EachFigureReadsAsTheSentenceSays) {
  // Wrong: in feet the refusal read "layer 1 ends 49.213 ft below the
  // ground surface, and the depth of the pile top is 49.21 ft", the top
  // above the layer it calls wholly above; a toe read below the top of the
  // layer it stands above, or as other than the top plus the length; a
  // force too small for its field's decimals read as none.
  const DialogWords words;
  int named = 0;
  for (const Case& c : kDowndragRows) {
    if (!IsDowndragCode(c.code)) continue;
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(RowName(c, units));
      auto p = RowProject(c, units);
      ASSERT_EQ(CheckAnalysisInput(*p), c.code);
      const std::string s = RefusedValueSentence(c.code, *p);
      // Each figure with at least its field's decimals: the force and the
      // lengths of the pile two, a layer's depth three (as a thickness).
      const std::string force = FigureAfter(s, ", ");
      EXPECT_GT(Read(force), 0.0) << s;
      EXPECT_GE(Decimals(force), 2) << s;
      if (c.code == kDowndragAbovePileTop) {
        const std::string ends = FigureAfter(s, " ends "), top = FigureAfter(s, "pile top is ");
        ASSERT_NE(ends, "") << s;
        ASSERT_NE(top, "") << s;
        EXPECT_LE(Read(ends), Read(top)) << s;
        EXPECT_GE(Decimals(ends), 3) << s;
        EXPECT_GE(Decimals(top), 2) << s;
        ++named;
      }
      if (c.code == kDowndragBelowSettlementToe) {
        const std::string begins = FigureAfter(s, " begins "), top = FigureAfter(s, "pile top, "),
                          length = FigureAfter(s, "pile length of the settlement analysis, "),
                          toe = FigureAfter(s, "pile toe at ");
        ASSERT_NE(toe, "") << s;
        EXPECT_LE(Read(toe), Read(begins)) << s;
        EXPECT_GE(Decimals(begins), 3) << s;
        EXPECT_GE(Decimals(toe), 2) << s;
        // The toe reads as the sum of the figures before it, to its last
        // decimal.
        const double unit = std::pow(10.0, -Decimals(toe));
        EXPECT_LE(std::fabs(Read(top) + Read(length) - Read(toe)), 0.5 * unit + 1e-12) << s;
        ++named;
      }
    }
  }
  EXPECT_GT(named, 0);
}

TEST(DowndragOnSoilThePilePasses, TheRefusalsNameTheLayerAndWhereToMendIt) {
  // Wrong: a refused downdrag was not named by its layer, or its remedy
  // sent the user to raise the pile top into the water (where the
  // downdrag was then taken), or named no figure to aim for.
  const DialogWords words;
  struct Named {
    const char* row;
    int units;
    const char* sentence;
    const char* remedy;
  } named[] = {
      {"on the water the pile passes through, its top 1 m down", kUnitsSI,
       "The downdrag of layer 1, 200.00 kN, acts on a null-material layer: air and water give the "
       "pile no negative skin friction.",
       "Untick the downdrag in dialog 163, layer 1."},
      {"the pile top on the first clay's bottom", kUnitsSI,
       "The downdrag of layer 2, 200.00 kN, acts on a layer wholly above the pile top, through "
       "which the pile does not pass: layer 2 ends 5.000 m below the ground surface, and the depth "
       "of the pile top is 5.00 m.",
       "Untick the downdrag in dialog 163, layer 2, or reduce the depth of the pile top in dialog "
       "165 to less than 5.00 m."},
      {"the pile top on the first clay's bottom", kUnitsEnglish,
       "The downdrag of layer 2, 22.48 tons, acts on a layer wholly above the pile top, through "
       "which the pile does not pass: layer 2 ends 16.40420 ft below the ground surface, and the "
       "depth of the pile top is 16.4042 ft.",
       "Untick the downdrag in dialog 163, layer 2, or reduce the depth of the pile top in dialog "
       "165 to less than 16.40 ft."},
      {"on the clay below the toe", kUnitsSI,
       "The downdrag of layer 4, 200.00 kN, acts on a layer wholly below the pile toe of the "
       "settlement analysis, which the pile does not reach: layer 4 begins 15.100 m below the "
       "ground surface, and the depth of the pile top, 4.00 m, plus the pile length of the "
       "settlement analysis, 8.00 m, puts the pile toe at 12.00 m.",
       "Untick the downdrag in dialog 163, layer 4, or increase the pile length of the settlement "
       "analysis in dialog 124 to more than 11.10 m and at most 26.00 m."},
  };
  for (const Named& n : named) {
    SCOPED_TRACE(std::string(n.row) + (n.units == kUnitsSI ? ", SI" : ", English"));
    const Case* row = nullptr;
    for (const Case& c : kDowndragRows)
      if (std::string(c.name) == n.row) row = &c;
    ASSERT_NE(row, nullptr);
    auto p = RowProject(*row, n.units);
    const int code = CheckAnalysisInput(*p);
    EXPECT_EQ(RefusedValueSentence(code, *p), n.sentence);
    EXPECT_EQ(InputCheckRemedy(code, *p), n.remedy);
    // Opening the project names it in the same words.
    std::string remedy = n.remedy;
    remedy[0] = 'u';
    EXPECT_EQ(MisplacedDowndragNote(*p), std::string(n.sentence) +
                                             "\r\nThe project was opened as it is; before running "
                                             "the analysis, " +
                                             remedy);
  }
}

// The range of lengths a remedy names to type, and the dialog of the
// field it is typed in.
struct RemedyRange {
  bool found = false;
  int dialog = 0;
  double above = -1.0, below = 0.0, step = 0.0;
  bool upTo = false;
};
RemedyRange RangeOf(const std::string& remedy) {
  RemedyRange r;
  const std::size_t other = remedy.find(", or ");
  if (other == std::string::npos) return r;
  const std::string less = FigureAfter(remedy, " less than ", other);
  const std::string most = FigureAfter(remedy, " at most ", other);
  if (less.empty() && most.empty()) return r;
  r.found = true;
  r.dialog = std::atoi(FigureAfter(remedy, " in dialog ", other).c_str());
  const std::string more = FigureAfter(remedy, " to more than ", other);
  if (!more.empty()) r.above = Read(more);
  r.upTo = !most.empty();
  r.below = Read(r.upTo ? most : less);
  r.step = std::pow(10.0, -Decimals(r.upTo ? most : less));
  return r;
}

TEST(DowndragOnSoilThePilePasses, EveryWayTheRemedyNamesLeadsToAProjectThatRuns) {
  // Wrong: the refusal of a downdrag above the pile top sent the user to
  // reduce the depth of the pile top, which could put it in the water (the
  // downdrag then on a null layer the pile passes) or take the pile's toe
  // above another dragging layer; or a range named read wider than it is.
  const DialogWords words;
  int ranges = 0;
  for (const Case& c : kDowndragRows) {
    if (!IsDowndragCode(c.code)) continue;
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(RowName(c, units));
      // Unticking each layer the refusals name, in turn.
      auto p = RowProject(c, units);
      for (int turn = 0; turn < 3 && CheckAnalysisInput(*p) != kInputAccepted; ++turn) {
        const std::string remedy = InputCheckRemedy(CheckAnalysisInput(*p), *p);
        const std::string layer = FigureAfter(remedy, "Untick the downdrag in dialog 163, layer ");
        ASSERT_NE(layer, "") << remedy;
        p->Soil.NSFFlag[std::atoi(layer.c_str())] = 0;
      }
      EXPECT_EQ(CheckAnalysisInput(*p), kInputAccepted);

      // Typing a length at each end of the range named, as it reads.
      const auto refused = RowProject(c, units);
      const RemedyRange r = RangeOf(InputCheckRemedy(c.code, *refused));
      // Lengthening the settlement pile always reaches the layer below it.
      if (c.code == kDowndragBelowSettlementToe) {
        EXPECT_TRUE(r.found) << InputCheckRemedy(c.code, *refused);
      }
      if (!r.found) continue;
      std::vector<double> typed = {r.upTo ? r.below : r.below - r.step};
      // Without a lower bound any length down to zero, the least the field
      // takes.
      typed.push_back(r.above >= 0.0 ? r.above + r.step : 0.0);
      for (const double value : typed) {
        SCOPED_TRACE(value);
        auto mended = RowProject(c, units);
        ASSERT_TRUE(r.dialog == kPileTopDialog || r.dialog == kPileInputPage) << r.dialog;
        (r.dialog == kPileTopDialog ? mended->Pile.DBGS : mended->Pile.SettlementPileLength) =
            value;
        EXPECT_EQ(CheckAnalysisInput(*mended), kInputAccepted);
        ++ranges;
      }
    }
  }
  EXPECT_GT(ranges, 0);
}

}  // namespace
