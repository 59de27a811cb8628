// Dialog 144: the load-settlement curve at the pile head, drawn as a
// presentation graph with the run's capacities written into it, and the
// same points as a table that the dialog uncovers on request.
#include "results/load_settlement_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/core/result_data.h"
#include "app/view_state.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graph.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/project_data.h"
#include "results/empty_plot.h"
#include "results/result_dialogs.h"

namespace {

constexpr int kDialog = 144;
constexpr int kPlotField = 1181;
constexpr int kCopyButton = 1182;
constexpr int kPrintButton = 1183;
constexpr int kTableButton = 1186;
constexpr int kGrid = 1369;
constexpr int kCollapsedWidth = 279;

constexpr int kFrameColour = 208;
constexpr int kTextColour = 150;

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::string TrimRight(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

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

// No curve to scale the graph by (no run yet, or a run without points):
// the frame and a line that says why.
void DrawEmptyGraph() {
  ClearPlotToFrame(kFrameColour, false, true);
  kit::KitTextAttributes(1, 0.0);
  Font(102, 1, 0.018, 0.0666);
  kit::IGrColourN(223);
  kit::KitDrawText(0.525, 0.05, "Pile Axial Load vs Settlement - Pile Head");
  Font(102, 0, 0.0144, 0.05328);
  kit::KitDrawText(0.525, 0.55, "No load-settlement points to plot.");
  kit::KitTextAttributes(0, 0.0);
}

}  // namespace

std::string PileTopSettlementText(double topSettlement, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  std::string text;
  // Up to 9999 mm the plain form fits seven characters; above, or for a
  // value that is not a number, the exponent form.
  if (1000 * topSettlement < 9999) {
    kit::IDoubleToString(si ? 1000 * topSettlement : topSettlement, text, si ? "(F7.1)" : "(F6.2)");
  } else {
    kit::IDoubleToString(si ? 1000 * topSettlement : topSettlement, text, "(ES11.3)");
  }
  return Trim(text);
}

std::vector<std::string> LoadSettlementSummaryLines(int unitSystem) {
  const SettlementResults& s = gResults.Settlement;
  // In uplift the pile's weight resists with the shaft; the base does not.
  const double capacity = gProject.Loads.LoadingType == kCompression
                              ? s.ShaftUltimate + s.BaseUltimate
                              : s.ShaftUltimate + s.PileWeight;
  auto value = [](double v) {
    std::string t;
    kit::IRealToString(static_cast<float>(v), t, "(F10.1)");
    return t;
  };
  const std::string force = unitSystem == kUnitsSI ? "(kN)" : "(tons)";
  return {
      TrimRight("Ultimate Axial Pile Capacity " + force + "           = " + value(capacity)),
      TrimRight("Pile Weight " + force + "                                     = " +
                value(s.PileWeight)),
      TrimRight("Ultimate End Bearing Resistance " + force + "  = " + value(s.BaseUltimate)),
      TrimRight("Ultimate Shaft Resistance " + force + "             = " + value(s.ShaftUltimate)),
      gProject.Options.SettlementMethod == kLoadTransferMethod
          ? "Settlement Analysis Method                    = Load transfer approach"
          : "Settlement Analysis Method                    = Fleming's Method",
  };
}

void PlotLoadSettlement(const double* loads, const double* settlements, int n, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  n = std::max(n, 0);
  std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
  double xBig = 0, yBig = 0;
  bool finite = true;
  for (int k = 0; k < n; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    x[i] = static_cast<float>(loads[k]);
    y[i] = static_cast<float>(std::fabs(settlements[k]) * (si ? 1000.0 : 1.0));
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) finite = false;
    xBig = k == 0 ? x[i] : std::max(xBig, x[i]);
    yBig = k == 0 ? y[i] : std::max(yBig, y[i]);
  }
  const double xMax = static_cast<float>(1.05 * xBig);
  const double yMax = static_cast<float>(1.2 * yBig);

  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kDialog);
  kit::IGrSelect(kit::TargetControl, kPlotField);
  if (n < 1 || !finite || !(xMax > 0) || !(yMax > 0) || !std::isfinite(xMax) ||
      !std::isfinite(yMax)) {
    DrawEmptyGraph();
    return;
  }

  kit::KitGraphNew(6, 1, n);
  kit::KitGraphOptionString("G");
  kit::KitColourMode(8);
  kit::KitGraphSetStyle(1, 0, 3, 0, 145, 31, 2);
  kit::KitGraphSetMarker(1, 14);
  kit::KitGraphLayoutCounts(1, 1);
  // Settlement grows downward from the top edge.
  kit::IPgUnits(0, yMax, xMax, 0);
  kit::KitClearArea();
  kit::KitGraphArea(0.1, 0.1, 0.95, 0.9);

  DrawGraphFieldBorder(xMax, yMax, kFrameColour);

  Font(102, 1, 0.018, 0.0666);
  kit::IGrColourN(223);
  kit::KitGraphSizeFraction(0.7);
  kit::KitTextAttributes(0, 0.0);

  std::string loadText;
  kit::IDoubleToString(gProject.Loads.AxialLoad, loadText, "(F8.1)");
  loadText = Trim(loadText);
  const std::string settlementText =
      PileTopSettlementText(gResults.Settlement.TopSettlement, unitSystem);

  kit::KitGraphXFraction(0.45);
  kit::KitGraphXTitle("Pile Axial Load vs Settlement - Pile Head", "C");

  Font(102, 0, 0.0144, 0.05328);
  kit::KitGraphXFraction(0.7);
  kit::KitGraphXTitle(
      si ? "Axial Load (kN) = " + loadText + "     Settlement (mm) = " + settlementText
         : "Axial Load (tons) = " + loadText + "     Settlement (inch) = " + settlementText,
      "C");

  Font(102, 1, 0.016, 0.0585);
  kit::KitGraphXFraction(0.65);
  kit::KitGraphXTitleAlt(si ? "Axial Load at Pile Head (kN)" : "Axial Load at Pile Head (tons)",
                         "C");

  kit::KitGraphYFraction(0.8);
  kit::KitTextAttributes(0, 90.0);
  kit::KitGraphYTitle(si ? "Settlement (mm)" : "Settlement (inch)", "C9");
  kit::KitTextAttributes(0, 0.0);

  kit::IGrColourN(kFrameColour);
  kit::KitGraphFrame();

  // Load axis along the top edge, settlement axis along the left edge.
  kit::KitGraphAxisOptionA(2, 0);
  kit::KitGraphXValue(1.0);
  kit::KitGraphDecimals(-1);
  // Axis numbers a size above the rest, so they read at the field's scale.
  Font(102, 0, 0.02, 0.055);
  kit::KitGraphXTicks();
  kit::KitGraphXAngle(0, 0);
  kit::KitGraphXTickLength(0.25);
  kit::KitGraphXNumbers("NI");
  kit::KitGraphXAxis(3);

  kit::KitGraphAxisOptionB(1, 0);
  kit::KitGraphYValue(1.0);
  kit::KitGraphDecimals(si ? 1 : 2);
  kit::KitGraphYTicks();
  kit::KitGraphYAngle(0, 0);
  kit::KitGraphYTickLength(1.0);
  kit::KitGraphYNumbers("NI");
  kit::KitGraphYAxis(3);

  Font(102, 0, 0.0133, 0.0333);
  kit::KitGraphPlotPairs(x.data(), y.data(), n);

  // Capacity summary in the lower left corner of the plot area.
  kit::KitColourMode(8);
  kit::IGrColourN(kTextColour);
  kit::KitTextOption(3, 3);
  kit::KitTextAttributes(0, 0.0);
  Font(102, 0, 0.016, 0.0585);
  const std::vector<std::string> lines = LoadSettlementSummaryLines(unitSystem);
  for (std::size_t k = 0; k < lines.size(); ++k)
    DrawAt(0.05 * xMax, (0.86 + 0.03 * static_cast<double>(k)) * yMax, lines[k]);

  const SettlementResults& s = gResults.Settlement;
  // The working point: the load the analysis applies at the pile head
  // (downdrag included) and the pile-top settlement under it, which the
  // graph measures downward like every other settlement.
  double xw = gProject.Loads.AxialLoad;
  for (int i = 1; i <= kMaxLayers; ++i) xw += gProject.Soil.DowndragForce[i];
  const double yw = std::fabs(s.TopSettlement) * (si ? 1000.0 : 1.0);
  kit::IGrColourN(190);
  kit::KitGraphLine(xw, yw, 0, yw);
  kit::KitGraphLine(xw, yw, xw, 0);

  kit::IGrColourN(kTextColour);
  kit::WGrTextFont(100, 0, 0.01496, 0.024937, "Arial");
  kit::KitTextAttributes(0, 0.0);
  DrawAt(1.05 * xw, 0.5 * yw, PileTopSettlementText(s.TopSettlement, unitSystem));
  std::string workingText;
  kit::IDoubleToString(xw, workingText, "(F8.1)");
  kit::KitTextAttributes(1, 0.0);
  DrawAt(0.5 * xw, 1.2 * yw, Trim(workingText));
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
  kit::WDialogLoad(kDialog);
  kit::WDialogSelect(kDialog);
  kit::WDialogSize(kCollapsedWidth);
  kit::WDialogPutString(kTableButton, "&Display Results >>");
  gView.DetailsExpanded = 0;

  PlotLoadSettlement(loads.data(), settlements.data(), n, gProject.Options.UnitSystem);

  kit::WDialogSelect(kDialog);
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

  kit::WDialogPutImage(kCopyButton, 2035, 2);
  kit::WDialogTooltip(kCopyButton, "Copy the results");
  kit::WDialogPutImage(kPrintButton, 2036, 2);
  kit::WDialogTooltip(kPrintButton, "Print the results");
}
