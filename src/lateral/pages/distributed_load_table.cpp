// Dialog 131 "Distributed Load Table": the grid of loaded nodes, its Add,
// Delete and Apply buttons, and the diagram of the loads along the pile.
#include "lateral/pages/distributed_load_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "kit/trace.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "lateral/pages/page_fields.h"
#include "project/core/project_data.h"
#include "results/plot_frame.h"

using namespace lateral_page_ids;
using namespace lateral_pages;

namespace {

// The node count and each node's depth follow from NumIncrements and the pile length PL, so
// changing either changes what each row's node means.
int Nodes() { return LateralNodeCount(gProject.Options.NumIncrements); }

double NodeDepth(int node) {
  return LateralNodeDepth(node, gProject.Options.PL, gProject.Options.NumIncrements);
}

std::string RowLabel(int row) { return NumberLabel(row, "(I3)"); }

// Add while the table has room for another node and its last row is above
// the toe (an append names the node below the last row, and there is none
// below the toe), Delete from two rows on.
void SetRowButtons(int rows) {
  // Rows are limited by the smaller of the table limit and the node count; with 8 nodes and a
  // limit of 20, 8 rows fit.
  const int room = std::min(kMaxDistributedLoadRows, Nodes());
  // Rows are checked against kMaxLateralNodes before DistributedLoadNode is indexed; an empty
  // table names no toe.
  const bool toeNamed =
      rows >= 1 && rows <= kMaxLateralNodes && gLateral.DistributedLoadNode[rows] >= Nodes();
  kit::WDialogFieldState(kAddLoadRowButton,
                         rows < room && !toeNamed ? kit::kEnabled : kit::kDisabled);
  kit::WDialogFieldState(kDeleteLoadRowButton, rows >= 2 ? kit::kEnabled : kit::kDisabled);
}

// The shear, moment and displacement are looked up by node, not by row, so two rows naming one
// node show the same values.
void PutRow(int row, int node) {
  kit::WGridLabelRow(kDistributedLoadGrid, row, RowLabel(row));
  kit::WGridPutCellOption(kDistributedLoadGrid, kNodeColumn, row, node);
  kit::WGridPutCellDouble(kDistributedLoadGrid, kDepthColumn, row, NodeDepth(node));
  kit::WGridPutCellDouble(kDistributedLoadGrid, kShearColumn, row, gLateral.DistributedShear[node]);
  kit::WGridPutCellDouble(kDistributedLoadGrid, kMomentColumn, row,
                          gLateral.DistributedMoment[node]);
  kit::WGridPutCellDouble(kDistributedLoadGrid, kDisplacementColumn, row,
                          gLateral.DistributedDisplacement[node]);
}

// Used when the page is not loaded. Rows naming a node outside 1 to Nodes() are skipped, so the
// result can be shorter than the stored count.
std::vector<DistributedLoadRow> StoredRows() {
  std::vector<DistributedLoadRow> rows;
  const int count = DistributedRowsInUse(gLateral, Nodes());
  for (int i = 1; i <= count; ++i) {
    const int node = gLateral.DistributedLoadNode[i];
    if (node < 1 || node > Nodes()) continue;
    rows.push_back({node, gLateral.DistributedShear[node], gLateral.DistributedMoment[node],
                    gLateral.DistributedDisplacement[node]});
  }
  return rows;
}

}  // namespace

