#include "app/event_loop.h"

#include "app/app_ids.h"
#include "app/button_table.h"
#include "app/command_table.h"
#include "app/main_program.h"
#include "app/view_state.h"
#include "input/input_dialogs.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/messages.h"
#include "kit/windows.h"
#include "lateral/lateral_services.h"
#include "legacy/cpt/cpt_ids.h"
#include "legacy/cpt/cpt_tool.h"
#include "legacy/legacy_services.h"
#include "project/compare.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"
#include "results/result_dialogs.h"
#include "tools/short_pile_lateral/short_pile_tool.h"
#include "views/main_view.h"

namespace {

constexpr int kFirstCommand = 40001;
constexpr int kLastCommand = 40123;
constexpr int kFirstTabledButton = 1007;
constexpr int kLastTabledButton = 1488;

void Hide(int dialogId) {
  kit::WDialogSelect(dialogId);
  kit::WDialogHide();
}

// The entry selected in the layer list of the soil layer dialog, or 0 when
// none is selected or it names no layer of the table.
int SelectedLayer() {
  kit::WDialogSelect(kSoilLayerDialog);
  int k = 0;
  kit::WDialogGetMenu(kLayerList, k);
  return (k >= 1 && k <= gProject.Soil.LayerNo && k <= kMaxLayers) ? k : 0;
}

// A new profile bitmap at the pixel size of its (never shown) control.
void RenewProfileBitmap() {
  kit::WDialogSelect(kProfileBitmapDialog);
  const int width = kit::KitFieldInfo(kProfileBitmapControl, 3);
  const int height = kit::KitFieldInfo(kProfileBitmapControl, 4);
  if (gView.ProfileBitmap > 0) kit::WBitmapDestroy(gView.ProfileBitmap);
  gView.ProfileBitmap = -1;
  kit::WBitmapCreate(gView.ProfileBitmap, width, height);
}

// The sketch of the pile input page follows its section combo. Bored piles
// offer three sections (circular, rectangular, user-defined); an entry the
// pile type does not explain keeps the sketch drawn last.
void DrawPileSectionSketch() {
  kit::WDialogSelect(kPileInputPage);
  int entry = 0;
  kit::WDialogGetMenu(kSectionCombo, entry);
  if (gProject.Pile.PileType == kDrivenPile) {
    gView.SketchSectionType = entry;
  } else if (entry == 1 || entry == 2) {
    gView.SketchSectionType = entry;
  } else if (entry == 3) {
    gView.SketchSectionType = kUserDefinedSection;
  }
  DrawSketchOf(gView.SketchSectionType);
}

void OnRedrawControl(const kit::Event& e) {
  switch (e.value1) {
    case kProfileBitmapControl:
      RenewProfileBitmap();
      MainViewRedraw();
      return;
    case kPileLengthSketch:
      DrawPileLengthSketch();
      return;
    case kPileHeadLoadSketch:
      DrawPileHeadLoadSketch();
      return;
    case kDistributedLoadPlot:
      PlotDistributedLoads();
      return;
    case kResultsPlotControl:
      RedrawAnalysisResultsPage();
      return;
    case kTzPlotControl:
      ApplyTzNodeSelection();
      return;
    case kQwPlotControl:
      ShowQwCurveDialog();
      return;
    case kLoadTransferPlot:
      PlotAxialLoadTransfer();
      return;
    case kShortPileSketch:
      DrawLateralShortPileSketch();
      return;
    default:
      break;
  }
  if (e.win == kProfileView) {
    kit::KitSelectWindow(kProfileView);
    MainViewRedraw();
  } else if (e.value1 == kSectionSketch) {
    DrawPileSectionSketch();
  } else if (e.value1 == kEndBearingSketch) {
    DrawEndBearingSketch();
  }
}

void OnControlResized(const kit::Event& e) {
  if (e.value1 == kProfileBitmapControl) {
    RenewProfileBitmap();
    MainViewRedraw();
  } else if (e.value1 == kResultsPlotControl) {
    kit::WDialogSelect(kResultsPlotPage);
    RedrawAnalysisResultsPage();
  } else if (e.win == kProfileView) {
    kit::KitSelectWindow(kProfileView);
    MainViewRedraw();
    DrawPileSectionSketch();
  } else if (e.win == kInputPane) {
    kit::KitSelectWindow(kInputPane);
    DrawEndBearingSketch();
  }
}

// Leaving a page of the soil layer dialog keeps what was typed on it.
void ReadSelectedLayerOrComplain() {
  const int k = SelectedLayer();
  if (k == 0) {
    kit::WMessageBox(kit::kOkOnly, kit::kInformationIcon, 1, "Soil layer number shall be supplied",
                     "Soil Layer Number Missing");
    return;
  }
  ReadSoilLayerDialog(k);
}

void OnTabChanged(const kit::Event& e) {
  switch (e.value2) {
    case kSoilLayerPage:
      ReadSelectedLayerOrComplain();
      break;
    case kLayerMethodPage:
      ShowLayerMethodPage();
      ReadSelectedLayerOrComplain();
      break;
    case kPileHeadLoadDialog:
      DrawPileHeadLoadSketch();
      break;
    case kTzCurvesGridPage:
      FillTzCurvesGrid();
      break;
    case kLoadTransferPlotPage:
      PlotAxialLoadTransfer();
      break;
    default:
      break;
  }
}

void OnMouseDown(const kit::Event& e) {
  if (e.win != kProfileView) return;
  int hit = 0;
  HitTestProfile(e.x, e.y, hit);
  kit::KitSelectWindow(kProfileView);
  MainViewRedraw(hit);
}

void ShowSemiModeless() {
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
}

// A double click on a layer opens it in the soil layer dialog; on the pile
// it opens the results by pile length when there are valid results, else
// the pile input summary.
void OnDoubleClick(const kit::Event& e) {
  MainViewRedraw();
  if (e.win != kProfileView) return;
  int hit = 0;
  HitTestProfile(e.x, e.y, hit);
  if (hit > 0) {
    gView.ActiveDialogState = 31;
    kit::WDialogLoad(kSoilLayerDialog);
    kit::WDialogSelect(kSoilLayerDialog);
    ShowSemiModeless();
    kit::WDialogSetTab(kSoilLayerTab, kSoilLayerPage);
    gView.CurrentLayer = hit;
    ShowSoilLayerDialog();
  } else if (hit < 0 && gResults.Capacity.ResultsValid == 1) {
    gView.ActiveDialogState = 51;
    ShowAnalysisResultsDialog();
    FillResultsTable();
    kit::WDialogLoad(kAnalysisResultsDialog);
    kit::WDialogSelect(kAnalysisResultsDialog);
    kit::WDialogSetTab(kResultsTab, kResultsPlotPage);
    ShowSemiModeless();
  } else if (hit < 0) {
    gView.ActiveDialogState = 58;
    ShowPileInputSummary();
    kit::WDialogSelect(kPileSummaryDialog);
    ShowSemiModeless();
  }
}

void OnCloseRequest(const kit::Event& e) {
  if (e.win <= kMainWindow) {
    ExitOnRequest();
    return;  // the user chose to stay
  }
  kit::WindowCloseChild(e.win);
}

void OnPushButtonEvent(const kit::Event& e) {
  if (e.win == kInputTreeDialog) NavigateInputTree();
  if (e.value1 == kCloseButton) {
    // The start dialog may be on the screen again (File > New) while the
    // state names the dialog opened last; its close box always hides it.
    if (e.win == kStartDialog) {
      Hide(kStartDialog);
      return;
    }
    RunCloseChain();
  } else if (e.value1 >= kFirstTabledButton && e.value1 <= kLastTabledButton) {
    OnPushButton(e);
  }
}

// --- the close chain -------------------------------------------------------

void ReadPileHeadLoads() {
  kit::WDialogSelect(kPileHeadLoadDialog);
  kit::WDialogGetDouble(kAxialLoadField, gProject.Loads.AxialLoad);
  kit::WDialogGetDouble(kShearForceField, gProject.Loads.ShearForce);
  kit::WDialogGetDouble(kHeadMomentField, gProject.Loads.HeadMoment);
  kit::WDialogGetRadioButton(kLoadingTypeRadio, gProject.Loads.LoadingType);
}

void ReadAdvancedStiffnessChoice() {
  kit::WDialogSelect(kAdvancedStiffnessDialog);
  int position = 0;
  kit::WDialogGetRadioButton(kAdvancedStiffnessRadio, position);
  gProject.Pile.BendingStiffnessMode = (position == 1) ? 0 : 1;
}

void CloseSoilLayerDialog() {
  const int k = SelectedLayer();
  if (k > 0) {
    ReadSoilLayerDialog(k);
    ShowSoilLayer(k);
    RefreshLayerListSelect(k);
  }
  Hide(kSoilLayerDialog);
  PictureWithoutResults();
}

struct CloseRow {
  int state;
  bool check;  // whether the change check follows
  void (*run)();
};

void HideDesignCodeAndRead(int dialogId) {
  Hide(dialogId);
  ReadDesignCodeDialog();
}

// What the close box does in each dialog state, in order. Rows that move to
// another state take the check of the state they move to.
constexpr CloseRow kCloseChain[] = {
    {10, false, [] { Hide(kStartDialog); }},
    {11, true,
     [] {
       ReadProjectPropertiesDialog();
       Hide(kProjectPropertiesDialog);
     }},
    {12, true,
     [] {
       ReadOptionDialog();
       Hide(kOptionDialog);
       PictureWithoutResults();
       gView.DetailsExpanded = 0;
     }},
    {21, true,
     [] {
       Hide(kPileInputPage);
       ReadPileSectionDialog();
       PictureWithoutResults();
     }},
    {22, true,
     [] {
       Hide(kPileLengthDialog);
       ReadPileLengthDialog();
       PictureWithoutResults();
     }},
    {23, true,
     [] {
       Hide(kAdvancedStiffnessDialog);
       ReadAdvancedStiffnessChoice();
       PictureWithoutResults();
     }},
    {24, true,
     [] {
       Hide(kTopConnectionDialog);
       ReadTopConnectionDialog();
       PictureWithoutResults();
     }},
    {26, true,
     [] {
       gView.ActiveDialogState = 23;
       Hide(kStiffnessInputDialog);
       ReadBendingStiffnessDialog();
       PictureWithoutResults();
     }},
    {31, true, CloseSoilLayerDialog},
    {32, false, [] { Hide(kTzCurvesDialog); }},
    {33, false, [] { Hide(kSoilSummaryDialog); }},
    {41, true,
     [] {
       ReadPileHeadLoads();
       Hide(kPileHeadLoadDialog);
       PictureWithoutResults();
     }},
    {42, true,
     [] {
       ReadCyclicLoadDialog();
       Hide(kCyclicLoadDialog);
       PictureWithoutResults();
     }},
    {43, true,
     [] {
       ReadDistributedLoadDialog();
       Hide(kDistributedLoadOptionDialog);
     }},
    {44, true,
     [] {
       Hide(kGroupEffectOptionDialog);
       ReadGroupEffectDialog();
     }},
    {45, true,
     [] {
       gView.ActiveDialogState = 43;
       Hide(kDistributedLoadTableDialog);
       ReadDistributedLoadDialog();
     }},
    {46, true,
     [] {
       gView.ActiveDialogState = 44;
       Hide(kPMultiplierDialog);
       ReadGroupEffectDialog();
     }},
    {47, false, [] { Hide(kShortPileToolDialog); }},
    {cpt_ids::kCptToolState, false, CloseCptTool},
    {50, false, [] { Hide(kAnalyzeDialog); }},
    {51, false, [] { Hide(kAnalysisResultsDialog); }},
    {52, false,
     [] {
       gView.ActiveDialogState = 51;
       Hide(kOldResultsDialog);
       kit::WBitmapDestroy(gView.ResultsPlotBitmap);
       gView.ResultsPlotBitmap = -1;
     }},
    {53, false, [] { Hide(kTzCurvesDialog); }},
    {54, false,
     [] {
       Hide(kQwCurveDialog);
       gView.DetailsExpanded = 0;
     }},
    {55, false,
     [] {
       Hide(kLoadSettlementDialog);
       gView.DetailsExpanded = 0;
     }},
    {56, false, [] { Hide(kLoadTransferDialog); }},
    {57, false, [] { Hide(kSoilSummaryDialog); }},
    {58, false, [] { Hide(kPileSummaryDialog); }},
    {71, false,
     [] {
       Hide(kDisplayOptionsDialog);
       ReadDisplayOptionsDialog();
       MainViewRedraw();
     }},
    {121, true,
     [] {
       Hide(kDowndragDialog);
       ReadDowndragDialog();
     }},
    {122, true,
     [] {
       Hide(kPileTopDialog);
       ReadPileTopPositionDialog();
     }},
    {123, true, [] { HideDesignCodeAndRead(kWorkingLoadDialog); }},
    {124, true, [] { HideDesignCodeAndRead(kAashtoDialog); }},
    {125, true, [] { HideDesignCodeAndRead(kEc7UkDialog); }},
    {126, true, [] { HideDesignCodeAndRead(kEc7OthersDialog); }},
    {127, true, [] { HideDesignCodeAndRead(kAs2159Dialog); }},
    {128, true, [] { HideDesignCodeAndRead(kEc7SingaporeDialog); }},
    {1281, true, [] { HideDesignCodeAndRead(kEc7MalaysiaDialog); }},
    // What was typed into the Fleming dialog is read only by its OK and
    // Apply buttons.
    {129, false, [] { Hide(kFlemingDialog); }},
};

const CloseRow* FindCloseRow(int state) {
  for (const CloseRow& row : kCloseChain) {
    if (row.state == state) return &row;
  }
  return nullptr;
}

}  // namespace

