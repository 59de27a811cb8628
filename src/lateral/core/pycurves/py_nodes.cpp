#include "lateral/core/pycurves/py_nodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "project/core/ground_layers.h"

namespace {

constexpr int kStrips = 100;              // trapezoids of the resistance integral
constexpr double kDepthTolerance = 1e-6;  // on the carried integral, kN
constexpr int kMaxDepthUpdates = 24;
constexpr double kSameDepth = 1e-8;  // m

bool IsAirOrWater(int code) { return code == 11 || code == 12; }

double SecondResistance(const PYModelInputs& in, double z) {
  double f = 0, g = 0, yRef = 0;
  PYUltimateResistance(in.code, in.soilClass, in.waterState, in.gammaEff, in.s, in.pa, in.pb,
                       in.kind, in.slopeAngle, in.batterAngle, in.H, in.b, z, f, g, yRef);
  return g;
}

// The resistance integral of one node's inputs with the pile length as the
// first limit. While the upper limit stays within the pile the strips are
// the same for every limit, so g at their ends is evaluated once and summed
// in the order of the direct integral, which it therefore equals exactly.
class NodeIntegral {
 public:
  NodeIntegral(const PYModelInputs& in, double L) : in_(in), L_(L) {
    const double w = L / kStrips;
    g_[0] = SecondResistance(in, 0.0);
    sum_[0] = 0.0;
    for (int i = 1; i <= kStrips; ++i) {
      g_[i] = SecondResistance(in, StripEnd(i));
      sum_[i] = sum_[i - 1] + (g_[i - 1] + g_[i]) * w / 2;
    }
  }

  double operator()(double z2) const {
    if (!(z2 <= L_)) {
      double F = 0;
      CumulativeResistance(in_, L_, z2, F);
      return F;
    }
    if (!(z2 >= 0.0)) return 0.0;
    // Full strips: the largest k with z2 >= the end of strip k.
    int k = std::clamp(static_cast<int>(z2 / L_ * kStrips), 0, kStrips);
    while (k < kStrips && z2 >= StripEnd(k + 1)) ++k;
    while (k > 0 && z2 < StripEnd(k)) --k;
    double F = sum_[k];
    if (k < kStrips) {
      const double t = StripEnd(k);
      F = F + (g_[k] + SecondResistance(in_, z2)) * (z2 - t) / 2;
    }
    return F;
  }

 private:
  double StripEnd(int i) const { return i * L_ / kStrips; }

  PYModelInputs in_;
  double L_;
  double g_[kStrips + 1];
  double sum_[kStrips + 1];
};

// The layer holding depth z, its top included and its bottom not (up to the
// rounding of a unit conversion), and the depth below its top; at or below
// the last bottom the last layer.
struct LayerAt {
  int layer;
  double belowTop;  // m
};

LayerAt LayerAtDepth(double z, int layerCount, const Arr1<double, kMaxLayers>& thickness) {
  double top = 0.0;
  const int layer = LayerHoldingDepth(z, layerCount, thickness, top);
  return {layer, DepthBelowTop(z, top)};
}

}  // namespace

void CumulativeResistance(const PYModelInputs& in, double z1, double z2, double& F) {
  const double Z = std::max(z1, z2);
  const double w = Z / kStrips;
  F = 0.0;
  for (int i = 1; i <= kStrips; ++i) {
    const double t0 = (i - 1) * Z / kStrips, t1 = i * Z / kStrips;
    if (z2 >= t1) {
      F = F + (SecondResistance(in, t0) + SecondResistance(in, t1)) * w / 2;
    } else if (t0 <= z2 && z2 < t1) {
      F = F + (SecondResistance(in, t0) + SecondResistance(in, z2)) * (z2 - t0) / 2;
    }
  }
}

