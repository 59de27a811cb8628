#include "analysis/core/input_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "project/core/analysis_models.h"
#include "project/core/input_difference.h"
#include "project/core/project_record.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"
#include "support/soil_profile.h"

namespace {

// The new-project defaults: sand over rock, 15 m each, both wet, a 0.6 m
// circular pile 25 m long; it passes every check.
std::unique_ptr<ProjectDataSet> DefaultProject() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  return p;
}

struct CheckCase {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;
};

const CheckCase kCases[] = {
    {"default project", [](ProjectDataSet&) {}, kInputAccepted},
    {"two null layers",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 10}, {1, 20}});
     },
     kOnlyNullLayers},
    {"no layer at all", [](ProjectDataSet& p) { Layers(p, {}); }, kOnlyNullLayers},
    {"null layers as thick as the pile is long",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 5}, {1, 7}, {2, 20}});
       p.Options.PL = 12.0;
       // The clay layer keeps the values of a clay layer: a value outside
       // its rule would be the reason given.
       p.Soil.LayerParams(1, 3) = 18.0;
       p.Soil.LayerParams(2, 3) = 50.0;
       p.Soil.StrengthInput[3] = kDirectStrength;
       p.Soil.AnalysisModel[3] = kFhwaClay;
       p.Soil.LayerParams(3, 3) = 0.55;
     },
     kPileWithinNullLayers},
    {"pile reaching below the null layers",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 5}, {1, 7}, {2, 20}});
       p.Options.PL = 12.5;
       // The clay layer keeps the values of a clay layer.
       p.Soil.LayerParams(1, 3) = 18.0;
       p.Soil.LayerParams(2, 3) = 50.0;
       p.Soil.StrengthInput[3] = kDirectStrength;
       p.Soil.AnalysisModel[3] = kFhwaClay;
       p.Soil.LayerParams(3, 3) = 0.55;
     },
     kInputAccepted},
    {"null layer below clay, pile also too long",
     [](ProjectDataSet& p) {
       Layers(p, {{2, 10}, {1, 2}});
       p.Options.PL = 30.0;
     },
     kNullLayerBelowStrength},
    {"pile as long as the profile is thick", [](ProjectDataSet& p) { p.Options.PL = 30.0; },
     kInputAccepted},
    {"pile longer than the profile", [](ProjectDataSet& p) { p.Options.PL = 30.01; },
     kPileLongerThanLayers},
    // A length that is no number lies outside its rule, which is named
    // before the relations it breaks as well.
    {"pile length not a number", [](ProjectDataSet& p) { p.Options.PL = std::nan(""); },
     kValueOutsideRange},
    {"settlement pile as long as the profile is thick",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 30.0; }, kInputAccepted},
    {"settlement pile longer than the profile",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 30.01; },
     kSettlementPileLongerThanLayers},
    {"settlement pile length not a number",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = std::nan(""); },
     kValueOutsideRange},
    // The pile stands from its top, below the ground surface, to its toe:
    // 30 m of layers hold a 25 m pile whose top is 5 m down, not one whose
    // top is 10 m down (its toe 5 m below the last layer).
    {"pile top 10 m down: the toe 5 m below the layers",
     [](ProjectDataSet& p) { p.Pile.DBGS = 10.0; }, kPileToeBelowLayers},
    {"pile top 5 m down: the toe on the bottom of the last layer",
     [](ProjectDataSet& p) { p.Pile.DBGS = 5.0; }, kInputAccepted},
    {"pile top 5.01 m down", [](ProjectDataSet& p) { p.Pile.DBGS = 5.01; }, kPileToeBelowLayers},
    {"pile longer than the layers, its top below the ground",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 2.0;
       p.Options.PL = 31.0;
     },
     kPileLongerThanLayers},
    {"settlement pile's toe below the layers, the maximum length's on their bottom",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       p.Pile.SettlementPileLength = 25.5;
     },
     kSettlementToeBelowLayers},
    {"settlement pile shorter: its toe within the layers",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 8.0;
       p.Options.PL = 22.0;
       p.Pile.SettlementPileLength = 20.0;
     },
     kInputAccepted},
    // The same lengths in feet: the sum of the converted top and length
    // lies on the converted bottom up to the conversion's rounding.
    {"English: pile top 5 m down, the toe on the bottom of the last layer",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 5.0;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kInputAccepted},
    {"English: pile top 10 m down",
     [](ProjectDataSet& p) {
       p.Pile.DBGS = 10.0;
       ConvertProjectUnits(p, kUnitsEnglish);
     },
     kPileToeBelowLayers},
    {"negative axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = -1.0; },
     kAxialLoadNegative},
    {"no axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; }, kInputAccepted},
    {"wet layer above a dry one",
     [](ProjectDataSet& p) {
       p.Soil.LayerWaterState[1] = 1;
       p.Soil.LayerWaterState[2] = 0;
     },
     kDryLayerBelowWet},
    {"dry layer above a wet one",
     [](ProjectDataSet& p) {
       p.Soil.LayerWaterState[1] = 0;
       p.Soil.LayerWaterState[2] = 1;
     },
     kInputAccepted},
    {"SI: pile exactly five diameters long",
     [](ProjectDataSet& p) {
       p.Pile.SectionDim[1] = 0.6;
       p.Options.PL = 3.0;
     },
     kPileTooShort},
    {"SI: pile just over five diameters long",
     [](ProjectDataSet& p) {
       p.Pile.SectionDim[1] = 0.6;
       p.Options.PL = 3.01;
     },
     kInputAccepted},
    {"English: 10 ft pile of 24 in",
     [](ProjectDataSet& p) {
       ConvertProjectUnits(p, kUnitsEnglish);
       p.Pile.SectionDim[1] = 24.0;
       p.Options.PL = 10.0;
     },
     kPileTooShort},
    {"English: 10.1 ft pile of 24 in",
     [](ProjectDataSet& p) {
       ConvertProjectUnits(p, kUnitsEnglish);
       p.Pile.SectionDim[1] = 24.0;
       p.Options.PL = 10.1;
     },
     kInputAccepted},
    {"a value outside its range", [](ProjectDataSet& p) { p.Options.PileModulus = 1e16; },
     kValueOutsideRange},
    {"a friction angle of 95 degrees", [](ProjectDataSet& p) { p.Soil.LayerParams(2, 1) = 95.0; },
     kValueOutsideRange},
    {"layer type beyond every table, which a sum would overflow",
     [](ProjectDataSet& p) { p.Soil.LayerType[1] = 2147483647; }, kLayerCodeUnknown},
    {"layer type 3 on every layer is sand, not null material",
     [](ProjectDataSet& p) {
       Layers(p, {{3, 15}, {3, 15}});
     },
     kInputAccepted},
    {"negative layer type", [](ProjectDataSet& p) { p.Soil.LayerType[2] = -1; }, kLayerCodeUnknown},
    {"design factor of infinity",
     [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = INFINITY; }, kDesignFactorOutsideRule},
    // A pile without size lies outside its rule: the refusal names it.
    {"pile size zero", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = 0.0; }, kValueOutsideRange},
    {"pile size negative", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = -0.6; },
     kValueOutsideRange},
    {"rectangle without depth",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kRectangular;
       p.Pile.SectionDim[2] = 0.0;
     },
     kValueOutsideRange},
    // A user-defined section is judged by the perimeter and toe area the
    // pile page shows and a run takes.
    {"user-defined section without area",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kUserDefinedSection;
       p.Pile.ToeArea = 0.0;
     },
     kValueOutsideRange},
    {"user-defined section whose stored first value is zero",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kUserDefinedSection;
       p.Pile.SectionDim[1] = 0.0;
       p.Pile.SectionDim[3] = 0.0;
     },
     kInputAccepted},
    {"unknown section type", [](ProjectDataSet& p) { p.Pile.SectionType = 9; },
     kToeAreaNotPositive},
    {"pipe whose inner diameter equals the outer",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kPipeSection;
       p.Pile.SectionDim[2] = p.Pile.SectionDim[1];
     },
     kMaterialAreaNotPositive},
    // The counts keep the options dialog's rules.
    {"no increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 0; }, kValueOutsideRange},
    {"300 increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 300; }, kInputAccepted},
    {"301 increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 301; },
     kValueOutsideRange},
    {"1000 increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 1000; },
     kValueOutsideRange},
    {"no pile elements", [](ProjectDataSet& p) { p.Options.PileLNE = 0; }, kValueOutsideRange},
    {"301 pile elements", [](ProjectDataSet& p) { p.Options.PileLNE = 301; }, kValueOutsideRange},
    {"AS 2159 multiplies: a zero factor is harmless",
     [](ProjectDataSet& p) { p.Design.ResistanceFactor[2] = 0; }, kInputAccepted},
    {"AS 2159 factor negative", [](ProjectDataSet& p) { p.Design.ResistanceFactor[2] = -0.5; },
     kDesignFactorOutsideRule},
    {"AASHTO multiplies: zero factors are harmless",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kAashto;
       p.Design.ResistanceFactor[1] = 0;
       p.Design.ResistanceFactor[3] = 0;
     },
     kInputAccepted},
    {"working load divides: a zero factor is refused",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kWorkingLoad;
       p.Design.ResistanceFactor[3] = 0;
     },
     kDesignFactorOutsideRule},
    {"other annexes divide: a zero factor is refused",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7Others;
       p.Design.ResistanceFactor[1] = 0;
     },
     kDesignFactorOutsideRule},
    {"working load divides: a factor of safety below 1 is refused",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kWorkingLoad;
       p.Design.ResistanceFactor[2] = 0.99;
     },
     kDesignFactorOutsideRule},
    {"working load divides: 1 is the smallest factor taken",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kWorkingLoad;
       for (int k = 1; k <= 4; ++k) p.Design.ResistanceFactor[k] = 1.0;
     },
     kInputAccepted},
    {"AS 2159 multiplies: a factor above 1 is refused",
     [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 1.01; }, kDesignFactorOutsideRule},
    {"other annexes: a factor of 1e-309 from a file would make the resistance infinite",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7Malaysia;
       p.Design.ResistanceFactor[1] = 1.2e-309;
     },
     kDesignFactorOutsideRule},
    {"UK annex: a model factor near zero",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7UkAnnex;
       p.Design.ModelFactor = 1e-300;
     },
     kDesignFactorOutsideRule},
    {"AS 2159 multiplies: a tiny factor is harmless",
     [](ProjectDataSet& p) { p.Design.ResistanceFactor[2] = 1e-309; }, kInputAccepted},
    {"working load: total factor negative",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kWorkingLoad;
       p.Design.ResistanceFactor[4] = -1;
     },
     kDesignFactorOutsideRule},
    {"AASHTO ignores the unused fourth factor",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kAashto;
       p.Design.ResistanceFactor[4] = 0;
     },
     kInputAccepted},
    {"UK annex: combination-2 tension factor zero",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7UkAnnex;
       p.Design.ResistanceFactor[6] = 0;
     },
     kDesignFactorOutsideRule},
    {"Singapore annex: model factor zero",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7Singapore;
       p.Design.ModelFactor = 0;
     },
     kDesignFactorOutsideRule},
    {"AS 2159 ignores the model factor", [](ProjectDataSet& p) { p.Design.ModelFactor = 0; },
     kInputAccepted},
    {"layer count beyond the table", [](ProjectDataSet& p) { p.Soil.LayerNo = 51; },
     kLayerCountOutOfRange},
    {"negative layer count", [](ProjectDataSet& p) { p.Soil.LayerNo = -1; }, kLayerCountOutOfRange},
};

