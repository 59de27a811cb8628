/*
 * Computes the ultimate end-bearing forces on a pile toe from the soil layer table. UnitEndBearing
 * picks a formula by the layer's analysis model code. It first derives a friction angle, an
 * undrained strength and a cone resistance from whichever strength input the layer uses. It caps
 * the unit value at the layer's fb-max and multiplies by the gross and steel toe areas.
 * EndBearingLayerAbove and EndBearingLayerBelow call it at points either side of a layer boundary
 * and interpolate linearly. ToeEndBearing keeps the smallest of those averages and the direct
 * value.
 */
#include "analysis/core/end_bearing.h"

#include <algorithm>
#include <cmath>

#include "analysis/core/ground_model.h"
#include "project/core/section_properties.h"

namespace {

constexpr double kPa = kAtmosphericPressure;
constexpr double kConeDiameter = 0.036;  // m

// min(q, fbmax) with a meaningless q (negative, non-finite) taken as 0.
double Limit(double q, double fbmax) { return FloorAtZero(std::min(FloorAtZero(q), fbmax)); }

// Solid-section helper: one capped unit value over the gross area, reported as both the gross and
// the steel force.
ToeForces Both(double area, double q, double fbmax) {
  const double f = area * Limit(q, fbmax);
  return {f, f};
}

// Open-section helper: the gross area takes qGross and the steel takes qSteel, each capped by
// fbmax on its own.
ToeForces Split(const ToeSection& sec, double qGross, double qSteel, double fbmax) {
  return {sec.Ag * Limit(qGross, fbmax), sec.As * Limit(qSteel, fbmax)};
}

// API sand limit of unit end bearing by friction angle.
double ApiSandBearingLimit(double phi) {
  static const double kPhi[] = {20, 25, 30, 35, 40};
  static const double kLimit[] = {1900, 2900, 4800, 9600, 12000};
  // Linear between the tabulated points and clamped at both ends; a NaN angle also fails the test
  // and gets 1900. Example: phi = 32 lies between 30 and 35, giving 4800 + 4800 * 2/5 = 6720 kPa.
  if (!(phi > 20)) return 1900;
  if (phi > 40) return 12000;
  for (int i = 0; i < 4; ++i) {
    if (phi <= kPhi[i + 1]) {
      return kLimit[i] + (kLimit[i + 1] - kLimit[i]) * (phi - kPhi[i]) / (kPhi[i + 1] - kPhi[i]);
    }
  }
  return 12000;
}

// A ratio of 0 gives qb and a ratio of 1 gives qa, for the gross and steel forces separately.
ToeForces Interpolate(const ToeForces& qb, const ToeForces& qa, double ratio) {
  return {qb.Fg + (qa.Fg - qb.Fg) * ratio, qb.Fs + (qa.Fs - qb.Fs) * ratio};
}

}  // namespace

ToeSection MakeToeSection(const PileData& pile) {
  ToeSection sec;
  sec.D = pile.SectionDim[1];
  sec.D2 = pile.SectionDim[2];
  sec.sectionType = pile.SectionType;
  const SectionProps p = SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                                           pile.SectionDim[3], pile.SectionDim[4]);
  sec.Ag = p.grossArea;
  sec.As = p.steelArea;
  return sec;
}

