// The shell's rows for the older input pages, which only the input tree
// shows, and for the CPT tool and the older results dialog.
#include "legacy/legacy_rows.h"

#include "base/dispatch_rows.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/windows.h"
#include "lateral/lateral_ids.h"
#include "legacy/core/input_tree/page_rules.h"
#include "legacy/cpt/cpt_ids.h"
#include "legacy/cpt/cpt_tool.h"
#include "legacy/input_tree/input_pages.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/input_tree/loads_dialog.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "shell/compare.h"
#include "shell/shell_dialogs.h"
#include "views/main_view.h"

namespace {

using namespace input_tree_ids;
using namespace lateral_page_ids;

constexpr int kLateralOnlyLoadFields[] = {kShearForceField, kHeadMomentField, kShearForceLabel,
                                          kHeadMomentLabel, kPileHeadLoadNotes};

void ApplyPileHeadLoads() {
  if (!ReadAllOrNothing(ReadPileHeadLoadFields)) return;
  kit::WDialogSelect(kPileHeadLoadDialog);
  kit::WDialogPutDouble(kAxialLoadField, gProject.Loads.AxialLoad);
  for (int field : kLateralOnlyLoadFields) kit::WDialogFieldState(field, kit::kHidden);
  kit::WDialogPutRadioButton(kCompressionRadio, LoadingRadioPosition(gProject.Loads.LoadingType));
  PictureWithoutResults();
  ChangeCheckWithoutRedraw();
}

void ApplyPileLength() {
  if (!ReadAllOrNothing(ReadPileLengthDialog)) return;
  PictureWithoutResults();
  kit::WDialogSelect(kPileLengthDialog);
  kit::WDialogPutDouble(kPileLengthField, gProject.Options.PL);
  kit::WDialogPutDouble(kGroundSurfaceField, gProject.Pile.GroundSurfaceLevel);
  ChangeCheckWithoutRedraw();
}

// OK and the close box of the pile-length page: a refused value keeps the
// page open on its field.
bool ClosePileLength() {
  if (!ReadAllOrNothing(ReadPileLengthDialog)) return false;
  HideDialog(kPileLengthDialog);
  PictureWithoutResults();
  return true;
}

void CloseTopConnection() {
  HideDialog(kTopConnectionDialog);
  ReadTopConnectionDialog();
  PictureWithoutResults();
}

// An OK of a page of the Loads dialog closes the whole dialog, so what was
// typed on its other pages is read back too.
void LoadsOk(int page) {
  if (!CloseLoadsDialog(LoadsClose::kOkButton, page)) return;
  kit::KitSelectWindow(kPicturePane);
  ChangeCheck();
}

// The picture is redrawn without results, then compared with the file (the
// older pages redraw the main view no further).
constexpr ButtonRow kButtons[] = {
    // 126 pile-head loads: OK (the profile redrawn, then only the check) and
    // Apply.
    {kPileHeadLoadOkButton,
     [] {
       if (CloseLoadsDialog(LoadsClose::kOkButton, kPileHeadLoadDialog)) ChangeCheckWithoutRedraw();
     }},
    {kPileHeadLoadApplyButton, ApplyPileHeadLoads},
    // The OK of the lateral pages on the Loads dialog.
    {kCyclicOkButton, [] { LoadsOk(kCyclicLoadDialog); }, kCyclicLoadDialog},
    {kDistributedOkButton, [] { LoadsOk(kDistributedLoadOptionDialog); },
     kDistributedLoadOptionDialog},
    {kGroupOkButton, [] { LoadsOk(kGroupEffectOptionDialog); }, kGroupEffectOptionDialog},
    // 133 pile length: OK and Apply.
    {kPileLengthOkButton,
     [] {
       if (!ClosePileLength()) return;
       ChangeCheckWithoutRedraw();
     }},
    {kPileLengthApplyButton, ApplyPileLength},
    // 135 top connection: its only button closes it as its close box does.
    {kTopConnectionOkButton,
     [] {
       CloseTopConnection();
       ChangeCheck();
     },
     kTopConnectionDialog},
    // 173 CPT tool.
    {cpt_ids::kCloseButton, CloseCptTool},
};

constexpr CloseRow kCloses[] = {
    {kStatePileLength, true, [] { ClosePileLength(); }},
    {kStateTopConnection, true, CloseTopConnection},
    // The Loads dialog, whichever of its pages is in front.
    {kStatePileHeadLoad, true, [] { CloseLoadsDialog(LoadsClose::kCloseBox); }},
    {kStateCptTool, false, CloseCptTool},
    {kStateOldResults, false,
     [] {
       gView.ActiveDialogState = kStateAnalysisResults;
       HideDialog(kOldResultsDialog);
       kit::WBitmapDestroy(gView.ResultsPlotBitmap);
       gView.ResultsPlotBitmap = -1;
     }},
};

constexpr RedrawRow kRedraws[] = {
    {kPileLengthSketch, DrawPileLengthSketch},
    {kPileHeadLoadSketch, DrawPileHeadLoadSketch},
};

constexpr TabRow kTabs[] = {
    {kPileHeadLoadDialog, DrawPileHeadLoadSketch},
};

constexpr CloseSenderRow kSenders[] = {
    {kPileLengthDialog, [] { return kStatePileLength; }},
    {kTopConnectionDialog, [] { return kStateTopConnection; }},
    {kLoadsDialog, LoadsDialogCloseState},
};

}  // namespace

DialogRows LegacyRows() { return {{}, kButtons, kCloses, kRedraws, kTabs, kSenders}; }
