// The soil layer dialog: filling it from a layer, its Basic page by soil
// type and strength input, and reading a layer back with its analysis model.
#include <algorithm>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "input/core/soil_layer_editing.h"
#include "input/core/soil_method_pages.h"
#include "input/core/soil_model_choice.h"
#include "input/input_dialogs.h"
#include "input/ruled_fields.h"
#include "input/soil_layer_ids.h"
#include "input/soil_layer_internal.h"
#include "kit/dialogs.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/units.h"
#include "project/core/value_rules.h"

using namespace soil_ids;

namespace {

constexpr int kTitleIcon = 2012;
constexpr int kApplyIcon = 2034;

bool English(int unitSystem) { return unitSystem == kUnitsEnglish; }

void SetStates(const int* ids, std::size_t n, int state) {
  for (std::size_t i = 0; i < n; ++i) kit::WDialogFieldState(ids[i], state);
}
template <std::size_t N>
void SetStates(const int (&ids)[N], int state) {
  SetStates(ids, N, state);
}

// An empty or unreadable field keeps the stored value. A value the field
// shows untouched outside its rule (one a file brought) is kept too, but the
// user is told, and the dialog stays open on it: an OK never takes such a
// value back in silence.
void Get(int field, double& target) {
  double v = 0.0;
  if (kit::WDialogGetDouble(field, v)) target = v;
  kit::WDialogRefuseShownOutsideRange(field);
}
void GetCount(int field, double& target) {
  double v = 0;
  if (kit::WDialogGetInteger(field, v)) target = v;
  kit::WDialogRefuseShownOutsideRange(field);
}

const char* DirectCaption(int soilType) {
  switch (soilType) {
    case kCohesiveSoil:
      return "Undrained Shear Strength";
    case kCohesionlessSoil:
      return "Effective Friction Angle";
    default:
      return "Unconfined Compressive Strength";
  }
}

// Fills the Basic page and the soil type combo for stored layer k.
void ShowLayerValues(int k) {
  const SoilLayerTable& s = gProject.Soil;
  const bool spt = s.StrengthInput[k] == kSptN;
  // Under a ticked "Set to Default Value", or where the page hides it, the
  // increment cannot be edited: one outside its rule is shown as the box
  // proposes it, 0, so that the page stores a value the run takes.
  const int units = gProject.Options.UnitSystem;
  double increment = spt ? 0.0 : s.LayerParams(8, k);
  const bool incrementEditable =
      s.DefaultStrength[k] != 1 &&
      StrengthLabelsFor(s.LayerType[k], s.StrengthInput[k], units).incrementUnit != nullptr;
  const ValueRule* rule = LayerParamRule(s.LayerType[k], s.StrengthInput[k], s.AnalysisModel[k], 8,
                                         s.DefaultPYPara[k] == 1);
  const bool read = LayerParamRead(s.LayerType[k], s.StrengthInput[k], s.AnalysisModel[k], 8,
                                   s.DefaultPYPara[k] == 1);
  if (!spt && !incrementEditable && read && !WithinRule(*rule, increment, units)) increment = 0.0;
  SetSoilLayerFieldStates(gProject.Pile.PileType, s.LayerType[k], s.StrengthInput[k],
                          s.DefaultStrength[k], s.LayerWaterState[k], s.LayerThk[k],
                          s.LayerParams(1, k), s.LayerParams(2, k), increment,
                          gProject.Options.UnitSystem, spt ? s.LayerParams(2, k) : 0.0,
                          spt ? s.LayerParams(3, k) : 0.0, spt ? s.LayerParams(4, k) : 0.0,
                          spt ? s.LayerParams(5, k) : 0.0, spt ? s.MaxFs[k] : 0.0,
                          spt ? s.MaxFb[k] : 0.0);
}

void ShowNameAndColour(int k) {
  kit::WDialogSelect(kDialog);
  kit::WDialogPutString(kLayerName, gProject.Soil.LayerName[k].str());
  kit::WDialogColour(kColourBox, -1, gProject.Soil.LayerColour[k]);
}

}  // namespace

void SetSoilLayerButtonStates() {
  const int n = gProject.Soil.LayerNo;
  kit::WDialogSelect(kDialog);
  const int grow = n >= kMaxLayers ? kit::kDisabled : kit::kEnabled;
  kit::WDialogFieldState(kAddButton, grow);
  kit::WDialogFieldState(kInsertButton, grow);
  kit::WDialogFieldState(kDeleteButton, n < 2 ? kit::kDisabled : kit::kEnabled);
}

