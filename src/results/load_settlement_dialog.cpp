// Dialog 144: the load-settlement curve at the pile head, drawn as a
// presentation graph with the run's capacities written into it, and the
// same points as a table that the dialog uncovers on request.
#include "results/load_settlement_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graph.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/core/curve_rules.h"
#include "results/core/plot_scales.h"
#include "results/plot_frame.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"

namespace {

constexpr int kPlotField = 1181;
constexpr int kCopyButton = 1182;
constexpr int kPrintButton = 1183;
constexpr int kTableButton = 1186;
constexpr int kGrid = 1369;
constexpr int kCollapsedWidth = 279;

constexpr int kTitleColour = 223;
constexpr int kTextColour = 150;

// The field is tall and narrow: character sizes keep their proportions to
// one another but are drawn at this share, so that the titles and the
// summary lines fit across it.
constexpr double kTextScale = 0.42;

void Font(int font, int style, double width, double height, const std::string& face = "") {
  kit::WGrTextFont(font, style, kTextScale * width, kTextScale * height, face);
}

void DrawAt(double gx, double gy, const std::string& text) {
  double ux = 0, uy = 0;
  kit::KitGraphToUnits(gx, gy, ux, uy);
  kit::KitDrawText(ux, uy, text);
}

PlotFont Scaled(int style, double width, double height) {
  return {102, style, kTextScale * width, kTextScale * height, ""};
}

}  // namespace

void PlotLoadSettlement(const double* loads, const double* settlements, int n, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  n = std::max(n, 0);
  std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    x[i] = static_cast<float>(loads[k]);
    y[i] = static_cast<float>(std::fabs(settlements[k]) * (si ? 1000.0 : 1.0));
  }
  const GraphExtent extent = GraphExtentOf(x.data(), y.data(), n);
  const double xMax = extent.xMax, yMax = extent.yMax;

  kit::WDialogLoad(kLoadSettlementDialog);
  SelectPlotField(kLoadSettlementDialog, kPlotField);
  if (!extent.usable) {
    // No curve to scale the graph by (no run yet, or a run without
    // points): the frame and a line that says why.
    DrawEmptyPlot({false,
                   true,
                   {{"Pile Axial Load vs Settlement - Pile Head", 0.525, 0.05,
                     Scaled(1, 0.018, 0.0666), kTitleColour},
                    {"No load-settlement points to plot.", 0.525, 0.55, Scaled(0, 0.0144, 0.05328),
                     kTitleColour}}});
    return;
  }

  StartGraph(1, n);
  kit::KitGraphSetStyle(1, 0, 3, 0, 145, 31, 2);
  kit::KitGraphSetMarker(1, 14);
  // Settlement grows downward from the top edge.
  const PlotFont axisTitle = Scaled(1, 0.016, 0.0585);
  GraphField(xMax, yMax, true, {Scaled(0, 0.02, 0.055), si ? 1 : 2, axisTitle, axisTitle, true});

  Font(102, 1, 0.018, 0.0666);
  kit::IGrColourN(kTitleColour);
  kit::KitGraphSizeFraction(0.7);
  kit::KitTextAttributes(0, 0.0);

  const SettlementResults& s = gResults.Settlement;
  // The settlement is told with the head load it was computed for: results
  // are shown only while they belong to the input, so it is the input's,
  // formed by the run's own rule; the downdrag is named where it is part
  // of it.
  const HeadLoads head = HeadLoadsOf(gProject);
  const std::string loadText = Trim(kit::ShownNumber(head.axial, "(F8.1)"));
  const std::string downdragText =
      head.downdrag != 0.0 ? Trim(kit::ShownNumber(head.downdrag, "(F8.1)")) : std::string();
  const std::string settlementText = PileTopSettlementText(s.TopSettlement, unitSystem);

  kit::KitGraphXFraction(0.45);
  kit::KitGraphXTitle("Pile Axial Load vs Settlement - Pile Head", "C");

  Font(102, 0, 0.0144, 0.05328);
  kit::KitGraphXFraction(0.7);
  const std::string forceUnit = si ? " (kN) = " : " (tons) = ";
  std::string loadTitle = "Axial Load" + forceUnit + loadText;
  if (!downdragText.empty()) loadTitle += "   Downdrag" + forceUnit + downdragText;
  kit::KitGraphXTitle(
      loadTitle + (si ? "     Settlement (mm) = " : "     Settlement (inch) = ") + settlementText,
      "C");

  Font(102, 1, 0.016, 0.0585);
  kit::KitGraphXFraction(0.65);
  kit::KitGraphXTitleAlt(si ? "Axial Load at Pile Head (kN)" : "Axial Load at Pile Head (tons)",
                         "C");

  kit::IGrColourN(kPlotFrameColour);
  kit::KitGraphFrame();

  // Load axis along the top edge, settlement axis along the left edge;
  // their numbers a size above the rest, so they read at the field's scale.
  Font(102, 0, 0.02, 0.055);
  GraphXAxis(2, false);
  GraphYAxis(si ? 1 : 2);

  // The settlement title after its numbers, which it keeps clear of
  // however wide large values make them.
  Font(102, 1, 0.016, 0.0585);
  kit::IGrColourN(kTitleColour);
  kit::KitGraphYFraction(0.8);
  kit::KitTextAttributes(0, 90.0);
  kit::KitGraphYTitle(si ? "Settlement (mm)" : "Settlement (inch)", "C9");
  kit::KitTextAttributes(0, 0.0);

  Font(102, 0, 0.0133, 0.0333);
  kit::KitGraphPlotPairs(x.data(), y.data(), n);

  // Capacity summary in the lower left corner of the plot area.
  kit::KitColourMode(8);
  kit::IGrColourN(kTextColour);
  kit::KitTextOption(3, 3);
  kit::KitTextAttributes(0, 0.0);
  Font(102, 0, 0.016, 0.0585);
  const std::vector<std::string> lines =
      LoadSettlementSummaryLines(gResults.Settlement, gProject.Loads.LoadingType,
                                 gProject.Options.SettlementMethod, unitSystem);
  for (std::size_t k = 0; k < lines.size(); ++k)
    DrawAt(0.05 * xMax, (0.86 + 0.03 * static_cast<double>(k)) * yMax, lines[k]);

  // The working point: the load the analysis applied at the pile head
  // (downdrag included) and the pile-top settlement under it, which the
  // graph measures downward like every other settlement.
  const double xw = head.total;
  const double yw = std::fabs(s.TopSettlement) * (si ? 1000.0 : 1.0);
  kit::IGrColourN(190);
  kit::KitGraphLine(xw, yw, 0, yw);
  kit::KitGraphLine(xw, yw, xw, 0);

  kit::IGrColourN(kTextColour);
  kit::WGrTextFont(100, 0, 0.01496, 0.024937, "Arial");
  kit::KitTextAttributes(0, 0.0);
  // The curve rises through the working point, so the region right of the
  // load line above it and the region under the settlement line left of it
  // are free: each label stands there, a text height clear of its line
  // (not a share of the values, which put it on the curve when the
  // settlement is small).
  double ux0 = 0, uy0 = 0, ux1 = 0, uy1 = 0;
  kit::KitGraphToUnits(0, 0, ux0, uy0);
  kit::KitGraphToUnits(xMax, yMax, ux1, uy1);
  const double perUnitX = ux1 != ux0 ? xMax / std::fabs(ux1 - ux0) : 0;
  const double perUnitY = uy1 != uy0 ? yMax / std::fabs(uy1 - uy0) : 0;
  const double h = kit::KitTextHeight() * perUnitY;
  const double gapX = 0.02 * xMax;
  const std::string settledText = PileTopSettlementText(s.TopSettlement, unitSystem);
  DrawAt(xw + gapX, std::max(std::min(0.5 * yw, yw - 1.1 * h), 0.8 * h), settledText);
  const std::string workingText = Trim(kit::ShownNumber(xw, "(F8.1)"));
  const double halfWidth = 0.5 * kit::KitTextWidth(workingText) * perUnitX;
  kit::KitTextAttributes(1, 0.0);
  DrawAt(std::max(0.5 * xw, halfWidth + gapX), yw + 1.1 * h, workingText);
  kit::KitTextAttributes(0, 0.0);
}

