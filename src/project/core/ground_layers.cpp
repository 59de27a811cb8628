#include "project/core/ground_layers.h"

#include <algorithm>
#include <cmath>
#include <limits>

GroundModel::GroundModel(const SoilLayerTable& s) : soil(&s), layerCount(s.LayerNo) {
  double depth = 0;
  double stress = 0;
  for (int k = 1; k <= layerCount; ++k) {
    top[k] = depth;
    svTop[k] = stress;
    const double gamma = s.LayerParams(1, k);
    gammaEff[k] = s.LayerWaterState[k] == 1 ? gamma - kUnitWeightWater : gamma;
    depth += s.LayerThk[k];
    stress += gammaEff[k] * s.LayerThk[k];
  }
  bottom = depth;
}

double SameDepthTolerance(double a, double b) {
  const double scale = std::max(std::fabs(a), std::fabs(b));
  if (!std::isfinite(scale)) return 0.0;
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
    if (AboveDepth(z, bottom) || i == layerCount) {
      top = t;
      return i;
    }
    t = bottom;
  }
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
  p.sv = svTop[k] + gammaEff[k] * p.d;
  p.beyond = z >= bottom - SameDepthTolerance(z, bottom);
  return p;
}

bool LayerCountInRange(int layerNo) { return layerNo >= 1 && layerNo <= kMaxLayers; }

int DowndragLayerAbovePileTop(const ProjectDataSet& p) {
  const SoilLayerTable& s = p.Soil;
  double bottom = 0.0;
  for (int i = 1; i <= std::clamp(s.LayerNo, 0, kMaxLayers); ++i) {
    bottom += s.LayerThk[i];
    if (AboveDepth(p.Pile.DBGS, bottom)) return 0;
    if (s.NSFFlag[i] == 1 && s.DowndragForce[i] > 0.0) return i;
  }
  return 0;
}
