// The push buttons of every dialog, chosen by the button id: a button id
// means the same thing whichever dialog sends it, except where a row names
// the one dialog whose button it is.
#include "app/button_table.h"

#include <span>
#include <string>

#include "analysis/run_analysis.h"
#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/messages.h"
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
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "shell/shell_dialogs.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "tools/short_pile_lateral/short_pile_tool.h"
#include "views/main_view.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

// Controls of this table only.
constexpr int kDisplayOptionChecks[] = {1399, 1393, 1400, 1394, 1391, 1395, 1392, 1401, 1405, 1406};

// The layer selected in list 1005 of the soil layer dialog; 0 when none is
// selected or the entry names no layer of the table.
int SelectedLayer() {
  kit::WDialogSelect(soil_ids::kDialog);
  int k = 0;
  kit::WDialogGetMenu(soil_ids::kLayerList, k);
  return (k >= 1 && k <= gProject.Soil.LayerNo && k <= kMaxLayers) ? k : 0;
}

void ApplySoilLayer() {
  const int k = SelectedLayer();
  if (k == 0) return;
  ReadSoilLayerDialog(k);
  ShowSoilLayer(k);
  RefreshLayerListSelect(k);
}

void AddLayer() {
  const int k = SelectedLayer();
  if (k == 0 || gProject.Soil.LayerNo >= kMaxLayers) return;
  // A refused value keeps the user on the layer in hand, as OK does.
  ForgetRefusals();
  ReadSoilLayerDialog(k);
  if (SelectRefusedField()) return;
  gProject.Soil.LayerNo += 1;
  AddSoilLayer();
  RefreshLayerListAdd(gProject.Soil.LayerNo);
  ShowSoilLayer(gProject.Soil.LayerNo);
  SetSoilLayerButtonStates();
}

void InsertLayer() {
  const int k = SelectedLayer();
  if (k == 0 || gProject.Soil.LayerNo >= kMaxLayers) return;
  InsertSoilLayer(k);
  RefreshLayerListInsert(k);
  ShowSoilLayer(k);
  SetSoilLayerButtonStates();
}

void DeleteLayer() {
  const int k = SelectedLayer();
  if (k == 0) return;
  DeleteSoilLayer(k);
  RefreshLayerListDelete(k);
  ShowSoilLayer(k <= gProject.Soil.LayerNo ? k : gProject.Soil.LayerNo);
  SetSoilLayerButtonStates();
}

// The colour chooser works on the layer's own colour; Cancel puts the
// colour it had back.
void ChooseLayerColour() {
  const int k = SelectedLayer();
  if (k == 0) return;
  const int kept = gProject.Soil.LayerColour[k];
  kit::WSelectColour(gProject.Soil.LayerColour[k], "Soil Layer Color");
  kit::WDialogSelect(soil_ids::kDialog);
  if (kit::KitDialogInfo(4) == 1) {
    kit::WDialogColour(soil_ids::kColourBox, -1, gProject.Soil.LayerColour[k]);
  } else {
    gProject.Soil.LayerColour[k] = kept;
  }
}

void SetTzNodeChecks(int on) {
  kit::WDialogSelect(kTzCurvesDialog);
  // The grid lists the settlement nodes of the run, one per pile element
  // boundary, whatever the number of capacity increments.
  const int rows = gProject.Options.PileLNE + 1;
  for (int row = 1; row <= rows && row <= kMaxNodes; ++row) {
    kit::WGridPutCellCheckBox(kTzNodeGrid, 1, row, on);
  }
}

void SetDisplayOptionChecks(int on) {
  kit::WDialogSelect(kDisplayOptionsDialog);
  for (int field : kDisplayOptionChecks) kit::WDialogPutCheckBox(field, on);
}

void ToggleOptionDetails() {
  kit::WDialogSelect(kOptionDialog);
  DrawEndBearingSketch();
  gView.DetailsExpanded = gView.DetailsExpanded == 0 ? 1 : 0;
  kit::WDialogSelect(kOptionDialog);
  if (gView.DetailsExpanded == 0) {
    kit::WDialogSize(216);
    kit::WDialogPutString(kOptionDetailsButton, "&Display Details >>");
  } else {
    kit::WDialogSize(458);
    kit::WDialogPutString(kOptionDetailsButton, "&Hide Details <<");
    DrawEndBearingSketch();
  }
}

