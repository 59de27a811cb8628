// The Advanced page of the soil layer dialog: one page configured per
// analysis method, the proposals it shows, and the resets after a change of
// the soil type or the pile type.
#include <algorithm>
#include <memory>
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
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"

using namespace soil_ids;

namespace {

bool English(int unitSystem) { return unitSystem == kUnitsEnglish; }

template <std::size_t N>
void SetStates(const int (&ids)[N], int state) {
  for (int id : ids) kit::WDialogFieldState(id, state);
}

// A layer with negative skin friction has no maximum-resistance input.
void HideLimitsOfDowndragLayer(int k) {
  if (gProject.Soil.NSFFlag[k] == 0) return;
  kit::WDialogSelect(kMethodPage);
  kit::WDialogFieldState(kDefaultMax, kit::kHidden);
  kit::WDialogFieldState(kMaxFs, kit::kHidden);
  kit::WDialogFieldState(kMaxFb, kit::kHidden);
}

MethodParams StoredParams(int k) {
  MethodParams p;
  for (int i = 1; i <= 5; ++i) p[i] = gProject.Soil.LayerParams(i + 2, k);
  return p;
}

// Strength value and input kind as the Basic page shows them now.
void PageStrength(int k, double& f, int& kind) {
  kit::WDialogSelect(kBasicPage);
  f = gProject.Soil.LayerParams(2, k);
  double v = 0.0;
  if (kit::WDialogGetDouble(kStrength, v)) f = v;
  kind = 0;
  kit::WDialogGetRadioButton(kDirectRadio, kind);
  if (kind < kDirectStrength || kind > kCpt) kind = gProject.Soil.StrengthInput[k];
}

// The model the Advanced page stands for now: the soil type and method as
// picked, not necessarily as stored yet (the entry past the pile type's
// list is the layer's own method of the other pile type).
int ModelShownOnPage() {
  kit::WDialogSelect(kDialog);
  int type = 0;
  kit::WDialogGetMenu(kSoilTypeCombo, type);
  kit::WDialogSelect(kMethodPage);
  int method = 0;
  kit::WDialogGetMenu(kMethodCombo, method);
  const int k = PickedSoilLayer();
  if (k == 0) return ModelOfMethodEntry(SoilClassOf(gProject.Pile.PileType, type), method);
  const SoilLayerTable& s = gProject.Soil;
  return ModelOfMethodChoice(gProject.Pile.PileType, type, method, kDirectStrength,
                             s.LayerWaterState[k], s.AnalysisModel[k]);
}

// The method combo for a layer holding `model`: the pile type's list of
// the model's soil type, and a method of the other pile type after it.
void PutMethodCombo(int model) {
  const AnalysisModel* m =
      FindAnalysisModel(model == kOlderUserDrivenClay ? kUserDrivenClay : model);
  const MethodChoice c =
      MethodChoiceOf(gProject.Pile.PileType, m != nullptr ? m->material : 0, model);
  kit::WDialogSelect(kMethodPage);
  kit::WDialogPutMenu(kMethodCombo, c.entries, static_cast<int>(c.entries.size()), c.selected);
}

// A value shown where the user cannot edit it (under a ticked default box,
// or on a page that hides it) that lies outside its rule came from a file:
// the page proposes for it what the box proposes when it is ticked anew,
// so that the page, read back, stores a value the run takes. Values inside
// their rules stay as the layer holds them.
void ProposeWhereOutsideRule(int k, int model, double f, int kind, MethodParams& suggested,
                             double& maxFs, double& maxFb) {
  const SoilLayerTable& s = gProject.Soil;
  const MethodPage* page = MethodPageOf(model);
  if (page == nullptr) return;
  const int units = gProject.Options.UnitSystem;
  if (s.DefaultPYPara[k] == 1 && !page->userDefined) {
    const MethodParams anew = MethodStartValues(model, f, kind, units, LayerTopDepth(s, k, units),
                                                s.MaxFs[k], s.MaxFb[k]);
    for (int i = 1; i <= 5; ++i) {
      const MethodRow& row = page->rows[i - 1];
      // Only a value the run reads is judged: a parameter the method works
      // out itself while the box is ticked, or never reads, stays as held.
      const ValueRule* rule =
          LayerParamRule(s.LayerType[k], s.StrengthInput[k], model, i + 2, s.DefaultPYPara[k] == 1);
      const bool read =
          LayerParamRead(s.LayerType[k], s.StrengthInput[k], model, i + 2, s.DefaultPYPara[k] == 1);
      const bool shownByBox = row.label != nullptr && (row.tied || row.valueByBox);
      const bool fixed = row.tied || page->hideParameters;
      if (read && shownByBox && fixed && !WithinRule(*rule, suggested[i], units))
        suggested[i] = anew[i];
    }
  }
  // The limits, where the page shows them read-only or not at all: the
  // default ones, or none for a layer with downdrag (its limits are hidden).
  const bool limitsEditable =
      !page->userDefined && s.DefaultMaxResistance[k] != 1 && s.NSFFlag[k] == 0;
  if (limitsEditable || !ModelReadsResistanceLimits(model)) return;
  const bool nsf = s.NSFFlag[k] != 0;
  if (!WithinRule(kMaxShaftRule, maxFs, units)) maxFs = nsf ? 0.0 : DefaultMaxShaft(units);
  if (!WithinRule(kMaxBaseRule, maxFb, units)) maxFb = nsf ? 0.0 : DefaultMaxBase(units);
}

}  // namespace

