// What the soil layer dialog does at once when the user picks something in
// one of its selection fields.
#include <string>
#include <vector>

#include "base/view_state.h"
#include "input/core/soil_layer_editing.h"
#include "input/core/soil_model_choice.h"
#include "input/input_dialogs.h"
#include "input/ruled_fields.h"
#include "input/soil_layer_ids.h"
#include "input/soil_layer_internal.h"
#include "kit/dialogs.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"
#include "shell/shell_dialogs.h"

using namespace soil_ids;

namespace {

constexpr int kStiffnessIncrement = 1281;

void ShowPickedLayer() {
  kit::WDialogSelect(kDialog);
  int k = 0;
  kit::WDialogGetMenu(kLayerList, k);
  if (k < 1 || k > gProject.Soil.LayerNo) return;
  // A value of the layer in hand that its read refuses keeps the user on
  // that layer, its field selected, as OK does: a pick never passes over a
  // refusal to show another layer.
  const int current = gView.CurrentLayer;
  ForgetRefusals();
  ReadSoilLayerDialog(current);
  int dialog = 0, field = 0;
  if (kit::KitTakeRefusal(dialog, field)) {
    RefreshLayerListSelect(current);
    kit::WDialogSelect(dialog);
    kit::WDialogSelectField(field);
    return;
  }
  ShowSoilLayer(k);
  RefreshLayerListSelect(k);
  gView.CurrentLayer = k;
}

void OnSoilTypePicked() {
  const int k = PickedSoilLayer();
  if (k == 0) return;
  kit::WDialogSelect(kDialog);
  int type = 0;
  kit::WDialogGetMenu(kSoilTypeCombo, type);
  if (type != gProject.Soil.LayerType[k]) OnSoilTypeChanged();
}

// A default box that shows 0.0 read-only while ticked.
void ToggleDefaultZero(int page, int box, int field) {
  kit::WDialogSelect(page);
  int on = 0;
  kit::WDialogGetCheckBox(box, on);
  if (on == 1) {
    kit::WDialogFieldState(field, kit::kReadOnly);
    kit::WDialogPutDouble(field, 0.0);
  } else {
    kit::WDialogFieldState(field, kit::kEnabled);
  }
}

void OnMaximumDefaultToggled() {
  const int k = PickedSoilLayer();
  if (k == 0) return;
  SoilLayerTable& s = gProject.Soil;
  kit::WDialogSelect(kMethodPage);
  int on = 0;
  kit::WDialogGetCheckBox(kDefaultMax, on);
  LimitFieldToRule(kMaxFs, kMaxShaftRule);
  LimitFieldToRule(kMaxFb, kMaxBaseRule);
  s.DefaultMaxResistance[k] = on == 1 ? 1 : 0;
  const int state = on == 1 ? kit::kReadOnly : kit::kEnabled;
  kit::WDialogFieldState(kMaxFs, state);
  kit::WDialogFieldState(kMaxFb, state);
  const int units = gProject.Options.UnitSystem;
  const bool nsf = s.NSFFlag[k] != 0;
  kit::WDialogPutDouble(kMaxFs, nsf ? s.MaxFs[k] : DefaultMaxShaft(units), "(F13.1)");
  kit::WDialogPutDouble(kMaxFb, nsf ? s.MaxFb[k] : DefaultMaxBase(units), "(F13.1)");
}

// The kind the picked layer holds shows its stored values; another kind
// starts from its own defaults, never from the number the previous kind
// left in the field (a friction angle of 30 is no cone resistance of 30).
void ShowStrengthInputValues(int type, int kind) {
  const int k = PickedSoilLayer();
  kit::WDialogSelect(kBasicPage);
  const SoilLayerTable& s = gProject.Soil;
  const int units = gProject.Options.UnitSystem;
  const bool stored =
      k >= 1 && k <= kMaxLayers && s.StrengthInput[k] == kind && s.LayerType[k] == type;
  StrengthInputStart d = StrengthInputDefaults(type, kind, gProject.Pile.PileType, units);
  // The blow count the layer holds, as the layer's page shows it.
  double blowCount = d.blowCount;
  if (stored) {
    d.strength = s.LayerParams(2, k);
    blowCount = s.LayerParams(2, k);
    d.alpha = s.LayerParams(3, k);
    d.beta = s.LayerParams(4, k);
    d.kb = s.LayerParams(5, k);
    d.maxFs = s.MaxFs[k];
    d.maxFb = s.MaxFb[k];
  }
  LimitBasicPageFields(type, kind, units);
  if (kind != kSptN) {
    kit::WDialogPutDouble(kStrength, d.strength);
    return;
  }
  const bool en = units == kUnitsEnglish;
  kit::WDialogPutInteger(kSptCount, blowCount);
  kit::WDialogPutDouble(kSptAlpha, d.alpha);
  kit::WDialogPutDouble(kSptBeta, d.beta);
  kit::WDialogPutDouble(kSptKb, d.kb);
  kit::WDialogPutDouble(kSptMaxFs, d.maxFs);
  kit::WDialogPutDouble(kSptMaxFb, d.maxFb);
  kit::WDialogPutString(kSptMaxFsLabel, en ? "Max fs (lbs/ft^2)" : "Max fs (kPa)");
  kit::WDialogPutString(kSptMaxFbLabel, en ? "Max fb (lbs/ft^2)" : "Max fb (kPa)");
}

}  // namespace