ToeForces UnitEndBearing(const GroundModel& ground, const ToeSection& sec, double zt) {
  const SoilLayerTable& soil = *ground.soil;
  const LayerPoint at = ground.Locate(zt);
  const int k = at.layer;
  const double d = at.d;
  const double sv = at.sv;
  double P[kLayerParamSlots + 1];
  for (int s = 1; s <= kLayerParamSlots; ++s) P[s] = soil.LayerParams(s, k);
  const int input = soil.StrengthInput[k];
  const double fbmax = soil.MaxFb[k];
  const double D = sec.D;

  // Each strength quantity is first read from P[2] (plus P[8] times d). It is then replaced when
  // the layer's input is an SPT blow count or a cone resistance; cone values in MPa are scaled by
  // 1000 to kPa.
  double phi = P[2];
  if (input == kSptN) phi = FrictionAngleFromSpt(P[2], sv);
  if (input == kCpt) phi = FrictionAngleFromCone(1000.0 * (P[2] + P[8] * d), sv);
  double svc = 0;
  // svc stays 0 outside cohesionless layers; otherwise it is the ground stress at the depth
  // CriticalDepth returns for phi and D.
  if (soil.LayerType[k] == kCohesionlessSoil) svc = ground.StressAt(CriticalDepth(phi, D));

  double su = P[2] + P[8] * d;
  if (input == kSptN) su = 5.0 * P[2];
  if (input == kCpt) su = (1000.0 * (P[2] + P[8] * d) - sv) / 15.0;
  double qc = ConeFromFrictionAngle(P[2], sv);
  if (input == kSptN) qc = 405.2 * P[2];
  if (input == kCpt) qc = 1000.0 * (P[2] + P[8] * d);
  // Area ratio of a pipe toe: D = 1 m and D2 = 0.9 m give 1 - 0.81 = 0.19.
  const double Ar = 1.0 - std::pow(SafeRatio(sec.D2, D), 2);

  auto limited = [&](double q) { return Split(sec, q, q, fbmax); };

  switch (soil.AnalysisModel[k]) {
    case 100:
    case 150:
      return {};
    case 120:
    case 130:
    case 220:
    case 230:
    case 240:
      return limited(P[5] * P[2]);
    case 121:
    case 123:
      return limited(9.0 * su);
    case 124: {
      double q1 = 15.0 * (P[2] + P[8] * d) + sv;
      if (input == kSptN) q1 = 75.0 * P[2] + sv;
      if (input == kCpt) q1 = 1000.0 * (P[2] + P[8] * d);
      switch (sec.sectionType) {
        case kCircular:
          return Both(sec.Ag, 0.8 * q1, fbmax);
        case kPipeSection:
          return {sec.Ag * Limit(0.4 * q1, fbmax), sec.As * Limit(q1, fbmax)};
        case kHSection:
          return Split(sec, q1, q1, fbmax);
        default:
          return Both(sec.Ag, 0.7 * q1, fbmax);
      }
    }
    case 131:
      return limited(std::min(P[4] * sv, ApiSandBearingLimit(phi)));
    case 133:
      return limited(P[4] * std::min(sv, svc));
    case 134: {
      // Larger piles lose bearing through the log term. D = 0.36 m gives logRatio 1 and 0.5 qc on
      // a circular toe; at D = 3.6 m the term reaches zero and the 0.3 qc floor governs.
      const double logRatio = std::log10(SafeRatio(D, kConeDiameter));
      switch (sec.sectionType) {
        case kCircular:
        case kOctagonal:
          return Both(sec.Ag, std::max(0.3 * qc, qc * (1.0 - 0.5 * logRatio)), fbmax);
        case kPipeSection:
          return Split(sec, std::max(0.15 * qc, qc * (0.5 - 0.25 * logRatio)), qc, fbmax);
        case kHSection:
          return Split(sec, qc, qc, fbmax);
        default:
          return Both(sec.Ag, 0.7 * qc, fbmax);
      }
    }
    case 135: {
      const double fugro = 861.05 * std::sqrt(qc / kPa);
      switch (sec.sectionType) {
        case kCircular:
        case kOctagonal:
          return Both(sec.Ag, fugro, fbmax);
        case kPipeSection:
          return Split(sec, fugro * std::pow(Ar, 0.25), qc, fbmax);
        case kHSection:
          return Split(sec, qc, qc, fbmax);
        default:
          return Both(sec.Ag, 0.7 * qc, fbmax);
      }
    }
    case 136:
      switch (sec.sectionType) {
        case kCircular:
        case kOctagonal:
          return Both(sec.Ag, 0.6 * qc, fbmax);
        case kRectangular: {
          // The 0.7 factor is applied again after the fb-max cap, so the force never exceeds 0.7
          // Ag fbmax.
          const double f = 0.7 * sec.Ag * Limit(0.7 * qc, fbmax);
          return {f, f};
        }
        case kPipeSection:
          return Split(sec, (0.15 + 0.45 * Ar) * qc, qc, fbmax);
        case kHSection:
          return Split(sec, qc, qc, fbmax);
        default:
          return Both(sec.Ag, 0.7 * qc, fbmax);
      }
    case 200:
    case 250:
    case 300:
    case 350:
    case 400:
      // The value entered is the engineer's own and is not limited by fb-max.
      return {sec.Ag * FloorAtZero(P[4]), sec.As * FloorAtZero(P[4])};
    case 221:
      // The factor grows with the embedment ratio and caps at 9: zt/D = 2.5 already gives 6 * 1.5
      // = 9.
      return limited(std::min(9.0, 6.0 * (1.0 + 0.2 * SafeRatio(zt, D))) * su);
    case 231:
    case 232:
    case 233:
    case 234: {
      double q = 0;
      // A blow count above 75 gives the fixed 4300 kPa. Cone input is first turned into an
      // equivalent n from qc over atmospheric pressure. Any other input is banded by the friction
      // angle in P[2].
      if (input == kSptN) {
        q = P[2] <= 75 ? 57.5 * P[2] : 4300.0;
      } else if (input == kCpt) {
        const double n = 0.25 * 1000.0 * (P[2] + P[8] * d) / kPa;
        q = n <= 75 ? 57.5 * n : 4300.0;
      } else if (P[2] <= 30) {
        q = 0;
      } else if (P[2] <= 36) {
        q = 1530;
      } else if (P[2] <= 41) {
        q = 3830;
      } else {
        q = 4300;
      }
      return limited(q);
    }
    case 241: {
      double qu = P[2] + P[8] * d;  // MPa
      if (input == kSptN) qu = 0.005 * P[2];
      if (input == kCpt) qu = (1000.0 * (P[2] + P[8] * d) - sv) * 0.001 / 15.0;
      // qu is in MPa, so the factor 1000 brings it to kPa before P[5] scales it.
      return limited(1000.0 * P[5] * qu);
    }
    default:
      return {};
  }
}