void MainViewRedraw(int highlight) {
  if (gResults.Capacity.ResultsShown == 1) {
    DrawProfileWithResults(highlight);
  } else {
    DrawProfile(highlight);
  }
}

void PictureWithoutResults() { DrawProfile(0); }

void ChangeCheck() {
  int code = 0;
  CompareProjectFile(InputFileName, code);
  InvalidateResults(code);
  MainViewRedraw();
}

void RunCloseChain() {
  // Empty numeric fields read as zero from here on.
  kit::KitEmptyFieldValues(0, 0.0f, 0.0);
  const CloseRow* row = FindCloseRow(gView.ActiveDialogState);
  if (row == nullptr) return;
  row->run();
  const CloseRow* after = FindCloseRow(gView.ActiveDialogState);
  if (after != nullptr && after->check) {
    kit::KitSelectWindow(kPicturePane);
    ChangeCheck();
  }
}

void DispatchEvent(const kit::Event& e) {
  switch (e.type) {
    case kit::MenuCommandEvent:
      if (e.value1 >= kFirstCommand && e.value1 <= kLastCommand) OnMenuCommand(e.value1);
      break;
    case kit::PushButtonEvent:
      OnPushButtonEvent(e);
      break;
    case kit::MouseDownEvent:
      OnMouseDown(e);
      break;
    case kit::WindowResizedEvent:
      ScaleProfileView();
      break;
    case kit::RedrawControlEvent:
      OnRedrawControl(e);
      break;
    case kit::ControlResizedEvent:
      OnControlResized(e);
      break;
    case kit::CloseRequestEvent:
      OnCloseRequest(e);
      break;
    case kit::FieldChangedEvent:
      OnDialogFieldChanged(e);
      break;
    case kit::TabChangedEvent:
      OnTabChanged(e);
      break;
    case kit::DoubleClickEvent:
      OnDoubleClick(e);
      break;
    default:
      break;
  }
}

void RunEventLoop() {
  kit::Event e;
  for (;;) {
    kit::KitNextEvent(e);
    DispatchEvent(e);
  }
}
