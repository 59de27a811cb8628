// Dialog 145 "Axial Load Transfer Plot": the axial force in the pile
// against depth below the pile head, scaled so the head carries the
// project's axial load, drawn over the soil layers it passes through.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/axis_numbers.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/core/plot_scales.h"
#include "results/plot_frame.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/core/profile_geometry.h"
#include "views/curve_drawing.h"

namespace {

constexpr int kPlotField = 1187;
constexpr int kGrid = 1228;
constexpr int kTopLevel = 5;

int Elements() { return std::clamp(gProject.Options.PileLNE, 1, kMaxNodes - 1); }

// The factor that makes the head force equal the project's axial load;
// none when the stored head force is zero or not a number.
bool HeadScale(double& scale) {
  const double head = gResults.Settlement.LoadDistribution(kTopLevel, 1);
  if (!std::isfinite(head) || head == 0) return false;
  scale = gProject.Loads.AxialLoad / head;
  return std::isfinite(scale);
}

PlotFont Arial(double width, double height) { return {100, 0, width, height, "Arial"}; }

// The soil layers along the pile over the depth the curve runs to (the
// pile of the settlement analysis, whatever the capacity plots' Lmax),
// each in its own colour: the bands the capacity plot lays for its pile.
void DrawSoilBand(double x0, double x1, double toe) {
  SoilLayerTable& soil = gProject.Soil;
  kit::KitColourMode(24);
  kit::KitFillStyle(4, 4, 1);
  kit::KitLineThickness(1);
  for (const PlotBand& b : CapacityPlotBands(soil, gProject.Pile.DBGS, toe)) {
    if (soil.LayerType[b.layer] == kNullMaterial)
      soil.LayerColour[b.layer] = kit::KitRgb(255, 255, 255);
    kit::IGrColourN(soil.LayerColour[b.layer]);
    const double xs[4] = {x0, x1, x1, x0}, ys[4] = {b.top, b.top, b.bottom, b.bottom};
    kit::KitPolygonComplex(xs, ys, 4);
  }
  kit::KitFillStyle(0);
  kit::KitColourMode(8);
}

}  // namespace

