/*
 * Depth lookups over the layer stack. GroundModel sums thicknesses and effective weights once, in
 * table order, and Locate maps a depth to its layer, its offset below that layer's top and its
 * vertical stress through LayerHoldingDepth. Every comparison of two depths goes through
 * SameDepthTolerance and AboveDepth, so a depth on a boundary resolves the same way for every
 * caller. The pile checks walk the same stack with LayerAgainstPile to find piles standing only in
 * null layers and downdrag on layers the pile does not pass.
 */
#include "project/core/ground_layers.h"

#include <algorithm>
#include <cmath>
#include <limits>

GroundModel::GroundModel(const SoilLayerTable& s) : soil(&s), layerCount(s.LayerNo) {
  // Running sums in table order: each layer's top and top stress are the totals of the layers
  // above it, so layers 1..LayerNo must all hold thickness and weight.
  double depth = 0;
  double stress = 0;
  for (int k = 1; k <= layerCount; ++k) {
    top[k] = depth;
    svTop[k] = stress;
    const double gamma = s.LayerParams(1, k);
    // Water state 1 takes the buoyant weight: 18 kN/m^3 becomes 8.
    gammaEff[k] = s.LayerWaterState[k] == 1 ? gamma - kUnitWeightWater : gamma;
    depth += s.LayerThk[k];
    // Two 15 m layers of 17 and 20 kN/m^3, both under water, give svTop[2] = 7 * 15 = 105 kPa.
    stress += gammaEff[k] * s.LayerThk[k];
  }
  bottom = depth;
}

double SameDepthTolerance(double a, double b) {
  const double scale = std::max(std::fabs(a), std::fabs(b));
  // A non-finite scale gives zero tolerance, so the comparison becomes exact.
  if (!std::isfinite(scale)) return 0.0;
  // Near 15 m this is about 256 * 2.2e-16 * 15, roughly 8.5e-13 m.
  return kSameDepthUlps * std::numeric_limits<double>::epsilon() * scale;
}

bool AboveDepth(double z, double boundary) {
  return z < boundary - SameDepthTolerance(z, boundary);
}

int LayerHoldingDepth(double z, int layerCount, const Arr1<double, kMaxLayers>& thickness,
                      double& top) {
  double t = 0.0;
  for (int i = 1; i <= layerCount; ++i) {
    const double bottom = t + thickness[i];
    // A depth on a bottom is not above it and moves on to the next layer; the last layer takes
    // every depth below the stack.
    if (AboveDepth(z, bottom) || i == layerCount) {
      top = t;
      return i;
    }
    t = bottom;
  }
  // Reached only when layerCount is below 1.
  top = 0.0;
  return layerCount;
}

double DepthBelowTop(double z, double top) {
  const double d = z - top;
  return std::fabs(d) <= SameDepthTolerance(z, top) ? 0.0 : d;
}

LayerPoint GroundModel::Locate(double z) const {
  LayerPoint p;
  double layerTop = 0.0;
  const int k = LayerHoldingDepth(z, layerCount, soil->LayerThk, layerTop);
  p.layer = k;
  p.top = top[k];
  p.d = DepthBelowTop(z, top[k]);
  // Stress grows linearly from the layer's top stress, even past the bottom of the last layer.
  p.sv = svTop[k] + gammaEff[k] * p.d;
  p.beyond = z >= bottom - SameDepthTolerance(z, bottom);
  return p;
}

bool LayerCountInRange(int layerNo) { return layerNo >= 1 && layerNo <= kMaxLayers; }

LayerSide LayerAgainstPile(double top, double toe, double layerTop, double layerBottom) {
  if (!AboveDepth(top, layerBottom)) return LayerSide::AbovePile;
  if (!AboveDepth(layerTop, toe)) return LayerSide::BelowPile;
  return LayerSide::Passed;
}

bool PileWithinNullLayers(const SoilLayerTable& soil, double top, double toe) {
  double layerTop = 0.0;
  for (int i = 1; i <= std::clamp(soil.LayerNo, 0, kMaxLayers); ++i) {
    const double layerBottom = layerTop + soil.LayerThk[i];
    if (soil.LayerType[i] != kNullMaterial &&
        LayerAgainstPile(top, toe, layerTop, layerBottom) == LayerSide::Passed)
      return false;
    layerTop = layerBottom;
  }
  // A toe below the last layer stands in no layer at all.
  return std::isfinite(toe) && !AboveDepth(layerTop, toe);
}

bool DowndragActs(const SoilLayerTable& soil, int i) {
  return soil.NSFFlag[i] == 1 && soil.DowndragForce[i] > 0.0;
}

MisplacedDowndrag FindMisplacedDowndrag(const ProjectDataSet& p) {
  const SoilLayerTable& s = p.Soil;
  // Clamped so that a corrupt LayerNo never indexes past the table.
  const int n = std::clamp(s.LayerNo, 0, kMaxLayers);
  const double top = p.Pile.DBGS;
  const double toe = top + p.Pile.SettlementPileLength;
  // The kinds in their order, each the first layer of it.
  MisplacedDowndrag found[3];
  double layerTop = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double layerBottom = layerTop + s.LayerThk[i];
    const LayerSide side = LayerAgainstPile(top, toe, layerTop, layerBottom);
    // The running top advances before any skip, so skipped layers still count towards the depth.
    layerTop = layerBottom;
    if (!DowndragActs(s, i)) continue;
    const DowndragFault fault = s.LayerType[i] == kNullMaterial ? DowndragFault::OnNullLayer
                                : side == LayerSide::AbovePile  ? DowndragFault::AbovePileTop
                                : side == LayerSide::BelowPile  ? DowndragFault::BelowSettlementToe
                                                                : DowndragFault::None;
    if (fault == DowndragFault::None) continue;
    // The kinds 1..3 index found[0..2]; only the first layer of each kind is kept.
    MisplacedDowndrag& first = found[static_cast<int>(fault) - 1];
    if (first.layer == 0) first = {fault, i};
  }
  // The earliest kind in enum order wins, whatever the layer order.
  for (const MisplacedDowndrag& f : found)
    if (f.layer != 0) return f;
  return {};
}
