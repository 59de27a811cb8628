// The input navigation tree: each item opens the input page of its topic,
// fills it from the project and sets the dialog state by which the loop's
// close handling reads the page back.
#include "base/core/dialog_state.h"
#include "base/view_state.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "lateral/lateral_ids.h"
#include "legacy/input_tree/input_pages.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/input_tree/loads_dialog.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/project_ids.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"

using namespace input_tree_ids;

namespace {

// Shows whichever dialog was selected last, semi-modeless, at the toolkit's default position.
void ShowSemiModeless() {
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
}

// False when LoadAndSelect fails; the dialog is then neither shown nor filled by the callers, but
// the state they set beforehand stays set.
bool Open(int id) {
  if (!LoadAndSelect(id)) return false;
  ShowSemiModeless();
  return true;
}

// The close handling reads gView.ActiveDialogState to know which page to read back, so each case
// sets it before opening its page.
void SetState(DialogStateKind state) { gView.ActiveDialogState = state; }

// A load item: its state, then the Loads dialog on its page.
void OpenLoadsItem(DialogStateKind state, int page) {
  // Taken before SetState overwrites it, because OpenLoadsDialogOnPage uses an earlier state, set
  // by a load page's own Show routine, to tell which page of an already shown dialog must keep
  // what was typed.
  const DialogStateKind before = gView.ActiveDialogState;
  SetState(state);
  OpenLoadsDialogOnPage(page, before);
}

}  // namespace

void NavigateInputTree() {
  // Selected first so that the tree view is read from the input tree dialog and not from whichever
  // dialog was current.
  kit::WDialogSelect(kInputTreeDialog);
  int item = 0;
  kit::WDialogGetTreeView(kTree, item);
  switch (item) {
    case kProjectTitleItem:
      SetState(kStateProjectProperties);
      if (Open(kProjectPropertiesDialog)) FillProjectPropertiesDialog();
      break;
    case kAnalysisSettingsItem:
      SetState(kStateOptions);
      if (Open(kOptionDialog)) FillOptionDialog();
      break;
    case kPileSectionItem:
      SetState(kStatePileInput);
      if (Open(kPileInputPage)) FillPileSectionDialog();
      break;
    case kPileLengthItem:
      SetState(kStatePileLength);
      if (Open(kPileLengthDialog)) FillPileLengthPage();
      break;
    case kTopConnectionsItem:
      SetState(kStateTopConnection);
      if (Open(kTopConnectionDialog)) FillTopConnectionPage();
      break;
    case kSoilLayerInputItem:
      SetState(kStateSoilLayers);
      // The soil dialog opens on its basic tab, whichever tab was in front before.
      if (!Open(soil_ids::kDialog)) break;
      kit::WDialogSetTab(soil_ids::kTab, soil_ids::kBasicPage);
      ShowSoilLayerDialog();
      break;
    case kInputSummaryItem:
      SetState(kStateSoilSummary);
      // The summary routine runs before its dialog is loaded, so it runs even when that load then
      // fails.
      ShowSoilLayerInputSummary();
      if (LoadAndSelect(kSoilSummaryDialog)) ShowSemiModeless();
      break;
    case kGeneralLoadsItem:
      OpenLoadsItem(kStatePileHeadLoad, kPileHeadLoadDialog);
      break;
    case kCyclicLoadsItem:
      OpenLoadsItem(kStateCyclicLoad, kCyclicLoadDialog);
      break;
    case kDistributedLoadsItem:
      OpenLoadsItem(kStateDistributedLoadOption, kDistributedLoadOptionDialog);
      break;
    case kGroupEffectsItem:
      OpenLoadsItem(kStateGroupEffect, kGroupEffectOptionDialog);
      break;
    default:
      // The folders, and nothing selected.
      break;
  }
}