void PlotAxialLoadTransfer() {
  const int n = Elements();
  const double lp = gProject.Pile.SettlementPileLength;
  double scale = 0;
  const bool scaled = HeadScale(scale);
  std::vector<float> force(static_cast<std::size_t>(n) + 1), depth(static_cast<std::size_t>(n) + 1);
  float biggest = 0;
  bool finite = true;
  for (int j = 1; j <= n + 1; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1);
    force[k] = static_cast<float>(scale * gResults.Settlement.LoadDistribution(kTopLevel, j));
    depth[k] = static_cast<float>(-(j - 1) * lp / n);
    if (!std::isfinite(force[k])) finite = false;
    biggest = std::max(biggest, std::fabs(force[k]));
  }
  const double xr = 1.25 * biggest;

  kit::WDialogLoad(kLoadTransferDialog);
  kit::WDialogLoad(kLoadTransferPlotPage);
  kit::WDialogSelect(kLoadTransferPlotPage);
  kit::IGrSelect(kit::TargetControl, kPlotField);
  if (!scaled || !finite || !(xr > 0) || !std::isfinite(xr) || !(lp > 0) || !std::isfinite(lp)) {
    DrawEmptyPlot({true,
                   false,
                   {{"No axial load distribution to plot.", 0.5, 0.5, Arial(0.013294, 0.025435744),
                     kPlotFrameColour}}});
    return;
  }

  const double k7 = xr / 7;  // a quarter of half the picture's width
  const double x0 = 0;       // the zero-force line
  const double x1 = xr - 0.1 * 4 * k7;
  const double topMargin = 0.06 * lp / 0.9;
  const double bottomMargin = 0.04 * lp / 0.9;

  ClearPlotArea(-k7, -lp - bottomMargin, xr, topMargin);
  DrawSoilBand(x0, x1, lp);

  kit::KitColourMode(8);
  kit::IGrColourN(kPlotFrameColour);
  kit::KitLineType(0);
  kit::KitLineThickness(1);
  kit::KitFillStyle(0);
  kit::IGrRectangle(x0, 0, x1, -lp);

  // Depth ticks along the left edge, numbered by depth.
  const double h = DepthTickStep(lp);
  const std::vector<double> depthsNumbered = TicksUpTo(lp, 10 * h);
  const std::string depthFormat = FixedFormatStating("(F6.1)", depthsNumbered);
  const TickAxis depthAxis{false, x0, x1, [&](double at) {
                             UsePlotFont(Arial(0.01156, 0.0192695));
                             kit::KitTextAttributes(1, 0.0, 0, 1);
                             kit::KitDrawReal(-k7 + 0.55 * k7, at, AxisTickValue(-at, depthFormat),
                                              depthFormat);
                           }};
  const struct {
    double step, length;
    bool labelled;
  } depthPasses[] = {{h, 0.1, false}, {5 * h, 0.15, false}, {10 * h, 0.2, true}};
  for (const auto& pass : depthPasses) {
    std::vector<double> at = TicksUpTo(lp, pass.step);
    for (double& d : at) d = -d;
    DrawTickPass(depthAxis, {at, -(pass.length * k7), pass.labelled});
  }
  UsePlotFont(Arial(0.013872, 0.025435744));
  kit::KitTextAttributes(1, 90.0);
  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  kit::KitDrawText(-k7 + 0.2 * k7, -lp / 2,
                   si ? "Depth below the pile head (m)" : "Depth below the pile head (ft)");

  // Force ticks along the top edge (the pile head).
  const double s = ForceTickStep(x1 - x0);
  const std::string forceFormat = FixedFormatStating("(F11.1)", MultiplesWithin(x0, x1, 10 * s));
  const TickAxis forceAxis{true, 0, -lp, [&](double at) {
                             UsePlotFont(Arial(0.01156, 0.0192695));
                             kit::KitTextAttributes(1, 0.0, 0, 1);
                             kit::KitDrawReal(at, 0.45 * topMargin, AxisTickValue(at, forceFormat),
                                              forceFormat);
                           }};
  const struct {
    double step, length;
    bool labelled;
  } forcePasses[] = {{s, 0.1, false}, {5 * s, 0.175, false}, {10 * s, 0.25, true}};
  for (const auto& pass : forcePasses)
    DrawTickPass(forceAxis,
                 {MultiplesWithin(x0, x1, pass.step), pass.length * topMargin, pass.labelled});
  UsePlotFont(Arial(0.013294, 0.025435744));
  kit::KitTextAttributes(1, 0.0);
  kit::KitDrawText(
      (x0 + x1) / 2, -lp - bottomMargin / 2,
      si ? "Axial Force along the Pile Shaft (kN)" : "Axial Force along the Pile Shaft (tons)");
  kit::KitTextAttributes(0, 0.0);

  // Border of the picture, kept inside its outermost pixels.
  const double ex = 0.002 * (xr + k7), ey = 0.002 * (lp + topMargin + bottomMargin);
  kit::IGrRectangle(-k7 + ex, -lp - bottomMargin + ey, xr - ex, topMargin - ey);

  kit::KitColourMode(24);
  kit::IGrColourN(kit::KitRgb(0, 0, 255));
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  // The curve within the frame: a force of the other sign would run through
  // the depth axis's numbers.
  const PlotBox frame{x0, -lp, x1, 0};
  DrawCurveWithin(frame, force.data(), depth.data(), n + 1);
  kit::WGrTextFont({}, {}, 0.00867, 0.0144521);
  DrawMarkersWithin(frame, force.data(), depth.data(), n + 1, 14);
  kit::KitColourMode(8);
}

void ShowAxialLoadTransferDialog() {
  kit::WDialogLoad(kLoadTransferDialog);
  kit::WDialogSelect(kLoadTransferDialog);
  kit::WDialogSetTab(kLoadTransferTab, kLoadTransferPlotPage);
  GraphButtonsFollowPage(kLoadTransferDialog);
  kit::WDialogTitle(2022);

  PlotAxialLoadTransfer();

  const int n = Elements();
  const double lp = gProject.Pile.SettlementPileLength;
  // Without a head force to scale by, the table shows the forces as the
  // analysis stored them.
  double unused = 0;
  const bool scaled = HeadScale(unused);
  const double head = gResults.Settlement.LoadDistribution(kTopLevel, 1);
  kit::WDialogLoad(kLoadTransferDialog);
  kit::WDialogSelect(kLoadTransferTablePage);
  kit::WGridRows(kGrid, n + 1);
  for (int r = 1; r <= n + 1; ++r) {
    const int shade = (r % 2 == 1) ? kit::KitRgb(255, 255, 255) : kit::KitRgb(243, 243, 243);
    kit::WGridColourRow(kGrid, r, -1, shade);
    kit::WGridPutCellDouble(kGrid, 1, r, (r - 1) * lp / n, "(F13.2)");
    const double stored = gResults.Settlement.LoadDistribution(kTopLevel, r);
    kit::WGridPutCellDouble(kGrid, 2, r, scaled ? gProject.Loads.AxialLoad * stored / head : stored,
                            "(F13.1)");
  }
  const bool si = gProject.Options.UnitSystem == kUnitsSI;
  kit::WGridLabelColumn(kGrid, 1,
                        si ? "Depth below the pile head (m)" : "Depth below the pile head (ft)");
  kit::WGridLabelColumn(kGrid, 2, si ? "Axial Load (kN)" : "Axial Load (tons)");
}
