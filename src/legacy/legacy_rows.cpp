// The shell's rows for the older input pages, which only the input tree
// shows, and for the CPT tool and the older results dialog.
#include "legacy/legacy_rows.h"

#include "base/dispatch_rows.h"
#include "base/shell_dialogs.h"
#include "base/view_state.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "legacy/cpt/cpt_ids.h"
#include "legacy/cpt/cpt_tool.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/compare.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "views/main_view.h"

namespace {

constexpr int kPileLengthField = 1048;
constexpr int kGroundLevelField = 1049;
constexpr int kUpliftRadio = 1322;
constexpr int kLateralOnlyLoadFields[] = {kShearForceField, kHeadMomentField, 1017, 1018, 1245};

void ReadPileHeadLoadFields() {
  kit::WDialogSelect(kPileHeadLoadDialog);
  kit::WDialogGetDouble(kAxialLoadField, gProject.Loads.AxialLoad);
  kit::WDialogGetDouble(kShearForceField, gProject.Loads.ShearForce);
  kit::WDialogGetDouble(kHeadMomentField, gProject.Loads.HeadMoment);
}

void ApplyPileHeadLoads() {
  ReadPileHeadLoadFields();
  kit::WDialogPutDouble(kAxialLoadField, gProject.Loads.AxialLoad);
  for (int field : kLateralOnlyLoadFields) kit::WDialogFieldState(field, kit::kHidden);
  kit::WDialogPutRadioButton(gProject.Loads.LoadingType == kCompression ? kLoadingTypeRadio
                                                                        : kUpliftRadio);
  PictureWithoutResults();
  ChangeCheckWithoutRedraw();
}

void ApplyPileLength() {
  ReadPileLengthDialog();
  PictureWithoutResults();
  kit::WDialogSelect(kPileLengthDialog);
  kit::WDialogPutDouble(kPileLengthField, gProject.Options.PL);
  kit::WDialogPutDouble(kGroundLevelField, gProject.Pile.GroundSurfaceLevel);
  ChangeCheckWithoutRedraw();
}

// The picture is redrawn without results, then compared with the file (the
// older pages redraw the main view no further).
constexpr ButtonRow kButtons[] = {
    // 126 pile-head loads: OK and Apply.
    {1244,
     [] {
       ReadPileHeadLoadFields();
       HideDialog(kPileHeadLoadDialog);
       PictureWithoutResults();
       ChangeCheckWithoutRedraw();
     }},
    {1349, ApplyPileHeadLoads},
    // 133 pile length: OK and Apply.
    {1247,
     [] {
       HideDialog(kPileLengthDialog);
       ReadPileLengthDialog();
       PictureWithoutResults();
       ChangeCheckWithoutRedraw();
     }},
    {1338, ApplyPileLength},
    // 173 CPT tool.
    {cpt_ids::kCloseButton, CloseCptTool},
};

constexpr CloseRow kCloses[] = {
    {kStatePileLength, true,
     [] {
       HideDialog(kPileLengthDialog);
       ReadPileLengthDialog();
       PictureWithoutResults();
     }},
    {kStateTopConnection, true,
     [] {
       HideDialog(kTopConnectionDialog);
       ReadTopConnectionDialog();
       PictureWithoutResults();
     }},
    {kStatePileHeadLoad, true,
     [] {
       ReadPileHeadLoadFields();
       kit::WDialogGetRadioButton(kLoadingTypeRadio, gProject.Loads.LoadingType);
       HideDialog(kPileHeadLoadDialog);
       PictureWithoutResults();
     }},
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

}  // namespace

DialogRows LegacyRows() { return {{}, kButtons, kCloses, kRedraws, kTabs}; }
