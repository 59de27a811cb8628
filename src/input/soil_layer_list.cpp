// The layer list of the soil layer dialog and the Add, Insert and Delete
// operations on the layer table.
#include <string>
#include <vector>

#include "base/view_state.h"
#include "input/core/soil_layer_editing.h"
#include "input/core/soil_model_choice.h"
#include "input/input_dialogs.h"
#include "input/soil_layer_ids.h"
#include "input/soil_layer_internal.h"
#include "kit/dialogs.h"
#include "project/core/project_data.h"

using namespace soil_ids;

namespace {

// Rebuilds the list with an existing layer picked and makes it current.
void RebuildList(int wished) {
  const std::vector<std::string> entries = LayerListEntries(gProject.Soil);
  const int k = ExistingLayer(gProject.Soil, wished);
  kit::WDialogSelect(kDialog);
  kit::WDialogPutMenu(kLayerList, entries, static_cast<int>(entries.size()), k);
  if (k != 0) gView.CurrentLayer = k;
}

}  // namespace

void AddSoilLayer() {
  SoilLayerTable& s = gProject.Soil;
  const int n = s.LayerNo;
  const int units = gProject.Options.UnitSystem;
  if (!SetAddedLayerDefaults(s, n, gProject.Pile.PileType, units)) return;
  MethodParams alpha;
  alpha[1] = s.LayerParams(3, n);
  FillMethodPage(s.AnalysisModel[n], 1, 1, alpha, alpha, s.MaxFs[n], s.MaxFb[n], 1, 1, units,
                 gProject.Options.SettlementMethod, true);
}

void InsertSoilLayer(int position) {
  InsertLayer(gProject.Soil, position, gProject.Pile.PileType, gProject.Options.UnitSystem);
}

void DeleteSoilLayer(int position) { DeleteLayer(gProject.Soil, position); }

void RefreshLayerListAdd(int layer) { RebuildList(layer); }
void RefreshLayerListInsert(int layer) { RebuildList(layer); }
void RefreshLayerListSelect(int layer) { RebuildList(layer); }
void RefreshLayerListDelete(int position) {
  RebuildList(position < gProject.Soil.LayerNo ? position : gProject.Soil.LayerNo);
}