void ToggleSettlementDetails() {
  kit::WDialogSelect(kLoadSettlementDialog);
  gView.DetailsExpanded = gView.DetailsExpanded == 0 ? 1 : 0;
  if (gView.DetailsExpanded == 0) {
    kit::WDialogSize(279);
    kit::WDialogPutString(kSettlementDetailsButton, "&Display Results >>");
  } else {
    kit::WDialogSize(484);
    kit::WDialogPutString(kSettlementDetailsButton, "&Hide Results <<");
  }
}

void ApplyPileSection() {
  ForgetRefusals();
  ReadPileInputPage();
  PictureWithoutResults();
  FillPileSectionDialog();
  SetPileSectionLabels();
  SelectRefusedField();
  ChangeCheck();
}

constexpr ButtonRow kButtons[] = {
    // 101 Project Properties
    {1347,
     [] {
       ReadProjectPropertiesDialog();
       HideDialog(kProjectPropertiesDialog);
       ChangeCheck();
     }},
    {1348,
     [] {
       ReadProjectPropertiesDialog();
       FillProjectPropertiesDialog();
       ChangeCheck();
     }},
    // 103 T-Z Curves Output and its page 179
    {1194, ApplyTzNodeSelection},
    {1199, [] { HideDialog(kTzCurvesDialog); }},
    {1373, [] { SetTzNodeChecks(1); }},
    {1374, [] { SetTzNodeChecks(0); }},
    {1196, [] { CopyPicture(179, kTzPlotControl); }},
    {1197, [] { PrintPicture(179, kTzPlotControl, "T-Z Curve Plot"); }},
    // 104 Option
    {kOptionApplyButton,
     [] {
       ForgetRefusals();
       ReadOptionDialog();
       FillOptionDialog();
       SelectRefusedField();
       PictureWithoutResults();
       ChangeCheck();
     }},
    {kOptionOkButton,
     [] {
       ForgetRefusals();
       ReadOptionDialog();
       if (SelectRefusedField()) {
         ChangeCheck();
         return;
       }
       HideDialog(kOptionDialog);
       ChangeCheck();
       gView.DetailsExpanded = 0;
     }},
    {kOptionDetailsButton, ToggleOptionDetails},
    // 105 Analyze
    {kAnalyzeCloseButton,
     [] {
       HideDialog(kAnalyzeDialog);
       MainViewRedraw();
     }},
    // 120 Soil Layer
    {1007, ChooseLayerColour},
    {soil_ids::kOkButton,
     [] {
       ForgetRefusals();
       ApplySoilLayer();
       if (!SelectRefusedField()) HideDialog(soil_ids::kDialog);
       ChangeCheck();
     }},
    {soil_ids::kAddButton, AddLayer},
    {soil_ids::kInsertButton, InsertLayer},
    {soil_ids::kDeleteButton, DeleteLayer},
    {soil_ids::kApplyButton,
     [] {
       ForgetRefusals();
       ApplySoilLayer();
       SelectRefusedField();
       ChangeCheck();
     }},
    // 124 pile input page
    {kPilePageRunButton,
     [] {
       // The page is read as its Apply reads it: a value it refuses stays
       // selected on the page, and nothing runs.
       ForgetRefusals();
       ReadPileInputPage();
       if (SelectRefusedField()) return;
       RunAnalysis();
       MainViewRedraw();
     },
     kPileInputPage},
    {kPilePageApplyButton, ApplyPileSection, kPileInputPage},
    // 139 New Model Initialization
    {kStartNewButton, StartNewProject},
    {kOpenExistingButton, OpenExistingProject},
    // 177 Analysis Results
    {kResultsCopyButton, [] { CopyPicture(kResultsPlotPage, kResultsPlotControl); }},
    {kResultsPrintButton,
     [] { PrintPicture(kResultsPlotPage, kResultsPlotControl, "Morvane Analysis Results"); }},
    {1185, [] { HideDialog(kAnalysisResultsDialog); }},
    // 182, page of 143
    {1231, [] { CopyPicture(182, kQwPlotControl); }},
    {1229, [] { PrintPicture(182, kQwPlotControl, "Q-W Curve Plot"); }},
    // 144 Load Settlement Curve at Pile Head
    {1182, [] { CopyPicture(kLoadSettlementDialog, kLoadSettlementPlot); }},
    {1183,
     [] {
       PrintPicture(kLoadSettlementDialog, kLoadSettlementPlot, "Pile Settlement Curve Plot");
     }},
    {kSettlementDetailsButton, ToggleSettlementDetails},
    // 145 Axial Load Transfer Plot
    {kLoadTransferCopyButton, [] { CopyPicture(kLoadTransferPlotPage, kLoadTransferPlot); }},
    {kLoadTransferPrintButton,
     [] { PrintPicture(kLoadTransferPlotPage, kLoadTransferPlot, "Axial Load Transfer Plot"); }},
    {1227, [] { HideDialog(kLoadTransferDialog); }},
    // 148 the short-pile tool
    {1346, [] { CopyPicture(short_pile_ids::kShortPileDialog, short_pile_ids::kPictureField); }},
    {1351, RunLateralShortPile},
    {1352, ApplyLateralShortPile},
    // 161 Display Options
    {kDisplayOptionsOkButton,
     [] {
       ForgetRefusals();
       ReadDisplayOptionsDialog();
       if (!SelectRefusedField()) HideDialog(kDisplayOptionsDialog);
       // The ground level it holds is input, but none the results rest on: the
       // check keeps them, and the question to save still counts the level.
       ChangeCheck();
     }},
    {1402, [] { SetDisplayOptionChecks(1); }},
    {1403, [] { SetDisplayOptionChecks(0); }},
    // 163 Downdrag, 165 Pile Top Position
    {kDowndragOkButton,
     [] {
       ForgetRefusals();
       ReadDowndragDialog();
       if (!SelectRefusedField()) HideDialog(kDowndragDialog);
       ChangeCheck();
     }},
    {kPileTopOkButton,
     [] {
       ForgetRefusals();
       ReadPileTopPositionDialog();
       if (!SelectRefusedField()) HideDialog(kPileTopDialog);
       ChangeCheck();
     }},
    {kPileTopApplyButton,
     [] {
       ForgetRefusals();
       ReadPileTopPositionDialog();
       FillPileTopPositionDialog();
       SelectRefusedField();
       ChangeCheck();
     }},
    // 191 Fleming's method
    {kFlemingOkButton,
     [] {
       ForgetRefusals();
       ReadFlemingDialog();
       if (!SelectRefusedField()) HideDialog(kFlemingDialog);
       ChangeCheck();
     }},
    {kFlemingApplyButton,
     [] {
       ForgetRefusals();
       ReadFlemingDialog();
       SelectRefusedField();
       ChangeCheck();
     }},
};

}  // namespace

void OnPushButton(const kit::Event& e) {
  // OK of the seven design-code dialogs.
  // A refused value keeps the dialog open with its field selected.
  if (const int code = DesignCodeOfOkButton(e.value1); code != 0) {
    ForgetRefusals();
    ReadDesignCodeDialog();
    if (!SelectRefusedField()) HideDialog(DesignCodeFormOf(code)->dialog);
    ChangeCheck();
    return;
  }
  // The first row naming the button for the dialog that sent it decides,
  // whichever subsystem owns it: a row of another dialog's button with the
  // same number is passed over.
  for (std::span<const ButtonRow> rows :
       {std::span<const ButtonRow>(kButtons), LateralRows().buttons, LegacyRows().buttons}) {
    for (const ButtonRow& row : rows) {
      if (row.button != e.value1) continue;
      if (row.dialog != 0 && row.dialog != e.win) continue;
      row.run();
      return;
    }
  }
}