namespace lateral_pages {

std::vector<DistributedLoadRow> DistributedLoadTableRows() {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return StoredRows();
  // Sorting by node first makes the rows read back in order of depth.
  kit::WGridSort(kDistributedLoadGrid, kNodeColumn);
  // No more rows are read than both the stored count and the number the grid reports.
  const int count =
      std::min(DistributedRowsInUse(gLateral, Nodes()), kit::WInfoGrid(kDistributedLoadGrid, 1));
  std::vector<DistributedLoadRow> rows;
  for (int i = 1; i <= count; ++i) {
    DistributedLoadRow r;
    kit::WGridGetCellOption(kDistributedLoadGrid, kNodeColumn, i, r.node);
    r.shear = GridDouble(kDistributedLoadGrid, kShearColumn, i);
    r.moment = GridDouble(kDistributedLoadGrid, kMomentColumn, i);
    r.displacement = GridDouble(kDistributedLoadGrid, kDisplacementColumn, i);
    rows.push_back(r);
  }
  return rows;
}

// Leaves the stored loads as they are when the table page is not loaded.
void ReadDistributedLoadTable(bool withDisplacement) {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  StoreDistributedLoadRows(DistributedLoadTableRows(), Nodes(), withDisplacement, gLateral);
}

}  // namespace lateral_pages

// The node labels are built before the page is loaded, so the node menu offers every node from 1
// to the count.
void FillDistributedLoadTable() {
  const int nodes = Nodes();
  std::vector<std::string> nodeLabels;
  for (int k = 1; k <= nodes; ++k) nodeLabels.push_back(IntegerText(k, "(I3)"));
  kit::WDialogLoad(kDistributedLoadTableDialog);
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  const int count = DistributedRowsInUse(gLateral, nodes);
  std::vector<std::string> rowLabels;
  for (int i = 1; i <= count; ++i) rowLabels.push_back(RowLabel(i));
  kit::KitGridSetRows(kDistributedLoadGrid, rowLabels);
  SetRowButtons(count);
  kit::WGridLabelColumn(kDistributedLoadGrid, kNodeColumn, "Node");
  kit::WGridPutMenu(kDistributedLoadGrid, kNodeColumn, nodeLabels, nodes);
  // A stored row whose node lies outside 1 to nodes keeps its label but gets no cells.
  for (int i = 1; i <= count; ++i) {
    const int node = gLateral.DistributedLoadNode[i];
    if (node >= 1 && node <= nodes) PutRow(i, node);
  }
}

// The table is read, refilled and redrawn in that order, so the grid and the diagram show the
// loads as they were stored.
void ApplyDistributedLoadTable() {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  ReadDistributedLoadTable(true);
  FillDistributedLoadTable();
  PlotDistributedLoads();
}

// AppendDistributedLoadRow changes gLateral first. The grid then grows to the new count, and only
// the new last row is filled.
void InsertDistributedLoadRow() {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  const int nodes = Nodes();
  if (!AppendDistributedLoadRow(gLateral, nodes)) return;
  const int count = gLateral.DistributedLoadCount;
  kit::WGridRows(kDistributedLoadGrid, count);
  SetRowButtons(count);
  PutRow(count, gLateral.DistributedLoadNode[count]);
  PlotDistributedLoads();
}

void DeleteDistributedLoadRow() {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  // The row to delete is taken from the grid. If the stored delete refuses it, the grid is left
  // alone; otherwise the grid row goes and the remaining rows are relabelled 1 to count.
  const int row = kit::WInfoGrid(kDistributedLoadGrid, 5);
  if (!DeleteDistributedLoadRowAt(gLateral, row, Nodes())) return;
  kit::WGridDeleteRows(kDistributedLoadGrid, row, 1);
  const int count = gLateral.DistributedLoadCount;
  for (int i = 1; i <= count; ++i) kit::WGridLabelRow(kDistributedLoadGrid, i, RowLabel(i));
  SetRowButtons(count);
  PlotDistributedLoads();
}

// --- the diagram -----------------------------------------------------------------

