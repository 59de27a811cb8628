// Every condition of the input check, sorted by what it judges: a value on
// its own (a pile without size, a count the arrays cannot hold) lies
// outside its rule, so that the field that takes it refuses it where typed,
// the readers name it with its place, and the run's refusal names its field
// and where to mend it; a relation between values keeps its own code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "analysis/core/input_check.h"
#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/new_layer.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"
#include "project/core/value_rules.h"
#include "support/soil_profile.h"

namespace {

std::unique_ptr<ProjectDataSet> DefaultProject() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  return p;
}

// The words a dialog would give, made from the binding alone, so that a
// value bound to the wrong field or place shows.
EditWords WordsOfBinding(const EditPlace& edit, int layer, const ProjectDataSet&) {
  if (edit.dialog == 0) return {};
  EditWords w;
  w.label = "Field " + std::to_string(edit.field);
  w.place = "place " + std::to_string(edit.dialog);
  if (layer != 0) w.place += ", layer " + std::to_string(layer);
  return w;
}

struct WordsInstalled {
  WordsInstalled() { SetEditWordsSource(WordsOfBinding); }
  ~WordsInstalled() { SetEditWordsSource(nullptr); }
};

void Section(ProjectDataSet& p, int type, double d1, double d2 = 0, double d3 = 0, double d4 = 0) {
  p.Pile.SectionType = type;
  p.Pile.SectionDim[1] = d1;
  p.Pile.SectionDim[2] = d2;
  p.Pile.SectionDim[3] = d3;
  p.Pile.SectionDim[4] = d4;
}

// A user-defined section as the page stores it: perimeter and toe area,
// and the diameter of a circle of that perimeter.
void UserSection(ProjectDataSet& p, double perimeter, double area) {
  Section(p, kUserDefinedSection, perimeter / 3.1415926, perimeter, area, 0.0);
  p.Pile.PilePerimeter = perimeter;
  p.Pile.ToeArea = area;
}

struct OwnCase {
  const char* name;
  int formerCode;  // the code that refused it before it had a rule
  std::function<void(ProjectDataSet&)> change;
  int field;  // the field the refusal names
  const char* sentence;
};