TEST(CheckAnalysisInput, NamesTheFirstConditionThatFails) {
  // A wrong code lets a project the computations cannot take into the
  // analysis, or refuses a sound one, or names the wrong remedy.
  for (const CheckCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto p = DefaultProject();
    c.change(*p);
    EXPECT_EQ(CheckAnalysisInput(*p), c.code);
  }
}

TEST(CheckAnalysisInput, RefreshesThePileDiameterOnlyWhenTheProfilePasses) {
  // The length test and the drawings use PileDiameter; a stale value would
  // judge the pile by a size it no longer has.
  auto p = DefaultProject();
  p->Pile.SectionDim[1] = 0.8;
  p->Pile.PileDiameter = 0.1;
  EXPECT_EQ(CheckAnalysisInput(*p), kInputAccepted);
  EXPECT_EQ(p->Pile.PileDiameter, 0.8);

  p->Options.PL = 40.0;  // code 24: stops before the diameter is taken
  p->Pile.SectionDim[1] = 0.9;
  EXPECT_EQ(CheckAnalysisInput(*p), kPileLongerThanLayers);
  EXPECT_EQ(p->Pile.PileDiameter, 0.8);
}

TEST(CheckAnalysisInput, ATrueReasonComesBeforeTheConditionsItBreaksAsWell) {
  // A pile size of 60 m is outside its rule and makes a 25 m pile shorter
  // than five sizes: opening names the size, and the run gives that one
  // reason, not "less than 5 times pile diameter" beside it.
  auto p = DefaultProject();
  p->Pile.SectionDim[1] = 60.0;
  EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);
  EXPECT_EQ(RefusedValueSentence(kValueOutsideRange, *p), FindRuleBreaches(*p).first);
  // A maximum length beyond its rule is that, not a pile longer than the
  // layers; and the rule comes before the layers' relations too.
  p = DefaultProject();
  p->Options.PL = 6000.0;
  EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);
  p->Soil.LayerType[2] = kNullMaterial;
  EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);
}