ToeForces EndBearingLayerBelow(const GroundModel& ground, const ToeSection& sec, double zt,
                               double X2) {
  const LayerPoint at = ground.Locate(zt);
  const int k = at.layer;
  // In or below the last layer there is no layer beneath the toe to average towards.
  if (at.beyond || k == ground.layerCount) return UnitEndBearing(ground, sec, zt);
  const double B = ground.soil->LayerThk[k];
  const double nextTop = at.top + B;
  const double w = nextTop - zt;
  const double Dz = X2 * sec.D;
  // A layer no thicker than the zone is averaged over its whole thickness. w/B runs from 1 with
  // the toe at the layer top (the value there) to 0 at the boundary (the next layer's value).
  if (B > 0 && B <= Dz) {
    const ToeForces qa = UnitEndBearing(ground, sec, at.top);
    const ToeForces qb = UnitEndBearing(ground, sec, nextTop);
    return Interpolate(qb, qa, w / B);
  }
  // A toe more than Dz above the boundary is unaffected. Example: Dz = 3 m with the toe 1.5 m
  // above the boundary gives the midpoint of the values 3 m above and at the boundary.
  if (Dz <= 1e-6 || w > Dz || B <= 0) return UnitEndBearing(ground, sec, zt);
  const ToeForces qa = UnitEndBearing(ground, sec, nextTop - Dz);
  const ToeForces qb = UnitEndBearing(ground, sec, nextTop);
  return Interpolate(qb, qa, w / Dz);
}

ToeForces EndBearingLayerAbove(const GroundModel& ground, const ToeSection& sec, double zt,
                               double X1) {
  const LayerPoint at = ground.Locate(zt);
  const int k = at.layer;
  if (k == 1) return UnitEndBearing(ground, sec, zt);
  // The layer ends at its bottom, the last one too: a toe on the bottom of
  // the last layer takes the layer as thick as it is given, never soil
  // below it that nobody described.
  const double B = ground.soil->LayerThk[k];
  // C is the toe's depth into its own layer, clamped to the layer's thickness.
  const double C = std::min(zt - at.top, B);
  const double Du = X1 * sec.D;
  if (B > 0 && B <= Du) {
    const ToeForces qa = UnitEndBearing(ground, sec, at.top + B - 0.01);
    // Sampling 0.01 m above the layer top reads the layer above.
    const ToeForces qb = UnitEndBearing(ground, sec, at.top - 0.01);
    return Interpolate(qb, qa, C / B);
  }
  // Beyond Du into the layer, the layer above no longer counts. At C = 0 the result is the value
  // just above the boundary; at C = Du it is the value Du into the layer.
  if (Du <= 1e-6 || C > Du || B <= 0) return UnitEndBearing(ground, sec, zt);
  const ToeForces qa = UnitEndBearing(ground, sec, at.top + Du);
  const ToeForces qb = UnitEndBearing(ground, sec, at.top - 0.01);
  return Interpolate(qb, qa, C / Du);
}

ToeForces ToeEndBearing(const GroundModel& ground, const ToeSection& sec, double z, double DBGS,
                        double X1, double X2) {
  const double zt = z + DBGS;
  const SoilLayerTable& soil = *ground.soil;
  const LayerPoint at = ground.Locate(zt);
  const int k = at.layer;
  const int n = ground.layerCount;
  const int T = soil.LayerType[k];
  // Layer 1 has nothing above it, so it is compared with itself. A toe in or below the last layer
  // compares with the last layer.
  const int Ta = soil.LayerType[k > 1 ? k - 1 : 1];
  const int Tb = (at.beyond || k == n) ? soil.LayerType[n] : soil.LayerType[k + 1];
  if (T == kRock) return UnitEndBearing(ground, sec, zt);
  // A toe layer that is neither rock nor soil carries no end bearing.
  if (T != kCohesiveSoil && T != kCohesionlessSoil) return {};
  const ToeForces f0 = UnitEndBearing(ground, sec, zt);
  const ToeForces fa = Ta == kRock ? f0 : EndBearingLayerAbove(ground, sec, zt, X1);
  const ToeForces fb = Tb == kRock ? f0 : EndBearingLayerBelow(ground, sec, zt, X2);
  // The gross and steel minima are taken independently, so they may come from different
  // candidates.
  return {std::min({f0.Fg, fa.Fg, fb.Fg}), std::min({f0.Fs, fa.Fs, fb.Fs})};
}

ToeForces ToeEndBearing(const ProjectDataSet& si, double z) {
  // The layer count must fit the fixed arrays before GroundModel reads the table.
  if (!LayerCountInRange(si.Soil.LayerNo)) return {};
  const GroundModel ground(si.Soil);
  return ToeEndBearing(ground, MakeToeSection(si.Pile), z, si.Pile.DBGS, si.Options.DepthParamX1,
                       si.Options.DepthParamX2);
}
