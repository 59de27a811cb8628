/*
 * Builds a march model from the node resistances and runs the load-transfer settlement analysis on
 * it. SolveLoadTransferStep marches from an imposed toe displacement up to the head, giving the
 * head load, the head settlement and the node forces. RunLoadTransferAnalysis marches over a
 * growing series of toe displacements to trace the head curve. It then places each load level on
 * that curve and marches once more at the interpolated toe displacement for the axial forces.
 */
#include "analysis/core/load_transfer_analysis.h"

#include <algorithm>
#include <cmath>

#include "analysis/core/capacity_profile.h"
#include "analysis/core/ground_model.h"
#include "project/core/section_properties.h"

double ElementShaftForce(const LoadTransferModel& m, int i, double z) {
  return TzCurveOfFamily(m.family[i], m.D, m.curve[i].k * m.shaftArea, m.F[i + 1], z);
}

void SolveLoadTransferStep(const LoadTransferModel& m, double w, LoadTransferStep& out) {
  const int M = m.M;
  const double h = m.Ls / M;
  const double hOverEA = h / m.EA;
  // The base follows the q-w law of node M, the top node of the lowest element.
  double Nb = QwCurveOfFamily(m.family[M], m.D, m.curve[M].E, m.curve[M].nu, m.qt, w) * m.Ab;
  double zb = w;
  out.N[M + 1] = Nb;
  for (int i = M; i >= 1; --i) {
    double zm = zb + Nb * hOverEA;
    double t = 0;
    // Fixed-point iteration on the mid-element displacement, stopping when the change drops below
    // a millionth of zm, when the value repeats, or after 24 evaluations.
    for (int evaluation = 1;; ++evaluation) {
      t = ElementShaftForce(m, i, zm);
      // Bottom displacement plus the shortening of the lower half of the
      // element under its mean force there, Nb + t/4.
      const double zmNext = zb + (4.0 * Nb + t) * hOverEA / 8.0;
      const double change = std::abs(zmNext - zm);
      if (change < 1e-6 * std::abs(zm) || zmNext == zm || evaluation == 24) break;
      zm = zmNext;
    }
    const double Nt = Nb + t;
    // The element shortens under the mean of its end forces.
    zb += (Nb + Nt) * hOverEA / 2.0;
    Nb = Nt;
    out.N[i] = Nt;
  }
  out.settlement = zb;
  out.load = Nb;
}

LoadTransferModel MakeLoadTransferModel(const ProjectDataSet& si, const NodeResistances& node) {
  const PileData& pile = si.Pile;
  const int M = node.N;
  const SectionProps section =
      SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                        pile.SectionDim[3], pile.SectionDim[4]);
  LoadTransferModel model;
  model.M = M;
  model.Ls = pile.SettlementPileLength;
  model.D = pile.SectionDim[1];
  model.Ab = node.Ab;
  model.EA = section.steelArea * si.Options.PileModulus;
  // Under uplift qt is 0, so every q-w law returns no base force.
  model.qt = si.Loads.LoadingType == kCompression ? node.qb[M + 1] : 0.0;
  model.shaftArea = M > 0 ? node.shaftPerimeter * model.Ls / M : 0.0;
  for (int j = 1; j <= M + 1; ++j) {
    model.F[j] = node.F[j];
    const int code = node.shaft.model[j];
    model.family[j] = CurveGroup(code);
    double slots[kLayerParamSlots + 1];
    for (int s = 1; s <= kLayerParamSlots; ++s) slots[s] = node.shaft.slots(s, j);
    model.curve[j] = CurveParameters(code, slots);
  }
  return model;
}