int PickedSoilLayer() {
  kit::WDialogSelect(kDialog);
  int k = 0;
  kit::WDialogGetMenu(kLayerList, k);
  if (k < 1 || k > gProject.Soil.LayerNo) k = gView.CurrentLayer;
  if (k < 1 || k > gProject.Soil.LayerNo || k > kMaxLayers) return 0;
  return k;
}

namespace {

// Row i's value (0-based) as the page shows it. A parameter the method
// works out at each depth while the default box is ticked says so in place
// of a number the run does not use; its number still travels with the page
// (hidden), so that the page read back keeps what the layer holds.
void ShowRowValue(int i, const MethodRow& row, bool workedOut, bool editable, bool english) {
  kit::WDialogFieldState(kRowEdits[i], workedOut  ? kit::kHidden
                                       : editable ? kit::kEnabled
                                                  : kit::kReadOnly);
  if (workedOut) {
    kit::WDialogPutString(kRowUnits[i], kWorkedOutText);
    kit::WDialogFieldState(kRowUnits[i], kit::kEnabled);
  } else if (row.unitSI != nullptr) {
    kit::WDialogPutString(kRowUnits[i], english ? row.unitEnglish : row.unitSI);
    kit::WDialogFieldState(kRowUnits[i], kit::kEnabled);
  } else {
    kit::WDialogPutString(kRowUnits[i], "");
    kit::WDialogFieldState(kRowUnits[i], kit::kHidden);
  }
}

// The Advanced page in the configuration of one row of the page table.
// With `proposeLimits` a ticked "Maximum Resistance (Default)" shows the
// default limits, otherwise the layer's own.
void FillMethodPageFrom(const MethodPage* page, int defaultParams, int defaultMax,
                        const MethodParams& stored, const MethodParams& suggested, double maxFs,
                        double maxFb, int tzOption, int qwOption, int unitSystem,
                        int settlementMethod, bool proposeLimits) {
  const int model = page->model;
  const bool en = English(unitSystem);
  PutMethodCombo(model);
  kit::WDialogSelect(kMethodPage);

  const bool ticked = defaultParams == 1;
  const bool rowsShown = !page->hideParameters;
  kit::WDialogPutCheckBox(kDefaultParams, ticked ? 1 : 0);
  kit::WDialogFieldState(kDefaultParams,
                         page->userDefined || !rowsShown ? kit::kHidden : kit::kEnabled);
  kit::WDialogFieldState(kParamGroup, rowsShown ? kit::kEnabled : kit::kHidden);
  for (int i = 0; i < 5; ++i) {
    const MethodRow& row = page->rows[i];
    if (row.label == nullptr) {
      kit::WDialogFieldState(kRowLabels[i], kit::kHidden);
      kit::WDialogFieldState(kRowEdits[i], kit::kHidden);
      kit::WDialogFieldState(kRowUnits[i], kit::kHidden);
      continue;
    }
    const bool proposal = !page->userDefined && ticked && (row.tied || row.valueByBox);
    kit::WDialogPutString(kRowLabels[i], row.label);
    if (const ValueRule* rule = MethodParamRule(model, i + 1))
      LimitFieldToRule(kRowEdits[i], *rule, false, unitSystem);
    kit::WDialogPutDouble(kRowEdits[i], proposal ? suggested[i + 1] : stored[i + 1], row.format);
    if (!rowsShown) {
      // The value still travels to the layer when the page is read.
      kit::WDialogFieldState(kRowLabels[i], kit::kHidden);
      kit::WDialogFieldState(kRowEdits[i], kit::kHidden);
      kit::WDialogFieldState(kRowUnits[i], kit::kHidden);
      continue;
    }
    kit::WDialogFieldState(kRowLabels[i], kit::kEnabled);
    const bool fixed = proposal && row.tied;
    ShowRowValue(i, row, fixed && UnreadWhileDefault(model, i + 3), !fixed, en);
  }

  SetStates(kStiffnessControls, kit::kHidden);

  // The defaults are what the limits show while their box is ticked, not
  // the range of the fields: typed limits keep the rule of the stored value.
  const double limitFs = DefaultMaxShaft(unitSystem);
  const double limitFb = DefaultMaxBase(unitSystem);
  LimitFieldToRule(kMaxFs, kMaxShaftRule, false, unitSystem);
  LimitFieldToRule(kMaxFb, kMaxBaseRule, false, unitSystem);
  kit::WDialogPutCheckBox(kDefaultMax, defaultMax == 1 ? 1 : 0);
  if (page->userDefined) {
    // No limits on these pages; the layer's own stay in the hidden fields so
    // that reading the page keeps them.
    SetStates(kMaxBlock, kit::kHidden);
    kit::WDialogPutDouble(kMaxFs, maxFs, "(F13.1)");
    kit::WDialogPutDouble(kMaxFb, maxFb, "(F13.1)");
  } else {
    SetStates(kMaxBlock, kit::kEnabled);
    const bool defaults = defaultMax == 1;
    const bool proposed = defaults && proposeLimits;
    kit::WDialogPutDouble(kMaxFs, proposed ? limitFs : maxFs, "(F13.1)");
    kit::WDialogPutDouble(kMaxFb, proposed ? limitFb : maxFb, "(F13.1)");
    kit::WDialogFieldState(kMaxFs, defaults ? kit::kReadOnly : kit::kEnabled);
    kit::WDialogFieldState(kMaxFb, defaults ? kit::kReadOnly : kit::kEnabled);
  }
  kit::WDialogPutString(kMaxFsUnit, en ? "(lbs/ft^2)" : "(kPa)");
  kit::WDialogPutString(kMaxFbUnit, en ? "(lbs/ft^2)" : "(kPa)");

  // The user-defined curve radios stay hidden: a stored option 2 leaves the
  // visible radio clear and keeps the choice for the read-back.
  const bool curves = settlementMethod == kLoadTransferMethod;
  const int curveState = curves ? kit::kEnabled : kit::kHidden;
  kit::WDialogFieldState(kTzGroup, curveState);
  kit::WDialogFieldState(kQwGroup, curveState);
  kit::WDialogFieldState(kTzMethodRadio, curveState);
  kit::WDialogFieldState(kQwMethodRadio, curveState);
  kit::WDialogFieldState(kTzUserRadio, kit::kHidden);
  kit::WDialogFieldState(kQwUserRadio, kit::kHidden);
  kit::WDialogPutString(kTzMethodRadio, page->tzCurve);
  kit::WDialogPutString(kQwMethodRadio, page->qwCurve);
  if (page->tzOtherCurve != nullptr) kit::WDialogPutString(kTzUserRadio, page->tzOtherCurve);
  if (page->qwOtherCurve != nullptr) kit::WDialogPutString(kQwUserRadio, page->qwOtherCurve);
  kit::WDialogPutRadioButton(tzOption == 1 ? kTzMethodRadio : kTzUserRadio);
  kit::WDialogPutRadioButton(qwOption == 1 ? kQwMethodRadio : kQwUserRadio);
}

}  // namespace

