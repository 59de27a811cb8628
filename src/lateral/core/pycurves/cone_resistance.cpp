/*
 * Estimates cone resistance from each layer's strength, by layer class and strength input kind. It
 * locates the depth in the ground model and reads the strength and its increase with depth there.
 * It also averages that estimate over the zone 1.5 widths above and below a depth. Both public
 * functions first check the layer count and give zero without layers.
 */
#include "lateral/core/pycurves/cone_resistance.h"

#include <algorithm>

#include "analysis/core/ground_model.h"

namespace {

double ConeResistance(const GroundModel& ground, double z) {
  // A negative depth or NaN gives zero.
  if (!(z >= 0.0)) return 0.0;
  const LayerPoint at = ground.Locate(z);
  const int i = at.layer;
  const double s = ground.Param(2, i);
  // sz adds the slot-8 increase over at.d to the slot-2 value; the SPT branches use s alone,
  // without that increase.
  const double sz = s + ground.Param(8, i) * at.d;
  const int kind = ground.soil->StrengthInput[i];
  switch (ground.soil->LayerType[i]) {
    case kCohesiveSoil:
      if (kind == kDirectStrength) return at.sv + 15.0 * sz;
      if (kind == kSptN) return at.sv + 75.0 * s;
      return 1000.0 * sz;
    case kCohesionlessSoil:
      // The friction angle as given, without its increase with depth.
      if (kind == kDirectStrength) return ConeFromFrictionAngle(s, at.sv);
      if (kind == kSptN) return 405.2 * s;
      return 1000.0 * sz;
    case kRock:
      if (kind == kDirectStrength) return at.sv + 7500.0 * sz;
      if (kind == kSptN) return at.sv + 37.5 * s;
      return 1000.0 * sz;
    default:
      return 0.0;
  }
}

}  // namespace

void ConeResistanceAtDepth(double z, const SoilLayerTable& soil, double& qc) {
  qc = LayerCountInRange(soil.LayerNo) ? ConeResistance(GroundModel(soil), z) : 0.0;
}

void AverageConeResistance(double z0, double b, const SoilLayerTable& soil, double& qcAverage) {
  if (!LayerCountInRange(soil.LayerNo)) {
    qcAverage = 0.0;
    return;
  }
  const GroundModel ground(soil);
  // Both zones kept within the profile, so that no weight turns negative.
  const double upperTop = std::max(0.0, z0 - 1.5 * b), upperEnd = std::min(z0, ground.bottom);
  const double lowerTop = std::max(z0, 0.0), lowerEnd = std::min(ground.bottom, z0 + 1.5 * b);
  // Each zone is split into five equal steps. For example, z0 = 3 and b = 1 give an upper zone of
  // 1.5..3 and a lower zone of 3..4.5 (if the profile reaches 4.5), each with step 0.3.
  const double s1 = std::max(upperEnd - upperTop, 0.0) / 5;
  const double s2 = std::max(lowerEnd - lowerTop, 0.0) / 5;
  // Both steps are zero, for example with b = 0, so the weighted mean below would divide zero by
  // zero.
  if (!(s1 > 0.0 || s2 > 0.0)) {
    qcAverage = ConeResistance(ground, z0);
    return;
  }
  double upper = 0.0, lower = 0.0;
  for (int k = 0; k <= 5; ++k) upper += ConeResistance(ground, upperTop + k * s1);
  // Starts at k = 1, because z0 itself is already the last upper point.
  for (int k = 1; k <= 5; ++k) lower += ConeResistance(ground, lowerTop + k * s2);
  // The six upper and five lower samples are weighted by their step lengths. With s1 = s2 this
  // reduces to the plain mean of all eleven points.
  qcAverage = (s1 * upper + s2 * lower) / (6 * s1 + 5 * s2);
}
