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
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/project_ids.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"

using namespace input_tree_ids;

namespace {

void ShowSemiModeless() {
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
}

// Loads dialog `id` and makes it current; false when it could not be
// loaded (the toolkit has traced why), so that nothing is shown or written
// into whatever dialog happened to be current before.
bool LoadAndSelect(int id) {
  kit::WDialogLoad(id);
  kit::WDialogSelect(id);
  return kit::WDialogCurrent() == id;
}

bool Open(int id) {
  if (!LoadAndSelect(id)) return false;
  ShowSemiModeless();
  return true;
}

// The state of the load page the tree opened last on the Loads dialog
// (none yet: kNoDialogState): what a close box of that dialog reads back.
DialogStateKind& LoadsDialogState() {
  static DialogStateKind state = kNoDialogState;
  return state;
}

// A load page and the dialog state that reads it back.
struct LoadPage {
  int page;
  DialogStateKind state;
};
constexpr LoadPage kLoadPages[] = {{kPileHeadLoadDialog, kStatePileHeadLoad},
                                   {kCyclicLoadDialog, kStateCyclicLoad},
                                   {kDistributedLoadOptionDialog, kStateDistributedLoadOption},
                                   {kGroupEffectOptionDialog, kStateGroupEffect}};

bool IsLoadPageState(int state) {
  for (const LoadPage& p : kLoadPages) {
    if (p.state == state) return true;
  }
  return false;
}

// The Loads dialog on one of its pages, with that page current.
bool OpenLoadsPage(int page) {
  for (const LoadPage& p : kLoadPages) {
    if (p.page == page) LoadsDialogState() = p.state;
  }
  if (!LoadAndSelect(kLoadsDialog)) return false;
  kit::WDialogSetTab(kLoadsTab, page);
  ShowSemiModeless();
  return LoadAndSelect(page);
}

void SetState(DialogStateKind state) { gView.ActiveDialogState = state; }

}  // namespace

void NavigateInputTree() {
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
      if (!Open(soil_ids::kDialog)) break;
      kit::WDialogSetTab(soil_ids::kTab, soil_ids::kBasicPage);
      ShowSoilLayerDialog();
      break;
    case kInputSummaryItem:
      SetState(kStateSoilSummary);
      ShowSoilLayerInputSummary();
      if (LoadAndSelect(kSoilSummaryDialog)) ShowSemiModeless();
      break;
    case kGeneralLoadsItem:
      SetState(kStatePileHeadLoad);
      if (OpenLoadsPage(kPileHeadLoadDialog)) FillPileHeadLoadPage();
      break;
    case kCyclicLoadsItem:
      SetState(kStateCyclicLoad);
      OpenLoadsPage(kCyclicLoadDialog);
      break;
    case kDistributedLoadsItem:
      SetState(kStateDistributedLoadOption);
      OpenLoadsPage(kDistributedLoadOptionDialog);
      break;
    case kGroupEffectsItem:
      SetState(kStateGroupEffect);
      OpenLoadsPage(kGroupEffectOptionDialog);
      break;
    default:
      // The folders, and nothing selected.
      break;
  }
}

DialogStateKind LoadsDialogCloseState() {
  if (IsLoadPageState(gView.ActiveDialogState)) return gView.ActiveDialogState;
  if (LoadsDialogState() != kNoDialogState) return LoadsDialogState();
  kit::WDialogSelect(kLoadsDialog);
  if (kit::WDialogCurrent() != kLoadsDialog) return kNoDialogState;
  const int shown = kit::WDialogGetTab(kLoadsTab);
  for (const LoadPage& p : kLoadPages) {
    if (p.page == shown) return p.state;
  }
  return kNoDialogState;
}