TEST(CheckAnalysisInput, TheSectionIsJudgedAsTheRunTakesIt) {
  // A user-defined section's stored first value is shown nowhere: the page
  // gives a run the perimeter and toe area, and the size follows them.
  // Wrong too: the check restated the project's own section values from
  // them, so that Run rewrote a hand-edited file's values that nobody
  // edited; it judges a copy and derives the pile diameter alone.
  auto p = DefaultProject();
  p->Pile.SectionType = kUserDefinedSection;
  p->Pile.PilePerimeter = 2.0;
  p->Pile.ToeArea = 0.3;
  p->Pile.SectionDim[1] = 0.0;
  p->Pile.SectionDim[2] = 7.0;
  p->Pile.SectionDim[3] = 8.0;
  p->Pile.SectionDim[4] = 9.0;
  const double diameter = p->Pile.PileDiameter;
  const std::string before = InputImage(*p);
  ASSERT_EQ(CheckAnalysisInput(*p), kInputAccepted);
  EXPECT_NEAR(p->Pile.PileDiameter, 2.0 / 3.1415926, 1e-12);
  EXPECT_EQ(p->Pile.SectionDim[1], 0.0);
  EXPECT_EQ(p->Pile.SectionDim[2], 7.0);
  EXPECT_EQ(p->Pile.SectionDim[3], 8.0);
  EXPECT_EQ(p->Pile.SectionDim[4], 9.0);
  p->Pile.PileDiameter = diameter;  // the derived value, as the image held it
  EXPECT_EQ(InputImage(*p), before);
  // Five sizes of that section, 3.18 m: a 3 m pile is too short.
  p->Options.PL = 3.0;
  EXPECT_EQ(CheckAnalysisInput(*p), kPileTooShort);
}