// A value the run refuses on its own: outside its rule, named by the field
// that edits it, in the project's units.
const OwnCase kOnItsOwn[] = {
    {"circular pile of no diameter", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kCircular, 0.0); }, 1061,
     "The Field 1061 is 0; it must be 0.001 to 50 (m)."},
    {"negative diameter", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kCircular, -0.6); }, 1061,
     "The Field 1061 is -0.6; it must be 0.001 to 50 (m)."},
    {"octagon of no width", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kOctagonal, 0.0); }, 1061,
     "The Field 1061 is 0; it must be 0.001 to 50 (m)."},
    {"rectangle of no width", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kRectangular, 0.0, 0.6); }, 1061,
     "The Field 1061 is 0; it must be 0.001 to 50 (m)."},
    {"rectangle of no height", kToeAreaNotPositive,
     [](ProjectDataSet& p) { Section(p, kRectangular, 0.5, 0.0); }, 1063,
     "The Field 1063 is 0; it must be 0.001 to 50 (m)."},
    {"H section of no width", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kHSection, 0.0, 0.6, 0.05, 0.05); }, 1061,
     "The Field 1061 is 0; it must be 0.001 to 50 (m)."},
    {"H section of no height", kToeAreaNotPositive,
     [](ProjectDataSet& p) { Section(p, kHSection, 0.5, 0.0, 0.05, 0.05); }, 1063,
     "The Field 1063 is 0; it must be 0.001 to 50 (m)."},
    {"pipe of no outside diameter", kPileSizeNotPositive,
     [](ProjectDataSet& p) { Section(p, kPipeSection, 0.0, 0.0); }, 1061,
     "The Field 1061 is 0; it must be 0.001 to 50 (m)."},
    {"user-defined section of no perimeter", kPileSizeNotPositive,
     [](ProjectDataSet& p) { UserSection(p, 0.0, 0.28); }, 1061,
     "The Field 1061 is 0; it must be 0.004 to 150 (m)."},
    {"user-defined section of no toe area", kToeAreaNotPositive,
     [](ProjectDataSet& p) { UserSection(p, 1.9, 0.0); }, 1063,
     "The Field 1063 is 0; it must be 1e-06 to 2500 (m^2)."},
    {"English pile of no diameter", kPileSizeNotPositive,
     [](ProjectDataSet& p) {
       ConvertInputToEnglish(p);
       p.Options.UnitSystem = kUnitsEnglish;
       Section(p, kCircular, 0.0);
     },
     1061, "The Field 1061 is 0; it must be 0.03937007874 to 1968.503937 (in)."},
    {"no increments", kIncrementsOutOfRange, [](ProjectDataSet& p) { p.Options.NumIncrements = 0; },
     kIncrementsField, "The Field 1174 is 0; it must be a whole number from 10 to 300."},
    {"increments the dialog does not offer", kIncrementsOutOfRange,
     [](ProjectDataSet& p) { p.Options.NumIncrements = 5; }, kIncrementsField,
     "The Field 1174 is 5; it must be a whole number from 10 to 300."},
    {"increments beyond the arrays", kIncrementsOutOfRange,
     [](ProjectDataSet& p) { p.Options.NumIncrements = 301; }, kIncrementsField,
     "The Field 1174 is 301; it must be a whole number from 10 to 300."},
    {"no pile elements", kPileElementsOutOfRange, [](ProjectDataSet& p) { p.Options.PileLNE = 0; },
     kPileElementsField, "The Field 1029 is 0; it must be a whole number from 30 to 200."},
    {"an older file's 20 pile elements", kPileElementsOutOfRange,
     [](ProjectDataSet& p) { p.Options.PileLNE = 20; }, kPileElementsField,
     "The Field 1029 is 20; it must be a whole number from 30 to 200."},
    {"pile elements the dialog does not offer", kPileElementsOutOfRange,
     [](ProjectDataSet& p) { p.Options.PileLNE = 201; }, kPileElementsField,
     "The Field 1029 is 201; it must be a whole number from 30 to 200."},
};

TEST(RefusedOnItsOwn, AValueTheRunRefusesAloneIsOutsideItsRuleAndNamedByItsField) {
  // Fails where such a value keeps a rule that admits it (the pane takes
  // D = 0 and opening names nothing), or where the run refuses it by a code
  // that names neither its field nor its place.
  const WordsInstalled words;
  for (const OwnCase& c : kOnItsOwn) {
    SCOPED_TRACE(c.name);
    auto p = DefaultProject();
    c.change(*p);
    const RuleBreaches b = FindRuleBreaches(*p);
    ASSERT_EQ(b.count, 1);
    EXPECT_EQ(b.edit.field, c.field);
    EXPECT_EQ(b.first, c.sentence);
    EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);
    EXPECT_EQ(RefusedValueSentence(kValueOutsideRange, *p), c.sentence);
    const std::string place = "place " + std::to_string(b.edit.dialog);
    EXPECT_EQ(InputCheckRemedy(kValueOutsideRange, *p),
              "Correct it in " + place + ", which shows the field's range.");
    EXPECT_NE(OutsideRangeNote(b).find("correct the value in " + place), std::string::npos)
        << OutsideRangeNote(b);
  }
}

struct KeptCase {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;
};

