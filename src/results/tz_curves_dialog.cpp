// Dialog 103 "T-Z Curves Output": node grid, t-z plot and t-z table, and
// the node selection that the project keeps.
#include "results/tz_curves_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/core/curve_rules.h"
#include "results/core/tz_nodes.h"
#include "results/plot_frame.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "results/tz_curve_plot.h"

namespace {

constexpr int kNodeGrid = 1065;
constexpr int kTableGrid = 1195;
constexpr int kTzTabs = kTzCurvesTabs;
constexpr int kCopyButton = 1196;
constexpr int kPrintButton = 1197;
constexpr int kPoints = 51;
constexpr int kTableColumnWidth = 85;

// Elements of the settlement analysis, kept to what the result arrays
// hold; the nodes are 1..N+1.
int Elements() { return std::clamp(gProject.Options.PileLNE, 1, kMaxNodes - 1); }

bool IsSI() { return gProject.Options.UnitSystem == kUnitsSI; }

// The check boxes of the node rows become the stored selection: ascending
// node numbers, the entries behind them zero; no box on means node 1,
// whose box is then switched on.
void ReadTzNodeSelection() {
  kit::WDialogLoad(kTzCurvesDialog);
  kit::WDialogSelect(kTzCurvesDialog);
  const int rows = Elements() + 1;
  std::vector<int> chosen;
  for (int r = 1; r <= rows; ++r) {
    int on = 0;
    kit::WGridGetCellCheckBox(kNodeGrid, 1, r, on);
    if (on == 1) chosen.push_back(r);
  }
  if (chosen.empty()) {
    chosen.push_back(1);
    kit::WGridPutCellCheckBox(kNodeGrid, 1, 1, 1);
  }
  SettlementResults& s = gResults.Settlement;
  const int count = std::min(static_cast<int>(chosen.size()), kTzNodeCapacity);
  s.TZNodeList.fill(0);
  for (int k = 1; k <= count; ++k) s.TZNodeList[k] = chosen[static_cast<std::size_t>(k - 1)];
  s.TZNodeCount = count;
}

// The curves of the stored selection, 51 points per node, node after node.
void PlotStoredSelection() {
  const SettlementResults& s = gResults.Settlement;
  const int c = std::clamp(s.TZNodeCount, 0, kTzNodeCapacity);
  std::vector<double> displacements, resistances;
  std::vector<int> nodes;
  for (int k = 1; k <= c; ++k) {
    const int node = s.TZNodeList[k];
    if (node < 1 || node > kMaxNodes) continue;
    nodes.push_back(node);
    for (int p = 1; p <= kPoints; ++p) {
      displacements.push_back(s.TZDisplacement(p, node));
      resistances.push_back(s.TZResistance(p, node));
    }
  }
  PlotTzCurves(displacements.data(), resistances.data(), static_cast<int>(nodes.size()),
               nodes.data(), gProject.Options.UnitSystem);
}

}  // namespace

void KeepTzSelectionWithin(int nodeCount) {
  SettlementResults& s = gResults.Settlement;
  const int count = std::clamp(s.TZNodeCount, 0, kTzNodeCapacity);
  std::vector<int> kept;
  for (int k = 1; k <= count; ++k) {
    const int node = s.TZNodeList[k];
    if (node >= 1 && node <= nodeCount) kept.push_back(node);
  }
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  if (kept.empty()) kept.push_back(1);
  s.TZNodeList.fill(0);
  for (std::size_t k = 0; k < kept.size(); ++k) s.TZNodeList[static_cast<int>(k) + 1] = kept[k];
  s.TZNodeCount = static_cast<int>(kept.size());
}

