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
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/core/project_data.h"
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

// The Loads dialog on one of its pages, with that page current.
bool OpenLoadsPage(int page) {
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
      if (!Open(kPileLengthDialog)) break;
      DrawPileLengthSketch();
      if (!LoadAndSelect(kPileLengthDialog)) break;
      kit::WDialogPutDouble(kPileLengthField, gProject.Options.PL);
      kit::WDialogPutDouble(kGroundSurfaceField, gProject.Pile.GroundSurfaceLevel);
      break;
    case kTopConnectionsItem:
      // The page's radio buttons are filled by its own routine once the
      // page exists.
      SetState(kStateTopConnection);
      Open(kTopConnectionDialog);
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
      if (!OpenLoadsPage(kPileHeadLoadDialog)) break;
      DrawPileHeadLoadSketch();
      if (!LoadAndSelect(kPileHeadLoadDialog)) break;
      kit::WDialogPutDouble(kAxialLoadField, gProject.Loads.AxialLoad);
      kit::WDialogPutDouble(kShearForceField, gProject.Loads.ShearForce);
      kit::WDialogPutDouble(kHeadMomentField, gProject.Loads.HeadMoment);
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