bool FillMethodPage(int model, int defaultParams, int defaultMax, const MethodParams& stored,
                    const MethodParams& suggested, double maxFs, double maxFb, int tzOption,
                    int qwOption, int unitSystem, int settlementMethod, bool proposeLimits) {
  const MethodPage* page = MethodPageOf(model);
  if (page == nullptr) return false;
  FillMethodPageFrom(page, defaultParams, defaultMax, stored, suggested, maxFs, maxFb, tzOption,
                     qwOption, unitSystem, settlementMethod, proposeLimits);
  return true;
}

void FillMethodPageDrivenSandUsaceAlt(int, int defaultParameters, int defaultMaxima, double beta,
                                      double nq, double betaDefault, double nqDefault,
                                      double maxShaft, double maxBase, int tzChoice, int qwChoice,
                                      int unitSystem, int settlementMethod) {
  MethodParams stored, proposed;
  stored[1] = beta, stored[2] = nq;
  proposed[1] = betaDefault, proposed[2] = nqDefault;
  FillMethodPageFrom(AlternativeMethodPageOf(kUsaceSand), defaultParameters, defaultMaxima, stored,
                     proposed, maxShaft, maxBase, tzChoice, qwChoice, unitSystem, settlementMethod,
                     true);
}

void ShowLayerMethodPageFor(int k, bool propose) {
  SoilLayerTable& s = gProject.Soil;
  if (k < 1 || k > s.LayerNo || k > kMaxLayers) return;
  const int units = gProject.Options.UnitSystem;
  const double z = LayerTopDepth(s, k, units);
  double f = 0.0;
  int kind = 0;
  PageStrength(k, f, kind);
  const int model = s.AnalysisModel[k];
  const MethodParams stored = StoredParams(k);
  // A layer shown as stored shows its own values, which the run uses, and
  // keeps them when the page is read back untouched; the page proposes only
  // for a strength typed since, or when the caller asks for it.
  propose = propose || StrengthDiffers(f, kind, s.LayerParams(2, k), s.StrengthInput[k]);
  MethodParams suggested =
      propose ? SuggestionsOnDisplay(model, f, kind, units, z, stored) : stored;
  double maxFs = s.MaxFs[k];
  double maxFb = s.MaxFb[k];
  ProposeWhereOutsideRule(k, model, f, kind, suggested, maxFs, maxFb);
  if (!FillMethodPage(model, s.DefaultPYPara[k], s.DefaultMaxResistance[k], stored, suggested,
                      maxFs, maxFb, s.TZCurveOption[k], s.QWCurveOption[k], units,
                      gProject.Options.SettlementMethod, propose)) {
    // No page (the SPT-based approach): a method of the other pile type is
    // still named in the combo, so that reading the layer keeps it.
    if (!ModelBelongsToPileType(model, gProject.Pile.PileType)) PutMethodCombo(model);
    return;
  }
  if (model == kFhwaClay) s.LayerParams(2, k) = f;
  HideLimitsOfDowndragLayer(k);
}