TEST(CheckAnalysisInput, AToeBelowTheLayersIsNamedByTheValuesThatPutItThere) {
  // The refusal says where the toe stands and by what; without the
  // dialogs' words the remedy is the code's solution (tests/run_analysis
  // follows the words through the program).
  auto p = DefaultProject();
  p->Pile.DBGS = 10.0;
  ASSERT_EQ(CheckAnalysisInput(*p), kPileToeBelowLayers);
  EXPECT_EQ(RefusedValueSentence(kPileToeBelowLayers, *p),
            "The depth of the pile top, 10 m, plus the maximum pile length, 25 m, puts the pile "
            "toe at 35 m below the ground surface, below the bottom of the soil layers at 30 m.");
  EXPECT_EQ(InputCheckRemedy(kPileToeBelowLayers, *p), InputCheckSolution(kPileToeBelowLayers));
  p->Pile.DBGS = 5.0;
  p->Pile.SettlementPileLength = 27.0;
  ASSERT_EQ(CheckAnalysisInput(*p), kSettlementToeBelowLayers);
  EXPECT_EQ(RefusedValueSentence(kSettlementToeBelowLayers, *p),
            "The depth of the pile top, 5 m, plus the pile length of the settlement analysis, "
            "27 m, puts the pile toe at 32 m below the ground surface, below the bottom of the "
            "soil layers at 30 m.");
  ConvertProjectUnits(*p, kUnitsEnglish);
  ASSERT_EQ(CheckAnalysisInput(*p), kSettlementToeBelowLayers);
  EXPECT_NE(RefusedValueSentence(kSettlementToeBelowLayers, *p).find(" ft, plus the pile length"),
            std::string::npos)
      << RefusedValueSentence(kSettlementToeBelowLayers, *p);
}