void OnStrengthInputChanged() {
  kit::WDialogSelect(kDialog);
  int type = 0;
  kit::WDialogGetMenu(kSoilTypeCombo, type);
  kit::WDialogSelect(kBasicPage);
  int kind = 0;
  kit::WDialogGetRadioButton(kDirectRadio, kind);
  if (kind < kDirectStrength || kind > kCpt) return;
  const int units = gProject.Options.UnitSystem;
  const StrengthLabels labels = StrengthLabelsFor(type, kind, units);
  kit::WDialogPutString(kStrengthUnit, labels.strengthUnit);
  const int increment[] = {1296, 1008, 1289, 1260, 1259};
  const int spt[] = {1431, 1433, 1443, 1435, 1434, 1444, 1436, 1437,
                     1432, 1439, 1440, 1438, 1441, 1445, 1442, 1446};
  if (labels.incrementUnit != nullptr) {
    for (int id : increment) kit::WDialogFieldState(id, kit::kEnabled);
    kit::WDialogPutCheckBox(kDefaultIncrement, 1);
    kit::WDialogFieldState(kIncrement, kit::kReadOnly);
    kit::WDialogPutDouble(kIncrement, 0.0);
    kit::WDialogPutString(kIncrementCaption, labels.incrementCaption);
    kit::WDialogPutString(kIncrementUnit, labels.incrementUnit);
  } else {
    for (int id : increment) kit::WDialogFieldState(id, kit::kHidden);
  }
  const bool isSpt = kind == kSptN;
  for (int id : spt) kit::WDialogFieldState(id, isSpt ? kit::kEnabled : kit::kHidden);
  kit::WDialogFieldState(kStrength, isSpt ? kit::kHidden : kit::kEnabled);
  kit::WDialogFieldState(kStrengthUnit, isSpt ? kit::kHidden : kit::kEnabled);
  ShowStrengthInputValues(type, kind);
  // The same rule as when the layer is shown: no method page for SPT-N
  // input.
  const bool methodPage = !isSpt;
  kit::WDialogSelect(kDialog);
  kit::WDialogTabState(kTab, kMethodPage, methodPage ? 1 : 0);
  // Leaving SPT-N, the layer needs a method of its own list: the page of a
  // layer stored with a method of that list holds it already; a layer
  // stored as SPT-based (or with another list's model) takes the first, so
  // the page never holds another layer's method, nor none.
  const int k = PickedSoilLayer();
  const SoilClass soilClass = SoilClassOf(gProject.Pile.PileType, type);
  // SPT-N picked for a layer holding a method of the other pile type: the
  // user chose the SPT-based approach of this pile type.
  if (isSpt && k != 0 &&
      !ModelBelongsToPileType(gProject.Soil.AnalysisModel[k], gProject.Pile.PileType)) {
    const std::vector<std::string> methods = MethodList(soilClass);
    kit::WDialogSelect(kMethodPage);
    kit::WDialogPutMenu(kMethodCombo, methods, static_cast<int>(methods.size()), 1);
  }
  // A method of the other pile type (not the SPT-based approach) serves
  // the new input kind as well: it stays, named in the combo, until the
  // user chooses a method of the list.
  const int stored = k != 0 ? gProject.Soil.AnalysisModel[k] : 0;
  const AnalysisModel* held = FindAnalysisModel(stored);
  const bool keepsOther = held != nullptr && held->material == type &&
                          held->units != ModelUnits::Spt &&
                          !ModelBelongsToPileType(stored, gProject.Pile.PileType);
  if (!isSpt && keepsOther) {
    const MethodChoice c = MethodChoiceOf(gProject.Pile.PileType, type, stored);
    kit::WDialogSelect(kMethodPage);
    kit::WDialogPutMenu(kMethodCombo, c.entries, static_cast<int>(c.entries.size()), c.selected);
  } else if (!isSpt && k != 0 && soilClass != kNoSoilClass &&
             SoilClassOfModel(stored) != soilClass) {
    const std::vector<std::string> methods = MethodList(soilClass);
    kit::WDialogSelect(kMethodPage);
    kit::WDialogPutMenu(kMethodCombo, methods, static_cast<int>(methods.size()), 1);
    OnMethodChanged();
  }
}

bool OnSoilLayerFieldChanged(int field) {
  switch (field) {
    case kMethodCombo:
      OnMethodChanged();
      return true;
    case kSoilTypeCombo:
      OnSoilTypePicked();
      return true;
    case kLayerList:
      ShowPickedLayer();
      return true;
    case kDefaultIncrement:
      ToggleDefaultZero(kBasicPage, kDefaultIncrement, kIncrement);
      return true;
    case kDefaultStiffness:
      ToggleDefaultZero(kMethodPage, kDefaultStiffness, kStiffnessIncrement);
      return true;
    case kDefaultParams:
      OnResistanceDefaultToggled();
      return true;
    case kDefaultMax:
      OnMaximumDefaultToggled();
      return true;
    case kDirectRadio:
    case kSptRadio:
    case kCptRadio:
      OnStrengthInputChanged();
      return true;
    default:
      return false;
  }
}