void ShowSoilLayerDialog() {
  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kDialog);
  kit::WDialogTitle(kTitleIcon);
  kit::WDialogPutImage(kApplyButton, kApplyIcon);
  kit::WDialogTooltip(kApplyButton, "Apply the changes");
  const int k = ExistingLayer(gProject.Soil, gView.CurrentLayer);
  if (k == 0) {
    kit::WDialogPutMenu(kLayerList, {}, 0, 0);
    SetSoilLayerButtonStates();
    return;
  }
  gView.CurrentLayer = k;
  ShowNameAndColour(k);
  const std::vector<std::string> entries = LayerListEntries(gProject.Soil);
  kit::WDialogPutMenu(kLayerList, entries, static_cast<int>(entries.size()), k);
  SetSoilLayerButtonStates();
  ShowLayerValues(k);
  ShowLayerMethodPageFor(k);
}

void ShowSoilLayer(int layer) {
  const int k = ExistingLayer(gProject.Soil, layer);
  if (k == 0) return;
  ShowNameAndColour(k);
  ShowLayerValues(k);
  ShowLayerMethodPageFor(k);
  SetSoilLayerButtonStates();
  if (gProject.Soil.StrengthInput[k] == kSptN) {
    kit::WDialogSelect(kDialog);
    kit::WDialogSetTab(kTab, kBasicPage);
  }
}

void LimitBasicPageFields(int soilType, int strengthInput, int unitSystem) {
  LimitFieldToRule(kThickness, kLayerThicknessRule, false, unitSystem);
  if (soilType == kNullMaterial) return;
  // The strength field holds a direct strength or a cone resistance; with
  // SPT-N input it is hidden and the blow count has its own field.
  const int shown = strengthInput == kSptN ? kDirectStrength : strengthInput;
  LimitFieldToRule(kUnitWeight, UnitWeightRule(soilType), false, unitSystem);
  LimitFieldToRule(kStrength, StrengthRule(soilType, shown), false, unitSystem);
  LimitFieldToRule(kIncrement, IncrementRule(soilType, shown), false, unitSystem);
  LimitFieldToRule(kSptCount, kSptCountRule, true, unitSystem);
  LimitFieldToRule(kSptAlpha, kSptAlphaRule, false, unitSystem);
  LimitFieldToRule(kSptBeta, kSptBetaRule, false, unitSystem);
  LimitFieldToRule(kSptKb, kSptKbRule, false, unitSystem);
  LimitFieldToRule(kSptMaxFs, kMaxShaftRule, false, unitSystem);
  LimitFieldToRule(kSptMaxFb, kMaxBaseRule, false, unitSystem);
}

