#include "analysis/core/curve_sets.h"

#include <cmath>

#include "analysis/core/ground_model.h"
#include "analysis/core/load_transfer_curves.h"
#include "analysis/core/shaft_resistance.h"

namespace {

// Friction angle from a cone resistance qc (kPa) at the stress sv, as the
// curve tables derive it (divided by the stress itself; a vanishing stress
// gives an infinite ratio and 90 degrees).
double ConeAngle(double qc_kPa, double sv) {
  return AtanDeg(0.38 * std::log10(SafeRatio(qc_kPa, sv)) + 0.1);
}

// Slot 7 of a node: the friction angle the sand stiffness is read from.
double NodeFrictionAngle(int code, int input, double X, double inc, double dz, double sv,
                         double slot7) {
  switch (code) {
    case 133:
      if (input == kSptN) {
        return AtanDeg(std::pow(SafeRatio(X, 12.2 + 20.3 * sv / kAtmosphericPressure), 0.34));
      }
      if (input == kCpt) return ConeAngle((X + dz * inc) * 1000.0, sv);
      return X;
    case 134:
      if (input == kSptN) return ConeAngle(405.2 * X, sv);
      if (input == kCpt) return ConeAngle((X + dz * inc) * 1000.0, sv);
      // An entered angle comes back unchanged wherever the stress is
      // positive; at zero stress it is taken as it stands.
      return sv > 0 ? ConeAngle(std::pow(10.0, (TanDeg(X) - 0.1) / 0.38) * sv, sv) : X;
    case 300:
      return X;
    default:
      return slot7;
  }
}

}  // namespace

void BuildTzCurvePoints(const CurveNodeTable& nodes, double D, const int* nodeList, int nodeCount,
                        CurveSetGrid& z, CurveSetGrid& t) {
  for (int n = 0; n < nodeCount; ++n) {
    const int j = nodeList[n];
    if (j < 1 || j > nodes.M + 1) continue;
    double slots[kLayerParamSlots + 1];
    for (int s = 1; s <= kLayerParamSlots; ++s) slots[s] = nodes.slots(s, j);
    const int code = nodes.model[j];
    const int family = CurveGroup(code);
    const double k = CurveParameters(code, slots).k;
    for (int p = 1; p <= kCurveSetPoints; ++p) {
      const double zp = (p - 1) * 0.05 * D / 50.0;
      z(p, j) = zp;
      t(p, j) = TzCurveOfFamily(family, D, k, nodes.fs[j], zp);
    }
  }
}

void BuildQwCurvePoints(const CurveNodeTable& nodes, double qmax, double D,
                        Arr1<double, kCurvePoints>& w, Arr1<double, kCurvePoints>& q) {
  const int toe = nodes.M + 1;
  double slots[kLayerParamSlots + 1];
  for (int s = 1; s <= kLayerParamSlots; ++s) slots[s] = nodes.slots(s, toe);
  const int code = nodes.model[toe];
  const CurveParams c = CurveParameters(code, slots);
  for (int p = 1; p <= kCurveSetPoints; ++p) {
    w[p] = (p - 1) * 0.1 * D / 50.0;
    q[p] = QwCurve(code, D, c.E, c.nu, qmax, w[p]);
  }
}

bool BuildLoadTransferCurves(const ProjectDataSet& si, const ResultUnitScale& scale,
                             const CapacityResults& capacity, SettlementResults& settlement) {
  const SoilLayerTable& soil = si.Soil;
  const int M = si.Options.PileLNE;
  if (!NodeCountInRange(M) || !LayerCountInRange(soil.LayerNo)) return false;
  const double D = si.Pile.SectionDim[1];
  const double Ls = si.Pile.SettlementPileLength;
  const double stressToSI = scale.stress != 0 ? 1.0 / scale.stress : 1.0;

  const GroundModel ground(soil);
  CurveNodeTable nodes;
  nodes.M = M;
  int nodeList[kMaxNodes];
  for (int j = 1; j <= M + 1; ++j) {
    const LayerPoint at = ground.Locate(si.Pile.DBGS + NodeDepth(j, Ls, M));
    const int k = at.layer;
    const int code = soil.AnalysisModel[k];
    nodes.model[j] = code;
    for (int s = 1; s <= kLayerParamSlots; ++s) nodes.slots(s, j) = soil.LayerParams(s, k);
    nodes.slots(7, j) =
        NodeFrictionAngle(code, soil.StrengthInput[k], soil.LayerParams(2, k),
                          soil.LayerParams(8, k), at.d, at.sv, soil.LayerParams(7, k));
    nodes.fs[j] = capacity.UnitShaftResult[j] * stressToSI;
    nodeList[j - 1] = j;
  }

  settlement.TZDisplacement.fill(0.0);
  settlement.TZResistance.fill(0.0);
  BuildTzCurvePoints(nodes, D, nodeList, M + 1, settlement.TZDisplacement, settlement.TZResistance);
  for (int j = 1; j <= M + 1; ++j) {
    for (int p = 1; p <= kCurveSetPoints; ++p) {
      settlement.TZDisplacement(p, j) *= scale.length;
      settlement.TZResistance(p, j) *= scale.stress;
    }
  }

  Arr1<double, kCurvePoints> w, q;
  BuildQwCurvePoints(nodes, settlement.ToeUnitBearing * stressToSI, D, w, q);
  for (int p = 1; p <= kCurveSetPoints; ++p) {
    settlement.QWDisplacement[p] = w[p] * scale.length;
    settlement.QWResistance[p] = q[p] * scale.stress;
  }
  return true;
}
