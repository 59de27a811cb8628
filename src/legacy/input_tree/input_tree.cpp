// The input navigation tree: each item opens the input page of its topic,
// fills it from the project and sets the dialog state by which the loop's
// close handling reads the page back.
#include "app/view_state.h"
#include "input/input_dialogs.h"
#include "kit/dialogs.h"
#include "legacy/input_tree/input_pages.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_services.h"
#include "results/result_dialogs.h"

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

// The Loads dialog on one of its pages, with that page current.
bool OpenLoadsPage(int page) {
  if (!LoadAndSelect(kLoadsDialog)) return false;
  kit::WDialogSetTab(kLoadsTab, page);
  ShowSemiModeless();
  return LoadAndSelect(page);
}

void SetState(int state) { gView.ActiveDialogState = state; }

}  // namespace

void NavigateInputTree() {
  kit::WDialogSelect(kTreeDialog);
  int item = 0;
  kit::WDialogGetTreeView(kTree, item);
  switch (item) {
    case kProjectTitleItem:
      SetState(kProjectTitleState);
      if (Open(kProjectPropertiesDialog)) FillProjectPropertiesDialog();
      break;
    case kAnalysisSettingsItem:
      SetState(kAnalysisSettingsState);
      if (Open(kOptionDialog)) FillOptionDialog();
      break;
    case kPileSectionItem:
      SetState(kPileSectionState);
      if (Open(kPileSectionDialog)) FillPileSectionDialog();
      break;
    case kPileLengthItem:
      SetState(kPileLengthState);
      if (Open(kPileLengthDialog)) FillPileLengthPage();
      break;
    case kTopConnectionsItem:
      SetState(kTopConnectionState);
      if (Open(kTopConnectionDialog)) FillTopConnectionPage();
      break;
    case kSoilLayerInputItem:
      SetState(kSoilLayerState);
      if (!Open(kSoilLayerDialog)) break;
      kit::WDialogSetTab(kSoilLayerTab, kSoilLayerPage);
      ShowSoilLayerDialog();
      break;
    case kInputSummaryItem:
      SetState(kInputSummaryState);
      ShowSoilLayerInputSummary();
      if (LoadAndSelect(kSoilSummaryDialog)) ShowSemiModeless();
      break;
    case kGeneralLoadsItem:
      SetState(kGeneralLoadsState);
      if (OpenLoadsPage(kPileHeadLoadPage)) FillPileHeadLoadPage();
      break;
    case kCyclicLoadsItem:
      SetState(kCyclicLoadsState);
      OpenLoadsPage(kCyclicLoadPage);
      break;
    case kDistributedLoadsItem:
      SetState(kDistributedLoadsState);
      OpenLoadsPage(kDistributedLoadPage);
      break;
    case kGroupEffectsItem:
      SetState(kGroupEffectsState);
      OpenLoadsPage(kGroupEffectPage);
      break;
    default:
      // The folders, and nothing selected.
      break;
  }
}
