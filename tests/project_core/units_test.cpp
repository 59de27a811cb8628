#include "project/core/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/project_record.h"
#include "project/core/project_values_check.h"
#include "project/core/value_rules.h"
#include "support/input_reals.h"

namespace {

constexpr double kNone = 1.0;  // a slot that keeps its value
constexpr double UW = kUnitWeightToEnglish;
constexpr double ST = kStressToEnglish;
constexpr double CR = kConeResistanceToEnglish;
constexpr double RS = kRockStrengthToEnglish;
constexpr double RI = kRockIncrementToEnglish;
constexpr double MO = kModulusToEnglish;
constexpr double SI_ = kStressIncrementToEnglish;
constexpr double CI = kConeIncrementToEnglish;

struct LayerCase {
  int model;
  int layerType;
  int strengthInput;
  double slotFactor[8];  // slots 1..8, SI to English
};

// Which slot of which model carries which unit.
const std::vector<LayerCase> kLayerCases = {
    {100, kNullMaterial, 0, {UW, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {150, kNullMaterial, 0, {UW, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {121, kCohesiveSoil, 1, {UW, ST, kNone, kNone, kNone, kNone, kNone, SI_}},
    {121, kCohesiveSoil, 2, {UW, kNone, kNone, kNone, kNone, kNone, kNone, SI_}},
    // Cone input: MPa / lbs/in^2 and MPa/m / lbs/in^2 per ft for every
    // material, as the layer dialog labels them.
    {221, kCohesiveSoil, 3, {UW, CR, kNone, kNone, kNone, kNone, kNone, CI}},
    {124, kCohesiveSoil, 1, {UW, ST, kNone, kNone, kNone, kNone, kNone, SI_}},
    {131, kCohesionlessSoil, 1, {UW, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {234, kCohesionlessSoil, 3, {UW, CR, kNone, kNone, kNone, kNone, kNone, CI}},
    {200, kCohesiveSoil, 1, {UW, ST, ST, ST, kNone, kNone, kNone, SI_}},
    {125, kCohesiveSoil, 3, {UW, CR, ST, ST, kNone, kNone, kNone, CI}},
    {350, kCohesionlessSoil, 2, {UW, kNone, ST, ST, kNone, kNone, kNone, kNone}},
    {241, kRock, 1, {UW, RS, kNone, kNone, kNone, MO, kNone, RI}},
    {241, kRock, 2, {UW, kNone, kNone, kNone, kNone, MO, kNone, RI}},
    {241, kRock, 3, {UW, CR, kNone, kNone, kNone, MO, kNone, CI}},
    {400, kRock, 1, {UW, RS, ST, ST, MO, kNone, kNone, kNone}},
    {120, kCohesiveSoil, 2, {UW, kNone, ST, ST, ST, kNone, kNone, kNone}},
    {240, kRock, 2, {UW, kNone, ST, ST, ST, kNone, kNone, kNone}},
};

// A project whose every value is distinct and non-zero, with one layer per
// case above.
ProjectDataSet MixedProject(int sectionType) {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/02/2023");
  p.Pile.SectionType = sectionType;
  for (int k = 1; k <= 4; ++k) p.Pile.SectionDim[k] = 0.3 + 0.11 * k;
  p.Pile.PilePerimeter = 1.7;
  p.Pile.ToeArea = 0.21;
  p.Pile.SecondMoment = 0.0031;
  p.Pile.SettlementPileLength = 19.3;
  p.Pile.GroundSurfaceLevel = -2.25;
  p.Pile.DBGS = 1.5;
  p.Options.FlemingEb = 41234.5;
  p.Soil.LayerNo = static_cast<int>(kLayerCases.size());
  for (int i = 1; i <= p.Soil.LayerNo; ++i) {
    const LayerCase& lc = kLayerCases[static_cast<std::size_t>(i - 1)];
    p.Soil.AnalysisModel[i] = lc.model;
    p.Soil.LayerType[i] = lc.layerType;
    p.Soil.DefaultPYPara[i] = 0;
    p.Soil.StrengthInput[i] = lc.strengthInput;
    p.Soil.LayerThk[i] = 1.0 + 0.5 * i;
    p.Soil.MaxFs[i] = 100.0 + i;
    p.Soil.MaxFb[i] = 9000.0 + i;
    p.Soil.DowndragForce[i] = 3.0 * i;
    for (int k = 1; k <= kLayerParamSlots; ++k) p.Soil.LayerParams(k, i) = 1.0 + 0.37 * k + i;
    if (lc.model == kNullBelowWater) p.Soil.LayerParams(1, i) = WaterUnitWeight(kUnitsSI);
  }
  return p;
}

void ExpectRel(double got, double want, const char* what) {
  const double scale = std::fabs(want) > 0 ? std::fabs(want) : 1.0;
  EXPECT_LE(std::fabs(got - want) / scale, 1e-12) << what << ": " << got << " vs " << want;
}

// A slot converted with the wrong factor, or a slot converted that should
// stay, makes the analysis read English numbers as SI.
TEST(ConvertInputToEnglish, ConvertsEachSlotWithItsUnit) {
  ProjectDataSet p = MixedProject(kCircular);
  const ProjectDataSet before = p;
  ConvertInputToEnglish(p);
  for (int i = 1; i <= p.Soil.LayerNo; ++i) {
    const LayerCase& lc = kLayerCases[static_cast<std::size_t>(i - 1)];
    for (int k = 1; k <= kLayerParamSlots; ++k) {
      SCOPED_TRACE(testing::Message()
                   << "model " << lc.model << " s " << lc.strengthInput << " slot " << k);
      // A null layer below water weighs what water weighs, in the new units.
      const double want = lc.model == kNullBelowWater && k == 1
                              ? WaterUnitWeight(kUnitsEnglish)
                              : before.Soil.LayerParams(k, i) * lc.slotFactor[k - 1];
      ExpectRel(p.Soil.LayerParams(k, i), want, "slot");
    }
    ExpectRel(p.Soil.LayerThk[i], before.Soil.LayerThk[i] * kLengthToEnglish, "thickness");
    ExpectRel(p.Soil.MaxFs[i], before.Soil.MaxFs[i] * kStressToEnglish, "fs max");
    ExpectRel(p.Soil.MaxFb[i], before.Soil.MaxFb[i] * kStressToEnglish, "fb max");
    ExpectRel(p.Soil.DowndragForce[i], before.Soil.DowndragForce[i] * kForceToEnglish, "downdrag");
  }
  ExpectRel(p.Pile.SectionDim[3], before.Pile.SectionDim[3] * kSectionLengthToEnglish, "dim 3");
  ExpectRel(p.Pile.ToeArea, before.Pile.ToeArea * kSectionAreaToEnglish, "toe area");
  ExpectRel(p.Pile.SecondMoment, before.Pile.SecondMoment * kSecondMomentToEnglish, "I");
  ExpectRel(p.Options.FlemingEb, before.Options.FlemingEb * kModulusToEnglish, "Eb");
  ExpectRel(p.Pile.DBGS, before.Pile.DBGS * kLengthToEnglish, "DBGS");
  // The factored loads are forces like the others, and the pile diameter
  // follows the first section dimension it mirrors; neither the unit system
  // nor the dimensionless settings belong to the conversion.
  for (int k = 1; k <= 4; ++k)
    ExpectRel(p.Design.FactoredLoad[k], before.Design.FactoredLoad[k] * kForceToEnglish, "Fd");
  ExpectRel(p.Pile.PileDiameter, before.Pile.PileDiameter * kSectionLengthToEnglish, "diameter");
  EXPECT_EQ(p.Options.UnitSystem, before.Options.UnitSystem);
  EXPECT_EQ(p.Options.InternalShaftFactor, before.Options.InternalShaftFactor);
}

// Wrong: values the file does not hold stayed in their old units: the
// lateral segments (read as kN and m whatever the project's units) and the
// section values a type leaves unused (shown again, unconverted, when the
// type changes back). They convert by the families of their rules.
TEST(ConvertInputToEnglish, ValuesKeptBesideTheFileConvertByTheirRules) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ProjectDataSet p = MixedProject(kCircular);
    p.Pile.BendingStiffnessMode = mode;
    p.Pile.SegmentNo = 2;
    for (int k = 1; k <= kMaxSegments; ++k) {
      p.Pile.SegmentLength[k] = 2.0 + k;
      p.Pile.SegmentEI[k] = 1000.0 * k;
    }
    p.Soil.PMultiplier[1] = 0.8;
    const ProjectDataSet before = p;
    ConvertInputToEnglish(p);
    const double value = mode == 1 ? kMomentToEnglish : kBendingStiffnessToEnglish;
    // Those beyond the count too, for a segment added again.
    for (int k = 1; k <= kMaxSegments; ++k) {
      ExpectRel(p.Pile.SegmentLength[k], before.Pile.SegmentLength[k] * kLengthToEnglish, "length");
      ExpectRel(p.Pile.SegmentEI[k], before.Pile.SegmentEI[k] * value, "segment value");
    }
    for (int k = 2; k <= 4; ++k)
      ExpectRel(p.Pile.SectionDim[k], before.Pile.SectionDim[k] * kSectionLengthToEnglish, "dim");
    ExpectRel(p.Pile.PilePerimeter, before.Pile.PilePerimeter * kSectionLengthToEnglish,
              "perimeter");
    EXPECT_EQ(p.Soil.PMultiplier[1], 0.8);
  }
}

// A user-defined section stores an area in its third dimension; converting
// it as a length would shrink the toe area by a factor of 39.
TEST(ConvertInputToEnglish, UserDefinedSectionConvertsItsThirdValueAsAnArea) {
  ProjectDataSet p = MixedProject(kUserDefinedSection);
  const double before = p.Pile.SectionDim[3];
  ConvertInputToEnglish(p);
  ExpectRel(p.Pile.SectionDim[3], before * kSectionAreaToEnglish, "dim 3");
}

// Values that do not come back after SI -> English -> SI drift every time
// the engineer switches units.
TEST(ConvertInput, RoundTripGivesBackEveryValue) {
  for (int section : {kCircular, kUserDefinedSection}) {
    ProjectDataSet p = MixedProject(section);
    const ProjectDataSet before = p;
    ConvertInputToEnglish(p);
    ConvertInputToSI(p);
    for (int k = 1; k <= 4; ++k) ExpectRel(p.Pile.SectionDim[k], before.Pile.SectionDim[k], "dim");
    ExpectRel(p.Pile.ToeArea, before.Pile.ToeArea, "toe area");
    ExpectRel(p.Pile.PilePerimeter, before.Pile.PilePerimeter, "perimeter");
    ExpectRel(p.Pile.SecondMoment, before.Pile.SecondMoment, "I");
    ExpectRel(p.Options.PileModulus, before.Options.PileModulus, "modulus");
    ExpectRel(p.Options.FlemingEb, before.Options.FlemingEb, "Eb");
    ExpectRel(p.Options.PL, before.Options.PL, "PL");
    ExpectRel(p.Pile.SettlementPileLength, before.Pile.SettlementPileLength, "Ls");
    ExpectRel(p.Pile.GroundSurfaceLevel, before.Pile.GroundSurfaceLevel, "GSL");
    ExpectRel(p.Pile.DBGS, before.Pile.DBGS, "DBGS");
    ExpectRel(p.Loads.AxialLoad, before.Loads.AxialLoad, "load");
    for (int i = 1; i <= p.Soil.LayerNo; ++i) {
      ExpectRel(p.Soil.LayerThk[i], before.Soil.LayerThk[i], "thk");
      ExpectRel(p.Soil.MaxFs[i], before.Soil.MaxFs[i], "fs");
      ExpectRel(p.Soil.MaxFb[i], before.Soil.MaxFb[i], "fb");
      ExpectRel(p.Soil.DowndragForce[i], before.Soil.DowndragForce[i], "downdrag");
      for (int k = 1; k <= kLayerParamSlots; ++k)
        ExpectRel(p.Soil.LayerParams(k, i), before.Soil.LayerParams(k, i), "slot");
    }
  }
}

// Wrong factors show up as wrong figures for the project every engineer
// starts from.
TEST(ConvertInput, NewProjectDefaultsInEnglishUnits) {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2024");
  ConvertInputToEnglish(p);
  EXPECT_DOUBLE_EQ(p.Loads.AxialLoad, 281.01118);
  EXPECT_DOUBLE_EQ(p.Options.PL, 82.02099737532808);
  EXPECT_DOUBLE_EQ(p.Pile.SectionDim[1], 23.622048182750312);
  EXPECT_DOUBLE_EQ(p.Soil.LayerParams(1, 1), 108.2199659071843);
  EXPECT_DOUBLE_EQ(p.Options.PileModulus, 5076320.815148594);
  ConvertInputToSI(p);
  EXPECT_DOUBLE_EQ(p.Loads.AxialLoad, 2500.0);
  EXPECT_DOUBLE_EQ(p.Options.PL, 25.0);
  EXPECT_DOUBLE_EQ(p.Pile.SectionDim[1], 0.6000000238418579);
  EXPECT_DOUBLE_EQ(p.Soil.LayerParams(1, 1), 17.0);
  EXPECT_DOUBLE_EQ(p.Options.PileModulus, 35000000.0);
}

// A corrupt layer count must neither crash nor touch entries beyond 50.
TEST(ConvertInput, LayerCountOutsideItsRangeIsClamped) {
  for (int n : {-3, 0, 51, 100000}) {
    ProjectDataSet p;
    ApplyNewProjectDefaults(p, "01/01/2024");
    p.Soil.LayerNo = n;
    ConvertInputToEnglish(p);
    ConvertInputToSI(p);
    EXPECT_DOUBLE_EQ(p.Loads.AxialLoad, 2500.0) << n;
  }
}

// Each factor must be the one its units' definitions give, figured here from
// the definitions alone: a factor copied wrong, or taken for the wrong pair of
// units (kPa for MPa, lbs/ft^2 for lbs/in^2), gives English numbers off by a
// digit or by 144. The program's factors take the pound-force to nine digits
// (4.44822162 N) and round the ton to nine, so they agree with the exact
// definitions to a few parts in 10^9.
TEST(UnitFactors, MatchTheDefinitionsOfTheUnits) {
  constexpr double kFoot = 0.3048;                        // m, exact
  constexpr double kInch = 0.0254;                        // m, exact
  constexpr double kPoundForce = 4.4482216152605;         // N, exact
  constexpr double kTon = 2000.0 * kPoundForce;           // N, short ton-force
  constexpr double kKiloNewton = 1000.0;                  // N
  constexpr double kMegaNewton = 1.0e6;                   // N
  constexpr double kPsf = kPoundForce / (kFoot * kFoot);  // N/m^2
  constexpr double kPsi = kPoundForce / (kInch * kInch);  // N/m^2
  constexpr double kPcf = kPsf / kFoot;                   // N/m^3
  struct FactorCase {
    const char* what;
    double factor;
    double definition;  // how many English units one SI unit makes
  };
  const FactorCase cases[] = {
      {"section length m -> in", kSectionLengthToEnglish, 1.0 / kInch},
      {"section area m^2 -> in^2", kSectionAreaToEnglish, 1.0 / (kInch * kInch)},
      {"second moment m^4 -> in^4", kSecondMomentToEnglish, std::pow(kInch, -4)},
      {"modulus kPa -> lbs/in^2", kModulusToEnglish, kKiloNewton / kPsi},
      {"length m -> ft", kLengthToEnglish, 1.0 / kFoot},
      {"force kN -> tons", kForceToEnglish, kKiloNewton / kTon},
      {"unit weight kN/m^3 -> lbs/ft^3", kUnitWeightToEnglish, kKiloNewton / kPcf},
      {"stress increment kPa/m -> lbs/ft^2 per ft", kStressIncrementToEnglish, kKiloNewton / kPcf},
      {"stress kPa -> lbs/ft^2", kStressToEnglish, kKiloNewton / kPsf},
      {"cone resistance MPa -> lbs/in^2", kConeResistanceToEnglish, kMegaNewton / kPsi},
      {"cone increment MPa/m -> lbs/in^2 per ft", kConeIncrementToEnglish,
       kMegaNewton / kPsi * kFoot},
      {"rock strength MPa -> lbs/in^2", kRockStrengthToEnglish, kMegaNewton / kPsi},
      {"rock increment MPa/m -> lbs/ft^2 per ft", kRockIncrementToEnglish,
       kMegaNewton / kPsf * kFoot},
      {"settlement m -> in", kSettlementToEnglish, 1.0 / kInch},
      {"bending stiffness kN.m^2 -> lbs.in^2", kBendingStiffnessToEnglish,
       kKiloNewton / (kPoundForce * kInch * kInch)},
      {"moment kN.m -> lbs.in", kMomentToEnglish, kKiloNewton / (kPoundForce * kInch)},
  };
  for (const FactorCase& c : cases) {
    EXPECT_NEAR(c.factor / c.definition, 1.0, 1e-8) << c.what;
  }
}

// Each pair must be reciprocal, or a switch there and back drifts.
TEST(UnitFactors, PairsAreReciprocal) {
  const double pairs[][2] = {{kSectionLengthToEnglish, kSectionLengthToSI},
                             {kSectionAreaToEnglish, kSectionAreaToSI},
                             {kSecondMomentToEnglish, kSecondMomentToSI},
                             {kModulusToEnglish, kModulusToSI},
                             {kLengthToEnglish, kLengthToSI},
                             {kForceToEnglish, kForceToSI},
                             {kUnitWeightToEnglish, kUnitWeightToSI},
                             {kStressToEnglish, kStressToSI},
                             {kConeResistanceToEnglish, kConeResistanceToSI},
                             {kConeIncrementToEnglish, kConeIncrementToSI},
                             {kRockStrengthToEnglish, kRockStrengthToSI},
                             {kRockIncrementToEnglish, kRockIncrementToSI},
                             {kBendingStiffnessToEnglish, kBendingStiffnessToSI},
                             {kMomentToEnglish, kMomentToSI}};
  for (const auto& pr : pairs) EXPECT_NEAR(pr[0] * pr[1], 1.0, 1e-15) << pr[0];
  // A cone resistance increment is a cone resistance per length.
  EXPECT_NEAR(kConeIncrementToEnglish, kConeResistanceToEnglish * kLengthToSI, 1e-13);
  EXPECT_NEAR(kConeResistanceToEnglish, kModulusToEnglish * 1000.0, 1e-12);
}

}  // namespace

namespace {

TEST(ConvertInputToEnglish, EveryRealTheRunReadsConvertsByTheFamilyOfItsRule) {
  // A value converted by another factor than its rule's leaves the range it
  // kept in SI: a project within every rule would be refused after a unit
  // switch, or one outside a rule let through. (A null layer below water
  // takes what water weighs instead.)
  for (const AnalysisModel& m : AnalysisModels()) {
    for (int input : {kDirectStrength, kSptN, kCpt}) {
      for (int section = kCircular; section <= kUserDefinedSection; ++section) {
        SCOPED_TRACE("model " + std::to_string(m.code) + ", input " + std::to_string(input) +
                     ", section " + std::to_string(section));
        ProjectDataSet p;
        ApplyNewProjectDefaults(p, "01/01/2026");
        p.Pile.SectionType = section;
        p.Options.PlugCondition = kUnplugged;
        p.Soil.LayerType[1] = m.material;
        p.Soil.AnalysisModel[1] = m.code;
        p.Soil.StrengthInput[1] = input;
        InputReals walk;
        WalkProjectInput(walk, p);
        for (std::size_t k = 0; k < walk.reals.size(); ++k) *walk.reals[k].where = 1.5 + 0.01 * k;
        ConvertInputToEnglish(p);
        InputReals after;
        WalkProjectInput(after, p);
        ASSERT_EQ(after.reals.size(), walk.reals.size());
        for (std::size_t k = 0; k < after.reals.size(); ++k) {
          const FieldRule& rule = after.reals[k].rule;
          if (rule.unread || rule.value == nullptr) continue;
          if (rule.water) {
            EXPECT_EQ(*after.reals[k].where, WaterUnitWeight(kUnitsEnglish));
            continue;
          }
          const double want = (1.5 + 0.01 * k) * UnitFactor(rule.value->family, kUnitsEnglish);
          EXPECT_NEAR(*after.reals[k].where, want, 1e-12 * want)
              << "the " << rule.value->name << FieldPlace(rule);
        }
      }
    }
  }
}

}  // namespace