// Words with the edit descriptors the dialogs show these lengths by: the
// depth of the pile top and the maximum pile length two decimals, the
// settlement pile length two in a wider field, a layer's thickness three.
EditWords WordsWithFormats(const EditPlace& edit, int, const ProjectDataSet&) {
  EditWords w;
  if (edit.dialog == kPileTopDialog || edit.field == kMaxPileLengthField) w.format = "(F10.2)";
  if (edit.field == kSettlementPileLengthField) w.format = "(F13.2)";
  if (edit.field == soil_ids::kThickness) w.format = "(F8.3)";
  return w;
}

TEST(CheckAnalysisInput, AToeBelowTheLayersIsToldInTheFiguresItsFieldsShow) {
  // Wrong: in English units the refusal wrote each length to ten figures
  // ("82.02099738 ft") where its field shows 82.02; and figures rounded to
  // the fields' decimals must still bear the sentence out.
  SetEditWordsSource(WordsWithFormats);
  struct Case {
    const char* what;
    int units;
    double top, maxLength, settlementLength;
    int code;
    const char* sentence;
  };
  const Case cases[] = {
      {"SI", kUnitsSI, 10.0, 25.0, 25.0, kPileToeBelowLayers,
       "The depth of the pile top, 10.00 m, plus the maximum pile length, 25.00 m, puts the pile "
       "toe at 35.00 m below the ground surface, below the bottom of the soil layers at 30.000 "
       "m."},
      // 25 m and 30 m in feet; the maximum length, 20 m, leaves its toe
      // within the layers.
      {"English", kUnitsEnglish, 16.5, 20.0 / 0.3048, 25.0 / 0.3048, kSettlementToeBelowLayers,
       "The depth of the pile top, 16.50 ft, plus the pile length of the settlement analysis, "
       "82.02 ft, puts the pile toe at 98.52 ft below the ground surface, below the bottom of the "
       "soil layers at 98.425 ft."},
      // The toe 4 mm below the bottom reads as on it in the fields' digits.
      {"toe just below", kUnitsSI, 5.004, 25.0, 25.0, kPileToeBelowLayers,
       "The depth of the pile top, 5.004 m, plus the maximum pile length, 25.000 m, puts the pile "
       "toe at 30.004 m below the ground surface, below the bottom of the soil layers at 30.0000 "
       "m."},
      // 5.01 m and 25.01 m shown would add up to 30.02 m, not the 30.01 m
      // the toe reads.
      {"sum of the figures", kUnitsSI, 5.006, 25.006, 25.0, kPileToeBelowLayers,
       "The depth of the pile top, 5.006 m, plus the maximum pile length, 25.006 m, puts the pile "
       "toe at 30.012 m below the ground surface, below the bottom of the soil layers at 30.0000 "
       "m."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = DefaultProject();
    if (c.units == kUnitsEnglish) ConvertProjectUnits(*p, kUnitsEnglish);
    p->Pile.DBGS = c.top;
    p->Options.PL = c.maxLength;
    p->Pile.SettlementPileLength = c.settlementLength;
    ASSERT_EQ(CheckAnalysisInput(*p), c.code);
    EXPECT_EQ(RefusedValueSentence(c.code, *p), c.sentence);
  }
  SetEditWordsSource(nullptr);
}

struct BindingCase {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;
  EditPlace at;  // where the value is edited
  int layer;
};

// Makes layer 1 of the new project an SPT-based bored sand.
void SptSand(ProjectDataSet& p) {
  p.Soil.AnalysisModel[1] = kSptBoredSand;
  p.Soil.StrengthInput[1] = kSptN;
  p.Soil.LayerParams(2, 1) = 20.0;
  p.Soil.LayerParams(3, 1) = 0.0;
  p.Soil.LayerParams(4, 1) = 2.0;
  p.Soil.LayerParams(5, 1) = 40.0;
}

constexpr EditPlace Basic(int field) { return SoilField(soil_ids::kBasicPage, field); }
constexpr EditPlace Advanced(int field) { return SoilField(soil_ids::kMethodPage, field); }
constexpr EditPlace Option(int field) {
  return {.dialog = kOptionDialog, .field = field, .command = cmd::AnalysisOption};
}
constexpr EditPlace Pane(int field) { return {.dialog = kPileInputPage, .field = field}; }

const BindingCase kBindings[] = {
    {"thickness", [](ProjectDataSet& p) { p.Soil.LayerThk[2] = 200.0; }, kValueOutsideRange,
     Basic(soil_ids::kThickness), 2},
    {"unit weight", [](ProjectDataSet& p) { p.Soil.LayerParams(1, 2) = 2.0; }, kValueOutsideRange,
     Basic(soil_ids::kUnitWeight), 2},
    {"friction angle", [](ProjectDataSet& p) { p.Soil.LayerParams(2, 1) = 95.0; },
     kValueOutsideRange, Basic(soil_ids::kStrength), 1},
    {"rock increment", [](ProjectDataSet& p) { p.Soil.LayerParams(8, 2) = 600.0; },
     kValueOutsideRange, Basic(soil_ids::kIncrement), 2},
    {"rock mass modulus", [](ProjectDataSet& p) { p.Soil.LayerParams(6, 2) = 1.0; },
     kValueOutsideRange, Advanced(soil_ids::kRowEdits[3]), 2},
    {"Poisson's ratio, the last parameter slot",
     [](ProjectDataSet& p) { p.Soil.LayerParams(7, 2) = 0.9; }, kValueOutsideRange,
     Advanced(soil_ids::kRowEdits[4]), 2},
    {"shaft limit", [](ProjectDataSet& p) { p.Soil.MaxFs[1] = 2.0e5; }, kValueOutsideRange,
     Advanced(soil_ids::kMaxFs), 1},
    {"SPT-N constant beside the blow count",
     [](ProjectDataSet& p) {
       SptSand(p);
       p.Soil.LayerParams(4, 1) = -1.0;
     },
     kValueOutsideRange, Basic(soil_ids::kSptBeta), 1},
    {"SPT-N base limit on the Basic page",
     [](ProjectDataSet& p) {
       SptSand(p);
       p.Soil.MaxFb[1] = 2.0e7;
     },
     kValueOutsideRange, Basic(soil_ids::kSptMaxFb), 1},
    {"downdrag force",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[2] = 1;
       p.Soil.DowndragForce[2] = 2.0e5;
     },
     kValueOutsideRange, {.dialog = kDowndragDialog, .command = cmd::Downdrag}, 2},
    {"depth parameter X1", [](ProjectDataSet& p) { p.Options.DepthParamX1 = 20.0; },
     kValueOutsideRange, Option(kDepthX1Field), 0},
    {"pile modulus", [](ProjectDataSet& p) { p.Options.PileModulus = 1e16; }, kValueOutsideRange,
     Option(kPileModulusField), 0},
    {"Fleming's Eb",
     [](ProjectDataSet& p) {
       p.Options.SettlementMethod = kFlemingMethod;
       p.Options.FlemingEb = 0.0;
     },
     kValueOutsideRange,
     {.dialog = kFlemingDialog, .field = kFlemingEbField, .command = cmd::Fleming}, 0},
    {"ground surface level", [](ProjectDataSet& p) { p.Pile.GroundSurfaceLevel = 2.0e4; },
     kValueOutsideRange,
     {.dialog = kDisplayOptionsDialog,
      .field = kGroundSurfaceLevelField,
      .command = cmd::DisplaySettingsButton},
     0},
    {"pile top depth", [](ProjectDataSet& p) { p.Pile.DBGS = 6000.0; }, kValueOutsideRange,
     {.dialog = kPileTopDialog, .field = kPileTopDepthField, .command = cmd::PileTopPosition}, 0},
    {"axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = 2.0e5; }, kValueOutsideRange,
     Pane(kPileLoadField), 0},
    {"settlement pile length", [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 0.0; },
     kValueOutsideRange, Pane(kSettlementPileLengthField), 0},
    {"factored load", [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = 2.0e5; },
     kValueOutsideRange, {.load = 2}, 0},
    {"design factor", [](ProjectDataSet& p) { p.Design.ResistanceFactor[2] = 5.0; },
     kDesignFactorOutsideRule, {.factor = 2}, 0},
    {"model factor",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kEc7Others;
       for (int k = 1; k <= 4; ++k) p.Design.ResistanceFactor[k] = 1.2;
       p.Design.ModelFactor = 0.5;
     },
     kDesignFactorOutsideRule, {.factor = kModelFactorSlot}, 0},
};

