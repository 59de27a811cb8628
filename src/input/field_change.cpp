// Selection fields (combos, lists, check boxes, radio buttons, grid check
// boxes) act the moment the user changes them: this one handler switches the
// dependent fields on or off, relabels them, puts suggested values in, stores
// the few choices that go straight into the project, and redraws what depends
// on them. Edit fields wait until their dialog is read.
//
// Only the id of the changed field decides; every id below belongs to one
// dialog, and each branch selects that dialog itself before it touches it.
#include <string>
#include <vector>

#include "base/dispatch_rows.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/core/options_rules.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/grids.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "shell/compare.h"
#include "views/main_view.h"

namespace {

// Selection fields of the soil layer dialog (120) and its pages 121, 122.
constexpr int kSoilTypeCombo = 1006;
constexpr int kMethodCombo = 1102;
constexpr int kStrengthDefaultCheck = 1008;
constexpr int kStiffnessDefaultCheck = 1009;
constexpr int kResistanceDefaultCheck = 1286;
constexpr int kMaxResistanceDefaultCheck = 1287;
constexpr int kDirectStrengthRadio = 1074;
constexpr int kSptRadio = 1256;
constexpr int kCptRadio = 1290;

// Controls of the pile input page (124).
constexpr int kPileTypeCombo = kPilePageTypeCombo;
constexpr int kLoadingCombo = kPilePageLoadingCombo;
constexpr int kDiameterLabel = 1355;
constexpr int kDiameterField = kSectionDimFields[0];
constexpr int kPileLengthLabel = 1380;
constexpr int kOtherDimensionFields[] = {1363, kSectionDimFields[1], 1383, kSectionDimFields[2],
                                         1386, kSectionDimFields[3]};

// Controls of the option dialog (104).
constexpr int kPluggedRadio = 1311;
constexpr int kUnpluggedRadio = 1312;
constexpr int kReductionLabel = 1313;
constexpr int kReductionField = kInternalShaftFactorField;

// Controls of the short-pile tool (148), downdrag (163), the annex dialogs
// (176, 192), the results (140) and display options (161).
constexpr int kDowndragGrid = kDowndragGridControl;
constexpr int kSingaporeSlsCheck = 1382;
constexpr int kMalaysiaSlsCheck = 1489;
constexpr int kResultPlotCombo = 1177;

constexpr int kDowndragTickColumn = 1;
constexpr int kDowndragShownColumn = 5;
constexpr int kDowndragForceColumn = 6;
constexpr int kResultPlotKinds = 12;

bool English() { return gProject.Options.UnitSystem == kUnitsEnglish; }
const char* ByUnits(const char* si, const char* english) { return English() ? english : si; }

// Entry chosen in a combo or list of `dialog`; 0 when nothing is chosen.
int ChosenEntry(int dialog, int field) {
  kit::WDialogSelect(dialog);
  int entry = 0;
  kit::WDialogGetMenu(field, entry);
  return entry;
}

// The profile shows the new choice at once; the comparison with the file
// then decides whether the results still belong to the input, and the main
// view ends as the results state says.
void RedrawAndCheck() {
  DrawProfile(0);
  ChangeCheck();
}

// The soil layer dialog's own reactions (the layer list, the soil type, the
// default check boxes) live with the dialog. Those that act on the layer
// picked in the list wait for a pick that names a layer: with none, no
// layer may be read, shown or changed.
void SoilLayerChoice(int field) {
  if (field == soil_ids::kLayerList || field == kSoilTypeCombo ||
      field == kMaxResistanceDefaultCheck) {
    const int k = ChosenEntry(soil_ids::kDialog, soil_ids::kLayerList);
    if (k < 1 || k > gProject.Soil.LayerNo || k > kMaxLayers) return;
  }
  OnSoilLayerFieldChanged(field);
}

const std::vector<std::string> kDrivenSections = {"Circular",  "Rectangular",  "Octagonal",
                                                  "H Section", "Pipe Section", "User Defined"};
const std::vector<std::string> kBoredSections = {"Circular", "Rectangular", "User Defined"};

void OnPileTypeChoice() {
  const int p = ChosenEntry(kPileInputPage, kPileTypeCombo);
  if (p != kDrivenPile && p != kBoredPile) return;
  if (p == gProject.Pile.PileType) {
    RedrawAndCheck();
    return;
  }
  gProject.Pile.PileType = p;
  gProject.Pile.SectionType = kCircular;
  const std::vector<std::string>& names = p == kDrivenPile ? kDrivenSections : kBoredSections;
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogPutMenu(kSectionCombo, names, static_cast<int>(names.size()), 1);
  kit::WDialogFieldState(kDiameterLabel, kit::kEnabled);
  kit::WDialogFieldState(kDiameterField, kit::kEnabled);
  for (int field : kOtherDimensionFields) kit::WDialogFieldState(field, kit::kHidden);
  kit::WDialogPutString(kDiameterLabel, ByUnits("Diameter, D (m)", "Diameter, D (in)"));
  kit::WDialogPutString(kPileLengthLabel, ByUnits("Pile Length, L (m)", "Pile Length, L (ft)"));
  ProposeSettlementPileLength();
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogPutDouble(kDiameterField, gProject.Pile.SectionDim[1]);
  DrawSectionSketchCircular();
  // The annex codes give driven and bored piles different factors.
  ApplyAnnexFactors(gProject.Design, p);
  ResetSoilLayerPages();
  RedrawAndCheck();
}

void OnSectionChoice() {
  OnSectionTypeChanged();
  SetPileSectionLabels();
  RedrawAndCheck();
}

void OnPlugChoice() {
  kit::WDialogSelect(kOptionDialog);
  int position = 0;
  kit::WDialogGetRadioButton(kPluggedRadio, position);
  if (position == 0) return;
  if (position == kPlugged) {
    kit::WDialogFieldState(kReductionLabel, kit::kHidden);
    kit::WDialogFieldState(kReductionField, kit::kHidden);
  } else {
    kit::WDialogFieldState(kReductionLabel, kit::kEnabled);
    kit::WDialogFieldState(kReductionField, kit::kEnabled);
    kit::WDialogPutDouble(kReductionField, 0.8);
  }
}

// The pile page stores the loading type as its entry number (1 compression,
// 2 uplift); a change here keeps the same numbers so that the page, the
// file and every reader agree.
void OnLoadingChoice() {
  const int entry = ChosenEntry(kPileInputPage, kLoadingCombo);
  if (entry < 1) return;
  gProject.Loads.LoadingType = entry == 1 ? kCompression : kUplift;
  RedrawAndCheck();
}

void OnDowndragTicks() {
  kit::WDialogSelect(kDowndragDialog);
  const int rows = gProject.Soil.LayerNo < kMaxLayers ? gProject.Soil.LayerNo : kMaxLayers;
  for (int i = 1; i <= rows; ++i) {
    int on = 0;
    kit::WGridGetCellCheckBox(kDowndragGrid, kDowndragTickColumn, i, on);
    // What goes with a tick follows it at once; a row whose tick is as
    // stored keeps its layer as it is.
    SoilLayerTable& s = gProject.Soil;
    StoreDowndrag(s, i, on, s.DowndragForce[i], gProject.Options.UnitSystem);
    if (on == 1) {
      kit::WGridPutCellString(kDowndragGrid, kDowndragShownColumn, i, "  Yes");
      kit::WGridStateCell(kDowndragGrid, kDowndragForceColumn, i, kit::kEnabled);
    } else {
      kit::WGridPutCellString(kDowndragGrid, kDowndragShownColumn, i, "  No");
      kit::WGridStateCell(kDowndragGrid, kDowndragForceColumn, i, kit::kReadOnly);
      kit::WGridPutCellDouble(kDowndragGrid, kDowndragForceColumn, i, 0.0);
    }
  }
}

void OnResultPlotChoice() {
  const int entry = ChosenEntry(kDisplayOptionsDialog, kResultPlotCombo);
  if (entry < 1 || entry > kResultPlotKinds) return;
  gView.SelectedResultPlot = entry;
  kit::KitSelectWindow(kPicturePane);
  DrawProfileWithResults(0);
}

const FieldChangeRow kFieldRows[] = {
    {{kMethodCombo}, [](int) { OnMethodChanged(); }},
    {{kSoilTypeCombo, soil_ids::kLayerList}, SoilLayerChoice},
    {{kStrengthDefaultCheck, kStiffnessDefaultCheck}, SoilLayerChoice},
    {{kResistanceDefaultCheck}, [](int) { OnResistanceDefaultToggled(); }},
    {{kMaxResistanceDefaultCheck}, SoilLayerChoice},
    {{kDirectStrengthRadio, kSptRadio, kCptRadio}, [](int) { OnStrengthInputChanged(); }},
    {{kPileTypeCombo}, [](int) { OnPileTypeChoice(); }},
    {{kSectionCombo}, [](int) { OnSectionChoice(); }},
    {{kPluggedRadio, kUnpluggedRadio}, [](int) { OnPlugChoice(); }},
    {{kLoadingCombo}, [](int) { OnLoadingChoice(); }},
    {{kDowndragGrid}, [](int) { OnDowndragTicks(); }},
    {{kSingaporeSlsCheck}, [](int) { SetSingaporeAnnexFactors(); }},
    {{kMalaysiaSlsCheck}, [](int) { SetMalaysiaAnnexFactors(); }},
    {{kResultPlotCombo}, [](int) { OnResultPlotChoice(); }},
};

}  // namespace

FieldChangeRows InputFieldChangeRows() { return kFieldRows; }
