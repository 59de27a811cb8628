#include "analysis/core/ground_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kDegToRad = 3.141592653589793 / 180.0;
}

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

double SafeRatio(double num, double den) {
  if (den > 0) return num / den;
  if (num > 0) return std::numeric_limits<double>::infinity();
  return 0.0;
}

double FloorAtZero(double v) { return (std::isfinite(v) && v > 0) ? v : 0.0; }

double SinDeg(double deg) { return std::sin(deg * kDegToRad); }
double TanDeg(double deg) { return std::tan(deg * kDegToRad); }
double AtanDeg(double x) { return std::atan(x) / kDegToRad; }

double FrictionAngleFromSpt(double n, double sv) {
  return AtanDeg(std::pow(SafeRatio(n, 12.2 + 20.3 * sv / kAtmosphericPressure), 0.34));
}

double FrictionAngleFromCone(double qc_kPa, double sv) {
  return AtanDeg(0.1 + 0.38 * std::log10(qc_kPa / std::max(sv, 1.0)));
}

double ConeFromFrictionAngle(double phi, double sv) {
  return sv * std::pow(10.0, (TanDeg(phi) - 0.1) / 0.38);
}

double CriticalDepth(double phi, double D) {
  if (phi <= 30) return 10.0 * D;
  if (phi <= 35) return (phi - 30 + 10) * D;
  if (phi <= 40) return (phi - 30 + 15) * D;
  return 20.0 * D;
}
