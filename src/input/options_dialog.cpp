// The analysis options dialog, in its narrow form (the options alone) and
// its wide form (with the end-bearing diagram and notes).
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "input/core/options_rules.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/pile_fields.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "kit/windows.h"
#include "project/core/project_data.h"

namespace {

constexpr int kNarrowWidth = 216;
constexpr int kMinLength = kMinPileLengthField, kMinLengthUnit = 1307;
constexpr int kMaxLength = kMaxPileLengthField, kMaxLengthUnit = 1316;
constexpr int kIncrements = kIncrementsField;
constexpr int kElements = kPileElementsField;
constexpr int kModulus = kPileModulusField, kModulusUnit = 1176;
constexpr int kMethodCombo = kOptionSettlementMethodCombo;
constexpr int kPluggedRadio = 1311, kUnpluggedRadio = 1312;
constexpr int kShaftFactorLabel = 1313, kShaftFactor = kInternalShaftFactorField;
constexpr int kDepthX1 = kDepthX1Field, kDepthX2 = kDepthX2Field;
constexpr int kNotes = 1336;
constexpr int kDetailsButton = kOptionDetailsButton;
constexpr int kApplyButton = kOptionApplyButton;
constexpr int kOkButton = kOptionOkButton;
constexpr int kHiddenApproach[] = {1318, 1021, 1381};

const std::vector<std::string> kMethods = {"Load transfer method", "Fleming's method"};

}  // namespace

void FillOptionDialog() {
  const AnalysisOptions& o = gProject.Options;
  const bool english = o.UnitSystem == kUnitsEnglish;
  kit::WDialogSelect(kOptionDialog);
  kit::WDialogTitle(2008);
  kit::WDialogSize(kNarrowWidth);
  gView.DetailsExpanded = 0;
  LimitRuledFields(kOptionDialog);
  kit::WDialogPutInteger(kElements, o.PileLNE);
  kit::WDialogPutDouble(kMinLength, o.MinPileLength);
  kit::WDialogPutDouble(kMaxLength, o.PL);
  kit::WDialogPutInteger(kIncrements, o.NumIncrements);
  kit::WDialogPutDouble(kModulus, o.PileModulus);
  kit::WDialogPutString(kMinLengthUnit, english ? "(ft)" : "(m)");
  kit::WDialogPutString(kMaxLengthUnit, english ? "(ft)" : "(m)");
  kit::WDialogPutString(kModulusUnit, english ? "(lbs/in^2)" : "(kPa)");

  if (PlugApplies(gProject.Pile.SectionType)) {
    kit::WDialogFieldState(kPluggedRadio, kit::kEnabled);
    kit::WDialogFieldState(kUnpluggedRadio, kit::kEnabled);
    if (o.PlugCondition == kPlugged) {
      kit::WDialogPutRadioButton(kPluggedRadio);
      kit::WDialogFieldState(kShaftFactorLabel, kit::kHidden);
      kit::WDialogFieldState(kShaftFactor, kit::kHidden);
    } else {
      kit::WDialogPutRadioButton(kUnpluggedRadio);
      kit::WDialogFieldState(kShaftFactorLabel, kit::kEnabled);
      kit::WDialogFieldState(kShaftFactor, kit::kEnabled);
      kit::WDialogPutDouble(kShaftFactor, o.InternalShaftFactor);
    }
  } else {
    kit::WDialogPutRadioButton(kPluggedRadio);
    kit::WDialogFieldState(kPluggedRadio, kit::kReadOnly);
    kit::WDialogFieldState(kUnpluggedRadio, kit::kReadOnly);
    kit::WDialogFieldState(kShaftFactorLabel, kit::kHidden);
    kit::WDialogFieldState(kShaftFactor, kit::kHidden);
  }
  kit::WDialogPutDouble(kDepthX1, o.DepthParamX1);
  kit::WDialogPutDouble(kDepthX2, o.DepthParamX2);

  kit::WDialogFieldState(kOkButton, kit::kEnabled);
  kit::WDialogPutString(kDetailsButton, "&Display Details >>");
  for (int field : kHiddenApproach) kit::WDialogFieldState(field, kit::kHidden);
  kit::WDialogPutMenu(kMethodCombo, kMethods, 2,
                      o.SettlementMethod == kFlemingMethod ? 2 : (o.SettlementMethod == 1 ? 1 : 0));
  kit::WDialogPutString(kNotes,
                        "Notes:\r\n"
                        "fb-top is the ultimate end bearing resistance of the upper layer;\r\n"
                        "fb is the ultimate end bearing resistance of the middle layer;\r\n"
                        "fb-bot is the ultimate end bearing resistance of the lower layer;\r\n"
                        "D is the pile diameter/width.");
  kit::WDialogPutImage(kApplyButton, 2034, 2);
  kit::WDialogTooltip(kApplyButton, "Apply the changes");
}

void ReadOptionDialog() {
  AnalysisOptions& o = gProject.Options;
  kit::WDialogSelect(kOptionDialog);
  // Each count is limited to its rule (FillOptionDialog): a count typed
  // outside it is refused and the stored one kept. A stored count outside
  // it (an older file's pile elements) stays as it is, named when the
  // project was opened, until the user mends it; the input check refuses
  // the run meanwhile, so no array is read beyond its end.
  KeepOrReadInteger(kElements, o.PileLNE);
  int position = 0;
  kit::WDialogGetRadioButton(kPluggedRadio, position);
  double factor = o.InternalShaftFactor;
  // The factor's field is hidden and empty unless an open section is
  // unplugged; reading it otherwise would only report an empty field.
  if (PlugApplies(gProject.Pile.SectionType) && position == kUnplugged)
    KeepOrReadDouble(kShaftFactor, factor);
  StorePlugSetting(o, gProject.Pile.SectionType, position, factor);
  KeepOrReadDouble(kDepthX1, o.DepthParamX1);
  KeepOrReadDouble(kDepthX2, o.DepthParamX2);
  KeepOrReadDouble(kMinLength, o.MinPileLength);
  KeepOrReadDouble(kMaxLength, o.PL);
  KeepOrReadInteger(kIncrements, o.NumIncrements);
  KeepOrReadDouble(kModulus, o.PileModulus);
  int entry = 0;
  kit::WDialogGetMenu(kMethodCombo, entry);
  if (entry == 1 || entry == 2) o.SettlementMethod = entry;

  kit::KitSelectWindow(0);
  const bool fleming = o.SettlementMethod != kLoadTransferMethod;
  kit::WMenuSetState(cmd::Fleming, 1, fleming ? 1 : 0);
  kit::WMenuSetState(cmd::Fleming, 2, fleming ? 1 : 0);
  kit::WDialogSelect(kOptionDialog);
}

void ReadOptionDialogForSave() {
  kit::KitRefuseShownValues(false);
  ReadOptionDialog();
  kit::KitRefuseShownValues(true);
}