TEST(InputCheckRemedy, EveryValueNamedIsBoundToWhereItIsEdited) {
  // A value bound to the wrong dialog, page or field sends the user where
  // it cannot be mended, and its message names another field's label. (The
  // words themselves come from the resources: tests/field_rules follows
  // them through the real program.)
  for (const BindingCase& c : kBindings) {
    SCOPED_TRACE(c.name);
    auto p = DefaultProject();
    c.change(*p);
    ASSERT_EQ(CheckAnalysisInput(*p), c.code);
    const RuleBreaches b = FindRuleBreaches(*p);
    EXPECT_TRUE(b.edit == c.at) << b.edit.dialog << " " << b.edit.page << " " << b.edit.field;
    EXPECT_EQ(b.layer, c.layer);
  }
  // Without the dialogs' words a refusal keeps the code's own solution.
  auto p = DefaultProject();
  p->Design.ResistanceFactor[2] = 5.0;
  EXPECT_EQ(InputCheckRemedy(kDesignFactorOutsideRule, *p),
            InputCheckSolution(kDesignFactorOutsideRule));
  EXPECT_EQ(InputCheckRemedy(kDryLayerBelowWet, *p), InputCheckSolution(kDryLayerBelowWet));
}

TEST(InputCheckTexts, EveryRefusalHasAWarningAndASolution) {
  // A refusal without its text would show the user an empty report.
  for (const CheckCase& c : kCases) {
    if (c.code == kInputAccepted) continue;
    SCOPED_TRACE(c.code);
    EXPECT_NE(std::string(InputCheckWarning(c.code)), "");
    EXPECT_NE(std::string(InputCheckSolution(c.code)), "");
  }
  EXPECT_EQ(std::string(InputCheckWarning(kPileTooShort)),
            "Pile length is less than 5 times pile diameter.");
  EXPECT_EQ(std::string(InputCheckSolution(kDryLayerBelowWet)),
            "Review the watertable input file data.");
  EXPECT_EQ(std::string(InputCheckWarning(0)), "");
  EXPECT_EQ(std::string(InputCheckWarning(27)), "");
}

}  // namespace
