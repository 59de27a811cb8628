/*
 * Draws lateral load-deflection curves with the shared x-y curve procedure.
 * PlotLateralLoadDeflection picks the titles by kind and multiplies x by 1000 before handing the
 * arrays on. ShowLoadDeflectionPlot gathers the per-step head deflection and largest moment from
 * gLateralSteps into arrays and draws them as kind 3.
 */
#include "lateral/load_deflection_plot.h"

#include <algorithm>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "results/qw_curve_dialog.h"

void PlotLateralLoadDeflection(const double* yValues, const double* xValues, int n, int kind) {
  XyCurveTexts texts;
  switch (kind) {
    case 1:
      texts.title = "Top Horizontal Force vs Top Deflection";
      texts.xTitle = "Horizontal Displacement (mm)";
      texts.yTitle = "Horizontal Force at Pile Head (kN)";
      break;
    case 2:
      texts.title = "Top Bending Moment vs Top Rotation";
      texts.xTitle = "Rotation (Rad x 10^3)";
      texts.yTitle = "Bending Moment at Pile Head (kN.m)";
      break;
    default:
      texts.title = "Maximum Bending Moment Vs Top Deflection";
      texts.xTitle = "Horizontal Displacement (mm)";
      texts.yTitle = "Maximum Bending Moment in Pile (kN.m)";
      break;
  }
  texts.emptyNote = "No load-deflection curve to plot: the curve spans no range of values.";
  // Millimetres, or radians x 1000, whatever the project's units.
  texts.xScale = 1000;
  texts.xNumberDrop = 0.2;
  DrawXyCurve(texts, yValues, xValues, n);
}

void ShowLoadDeflectionPlot() {
  // A count the arrays cannot hold is cut to them rather than read past.
  const int steps = std::clamp(gLateralSteps.LateralStepCount, 0, kMaxLateralSteps);
  // Index 0 of both arrays stays 0, so the curve starts at the origin and holds steps + 1 points;
  // with 5 load steps, 6 points are drawn.
  std::vector<double> deflection(static_cast<std::size_t>(steps) + 1, 0.0);
  std::vector<double> moment(deflection.size(), 0.0);
  for (int s = 1; s <= steps; ++s) {
    deflection[static_cast<std::size_t>(s)] = gLateralSteps.LateralStepHeadDeflection[s];
    moment[static_cast<std::size_t>(s)] = gLateralSteps.LateralStepMaxMoment[s];
  }
  // Moment is the y array and deflection the x array, matching the argument order of
  // PlotLateralLoadDeflection.
  PlotLateralLoadDeflection(moment.data(), deflection.data(), steps + 1, 3);
}
