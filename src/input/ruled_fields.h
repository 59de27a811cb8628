#pragma once
// Which dialog field takes which value rule. Each dialog limits these fields
// to their rules, in the project's units, whenever it is filled; the range
// that a field's resource states is the rule's SI range, so that a field
// shown before the program limits it admits no other values (a test holds
// the two together). A field whose rule follows the layer or section in
// hand names here the rule of the state it is loaded in and gets the rule of
// its present state from the routine that fills it.
#include <span>

#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"
#include "project/project_ids.h"

// The column template of the downdrag grid.
constexpr int kDowndragForceTemplate = 160;

struct RuledField {
  int dialog;
  int field;
  const ValueRule* rule;
  bool integer = false;
};

inline std::span<const RuledField> RuledFields() {
  static const RuledField kFields[] = {
      // Analysis options.
      {kOptionDialog, kMinPileLengthField, &kMinPileLengthRule},
      {kOptionDialog, kMaxPileLengthField, &kMaxPileLengthRule},
      {kOptionDialog, kPileModulusField, &kPileModulusRule},
      {kOptionDialog, kInternalShaftFactorField, &kInternalShaftFactorRule},
      {kOptionDialog, kDepthX1Field, &kDepthX1Rule},
      {kOptionDialog, kDepthX2Field, &kDepthX2Rule},
      {kOptionDialog, kIncrementsField, &kIncrementsRule, true},
      {kOptionDialog, kPileElementsField, &kPileElementsRule, true},
      // Fleming's method.
      {kFlemingDialog, kFlemingMsField, &kFlemingMsRule},
      {kFlemingDialog, kFlemingKeField, &kFlemingKeRule},
      {kFlemingDialog, kFlemingEbField, &kFlemingEbRule},
      // Pile input page, loaded for the circular section of a new project:
      // the dimension fields take the rule of what they hold under the
      // section shown (SectionFieldRule).
      {kPileInputPage, kSectionDimFields[0], &SectionFieldRule(kCircular, 1)},
      {kPileInputPage, kSectionDimFields[1], &SectionFieldRule(kCircular, 2)},
      {kPileInputPage, kSectionDimFields[2], &SectionFieldRule(kCircular, 3)},
      {kPileInputPage, kSectionDimFields[3], &SectionFieldRule(kCircular, 4)},
      {kPileInputPage, kSettlementPileLengthField, &kSettlementPileLengthRule},
      {kPileInputPage, kPileLoadField, &kAxialLoadRule},
      {kPileTopDialog, kPileTopDepthField, &kPileTopDepthRule},
      {kDisplayOptionsDialog, kGroundSurfaceLevelField, &kGroundLevelRule},
      // Soil layer pages, loaded for the cohesionless layer of a new
      // project.
      {soil_ids::kBasicPage, soil_ids::kThickness, &kLayerThicknessRule},
      {soil_ids::kBasicPage, soil_ids::kUnitWeight, &UnitWeightRule(kCohesionlessSoil)},
      {soil_ids::kBasicPage, soil_ids::kStrength,
       &StrengthRule(kCohesionlessSoil, kDirectStrength)},
      {soil_ids::kBasicPage, soil_ids::kIncrement,
       &IncrementRule(kCohesionlessSoil, kDirectStrength)},
      {soil_ids::kBasicPage, soil_ids::kSptCount, &kSptCountRule, true},
      {soil_ids::kBasicPage, soil_ids::kSptAlpha, &kSptAlphaRule},
      {soil_ids::kBasicPage, soil_ids::kSptBeta, &kSptBetaRule},
      {soil_ids::kBasicPage, soil_ids::kSptKb, &kSptKbRule},
      {soil_ids::kBasicPage, soil_ids::kSptMaxFs, &kMaxShaftRule},
      {soil_ids::kBasicPage, soil_ids::kSptMaxFb, &kMaxBaseRule},
      {soil_ids::kMethodPage, soil_ids::kMaxFs, &kMaxShaftRule},
      {soil_ids::kMethodPage, soil_ids::kMaxFb, &kMaxBaseRule},
      // The force column of the downdrag grid, in the column template.
      {kDowndragForceTemplate, 6, &kDowndragForceRule},
  };
  return kFields;
}

// Limits a field of the current dialog to a rule in the units of
// `unitSystem` (by default the project's).
inline void LimitFieldToRule(int field, const ValueRule& rule, bool integer = false,
                             int unitSystem = 0) {
  const ValueRange r = RuleRange(rule, unitSystem == 0 ? gProject.Options.UnitSystem : unitSystem);
  if (integer)
    kit::WDialogRangeInteger(field, static_cast<int>(r.lo), static_cast<int>(r.hi));
  else
    kit::WDialogRangeDouble(field, r.lo, r.hi);
}

// Limits every listed field of `dialog`, which must be the current dialog.
inline void LimitRuledFields(int dialog) {
  for (const RuledField& f : RuledFields())
    if (f.dialog == dialog) LimitFieldToRule(f.field, *f.rule, f.integer);
}
