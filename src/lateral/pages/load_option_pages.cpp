// The option pages of the lateral loads (cyclic load 125, distributed loads
// 112, group effects 123) and the p-multiplier table (127). Each page works
// alone or as a page of the Loads dialog: the routines select the page by
// its number and never read a page that is not loaded.
#include <algorithm>
#include <vector>

#include "base/pile_head_load_ids.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/trace.h"
#include "lateral/core/lateral_input.h"
#include "lateral/core/pages/input_pages.h"
#include "lateral/core/pages/load_pages.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "lateral/pages/distributed_load_table.h"
#include "lateral/pages/page_fields.h"
#include "project/core/project_data.h"

using namespace lateral_page_ids;
using namespace lateral_pages;

namespace {

// Loads, selects and shows a page. The Fill routines write only into a loaded page, so a Show
// routine must open its page before filling it.
void OpenPage(int dialogId) {
  kit::WDialogLoad(dialogId);
  kit::WDialogSelect(dialogId);
  ShowCurrentSemiModeless();
}

// One value per soil layer, from rows 1 onward of the multiplier column. It never reads past the
// grid's row count: 5 layers in a 3-row grid give 3 values. A negative layer count gives an empty
// column, as does a page that is not loaded. A cell that is empty or not finite gives an absent
// entry, not 0.
std::vector<FieldNumber> ReadMultiplierColumn() {
  std::vector<FieldNumber> column;
  if (!SelectLoadedPage(kPMultiplierDialog)) return column;
  const int layers = std::clamp(gProject.Soil.LayerNo, 0, kMaxLayers);
  const int rows = std::min(layers, kit::WInfoGrid(kPMultiplierGrid, 1));
  for (int i = 1; i <= rows; ++i)
    column.push_back(GridDouble(kPMultiplierGrid, kMultiplierColumn, i));
  return column;
}

}  // namespace

// --- 125 cyclic load ---------------------------------------------------------

void FillCyclicLoadPage() {
  if (!SelectLoadedPage(kCyclicLoadDialog)) return;
  // Only these two option values set the controls; any other value leaves the page as it stands.
  if (gLateral.LoadTypeOption == kOptionDefault) {
    kit::WDialogPutRadioButton(kStaticLoadRadio);
    kit::WDialogFieldState(kCyclicLoadRadio, kit::kEnabled);
    kit::WDialogFieldState(kCycleLabel, kit::kHidden);
    kit::WDialogFieldState(kCycleField, kit::kHidden);
  } else if (gLateral.LoadTypeOption == kOptionTable) {
    kit::WDialogPutRadioButton(kCyclicLoadRadio);
    // The table option enables both radios and the cycle field and shows the stored count.
    for (int field : {kStaticLoadRadio, kCyclicLoadRadio, kCycleLabel, kCycleField}) {
      kit::WDialogFieldState(field, kit::kEnabled);
    }
    kit::WDialogPutInteger(kCycleField, gLateral.CyclicLoadCount);
  }
}

void ShowCyclicLoadOption() {
  gView.ActiveDialogState = kStateCyclicLoad;
  OpenPage(kCyclicLoadDialog);
  FillCyclicLoadPage();
}

void ReadCyclicLoadDialog() {
  if (!SelectLoadedPage(kCyclicLoadDialog)) return;
  // Position 1 is the static load, so no cycle count is read. Positions 0 (none checked) and 2
  // pass the field's integer, which is absent when the field is empty.
  const int position = RadioPosition(kCyclicLoadRadio);
  StoreCyclicChoice(position, position == 1 ? std::nullopt : FieldInteger(kCycleField), gLateral);
}

// --- 112 distributed loads -----------------------------------------------------

void FillDistributedLoadOptionPage() {
  if (!SelectLoadedPage(kDistributedLoadOptionDialog)) return;
  if (gLateral.DistributedLoadOption == kOptionDefault) {
    kit::WDialogPutRadioButton(kNoDistributedLoadRadio);
    kit::WDialogFieldState(kNoDistributedLoadRadio, kit::kEnabled);
    kit::WDialogFieldState(kDefineDistributedLoadButton, kit::kHidden);
  } else if (gLateral.DistributedLoadOption == kOptionTable) {
    kit::WDialogPutRadioButton(kManualDistributedLoadRadio);
    kit::WDialogFieldState(kManualDistributedLoadRadio, kit::kEnabled);
    kit::WDialogFieldState(kDefineDistributedLoadButton, kit::kEnabled);
  }
}

// The state is set before the page opens; the fill comes after, because it needs the page loaded.
void ShowDistributedLoadOption() {
  gView.ActiveDialogState = kStateDistributedLoadOption;
  OpenPage(kDistributedLoadOptionDialog);
  FillDistributedLoadOptionPage();
  // The clear comes before the table fill, so the grid is filled from the data as it stands after
  // the clear.
  if (gLateral.DistributedLoadOption == kOptionDefault) ClearDistributedLoadTable(gLateral);
  // The option page's reader reads the table too: it must show this
  // project's rows, not what an earlier project left in the grid.
  FillDistributedLoadTable();
}

void ReadDistributedLoadDialog() {
  if (!SelectLoadedPage(kDistributedLoadOptionDialog)) return;
  const int position = RadioPosition(kNoDistributedLoadRadio);
  // Position 1 stores the no-load choice and returns, so the table grid is never read for it.
  if (position == 1) {
    StoreDistributedChoice(1, {}, 0, gLateral);
    return;
  }
  // Every other position, including 0, selects the table. The grid is read with displacement, and
  // nothing is stored when dialog 131 is not loaded.
  gLateral.DistributedLoadOption = kOptionTable;
  ReadDistributedLoadTable(true);
}

