// The push buttons of every dialog, chosen by the button id: a button id
// means the same thing whichever dialog sends it, except where a row names
// the one dialog whose button it is.
#include "app/button_table.h"

#include <string>

#include "analysis/core/result_data.h"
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
#include "lateral/lateral_services.h"
#include "legacy/cpt/cpt_ids.h"
#include "legacy/cpt/cpt_tool.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/compare.h"
#include "project/core/project_data.h"
#include "project/project_commands.h"
#include "project/project_ids.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "tools/short_pile_lateral/short_pile_tool.h"
#include "views/main_view.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

// Controls of this table only.
constexpr int kPileLengthField = 1048;
constexpr int kGroundLevelField = 1049;
constexpr int kUpliftRadio = 1322;
constexpr int kLateralOnlyLoadFields[] = {kShearForceField, kHeadMomentField, 1017, 1018, 1245};
constexpr int kDisplayOptionChecks[] = {1399, 1393, 1400, 1394, 1391, 1395, 1392, 1401, 1405, 1406};

void Hide(int dialogId) {
  kit::WDialogSelect(dialogId);
  kit::WDialogHide();
}

// The picture is redrawn without results, then compared with the file,
// as the dormant dialogs do (without a main-view redraw after it).
void CompareAndInvalidate() {
  int code = 0;
  CompareProjectFile(InputFileName, code);
  InvalidateResults(code);
}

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
  ReadSoilLayerDialog(k);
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
  ReadPileSectionDialog();
  ReadSectionDimensions();
  PictureWithoutResults();
  FillPileSectionDialog();
  SetPileSectionLabels();
  ChangeCheck();
}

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
  CompareAndInvalidate();
}

void ApplyPileLength() {
  ReadPileLengthDialog();
  PictureWithoutResults();
  kit::WDialogSelect(kPileLengthDialog);
  kit::WDialogPutDouble(kPileLengthField, gProject.Options.PL);
  kit::WDialogPutDouble(kGroundLevelField, gProject.Pile.GroundSurfaceLevel);
  CompareAndInvalidate();
}

struct ButtonRow {
  int button;
  void (*run)();
  // 0: the button means the same whichever dialog sends it. Otherwise only
  // this dialog's button runs the row: an id that another dialog reuses for
  // something else (the dormant pile page's Run) is ignored there.
  int dialog = 0;
};

constexpr ButtonRow kButtons[] = {
    // 101 Project Properties
    {1347,
     [] {
       ReadProjectPropertiesDialog();
       Hide(kProjectPropertiesDialog);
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
    {1199, [] { Hide(kTzCurvesDialog); }},
    {1373, [] { SetTzNodeChecks(1); }},
    {1374, [] { SetTzNodeChecks(0); }},
    {1196, [] { CopyPicture(179, kTzPlotControl); }},
    {1197, [] { PrintPicture(179, kTzPlotControl, "P-Y Curve Plot"); }},
    // 104 Option
    {1126,
     [] {
       ReadOptionDialog();
       FillOptionDialog();
       PictureWithoutResults();
       ChangeCheck();
     }},
    {1248,
     [] {
       ReadOptionDialog();
       Hide(kOptionDialog);
       ChangeCheck();
       gView.DetailsExpanded = 0;
     }},
    {kOptionDetailsButton, ToggleOptionDetails},
    // 105 Analyze
    {1032,
     [] {
       Hide(kAnalyzeDialog);
       MainViewRedraw();
     }},
    // 120 Soil Layer
    {1007, ChooseLayerColour},
    {1097,
     [] {
       ApplySoilLayer();
       Hide(soil_ids::kDialog);
       ChangeCheck();
     }},
    {soil_ids::kAddButton, AddLayer},
    {soil_ids::kInsertButton, InsertLayer},
    {soil_ids::kDeleteButton, DeleteLayer},
    {1337,
     [] {
       ApplySoilLayer();
       ChangeCheck();
     }},
    // 124 pile input page
    {1075,
     [] {
       RunAnalysis();
       MainViewRedraw();
     },
     kPileInputPage},
    {1246, ApplyPileSection},
    // 139 New Model Initialization
    {kStartNewButton, StartNewProject},
    {kOpenExistingButton, OpenExistingProject},
    // 177 Analysis Results
    {1190, [] { CopyPicture(kResultsPlotPage, kResultsPlotControl); }},
    {1184, [] { PrintPicture(kResultsPlotPage, kResultsPlotControl, "Morvane Analysis Results"); }},
    {1185, [] { Hide(kAnalysisResultsDialog); }},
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
    {1222, [] { CopyPicture(kLoadTransferPlotPage, kLoadTransferPlot); }},
    {1301,
     [] { PrintPicture(kLoadTransferPlotPage, kLoadTransferPlot, "Axial Load Transfer Plot"); }},
    {1227, [] { Hide(kLoadTransferDialog); }},
    // 148 the short-pile tool
    {1346, [] { CopyPicture(short_pile_ids::kShortPileDialog, short_pile_ids::kPictureField); }},
    {1351, RunLateralShortPile},
    {1352, ApplyLateralShortPile},
    // 161 Display Options
    {1390,
     [] {
       Hide(kDisplayOptionsDialog);
       ReadDisplayOptionsDialog();
       MainViewRedraw();
     }},
    {1402, [] { SetDisplayOptionChecks(1); }},
    {1403, [] { SetDisplayOptionChecks(0); }},
    // 163 Downdrag, 165 Pile Top Position
    {1407,
     [] {
       Hide(kDowndragDialog);
       ReadDowndragDialog();
       ChangeCheck();
     }},
    {1409,
     [] {
       Hide(kPileTopDialog);
       ReadPileTopPositionDialog();
       ChangeCheck();
     }},
    {1189,
     [] {
       ReadPileTopPositionDialog();
       FillPileTopPositionDialog();
       ChangeCheck();
     }},
    // 191 Fleming's method
    {1486,
     [] {
       ReadFlemingDialog();
       Hide(kFlemingDialog);
       ChangeCheck();
     }},
    {1487,
     [] {
       ReadFlemingDialog();
       ChangeCheck();
     }},
    // Dialogs that only the older input routines show.
    {1244,
     [] {
       ReadPileHeadLoadFields();
       Hide(kPileHeadLoadDialog);
       PictureWithoutResults();
       CompareAndInvalidate();
     }},
    {1349, ApplyPileHeadLoads},
    {1247,
     [] {
       Hide(kPileLengthDialog);
       ReadPileLengthDialog();
       PictureWithoutResults();
       CompareAndInvalidate();
     }},
    {1338, ApplyPileLength},
    {1062, StartBeamAnalysis},
    {cpt_ids::kCloseButton, CloseCptTool},
};

}  // namespace

void OnPushButton(const kit::Event& e) {
  // OK of the seven design-code dialogs.
  if (const int code = DesignCodeOfOkButton(e.value1); code != 0) {
    Hide(DesignCodeFormOf(code)->dialog);
    ReadDesignCodeDialog();
    ChangeCheck();
    return;
  }
  for (const ButtonRow& row : kButtons) {
    if (row.button == e.value1) {
      if (row.dialog == 0 || row.dialog == e.win) row.run();
      return;
    }
  }
}