void ShowTzCurvesDialog() {
  const int n = Elements();
  const int rows = n + 1;
  // A selection stored with another run (or read from a file) may name
  // nodes this run does not have.
  KeepTzSelectionWithin(rows);
  const SettlementResults& s = gResults.Settlement;

  kit::WDialogLoad(kTzCurvesDialog);
  kit::WDialogSelect(kTzCurvesDialog);
  kit::WDialogTitle(2002);
  kit::WGridRows(kNodeGrid, rows);
  kit::WGridColourLines(kNodeGrid, kit::KitRgb(128, 128, 128));
  std::vector<int> checked(static_cast<std::size_t>(rows) + 1, 0);
  for (int k = 1; k <= s.TZNodeCount; ++k) checked[static_cast<std::size_t>(s.TZNodeList[k])] = 1;
  for (int r = 1; r <= rows; ++r) {
    // Each node by its level and its layer, both from its depth below the
    // ground: the pile top's depth and the node's below the head.
    const TzNode node = TzNodeOf(gProject, r);
    const int layer = node.layer;
    kit::WGridPutCellCheckBox(kNodeGrid, 1, r, checked[static_cast<std::size_t>(r)]);
    kit::WGridPutCellInteger(kNodeGrid, 2, r, r);
    kit::WGridPutCellDouble(kNodeGrid, 3, r, node.depth);
    kit::WGridPutCellDouble(kNodeGrid, 4, r, node.level);
    kit::WGridPutCellDouble(kNodeGrid, 5, r, gResults.Capacity.UnitShaftResult[r]);
    kit::WGridPutCellString(kNodeGrid, 6, r,
                            layer > 0 ? TzCurveFamilyText(gProject.Soil.AnalysisModel[layer]) : "");
    kit::WGridColourRow(kNodeGrid, r, 0,
                        layer > 0 ? gProject.Soil.LayerColour[layer] : kit::KitRgb(255, 255, 255));
  }
  const bool si = IsSI();
  kit::WGridLabelColumn(kNodeGrid, 3, si ? "Depth (m)" : "Depth (ft)");
  kit::WGridLabelColumn(kNodeGrid, 4, si ? "Level (m)" : "Level (ft)");
  kit::WGridLabelColumn(kNodeGrid, 5, si ? "ULS fs (kPa)" : "ULS fs (lbs/ft^2)");

  PlotStoredSelection();

  kit::WDialogSelect(kTzPlotPage);
  PutCopyPrintButtons(kCopyButton, kPrintButton);
}

namespace {

// Page 180 from the stored selection: two columns of 51 points per node.
void FillTzTable() {
  const SettlementResults& s = gResults.Settlement;
  const int c = s.TZNodeCount;
  const bool si = IsSI();

  kit::WDialogLoad(kTzCurvesDialog);
  kit::WDialogSelect(kTzCurvesGridPage);
  kit::WGridRows(kTableGrid, kPoints);
  kit::WGridColourLines(kTableGrid, kit::KitRgb(128, 128, 128));
  std::vector<int> templates(static_cast<std::size_t>(2 * c), 2);
  templates[0] = 1;
  kit::WGridColumns(kTableGrid, 2 * c, templates,
                    std::vector<int>(static_cast<std::size_t>(2 * c), kTableColumnWidth));
  for (int k = 1; k <= c; ++k) {
    const int node = s.TZNodeList[k];
    std::string label;
    kit::IntegerToString(node, label, "(I3)");
    kit::WGridLabelColumn(kTableGrid, 2 * k - 1,
                          (si ? "z (mm) for Node " : "z (in) for Node ") + label);
    kit::WGridLabelColumn(kTableGrid, 2 * k,
                          (si ? "fs (kPa) for Node " : "fs (lbs/ft^2) for Node ") + label);
    kit::WGridColourColumn(kTableGrid, 2 * k - 1, -1, kit::KitRgb(236, 232, 156));
    kit::WGridColourColumn(kTableGrid, 2 * k, -1, kit::KitRgb(97, 245, 139));
    for (int p = 1; p <= kPoints; ++p) {
      const double z = s.TZDisplacement(p, node);
      kit::WGridPutCellDouble(kTableGrid, 2 * k - 1, p, si ? z * 1000 : z);
      kit::WGridPutCellDouble(kTableGrid, 2 * k, p, s.TZResistance(p, node));
    }
  }
}

}  // namespace

void FillTzCurvesGrid() {
  ReadTzNodeSelection();
  FillTzTable();
  PlotStoredSelection();
}

void ApplyTzNodeSelection() {
  ReadTzNodeSelection();
  // The numbers page is refilled at once when it is the page shown; behind
  // the plot it is filled when the user turns to it (its tab change fills
  // it from the stored selection), which spares a table of two columns a
  // node at every Plot/Update and every redraw of the plot.
  kit::WDialogSelect(kTzCurvesDialog);
  if (kit::WDialogGetTab(kTzTabs) == kTzCurvesGridPage) FillTzTable();
  PlotStoredSelection();
}
