#include "analysis/core/curve_sets.h"

#include "analysis/core/load_transfer_curves.h"
#include "analysis/core/shaft_resistance.h"
#include "project/core/ground_layers.h"

void BuildTzCurvePoints(const CurveNodeTable& nodes, double D, const int* nodeList, int nodeCount,
                        CurveSetGrid& z, CurveSetGrid& t) {
  for (int n = 0; n < nodeCount; ++n) {
    const int j = nodeList[n];
    if (j < 1 || j > nodes.M + 1) continue;
    double slots[kLayerParamSlots + 1];
    for (int s = 1; s <= kLayerParamSlots; ++s) slots[s] = nodes.slots(s, j);
    const int code = nodes.model[j];
    const int family = CurveGroup(code);
    // Per unit of shaft area: the node's unit resistance as the ultimate
    // value and its stiffness as the law holds it, per unit area; an element
    // of the run mobilises this times its shaft area.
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

  // The nodes and their curve parameters are the settlement run's own (its
  // friction angle in slot 7 included), so that each curve drawn is, per
  // unit of shaft area, the law the run gives that node.
  ShaftProfile profile;
  UnitShaftResistanceProfile(si, M, Ls, profile);
  CurveNodeTable nodes;
  nodes.M = M;
  int nodeList[kMaxNodes];
  for (int j = 1; j <= M + 1; ++j) {
    nodes.model[j] = profile.model[j];
    for (int s = 1; s <= kLayerParamSlots; ++s) nodes.slots(s, j) = profile.slots(s, j);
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