void SetSoilLayerFieldStates(int pileType, int soilType, int strengthInput, int defaultStrength,
                             int waterState, double thickness, double unitWeight, double strength,
                             double increment, int unitSystem, double sptN, double sptAlpha,
                             double sptBeta, double sptKb, double sptMaxFs, double sptMaxFb) {
  const bool en = English(unitSystem);
  kit::WDialogSelect(kBasicPage);
  LimitBasicPageFields(soilType, strengthInput, unitSystem);
  kit::WDialogPutString(kThicknessUnit, en ? "(ft)" : "(m)");
  kit::WDialogPutDouble(kThickness, thickness);
  kit::WDialogPutCheckBox(kBelowWater, waterState == 1 ? 1 : 0);

  bool advancedTab = false;
  if (soilType == kNullMaterial) {
    SetStates(kUnitWeightGroup, kit::kHidden);
    SetStates(kStrengthRadios, kit::kHidden);
    SetStates(kStrengthValue, kit::kHidden);
    SetStates(kIncrementGroup, kit::kHidden);
    SetStates(kSptGroup, kit::kHidden);
  } else {
    const bool spt = strengthInput == kSptN;
    const StrengthLabels labels = StrengthLabelsFor(soilType, strengthInput, unitSystem);
    const bool showIncrement = labels.incrementUnit != nullptr;
    SetStates(kUnitWeightGroup, kit::kEnabled);
    SetStates(kStrengthRadios, kit::kEnabled);
    SetStates(kStrengthValue, spt ? kit::kHidden : kit::kEnabled);
    SetStates(kIncrementGroup, showIncrement ? kit::kEnabled : kit::kHidden);
    SetStates(kSptGroup, spt ? kit::kEnabled : kit::kHidden);
    // Every method but the SPT-based one has a page: a sand with cone input
    // included, whose method values (Nq, phi-cv, an unticked beta) and
    // limits the run reads.
    advancedTab = !spt;

    kit::WDialogPutDouble(kUnitWeight, unitWeight);
    kit::WDialogPutString(kUnitWeightUnit, en ? "(lbs/ft^3)" : "(kN/m^3)");
    kit::WDialogPutDouble(kStrength, strength);
    kit::WDialogPutString(kDirectRadio, DirectCaption(soilType));
    kit::WDialogPutRadioButton(strengthInput == kSptN  ? kSptRadio
                               : strengthInput == kCpt ? kCptRadio
                                                       : kDirectRadio);
    kit::WDialogPutString(kStrengthUnit, labels.strengthUnit);
    // The increment and its flag go into their fields even while hidden:
    // reading the page stores them, and must not take another layer's.
    kit::WDialogPutCheckBox(kDefaultIncrement, defaultStrength == 1 ? 1 : 0);
    // The increment the layer holds, which the run uses, even while the
    // default box is ticked (the program stores 0 then; a file may not).
    kit::WDialogPutDouble(kIncrement, increment);
    if (showIncrement) {
      kit::WDialogPutString(kIncrementUnit, labels.incrementUnit);
      kit::WDialogPutString(kIncrementCaption, labels.incrementCaption);
      if (defaultStrength == 1) kit::WDialogFieldState(kIncrement, kit::kReadOnly);
    }
    if (spt) {
      // The count as the layer holds it, whole or (from a file the program
      // did not write) not: the page states what the run would use, and an
      // untouched page gives it back.
      kit::WDialogPutInteger(kSptCount, sptN);
      kit::WDialogPutDouble(kSptAlpha, sptAlpha);
      kit::WDialogPutDouble(kSptBeta, sptBeta);
      kit::WDialogPutDouble(kSptKb, sptKb);
      kit::WDialogPutDouble(kSptMaxFs, sptMaxFs);
      kit::WDialogPutDouble(kSptMaxFb, sptMaxFb);
      kit::WDialogPutString(kSptMaxFsLabel, en ? "Max fs (lbs/ft^2)" : "Max fs (kPa)");
      kit::WDialogPutString(kSptMaxFbLabel, en ? "Max fb (lbs/ft^2)" : "Max fb (kPa)");
    }
  }

  kit::WDialogSelect(kDialog);
  kit::WDialogTabState(kTab, kMethodPage, advancedTab ? 1 : 0);
  if (soilType == kNullMaterial) kit::WDialogSetTab(kTab, kBasicPage);
  const bool four = soilType == kRock || pileType == kBoredPile;
  const std::vector<std::string> types = {"Null", "Cohesive Soils", "Granular Soils", "Rocks"};
  kit::WDialogPutMenu(kSoilTypeCombo, types, four ? 4 : 3, soilType);
}