PYSetupReport SetupPYNodes(int n, double b, double L, double batterAngle, double slopeAngle,
                           int kind, int layerCount, const Arr1<int, kMaxLayers>& soilClass,
                           const Arr1<int, kMaxLayers>& waterState,
                           const Arr1<double, kMaxLayers>& thickness,
                           const Arr2<double, kLayerParamSlots, kMaxLayers>& params, double H,
                           const Arr1<double, kMaxLayers>& pMultiplier, int groupEffectOption,
                           PYNodeArray& equivalentDepth, PYNodeParams& nodeParams, PYNodeArray& fpm,
                           PYNodeArray& gpm, PYNodeArray& yRef, PYNodeArray& sigmaV) {
  equivalentDepth.fill(0);
  nodeParams.fill(0);
  fpm.fill(0);
  gpm.fill(0);
  yRef.fill(0);
  sigmaV.fill(0);
  PYSetupReport report;
  if (n < 1 || n + 1 > kMaxLateralNodes || layerCount < 1 || layerCount > kMaxLayers || !(L > 0) ||
      !std::isfinite(L) || !InclinationsInRange(batterAngle, slopeAngle)) {
    report.valid = false;
    return report;
  }
  const double h = L / n;

  // Effective unit weights and the effective stress at each layer top.
  Arr1<double, kMaxLayers> gammaEff{}, sigmaTop{};
  Arr1<int, kMaxLayers> code{};
  double nullThickness = 0.0, sigma = 0.0;
  for (int i = 1; i <= layerCount; ++i) {
    gammaEff[i] = params(1, i) - (waterState[i] == 1 ? kUnitWeightWater : 0.0);
    sigmaTop[i] = sigma;
    sigma += gammaEff[i] * thickness[i];
    code[i] = PYModelCodeOf(params(6, i));
    if (soilClass[i] == kNullMaterial) nullThickness += thickness[i];
  }

  // Liquefied sand deep in the profile takes its depth from the overburden,
  // unless the liquefied zone continues from the layer above.
  bool carriedLiquefaction = true;
  for (int i = layerCount; i >= 2; --i) {
    if (code[i] == 33) {
      carriedLiquefaction = code[i - 1] == 33;
      break;
    }
  }

  PYModelInputs in;
  in.kind = kind;
  in.slopeAngle = slopeAngle;
  in.batterAngle = batterAngle;
  in.H = H;
  in.b = b;
  double carried = 0.0;  // F of the node above
  int codeAbove = 0;
  for (int u = 1; u <= n + 1; ++u) {
    const double zv = NodeDepthBelowHead(u, L, n);
    const LayerAt at = LayerAtDepth(zv, layerCount, thickness);
    const int i = at.layer;
    const double M = at.belowTop;
    for (int slot = 1; slot <= kLayerParamSlots; ++slot) nodeParams(slot, u) = params(slot, i);
    const double sigmaNode = sigmaTop[i] + gammaEff[i] * M;
    sigmaV[u] = sigmaNode;

    // The overburden of the soil above the node averaged over its depth below
    // the null layers; at or above their base the layer's own unit weight.
    const double soilDepth = zv - nullThickness;
    in.gammaEff = (u == 1 || soilDepth <= kSameDepth) ? gammaEff[i] : sigmaNode / soilDepth;

    in.code = code[i];
    in.soilClass = soilClass[i];
    in.waterState = waterState[i];
    const double strength = params(2, i) + params(7, i) * M;
    switch (in.code) {
      case 11:
      case 12:
        in.s = in.pa = in.pb = 0;
        break;
      case 21:
      case 22:
      case 23:
      case 24:
        in.s = strength, in.pa = params(3, i), in.pb = params(4, i);
        break;
      case 25:
        in.s = strength, in.pa = params(3, i), in.pb = 0;
        break;
      case 31:
      case 32:
      case 33:
        in.s = params(2, i), in.pa = in.pb = 0;
        break;
      case 41:
        in.s = strength, in.pa = params(5, i), in.pb = params(3, i);
        break;
      case 42:
      case 44:
        in.s = strength, in.pa = in.pb = 0;
        break;
      case 43:
        in.s = strength, in.pa = params(3, i), in.pb = params(5, i);
        break;
      case 51:
        if (in.soilClass == kCohesiveSoil) {
          in.s = strength, in.pa = params(3, i), in.pb = params(4, i);
        } else if (in.soilClass == kCohesionlessSoil) {
          in.s = params(2, i), in.pa = in.pb = 0;
        } else if (in.soilClass == kRock) {
          in.s = strength, in.pa = params(5, i), in.pb = 0;
        }
        break;
      case 52:
        in.s = in.pa = 0, in.pb = params(4, i);
        break;
      default:  // the inputs of the node above stay
        break;
    }

    double a = 0.0, f = 0.0, g = 0.0, y = 0.0;
    PYResistanceNote note = kPYComputed;
    const NodeIntegral F(in, L);
    if (u == 1) {
      note = PYUltimateResistance(in.code, in.soilClass, in.waterState, in.gammaEff, in.s, in.pa,
                                  in.pb, kind, slopeAngle, batterAngle, H, b, 0.0, f, g, y);
      carried = F(h / 2);
    } else if (IsAirOrWater(in.code)) {
      a = zv;
      carried = 0.0;
    } else {
      if (IsAirOrWater(codeAbove)) {
        a = h / 2;
      } else if (in.code == 41 || in.code == 42) {
        a = M;  // rock resistance grows from the rock surface, whatever lies above
      } else if (in.code == 33 && !carriedLiquefaction) {
        a = sigmaNode / 10.0;
      } else {
        // The depth at which this node's soil carries the integral of the
        // node above, by Newton's method on a five-point slope.
        double z = zv - h / 4, s = h / 20;
        double r = F(z) - carried;
        bool noSlope = false;
        for (int updates = 0; std::abs(r) >= kDepthTolerance && updates < kMaxDepthUpdates;
             ++updates) {
          double Fk[5];
          for (int k = 0; k < 5; ++k) Fk[k] = F(z + k * s);
          const double slope =
              (48 * Fk[1] - 25 * Fk[0] - 36 * Fk[2] + 16 * Fk[3] - 3 * Fk[4]) / (12 * s);
          if (slope == 0.0 || !std::isfinite(slope)) {
            noSlope = true;
            break;
          }
          z = z - r / slope;
          r = F(z) - carried;
        }
        if (noSlope || !std::isfinite(z)) {
          ++report.depthFallbacks;
          a = zv;
        } else {
          a = z + h / 2;
        }
      }
      note = PYUltimateResistance(in.code, in.soilClass, in.waterState, in.gammaEff, in.s, in.pa,
                                  in.pb, kind, slopeAngle, batterAngle, H, b, a, f, g, y);
      carried = IsAirOrWater(codeAbove) ? F(a) : F(a + h / 2);
    }
    if (note != kPYComputed) {
      if (report.guardedNodes == 0) report.firstGuard = PYResistanceNoteText(note);
      ++report.guardedNodes;
    }
    // A p-multiplier applies only when the group effect is given by hand; a
    // zero left in the layer table would otherwise remove the soil.
    const double pm = groupEffectOption == 0 ? pMultiplier[i] : 1.0;
    equivalentDepth[u] = a;
    fpm[u] = f * pm;
    gpm[u] = g * pm;
    yRef[u] = y;
    codeAbove = in.code;
  }
  return report;
}