void ShowLayerMethodPage() {
  const int k = PickedSoilLayer();
  if (k != 0) ShowLayerMethodPageFor(k);
}

void OnMethodChanged() {
  const int k = PickedSoilLayer();
  if (k == 0) return;
  SoilLayerTable& s = gProject.Soil;
  const int model = ModelShownOnPage();
  if (MethodPageOf(model) == nullptr) return;
  double f = 0.0;
  int kind = 0;
  PageStrength(k, f, kind);
  const int units = gProject.Options.UnitSystem;
  // The page of the method picked shows what its default boxes stand for,
  // for the layer as it stands with the strength shown: the one routine
  // every other path that sets defaults takes them from.
  const auto layer = std::make_unique<SoilLayerTable>(s);
  layer->AnalysisModel[k] = model;
  layer->LayerParams(2, k) = f;
  layer->StrengthInput[k] = kind;
  SetLayerDefaults(*layer, k, units);
  MethodParams values;
  for (int i = 1; i <= 5; ++i) values[i] = layer->LayerParams(i + 2, k);
  s.DefaultMaxResistance[k] = layer->DefaultMaxResistance[k];
  if (!FillMethodPage(model, 1, layer->DefaultMaxResistance[k], values, values, layer->MaxFs[k],
                      layer->MaxFb[k], 1, 1, units, gProject.Options.SettlementMethod, true))
    return;
  HideLimitsOfDowndragLayer(k);
}

