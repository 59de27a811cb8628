#include "app/event_loop.h"

#include <span>

#include "app/button_table.h"
#include "app/command_table.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/messages.h"
#include "kit/windows.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_rows.h"
#include "lateral/lateral_services.h"
#include "legacy/cpt/cpt_ids.h"
#include "legacy/cpt/cpt_tool.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_rows.h"
#include "legacy/legacy_services.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "project/recent_files.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "shell/shell_dialogs.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "tools/short_pile_lateral/short_pile_tool.h"
#include "views/main_view.h"
#include "views/views_ids.h"

namespace {

constexpr int kFirstCommand = 40001;
constexpr int kLastCommand = 40123;
constexpr int kFirstTabledButton = 1007;
constexpr int kLastTabledButton = 1488;

// The entry selected in the layer list of the soil layer dialog, or 0 when
// none is selected or it names no layer of the table.
int SelectedLayer() {
  kit::WDialogSelect(soil_ids::kDialog);
  int k = 0;
  kit::WDialogGetMenu(soil_ids::kLayerList, k);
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
  for (std::span<const RedrawRow> rows : {LateralRows().redraws, LegacyRows().redraws}) {
    for (const RedrawRow& row : rows) {
      if (row.control == e.value1) {
        row.run();
        return;
      }
    }
  }
  switch (e.value1) {
    case kProfileBitmapControl:
      RenewProfileBitmap();
      MainViewRedraw();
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
    case short_pile_ids::kPictureField:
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
  GraphButtonsFollowPage(e.win);
  for (std::span<const TabRow> rows : {LateralRows().tabs, LegacyRows().tabs}) {
    for (const TabRow& row : rows) {
      if (row.page == e.value2) {
        row.run();
        return;
      }
    }
  }
  // A value refused as the page is left is refused as on OK: named, with
  // its own page brought back to the front and the field selected.
  switch (e.value2) {
    case soil_ids::kBasicPage:
      ForgetRefusals();
      ReadSelectedLayerOrComplain();
      SelectRefusedField();
      break;
    case soil_ids::kMethodPage:
      ForgetRefusals();
      ShowLayerMethodPage();
      ReadSelectedLayerOrComplain();
      SelectRefusedField();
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
    gView.ActiveDialogState = kStateSoilLayers;
    kit::WDialogLoad(soil_ids::kDialog);
    kit::WDialogSelect(soil_ids::kDialog);
    ShowSemiModeless();
    kit::WDialogSetTab(soil_ids::kTab, soil_ids::kBasicPage);
    gView.CurrentLayer = hit;
    ShowSoilLayerDialog();
  } else if (hit < 0 && gResults.Capacity.ResultsValid == 1) {
    gView.ActiveDialogState = kStateAnalysisResults;
    ShowAnalysisResultsDialog();
    FillResultsTable();
    kit::WDialogLoad(kAnalysisResultsDialog);
    kit::WDialogSelect(kAnalysisResultsDialog);
    kit::WDialogSetTab(kResultsTab, kResultsPlotPage);
    GraphButtonsFollowPage(kAnalysisResultsDialog);
    ShowSemiModeless();
  } else if (hit < 0) {
    gView.ActiveDialogState = kStatePileSummary;
    ShowPileInputSummary();
    kit::WDialogSelect(kPileSummaryDialog);
    ShowSemiModeless();
  }
}

// A field change runs the one row, of whichever subsystem, that names the
// changed control.
void OnFieldChanged(const kit::Event& e) {
  const int field = e.value2;
  if (field <= 0) return;
  for (FieldChangeRows rows : {InputFieldChangeRows(), ResultFieldChangeRows(),
                               ShortPileFieldChangeRows(), LateralRows().fields}) {
    for (const FieldChangeRow& row : rows) {
      for (int id : row.fields) {
        if (id == field) {
          row.run(field);
          return;
        }
      }
    }
  }
}

void OnCloseRequest(const kit::Event& e) {
  if (e.win <= kMainWindow) {
    ExitOnRequest();
    return;  // the user chose to stay
  }
  kit::WindowCloseChild(e.win);
}

// A dialog that names the state of its own close box is closed by that
// state's row, not by the row of whatever dialog was opened after it.
void RouteCloseToSender(int sender) {
  for (std::span<const CloseSenderRow> rows : {LateralRows().senders, LegacyRows().senders}) {
    for (const CloseSenderRow& row : rows) {
      if (row.dialog != sender) continue;
      const DialogStateKind state = row.state();
      if (state != kNoDialogState) gView.ActiveDialogState = state;
      return;
    }
  }
}

void OnPushButtonEvent(const kit::Event& e) {
  if (e.win == kInputTreeDialog) NavigateInputTree();
  if (e.value1 == kCloseButton) {
    // The start dialog may be on the screen again (File > New) while the
    // state names the dialog opened last; its close box always hides it.
    if (e.win == kStartDialog) {
      HideDialog(kStartDialog);
      return;
    }
    RouteCloseToSender(e.win);
    RunCloseChain();
  } else if (e.value1 >= kFirstTabledButton && e.value1 <= kLastTabledButton) {
    OnPushButton(e);
  }
}

// --- the close chain -------------------------------------------------------

// The close box always lets the user leave. It reads the dialog as OK
// does, so that what was typed is kept and what its read refuses is named;
// a refused value is not taken (the record keeps what it held, to be named
// again by the run), and the dialog closes all the same.
void ReadThenLeave(void (*read)(), int dialog) {
  ForgetRefusals();
  read();
  ForgetRefusals();
  HideDialog(dialog);
}

void CloseSoilLayerDialog() {
  const int k = SelectedLayer();
  if (k > 0) {
    ForgetRefusals();
    ReadSoilLayerDialog(k);
    ShowSoilLayer(k);
    RefreshLayerListSelect(k);
    ForgetRefusals();
  }
  HideDialog(soil_ids::kDialog);
  PictureWithoutResults();
}

// What the close box does in each dialog state, in order. Rows that move to
// another state take the check of the state they move to.
constexpr CloseRow kCloseChain[] = {
    {kStateStart, false, [] { HideDialog(kStartDialog); }},
    {kStateProjectProperties, true,
     [] {
       ReadProjectPropertiesDialog();
       HideDialog(kProjectPropertiesDialog);
     }},
    {kStateOptions, true,
     [] {
       ReadThenLeave(ReadOptionDialog, kOptionDialog);
       PictureWithoutResults();
       gView.DetailsExpanded = 0;
     }},
    {kStatePileInput, true,
     [] {
       HideDialog(kPileInputPage);
       ReadPileSectionDialog();
       PictureWithoutResults();
     }},
    {kStateSoilLayers, true, CloseSoilLayerDialog},
    {kStateTzCurvesInput, false, [] { HideDialog(kTzCurvesDialog); }},
    {kStateSoilSummaryInput, false, [] { HideDialog(kSoilSummaryDialog); }},
    {kStateShortPileTool, false, [] { HideDialog(short_pile_ids::kShortPileDialog); }},
    {kStateAnalyze, false, [] { HideDialog(kAnalyzeDialog); }},
    {kStateAnalysisResults, false, [] { HideDialog(kAnalysisResultsDialog); }},
    {kStateTzCurves, false, [] { HideDialog(kTzCurvesDialog); }},
    {kStateQwCurve, false,
     [] {
       HideDialog(kQwCurveDialog);
       gView.DetailsExpanded = 0;
     }},
    {kStateLoadSettlement, false,
     [] {
       HideDialog(kLoadSettlementDialog);
       gView.DetailsExpanded = 0;
     }},
    {kStateLoadDistribution, false, [] { HideDialog(kLoadTransferDialog); }},
    {kStateSoilSummary, false, [] { HideDialog(kSoilSummaryDialog); }},
    {kStatePileSummary, false, [] { HideDialog(kPileSummaryDialog); }},
    // The ground level it holds is input (no result rests on it): the check
    // follows.
    {kStateDisplayOptions, true,
     [] { ReadThenLeave(ReadDisplayOptionsDialog, kDisplayOptionsDialog); }},
    {kStateDowndrag, true,
     [] { ReadThenLeave(ReadDowndragDialog, kDowndragDialog); }},
    {kStatePileTop, true,
     [] { ReadThenLeave(ReadPileTopPositionDialog, kPileTopDialog); }},
    // What was typed into the Fleming dialog is read only by its OK and
    // Apply buttons.
    {kStateFleming, false, [] { HideDialog(kFlemingDialog); }},
};

// The seven design-code dialogs close alike: read, name what the read
// refuses, hide, then the check.
constexpr CloseRow kDesignCodeClose = {kStateWorkingLoad, true, [] {
                                         const int code =
                                             DesignCodeOfState(gView.ActiveDialogState);
                                         ReadThenLeave(ReadDesignCodeDialog,
                                                       DesignCodeFormOf(code)->dialog);
                                       }};

const CloseRow* FindCloseRow(DialogStateKind state) {
  for (const CloseRow& row : kCloseChain) {
    if (row.state == state) return &row;
  }
  for (std::span<const CloseRow> rows : {LateralRows().closes, LegacyRows().closes}) {
    for (const CloseRow& row : rows) {
      if (row.state == state) return &row;
    }
  }
  if (DesignCodeOfState(state) != 0) return &kDesignCodeClose;
  return nullptr;
}

}  // namespace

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
      OnFieldChanged(e);
      break;
    case kit::TabChangedEvent:
      OnTabChanged(e);
      break;
    case kit::DoubleClickEvent:
      OnDoubleClick(e);
      break;
    case kit::DesktopFailedEvent:
      SayDesktopFailed(e.value1, e.value2);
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