void ReadSoilLayerDialog(int layer) {
  SoilLayerTable& s = gProject.Soil;
  const int k = layer;
  if (k < 1 || k > s.LayerNo || k > kMaxLayers) return;
  gView.CurrentLayer = k;
  kit::WDialogSelect(kDialog);
  std::string name;
  kit::WDialogGetString(kLayerName, name);
  s.LayerName[k] = name;
  int type = 0;
  kit::WDialogGetMenu(kSoilTypeCombo, type);
  if (type >= kNullMaterial && type <= kRock) s.LayerType[k] = type;
  type = s.LayerType[k];

  kit::WDialogSelect(kBasicPage);
  Get(kThickness, s.LayerThk[k]);
  int water = 0;
  kit::WDialogGetCheckBox(kBelowWater, water);
  s.LayerWaterState[k] = water;
  auto slot = [&](int i) -> double& { return s.LayerParams(i, k); };

  if (type == kNullMaterial) {
    const int nullModel = water == 1 ? kNullBelowWater : kNullAboveWater;
    // A null layer that stays null on the same side of the water table has
    // nothing more to take from the pages: it keeps what it holds.
    if (s.AnalysisModel[k] == nullModel) return;
    for (int i = 1; i <= kLayerParamSlots; ++i) slot(i) = 0.0;
    if (water == 1) slot(1) = WaterUnitWeight(gProject.Options.UnitSystem);
    s.AnalysisModel[k] = nullModel;
    // A null layer's flags and limits are what every path gives it.
    SetLayerDefaults(s, k, gProject.Options.UnitSystem);
    return;
  }

  int kind = 0;
  kit::WDialogGetRadioButton(kDirectRadio, kind);
  if (kind < kDirectStrength || kind > kCpt) kind = kDirectStrength;
  int method = 0;
  kit::WDialogSelect(kMethodPage);
  kit::WDialogGetMenu(kMethodCombo, method);
  // A method of the other pile type stays until the user chooses another:
  // the page never trades it for its twin in silence.
  const int model =
      ModelOfMethodChoice(gProject.Pile.PileType, type, method, kind, water, s.AnalysisModel[k]);
  if (model == 0) return;

  kit::WDialogSelect(kBasicPage);
  Get(kUnitWeight, slot(1));
  if (kind == kSptN) {
    GetCount(kSptCount, slot(2));
    Get(kSptAlpha, slot(3));
    Get(kSptBeta, slot(4));
    Get(kSptKb, slot(5));
    Get(kSptMaxFs, s.MaxFs[k]);
    Get(kSptMaxFb, s.MaxFb[k]);
    s.StrengthInput[k] = kind;
    s.TZCurveOption[k] = 1;
    s.QWCurveOption[k] = 1;
    s.AnalysisModel[k] = model;
    return;
  }

  kit::WDialogGetCheckBox(kDefaultIncrement, s.DefaultStrength[k]);
  const double strengthBefore = slot(2);
  const int kindBefore = s.StrengthInput[k];
  Get(kStrength, slot(2));
  Get(kIncrement, slot(8));
  s.StrengthInput[k] = kind;

  kit::WDialogSelect(kMethodPage);
  kit::WDialogGetCheckBox(kDefaultParams, s.DefaultPYPara[k]);
  const int count = MethodParameterCount(model);
  const int units = gProject.Options.UnitSystem;
  for (int i = 1; i <= 5; ++i) {
    if (i <= count) {
      Get(kRowEdits[i - 1], slot(i + 2));
      continue;
    }
    // A slot no page shows: the method that reads it (the t-z curve's
    // friction angle of the Fugro and UWA sands) keeps what the layer holds
    // while it keeps its rule; otherwise it takes 0, as on every new layer.
    const ValueRule* rule = LayerParamRule(type, kind, model, i + 2, s.DefaultPYPara[k] == 1);
    const bool kept = model == s.AnalysisModel[k] && rule != nullptr &&
                      LayerParamRead(type, kind, model, i + 2, s.DefaultPYPara[k] == 1) &&
                      WithinRule(*rule, slot(i + 2), units);
    if (!kept) slot(i + 2) = 0.0;
  }
  // Parameters that follow the strength while their default box is ticked
  // are proposed again from the strength just read: the page may last have
  // been filled for another strength, and must not leave its proposal
  // behind.
  const MethodPage* page = MethodPageOf(model);
  if (s.DefaultPYPara[k] == 1 && page != nullptr && !page->userDefined &&
      StrengthDiffers(slot(2), kind, strengthBefore, kindBefore)) {
    MethodParams read;
    for (int i = 1; i <= 5; ++i) read[i] = slot(i + 2);
    const MethodParams proposed =
        SuggestionsOnDisplay(model, slot(2), kind, units, LayerTopDepth(s, k, units), read);
    for (int i = 1; i <= count; ++i)
      if (page->rows[i - 1].tied) slot(i + 2) = proposed[i];
  }
  kit::WDialogGetCheckBox(kDefaultStiffness, s.DefaultStiffness[k]);
  kit::WDialogGetCheckBox(kDefaultMax, s.DefaultMaxResistance[k]);
  Get(kMaxFs, s.MaxFs[k]);
  Get(kMaxFb, s.MaxFb[k]);
  int tz = 0, qw = 0;
  kit::WDialogGetRadioButton(kTzMethodRadio, tz);
  kit::WDialogGetRadioButton(kQwMethodRadio, qw);
  if (tz == 1 || tz == 2) s.TZCurveOption[k] = tz;
  if (qw == 1 || qw == 2) s.QWCurveOption[k] = qw;
  s.AnalysisModel[k] = model;
}
