// The t-z curve plot: mobilised unit shaft resistance against displacement
// for every chosen node, each curve in its own colour and marker, with a
// key by node number.
#include "results/tz_curve_plot.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graph.h"
#include "kit/graphics.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"
#include "results/core/curve_rules.h"
#include "results/core/plot_scales.h"
#include "results/plot_frame.h"
#include "results/results_ids.h"

namespace {

constexpr int kPlotField = 1200;
constexpr int kPoints = 51;
constexpr int kTitleColour = 223;
constexpr char kTitle[] = "T-Z curve plot for the selected nodes";

}  // namespace

void PlotTzCurves(const double* displacements, const double* resistances, int count,
                  const int* nodes, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  const int c = std::max(count, 0);
  const std::size_t total = static_cast<std::size_t>(c) * kPoints;
  std::vector<double> x(total), y(total);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < total; ++i) {
    x[i] = static_cast<float>(displacements[i] * (si ? 1000.0 : 1.0));
    y[i] = static_cast<float>(resistances[i]);
  }
  for (int k = 0; k < c; ++k) {
    std::string label;
    kit::IntegerToString(nodes[k], label, "(I3)");
    labels.push_back(label);
  }
  const GraphExtent extent = GraphExtentOf(x.data(), y.data(), static_cast<int>(total));

  SelectPlotField(kTzPlotPage, kPlotField);
  if (c < 1 || !extent.usable) {
    DrawEmptyPlot({false,
                   true,
                   {{kTitle, 0.525, 0.95, {102, 1, 0.010395, 0.0384615, ""}, kTitleColour},
                    {"The chosen nodes have no t-z curve to plot.",
                     0.525,
                     0.5,
                     {102, 0, 0.010395, 0.0384615, ""},
                     kTitleColour}}});
    return;
  }

  StartGraph(c, kPoints);
  for (int k = 1; k <= c; ++k) {
    kit::KitGraphSetStyle(k, 0, 3, 0, TzCurveColour(k), TzCurveColour(k), 1);
    kit::KitGraphSetMarker(k, TzCurveMarker(k));
  }
  const PlotFont numberFont{102, 0, 0.011, 0.03025, ""};
  const PlotFont titleFont{102, 1, 0.010395, 0.0384615, ""};
  const GraphArea area =
      GraphField(extent.xMax, extent.yMax, false, {numberFont, 1, titleFont, titleFont, false});

  kit::IGrColourN(kPlotFrameColour);
  kit::KitGraphFrame();

  // The axes before their titles, which stand clear of the numbers however
  // wide large values make them.
  UsePlotFont(numberFont);
  GraphXAxis(1, true);
  GraphYAxis(1);

  kit::KitTextAttributes(0, 0.0);
  UsePlotFont(titleFont);
  kit::IGrColourN(kTitleColour);
  kit::KitGraphSizeFraction(0.5);
  kit::KitGraphExtraAxisTitle(kTitle, "C");
  kit::KitGraphXFraction(0.7);
  kit::KitGraphXTitle(si ? "Displacement (mm)" : "Displacement (inch)", "C");
  kit::KitGraphYFraction(0.8);
  kit::KitGraphYTitle(
      std::string("Ultimate Shaft Resistance ") + UnitText(UnitFamily::Stress, unitSystem), "C9");

  // The key's frame and texts in the frame's colour.
  kit::IGrColourN(kPlotFrameColour);
  kit::WGrTextFont(102, 0, 0.009975, 0.024975);
  for (int k = 0; k < c; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * kPoints;
    kit::KitGraphPlotPairs(x.data() + at, y.data() + at, kPoints);
  }

  // The key within the plot area's lower half, above its x axis.
  kit::KitGraphKeyArea(0.5, area.bottom, 0.9, 0.5);
  kit::KitGraphKey(labels, "E", c);
}