bool RunLoadTransferAnalysis(const ProjectDataSet& si, int NP, double Q, LoadTransferResult& out,
                             const LoadStepProgress& progress) {
  const int M = si.Options.PileLNE;
  if (!NodeCountInRange(M) || !LayerCountInRange(si.Soil.LayerNo) || NP < 0 ||
      NP > kLoadSettlePoints) {
    return false;
  }
  const PileData& pile = si.Pile;
  const double Ls = pile.SettlementPileLength;
  const double D = pile.SectionDim[1];

  out = LoadTransferResult{};
  out.M = M;
  out.NP = NP;

  NodeResistances node;
  Arr1<double, kMaxNodes> W;
  ComputeNodeResistances(si, M, Ls, node);
  PileSelfWeight(si, M, Ls, W);
  const LoadTransferModel model = MakeLoadTransferModel(si, node);

  out.Wp = W[M + 1];
  out.qt = model.qt;
  out.Qb = model.qt * node.Ab;
  double Qs = 0;
  for (int j = 1; j <= M + 1; ++j) {
    out.fs[j] = node.shaft.fs[j];
    Qs += node.F[j];
  }
  out.Qs = Qs;

  // A pile without size or axial stiffness has no curve to march.
  LoadTransferStep step;
  const bool canMarch = D > 0 && model.EA > 0 && std::isfinite(model.EA);
  if (NP >= 2 && canMarch) {
    // Toe displacements: a first step scaled by the pile size, then every
    // increment 1.25 times the one before.
    out.w[1] = 0;
    // With D = 0.6 m and NP = 10 this gives (2.25e-5 - 7.5e-6) * 0.6 / 9 = 1e-6 m. Sizes above 1.2
    // m use 1.2 m inside the bracket, and w[3] is 2.25 times w[2].
    out.w[2] = (2.25e-5 - std::min(D, 1.2) * 7.5e-6 / 0.6) * D / (NP - 1);
    for (int k = 3; k <= NP; ++k) out.w[k] = out.w[k - 1] + 1.25 * (out.w[k - 1] - out.w[k - 2]);
    for (int k = 2; k <= NP; ++k) {
      SolveLoadTransferStep(model, out.w[k], step);
      out.HS[k] = step.settlement;
      out.HL[k] = step.load;
      if (progress) progress(k);
    }
  }

  int status = 0;
  for (int level = 1; level <= kLoadLevelsPerRun; ++level) {
    const double Pk = level * Q / kLoadLevelsPerRun;
    int j = 0;
    // This finds the first curve interval whose head loads bracket the level. If there is none,
    // the level is beyond the last point or NP is under 2, and the level stays unsolved.
    for (int n = 1; n <= NP - 1; ++n) {
      if (out.HL[n] <= Pk && Pk <= out.HL[n + 1]) {
        j = n;
        break;
      }
    }
    if (j == 0 || !canMarch) {
      status = kStatusNotCompleted;
      continue;
    }
    double settlement = 0;
    double toe = 0;
    if (j == 1) {
      // Linear from the origin to point 2.
      toe = out.w[2];
      // Below point 2 the settlement scales with the load: Pk equal to half of HL[2] gives half of
      // HS[2].
      if (out.HL[2] > 0) settlement = out.HS[2] - (out.HL[2] - Pk) / out.HL[2] * out.HS[2];
      SolveLoadTransferStep(model, toe, step);
    } else {
      // A level on a plateau of the curve (equal head loads) is first
      // carried at the lower point.
      const double rise = out.HL[j + 1] - out.HL[j];
      // For example, HL of 100 and 200 kN with Pk = 150 kN gives r = 0.5, which puts the toe
      // halfway between w[j] and w[j+1].
      const double r = rise > 0 ? (out.HL[j + 1] - Pk) / rise : 1.0;
      toe = out.w[j + 1] - r * (out.w[j + 1] - out.w[j]);
      SolveLoadTransferStep(model, toe, step);
      settlement = step.settlement;
    }
    // Each level overwrites the status, so it ends as that of the last level.
    status = kStatusCompleted;
    for (int n = 1; n <= M + 1; ++n) out.AF(level, n) = step.N[n];
    // s5 stays 0 when the last level is not solved.
    if (level == kLoadLevelsPerRun) out.s5 = settlement;
  }
  out.status = status;
  return true;
}