void OnResistanceDefaultToggled() {
  kit::WDialogSelect(kMethodPage);
  int on = 0;
  kit::WDialogGetCheckBox(kDefaultParams, on);
  if (on == 1) {
    OnMethodChanged();
    return;
  }
  // The rows tied to the box become editable with the values they show; the
  // page shown decides which, even before the layer is read back.
  const MethodPage* page = MethodPageOf(ModelShownOnPage());
  if (page == nullptr || page->userDefined || page->hideParameters) return;
  kit::WDialogSelect(kMethodPage);
  const bool english = English(gProject.Options.UnitSystem);
  for (int i = 0; i < 5; ++i)
    if (page->rows[i].label != nullptr && page->rows[i].tied)
      ShowRowValue(i, page->rows[i], false, true, english);
}

void OnSoilTypeChanged() {
  const int k = PickedSoilLayer();
  if (k == 0) return;
  kit::WDialogSelect(kDialog);
  int type = 0;
  kit::WDialogGetMenu(kSoilTypeCombo, type);
  SoilLayerTable& s = gProject.Soil;
  const int units = gProject.Options.UnitSystem;
  const int pileType = gProject.Pile.PileType;
  if (!SetSoilTypeDefaults(s, k, type, pileType, units)) return;
  // The trace names the limits the layer now holds by default.
  kit::KitDebugText(std::string(30, '-'));
  kit::KitDebugInteger("NSF = ", s.NSFFlag[k]);
  kit::KitDebugText(std::string(30, '-'));
  kit::KitDebugText(std::string(29, '-'));
  kit::KitDebugDouble("MaxfsDF=", s.MaxFs[k]);
  kit::KitDebugDouble("MaxfbDF=", s.MaxFb[k]);
  kit::KitDebugText(std::string(29, '-'));
  SetSoilLayerFieldStates(pileType, type, kDirectStrength, 1, 1, s.LayerThk[k], s.LayerParams(1, k),
                          s.LayerParams(2, k), 0.0, units, 0, 0.0, 0.0, 0.0, 0.0, 0.0);
  // The user chose the type: the layer takes the page's proposals.
  ShowLayerMethodPageFor(k, true);
  ReadSoilLayerDialog(k);
}

void ResetSoilLayerPages() {
  kit::WDialogLoad(kMethodPage);
  kit::WDialogLoad(kBasicPage);
  kit::WDialogLoad(kDialog);
  SoilLayerTable& s = gProject.Soil;
  const int n = std::min(s.LayerNo, kMaxLayers);
  std::vector<int> madeClay;
  for (int i = 1; i <= n; ++i) {
    if (ResetLayerForPileType(s, i, gProject.Pile.PileType, gProject.Options.UnitSystem))
      madeClay.push_back(i);
  }
  // The user is told which rock layers a driven pile turned into clay.
  const std::string told = RockLayersMadeClayText(madeClay, gProject.Options.UnitSystem);
  if (!told.empty()) kit::WMessageBox(kit::kOkOnly, kit::kInformationIcon, 1, told, "Pile Type");
  // The dialog shows one layer throughout, so its pages never hold another
  // layer's values when they are next read.
  ShowSoilLayerDialog();
}