// The relations between values, and what the rules admit at their bounds:
// each keeps its code (or passes), and no value is named for it.
const KeptCase kRelations[] = {
    {"only null layers",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 10}, {1, 20}});
     },
     kOnlyNullLayers},
    {"pile within null layers",
     [](ProjectDataSet& p) {
       // The 15 m of sand made null, above the rock as it stands.
       p.Soil.LayerType[1] = kNullMaterial;
       p.Soil.AnalysisModel[1] = kNullBelowWater;
       p.Options.PL = 15.0;
       p.Pile.SettlementPileLength = 15.0;
     },
     kPileWithinNullLayers},
    {"settlement pile within null layers",
     [](ProjectDataSet& p) {
       p.Soil.LayerType[1] = kNullMaterial;
       p.Soil.AnalysisModel[1] = kNullBelowWater;
       p.Pile.SettlementPileLength = 15.0;
     },
     kSettlementPileWithinNullLayers},
    {"null layer below strength", [](ProjectDataSet& p) { p.Soil.LayerType[2] = kNullMaterial; },
     kNullLayerBelowStrength},
    {"pile longer than the layers", [](ProjectDataSet& p) { p.Options.PL = 31.0; },
     kPileLongerThanLayers},
    {"settlement pile longer than the layers",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 30.5; },
     kSettlementPileLongerThanLayers},
    {"pile toe below the layers by the depth of its top",
     [](ProjectDataSet& p) { p.Pile.DBGS = 6.0; }, kPileToeBelowLayers},
    {"settlement pile toe below the layers by the depth of its top",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       p.Pile.SettlementPileLength = 25.1;
     },
     kSettlementToeBelowLayers},
    {"downdrag on a layer above the pile top",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[1] = 1;
       p.Soil.DowndragForce[1] = 100.0;
       p.Soil.MaxFs[1] = 0.0;
       p.Soil.MaxFb[1] = 0.0;
       p.Soil.DefaultMaxResistance[1] = 0;
       p.Pile.DBGS = 15.0;
       p.Options.PL = 10.0;
       p.Pile.SettlementPileLength = 10.0;
     },
     kDowndragAbovePileTop},
    {"downdrag on a null layer",
     [](ProjectDataSet& p) {
       p.Soil.LayerType[1] = kNullMaterial;
       p.Soil.AnalysisModel[1] = kNullBelowWater;
       SetLayerDefaults(p.Soil, 1, kUnitsSI);
       p.Soil.NSFFlag[1] = 1;
       p.Soil.DowndragForce[1] = 100.0;
     },
     kDowndragOnNullLayer},
    {"downdrag on a layer below the settlement pile's toe",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[2] = 1;
       p.Soil.DowndragForce[2] = 100.0;
       SetLayerDefaults(p.Soil, 2, kUnitsSI);
       p.Options.PL = 10.0;
       p.Pile.SettlementPileLength = 10.0;
     },
     kDowndragBelowSettlementToe},
    {"dry below wet", [](ProjectDataSet& p) { p.Soil.LayerWaterState[2] = 0; }, kDryLayerBelowWet},
    {"pile shorter than five diameters", [](ProjectDataSet& p) { p.Options.PL = 3.0; },
     kPileTooShort},
    {"pipe as thick as it is wide", [](ProjectDataSet& p) { Section(p, kPipeSection, 0.6, 0.6); },
     kMaterialAreaNotPositive},
    {"H section of no web and no flanges",
     [](ProjectDataSet& p) { Section(p, kHSection, 0.5, 0.6, 0.0, 0.0); },
     kMaterialAreaNotPositive},
    {"layer count beyond the table", [](ProjectDataSet& p) { p.Soil.LayerNo = 51; },
     kLayerCountOutOfRange},
    {"layer type no version writes", [](ProjectDataSet& p) { p.Soil.LayerType[1] = 9; },
     kLayerCodeUnknown},
    {"method of the other pile type",
     [](ProjectDataSet& p) {
       ASSERT_EQ(p.Pile.PileType, kBoredPile);
       p.Soil.AnalysisModel[1] = kApiSand;
     },
     kMethodOfOtherPileType},
    {"negative axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = -1.0; },
     kAxialLoadNegative},
    {"design factor outside its rule", [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 2; },
     kDesignFactorOutsideRule},
    {"a closed pipe", [](ProjectDataSet& p) { Section(p, kPipeSection, 0.6, 0.0); },
     kInputAccepted},
    {"H section without web", [](ProjectDataSet& p) { Section(p, kHSection, 0.5, 0.6, 0.0, 0.05); },
     kInputAccepted},
    {"smallest diameter", [](ProjectDataSet& p) { Section(p, kCircular, 0.001); }, kInputAccepted},
    {"10 increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 10; }, kInputAccepted},
    {"300 increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 300; }, kInputAccepted},
    {"30 pile elements", [](ProjectDataSet& p) { p.Options.PileLNE = 30; }, kInputAccepted},
    {"200 pile elements", [](ProjectDataSet& p) { p.Options.PileLNE = 200; }, kInputAccepted},
};

TEST(RefusedOnItsOwn, RelationsKeepTheirCodesAndTheBoundsPass) {
  for (const KeptCase& c : kRelations) {
    SCOPED_TRACE(c.name);
    auto p = DefaultProject();
    c.change(*p);
    EXPECT_EQ(CheckAnalysisInput(*p), c.code);
  }
}

TEST(RefusedOnItsOwn, EveryCodeOfTheCheckIsSorted) {
  // A code added to the check without being sorted here is a condition
  // nobody decided about.
  std::set<int> sorted;
  for (const OwnCase& c : kOnItsOwn) sorted.insert(c.formerCode);
  for (const KeptCase& c : kRelations) sorted.insert(c.code);
  sorted.insert(kValueOutsideRange);
  for (int code :
       {kOnlyNullLayers, kPileWithinNullLayers, kNullLayerBelowStrength, kPileLongerThanLayers,
        kDryLayerBelowWet, kSettlementPileLongerThanLayers, kPileTooShort, kPileSizeNotPositive,
        kToeAreaNotPositive, kMaterialAreaNotPositive, kIncrementsOutOfRange,
        kPileElementsOutOfRange, kDesignFactorOutsideRule, kLayerCountOutOfRange, kLayerCodeUnknown,
        kAxialLoadNegative, kValueOutsideRange, kMethodOfOtherPileType, kPileToeBelowLayers,
        kSettlementToeBelowLayers, kDowndragAbovePileTop, kSettlementPileWithinNullLayers})
    EXPECT_TRUE(sorted.count(code)) << code;
  for (int code = 1; code <= 100; ++code) {
    if (*InputCheckWarning(code) != 0) {
      EXPECT_TRUE(sorted.count(code)) << code;
    }
  }
}

struct DimCase {
  int type;
  int k;
  double lo;
};

// Which of a section's dimensions give the pile its size.
const DimCase kDimensions[] = {
    {kCircular, 1, 0.001},          {kCircular, 2, 0.0},      {kOctagonal, 1, 0.001},
    {kRectangular, 1, 0.001},       {kRectangular, 2, 0.001}, {kHSection, 1, 0.001},
    {kHSection, 2, 0.001},          {kHSection, 3, 0.0},      {kHSection, 4, 0.0},
    {kPipeSection, 1, 0.001},       {kPipeSection, 2, 0.0},   {kUserDefinedSection, 2, 0.004},
    {kUserDefinedSection, 3, 1e-6},
};

TEST(RefusedOnItsOwn, SectionDimensionsThatGiveThePileItsSizeExcludeZero) {
  for (const DimCase& c : kDimensions) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.k));
    const ValueRule& r = SectionDimRule(c.type, c.k);
    EXPECT_EQ(r.lo, c.lo);
    EXPECT_EQ(WithinRule(r, 0.0, kUnitsSI), c.lo == 0.0);
  }
  // The page's fields take the rule of what they show.
  EXPECT_EQ(&SectionFieldRule(kUserDefinedSection, 1), &kPilePerimeterRule);
  EXPECT_EQ(&SectionFieldRule(kUserDefinedSection, 2), &kToeAreaRule);
  EXPECT_EQ(&SectionFieldRule(kRectangular, 2), &SectionDimRule(kRectangular, 2));
  // The counts are whole numbers within the dialog's ranges.
  EXPECT_FALSE(WithinRule(kIncrementsRule, 9, kUnitsSI));
  EXPECT_TRUE(WithinRule(kIncrementsRule, 10, kUnitsSI));
  EXPECT_FALSE(WithinRule(kIncrementsRule, kMaxIncrements + 1, kUnitsSI));
  EXPECT_FALSE(WithinRule(kPileElementsRule, 29, kUnitsSI));
  EXPECT_TRUE(WithinRule(kPileElementsRule, 200, kUnitsSI));
  EXPECT_FALSE(WithinRule(kPileElementsRule, 201, kUnitsSI));
}

}  // namespace