void ShowLoadSettlementDialog() {
  const int n = std::clamp(gResults.Settlement.LoadSettleNo, 0, kLoadSettlePoints);
  std::vector<double> loads, settlements;
  for (int k = 1; k <= n; ++k) {
    loads.push_back(gResults.Settlement.HeadLoad[k]);
    settlements.push_back(gResults.Settlement.HeadSettlement[k]);
  }
  const bool si = gProject.Options.UnitSystem == kUnitsSI;

  // The dialog opens with its table covered.
  kit::WDialogLoad(kLoadSettlementDialog);
  kit::WDialogSelect(kLoadSettlementDialog);
  kit::WDialogSize(kCollapsedWidth);
  kit::WDialogPutString(kTableButton, "&Display Results >>");
  gView.DetailsExpanded = 0;

  PlotLoadSettlement(loads.data(), settlements.data(), n, gProject.Options.UnitSystem);

  kit::WDialogSelect(kLoadSettlementDialog);
  kit::WDialogTitle(2018);
  if (n >= 1) {
    kit::WGridRows(kGrid, n);
  } else {
    // A grid keeps one row at least: it shows nothing rather than the
    // points of an earlier project.
    kit::WGridRows(kGrid, 1);
    kit::WGridPutCellString(kGrid, 1, 1, "");
    kit::WGridPutCellString(kGrid, 2, 1, "");
  }
  kit::WGridColourLines(kGrid, kit::KitRgb(128, 128, 128));
  for (int k = 1; k <= n; ++k) {
    const double settlement = settlements[static_cast<std::size_t>(k - 1)];
    if (si) {
      kit::WGridPutCellDouble(kGrid, 1, k, settlement * 1000, "(F13.3)");
    } else {
      kit::WGridPutCellDouble(kGrid, 1, k, settlement, "(F13.5)");
    }
    kit::WGridPutCellDouble(kGrid, 2, k, loads[static_cast<std::size_t>(k - 1)], "(F13.2)");
  }
  kit::WGridLabelColumn(kGrid, 1, si ? "Pile Head Settlement (mm)" : "Pile Head Settlement (in)");
  kit::WGridLabelColumn(kGrid, 2, si ? "Pile Head Load (kN)" : "Pile Head Load (tons)");

  PutCopyPrintButtons(kCopyButton, kPrintButton);
}