namespace {

constexpr int kFrameColour = kPlotFrameColour;
constexpr int kPileColour = 160;
constexpr int kNodeColour = 30;
constexpr int kLoadedNodeColour = 85;
constexpr int kDisplacementColour = 150;
const PlotFont kNodeFont{100, 0, 0.01088, 0.018136, "Arial"};

// The node number right-aligned in three places.
std::string NodeText(int k) {
  const std::string number = NumberLabel(k, "(I3)");
  if (k < 10) return "  " + number;
  if (k < 100) return " " + number;
  return number;
}

std::string LoadNumber(double v) { return Trim(ShownNumber(v, "(F10.1)")); }

// The first layer's top and the last layer's bottom reach 1.025 h, into the frame's margin. The
// boundaries in between sit at h minus the summed thickness, matching y = h minus depth.
void DrawLayerBands(double h, double xLeft, double xRight) {
  SoilLayerTable& soil = gProject.Soil;
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  double above = 0;
  for (int i = 1; i <= layers; ++i) {
    const double top = i == 1 ? 1.025 * h : h - above;
    above += soil.LayerThk[i];
    const double bottom = i == layers ? -1.025 * h : h - above;
    kit::KitColourMode(24);
    // A layer of kNullMaterial also has its stored colour in the soil table set to white, not only
    // in the drawing.
    if (soil.LayerType[i] == kNullMaterial) soil.LayerColour[i] = kit::KitRgb(255, 255, 255);
    kit::IGrColourN(soil.LayerColour[i]);
    kit::KitLineThickness(1);
    kit::KitFillStyle(4, 4, 1);
    const double xs[4] = {xLeft, xRight, xRight, xLeft};
    const double ys[4] = {top, top, bottom, bottom};
    kit::KitPolygon(xs, ys, 4);
    kit::KitColourMode(8);
    kit::IGrColourN(kFrameColour);
    kit::KitFillStyle(0);
    for (int e = 0; e < 4; ++e) kit::KitLine(xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4]);
    kit::KitDebugDouble("YP(2) = ", bottom);
    kit::KitDebugDouble("Yt = ", 1.025 * h);
    kit::KitDebugDouble("LayerThk(1) = ", soil.LayerThk[1]);
    kit::KitDebugInteger("LayerNo = ", soil.LayerNo);
    kit::KitDebugInteger("i = ", i);
  }
}

void DrawNodeLabel(double s, double y, int k, int colour) {
  kit::IGrColourN(colour);
  UsePlotFont(kNodeFont);
  kit::KitTextAttributes(0, 0.0, 0, 2);
  kit::KitDrawText(s, y, NodeText(k));
}

}  // namespace

