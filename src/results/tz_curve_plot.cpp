// The t-z curve plot: mobilised unit shaft resistance against displacement
// for every chosen node, each curve in its own colour and marker, with a
// key by node number.
#include "results/tz_curve_plot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graph.h"
#include "kit/graphics.h"
#include "project/core/project_data.h"
#include "results/empty_plot.h"

namespace {

constexpr int kPlotPage = 179;
constexpr int kPlotField = 1200;
constexpr int kPoints = 51;
constexpr int kFrameColour = 208;

constexpr std::array<int, 25> kColours = {160, 45,  170, 75,  95,  185, 100, 195, 110,
                                          210, 220, 230, 235, 150, 145, 140, 130, 120,
                                          200, 190, 180, 175, 65,  165, 35};
constexpr std::array<int, 13> kMarkers = {3, 4, 5, 13, 14, 15, 16, 17, 18, 21, 31, 32, 33};

void DrawEmptyPlot() {
  ClearPlotToFrame(kFrameColour, false, true);
  kit::KitTextAttributes(1, 0.0);
  kit::WGrTextFont(102, 1, 0.010395, 0.0384615);
  kit::IGrColourN(223);
  kit::KitDrawText(0.525, 0.95, "T-Z curve plot for the selected nodes");
  kit::WGrTextFont(102, 0, 0.010395, 0.0384615);
  kit::KitDrawText(0.525, 0.5, "The chosen nodes have no t-z curve to plot.");
  kit::KitTextAttributes(0, 0.0);
}

}  // namespace

int TzCurveColour(int k) { return kColours[static_cast<std::size_t>((k - 1) % 25)]; }

int TzCurveMarker(int k) {
  return k <= 104 ? kMarkers[static_cast<std::size_t>((k - 1) % 13)] : kMarkers[0];
}

void PlotTzCurves(const double* displacements, const double* resistances, int count,
                  const int* nodes, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  const int c = std::max(count, 0);
  const std::size_t total = static_cast<std::size_t>(c) * kPoints;
  std::vector<double> x(total), y(total);
  std::vector<std::string> labels;
  double xBig = 0, yBig = 0;
  bool finite = true;
  for (std::size_t i = 0; i < total; ++i) {
    x[i] = static_cast<float>(displacements[i] * (si ? 1000.0 : 1.0));
    y[i] = static_cast<float>(resistances[i]);
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) finite = false;
    xBig = i == 0 ? x[i] : std::max(xBig, x[i]);
    yBig = i == 0 ? y[i] : std::max(yBig, y[i]);
  }
  for (int k = 0; k < c; ++k) {
    std::string label;
    kit::IntegerToString(nodes[k], label, "(I3)");
    labels.push_back(label);
  }
  const double xMax = static_cast<float>(1.05 * xBig);
  const double yMax = static_cast<float>(1.2 * yBig);

  kit::WDialogSelect(kPlotPage);
  kit::IGrSelect(kit::TargetControl, kPlotField);
  if (c < 1 || !finite || !(xMax > 0) || !(yMax > 0) || !std::isfinite(xMax) ||
      !std::isfinite(yMax)) {
    DrawEmptyPlot();
    return;
  }

  kit::KitGraphNew(6, c, kPoints);
  kit::KitGraphOptionString("G");
  kit::KitColourMode(8);
  for (int k = 1; k <= c; ++k) {
    kit::KitGraphSetStyle(k, 0, 3, 0, TzCurveColour(k), TzCurveColour(k), 1);
    kit::KitGraphSetMarker(k, TzCurveMarker(k));
  }
  kit::KitGraphLayoutCounts(1, 1);
  kit::IPgUnits(0, 0, xMax, yMax);
  kit::KitClearArea();
  kit::KitGraphArea(0.1, 0.1, 0.95, 0.9);

  DrawGraphFieldBorder(xMax, yMax, kFrameColour);

  kit::KitTextAttributes(0, 0.0);
  kit::WGrTextFont(102, 1, 0.010395, 0.0384615);
  kit::IGrColourN(223);
  kit::KitGraphSizeFraction(0.5);
  kit::KitGraphExtraAxisTitle("T-Z curve plot for the selected nodes", "C");
  kit::KitGraphXFraction(0.7);
  kit::KitGraphXTitle(si ? "Displacement (mm)" : "Displacement (inch)", "C");
  kit::KitGraphYFraction(0.8);
  kit::KitGraphYTitle(
      si ? "Ultimate Shaft Resistance (kPa)" : "Ultimate Shaft Resistance (lbf/ft^2)", "C9");

  kit::IGrColourN(kFrameColour);
  kit::KitGraphFrame();

  kit::KitGraphAxisOptionA(1, 0);
  kit::KitGraphXValue(1.0);
  kit::KitGraphDecimals(-1);
  kit::WGrTextFont(102, 0, 0.011, 0.03025);
  kit::KitGraphXTicks();
  kit::KitGraphXAngle(0, 0);
  kit::KitGraphXTickLength(0.25);
  kit::KitGraphExtraAxisNumbers("NI");
  kit::KitGraphXAxis(3);

  kit::KitGraphAxisOptionB(1, 0);
  kit::KitGraphYValue(1.0);
  kit::KitGraphDecimals(1);
  kit::KitGraphYTicks();
  kit::KitGraphYAngle(0, 0);
  kit::KitGraphYTickLength(1.0);
  kit::KitGraphYNumbers("NI");
  kit::KitGraphYAxis(3);

  kit::WGrTextFont(102, 0, 0.009975, 0.024975);
  for (int k = 0; k < c; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * kPoints;
    kit::KitGraphPlotPairs(x.data() + at, y.data() + at, kPoints);
  }

  kit::KitGraphKeyArea(0.5, 0.1, 0.9, 0.5);
  kit::KitGraphKey(labels, "E", c);
}