void ShowDistributedLoadTable() {
  gView.ActiveDialogState = kStateDistributedLoadTable;
  kit::WDialogLoad(kDistributedLoadTableDialog);
  // Filled after loading but before the dialog is selected and shown, so it first appears with
  // this project's rows.
  FillDistributedLoadTable();
  kit::WDialogSelect(kDistributedLoadTableDialog);
  ShowCurrentSemiModeless();
}

// --- 123 group effects and 127 p-multipliers ----------------------------------

void FillPMultiplierTable() {
  // Loads the dialog itself, so it may run before the page is opened. Rows are labelled by layer
  // number with "(I3)" and trimmed on the right, so layer 7 is "  7". The layer count is clamped
  // to 0..kMaxLayers, which keeps indexes 1..layers within the soil arrays.
  kit::WDialogLoad(kPMultiplierDialog);
  if (!SelectLoadedPage(kPMultiplierDialog)) return;
  const SoilLayerTable& soil = gProject.Soil;
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  std::vector<std::string> labels;
  for (int i = 1; i <= layers; ++i) labels.push_back(NumberLabel(i, "(I3)"));
  kit::KitGridSetRows(kPMultiplierGrid, labels);
  for (int i = 1; i <= layers; ++i) {
    kit::WGridPutCellInteger(kPMultiplierGrid, kLayerColumn, i, i);
    kit::WGridPutCellDouble(kPMultiplierGrid, kMultiplierColumn, i, soil.PMultiplier[i]);
    // Only the layer cell takes the layer's colour; -1 is passed as the first colour.
    kit::WGridColourCell(kPMultiplierGrid, kLayerColumn, i, -1, soil.LayerColour[i]);
    kit::KitDebugInteger("Color = ", soil.LayerColour[i]);
  }
}

void FillGroupEffectOptionPage() {
  if (!SelectLoadedPage(kGroupEffectOptionDialog)) return;
  if (gLateral.GroupEffectOption == kOptionDefault) {
    kit::WDialogPutRadioButton(kNoGroupEffectRadio);
    kit::WDialogFieldState(kNoGroupEffectRadio, kit::kEnabled);
    kit::WDialogFieldState(kDefinePMultiplierButton, kit::kHidden);
  } else if (gLateral.GroupEffectOption == kOptionTable) {
    kit::WDialogPutRadioButton(kManualGroupEffectRadio);
    kit::WDialogFieldState(kManualGroupEffectRadio, kit::kEnabled);
    kit::WDialogFieldState(kDefinePMultiplierButton, kit::kEnabled);
  }
  // The option page's reader reads the table too (see the distributed
  // loads above).
  FillPMultiplierTable();
}

void ShowGroupEffectOption() {
  gView.ActiveDialogState = kStateGroupEffect;
  OpenPage(kGroupEffectOptionDialog);
  FillGroupEffectOptionPage();
}

void ShowPMultiplierTable() {
  gView.ActiveDialogState = kStatePMultiplier;
  // The fill loads the dialog, so the grid holds its rows before OpenPage shows it.
  FillPMultiplierTable();
  OpenPage(kPMultiplierDialog);
}

void ReadGroupEffectDialog() {
  if (!SelectLoadedPage(kGroupEffectOptionDialog)) return;
  const int position = RadioPosition(kNoGroupEffectRadio);
  // Position 1 stores an empty multiplier list; any other position reads one value per layer from
  // the grid.
  StoreGroupChoice(position, position == 1 ? std::vector<FieldNumber>{} : ReadMultiplierColumn(),
                   gProject.Soil, gLateral);
}

// --- all four load pages ---------------------------------------------------------

void ReadLoadPages() {
  // Gathers every loaded page into one reading and stores it in a single call. Members of pages
  // that are not loaded keep their defaults.
  LoadPagesReading pages;
  if (SelectLoadedPage(kPileHeadLoadDialog)) {
    // Each number is absent when its field is empty or not finite, so the stored value stays.
    pages.axialLoad = FieldDouble(kAxialLoadField);
    pages.shearForce = FieldDouble(kShearForceField);
    pages.headMoment = FieldDouble(kHeadMomentField);
  }
  // A page that is not loaded keeps the stored choice and values.
  if (SelectLoadedPage(kCyclicLoadDialog)) {
    pages.cyclicPosition = RadioPosition(kCyclicLoadRadio);
    if (pages.cyclicPosition != 1) pages.cycles = FieldInteger(kCycleField);
  }
  if (SelectLoadedPage(kDistributedLoadOptionDialog)) {
    pages.distributedPosition = RadioPosition(kNoDistributedLoadRadio);
    // When dialog 131 is loaded, the rows come sorted on the node column; otherwise they are the
    // stored table's rows unchanged.
    if (pages.distributedPosition != 1) pages.rows = DistributedLoadTableRows();
  }
  if (SelectLoadedPage(kGroupEffectOptionDialog)) {
    pages.groupPosition = RadioPosition(kNoGroupEffectRadio);
    if (pages.groupPosition != 1) pages.multipliers = ReadMultiplierColumn();
  }
  ReadLoadPages(pages, gProject, gLateral);
}