// The pile is drawn on x = 0 from y = h down to -h, with h half the pile length, so a depth d sits
// at y = h - d.
void PlotDistributedLoads() {
  if (!SelectLoadedPage(kDistributedLoadTableDialog)) return;
  SelectPlotField(kDistributedLoadTableDialog, kDistributedLoadPlot);
  const double length = gProject.Options.PL;
  if (!std::isfinite(length) || !(length > 0)) {
    DrawEmptyPlot(
        {false, false, {{"No pile length to draw the loads along.", 0.5, 0.5, kNodeFont}}});
    return;
  }
  const int nodes = Nodes();
  const int n = nodes - 1;
  const double h = length / 2;
  // s is a quarter of the node spacing 2h/n. It sets the label offset and the arrowhead size.
  const double s = 0.5 * h / n;
  // fMax starts from the head shear, so the arrows share a scale with the pile-head load. The loop
  // covers all kMaxLateralNodes entries, not only those in rows.
  double fMax = std::fabs(gProject.Loads.ShearForce);
  double dMax = 0;
  for (int k = 1; k <= kMaxLateralNodes; ++k) {
    fMax = std::max(fMax, std::fabs(gLateral.DistributedShear[k]));
    dMax = std::max(dMax, std::fabs(gLateral.DistributedDisplacement[k]));
  }
  // The margins make the pile's width and height fill 90% and 95% of the plot.
  const double mx = 0.05 * h / 0.9;
  const double my = 0.025 * (2 * h) / 0.95;
  const double left = -0.5 * h - mx, right = 0.5 * h + mx;

  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(left, -h - my, right, h + my);
  kit::KitColourMode(8);
  kit::KitDefineColour(0, kit::KitRgb(240, 240, 240));
  kit::KitClearArea();
  kit::IGrColourN(kFrameColour);
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::KitFillStyle(0);
  kit::IGrRectangle(left, -h - my, right, h + my);

  DrawLayerBands(h, left + 0.025 * h, right - 0.025 * h);

  kit::KitColourMode(8);
  kit::KitLineType(0);
  kit::KitLineThickness(3);
  kit::IGrColourN(kPileColour);
  kit::KitLine(0, h, 0, -h);

  // Node 1 is at y = h and node n + 1 at -h. With PL 20 and 11 nodes, h is 10 and node 6 lies at
  // 0.
  auto nodeY = [&](int k) { return h - 2 * h * (k - 1) / n; };
  kit::KitLineThickness(1);
  for (int k = 1; k <= nodes; ++k) {
    const double y = nodeY(k);
    kit::KitDebugDouble("DY = ", y);
    kit::IGrColourN(kNodeColour);
    kit::KitFillStyle(4);
    kit::IGrCircle(0, y, 0.0035 * h);
    DrawNodeLabel(s, y, k, kFrameColour);
  }

  const int rows = DistributedRowsInUse(gLateral, nodes);
  for (int i = 1; i <= rows; ++i) {
    const int k = gLateral.DistributedLoadNode[i];
    if (k < 1 || k > nodes) continue;
    // In double precision: a load beyond the single-precision range must
    // not turn into an infinite arrow.
    const double v = gLateral.DistributedShear[k];
    const double m = gLateral.DistributedMoment[k];
    // Rows whose combined shear and moment is 0.1 or less, or not a number, get no arrow.
    if (!(std::hypot(v, m) > 0.1)) continue;
    const double y = nodeY(k);
    // A row without shear (or a table without any) points as a positive
    // load would, with no shaft.
    const double a = fMax > 0 && std::isfinite(fMax) ? 0.3 * h * v / fMax : 0.0;
    if (!std::isfinite(a)) continue;
    const double sense = a < 0 ? -1.0 : 1.0;
    // The head lines run from the tip at the pile back 4 s toward the shaft's side, one s above
    // and one s below.
    const double b = -4 * s * sense;
    kit::KitColourMode(8);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
    kit::IGrColourN(kPileColour);
    kit::KitLine(-a, y, 0, y);
    kit::KitLine(0, y, b, y + s);
    kit::KitLine(0, y, b, y - s);
    kit::IGrColourN(kFrameColour);
    UsePlotFont(kNodeFont);
    kit::KitTextAttributes(v > 0 ? 2 : 0, 0.0);
    // The label is cut to 50 characters.
    const std::string text = (LoadNumber(v) + " kN/" + LoadNumber(m) + " kN.m").substr(0, 50);
    // The label starts beyond the shaft's tail, at a distance of s plus the shaft length from the
    // pile.
    kit::KitDrawText(-sense * (s + std::fabs(a)), y, text);
    // The node label of a loaded node is drawn again over the plain one, in the loaded colour.
    DrawNodeLabel(s, y, k, kLoadedNodeColour);
  }

  // Displacements are drawn only when the largest exceeds 0.01. Each is scaled so the largest lies
  // 0.3 h from the pile, and the points are joined in row order.
  if (dMax > 0.01) {
    kit::KitColourMode(8);
    kit::IGrColourN(kDisplacementColour);
    double px = 0, py = 0;
    for (int i = 1; i <= rows; ++i) {
      const int k = gLateral.DistributedLoadNode[i];
      if (k < 1 || k > nodes) continue;
      const double x = 0.3 * h * std::fabs(gLateral.DistributedDisplacement[k]) / dMax;
      const double y = nodeY(k);
      kit::KitPoint(x, y);
      if (i > 1) {
        kit::KitLineType(3);
        kit::KitLineThickness(1);
        kit::KitLine(px, py, x, y);
      }
      px = x;
      py = y;
    }
    kit::KitLineType(0);
  }
  kit::KitTextAttributes(0, 0.0);
}