PYNodeCurveScale PYNodeScale(const PYStiffnessRule& rule, const PYNodeParams& nodeParams, int node,
                             double f, double yRef) {
  PYNodeCurveScale scale;
  if (rule.modulusSlot) scale.modulus = nodeParams(rule.modulusSlot, node);
  if (rule.poissonSlot) scale.poisson = nodeParams(rule.poissonSlot, node);
  if (rule.elasticReference) {
    const double elastic = 0.65 * scale.modulus / (1.0 - scale.poisson * scale.poisson);
    scale.reference = (elastic > 0.0 && std::isfinite(elastic)) ? f / elastic : 0.0;
  } else {
    scale.reference = yRef;
  }
  return scale;
}

namespace {

double FiniteStiffness(double k) {
  if (std::isnan(k)) return 0.0;
  return std::clamp(k, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

}  // namespace

void PYSpringStiffness(int n, int kind, int cycleCount, const PYNodeArray& equivalentDepth,
                       const PYNodeParams& nodeParams, const PYNodeArray& fpm,
                       const PYNodeArray& gpm, const PYNodeArray& yRef, double b,
                       const PYNodeArray& EI, const PYNodeDisplacements& displacement,
                       PYNodeArray& tangent, PYNodeArray& secant) {
  const int nodes = std::clamp(n + 1, 0, kMaxLateralNodes);
  for (int i = 1; i <= nodes; ++i) {
    tangent[i] = secant[i] = 0.0;
    const int code = PYModelCodeOf(nodeParams(6, i));
    const PYStiffnessRule rule = PYStiffnessRuleOf(code);
    if (!rule.known || rule.noResistance) continue;
    const double y = std::abs(displacement[2 * i - 1]);
    const double x = equivalentDepth[i];
    const PYNodeCurveScale scale = PYNodeScale(rule, nodeParams, i, fpm[i], yRef[i]);
    const double Em = scale.modulus, nu = scale.poisson;
    double yr = scale.reference;
    double s = std::min(0.1 * yr, 0.001 * b);
    double y1 = yr / 100;
    switch (rule.first) {
      case PYFirstDeflection::kHundredthOfReference:
        break;
      case PYFirstDeflection::kHalfReference:
        y1 = 0.5 * yr;
        s = 0.1 * yr;
        break;
      case PYFirstDeflection::kReference:
        y1 = yr;
        break;
      case PYFirstDeflection::kWeakRock: {
        const double kir = (x >= 0.0 && x <= 3.0 * b) ? 100.0 + 400.0 * x / (3.0 * b) : 500.0;
        y1 = std::pow(fpm[i] / (2.0 * std::pow(yr, 0.25) * kir * Em), 1.333);
        break;
      }
      case PYFirstDeflection::kLiquefiedSand:
        if (yr <= 0.01 * b) {
          yr = y1 = 0.01 * b;
          s = 0.001 * b;
        } else {
          y1 = 0.5 * yr;
          s = (yr <= 0.1 * b ? 0.1 : 0.05) * yr;
        }
        break;
    }
    if (!(y1 > 0.0 && std::isfinite(y1))) {
      // No reference deflection: no spring from the curve. The elastic law
      // needs none; its stiffness is its modulus.
      if (code == 52 && Em > 0.0) tangent[i] = secant[i] = FiniteStiffness(Em);
      continue;
    }
    auto p = [&](double at) {
      double value = 0.0;
      PyCurveValue(code, kind, cycleCount, b, x, Em, nu, EI[i], fpm[i], gpm[i], yr, at, value);
      return value;
    };
    if (y1 >= y || !(s > 0.0 && std::isfinite(s))) {
      const double k = y1 >= y ? p(y1) / y1 : p(y) / y;
      tangent[i] = secant[i] = FiniteStiffness(k);
      continue;
    }
    double pk[5];
    for (int k = 0; k < 5; ++k) pk[k] = p(y + k * s);
    tangent[i] =
        FiniteStiffness((48 * pk[1] - 36 * pk[2] + 16 * pk[3] - 3 * pk[4] - 25 * pk[0]) / (12 * s));
    secant[i] = FiniteStiffness(pk[0] / y);
  }
}
