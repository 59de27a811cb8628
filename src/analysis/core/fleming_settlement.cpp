#include "analysis/core/fleming_settlement.h"

#include <algorithm>
#include <cmath>

#include "project/core/section_properties.h"

namespace {

// Settlement s >= 0 at which the shaft hyperbola Qs s/(Ms D + s) and the base
// hyperbola Eb D Qb s/(0.6 Qb + Eb D s) together carry P: the larger root of
// a s^2 + b s + c = 0.
double RigidSettlement(double P, double Qs, double Qb, double Ms, double Eb, double D) {
  // Without a base the quadratic's positive root is the shaft hyperbola.
  if (Qb == 0) return P < Qs ? Ms * D * P / (Qs - P) : 0.0;
  const double a = Eb * D * (P - Qs) - Eb * Qb * D;
  const double b = (Eb * D * Ms * D + 0.6 * Qb) * P - Eb * Qb * D * Ms * D - 0.6 * Qs * Qb;
  const double c = 0.6 * Qb * Ms * D * P;
  if (a == 0) return b != 0 ? std::max(0.0, -c / b) : 0.0;
  const double root = std::sqrt(std::max(0.0, b * b - 4.0 * a * c));
  return std::max((-b + root) / (2.0 * a), (-b - root) / (2.0 * a));
}

}  // namespace

FlemingResult FlemingSettlement(const ProjectDataSet& si, int NP, double Qs, double Qb, double Wp,
                                double Q) {
  FlemingResult r;
  NP = std::clamp(NP, 0, kLoadSettlePoints);
  const AnalysisOptions& o = si.Options;
  const double Ms = o.FlemingMs;
  const double Ke = o.FlemingKe;
  const double D = si.Pile.SectionDim[1];
  const double Ls = si.Pile.SettlementPileLength;
  const double Ep = o.PileModulus;
  // A base without stiffness mobilises nothing at any finite settlement.
  const double Eb = o.FlemingEb > 0 ? o.FlemingEb : 0.0;
  if (!(o.FlemingEb > 0)) Qb = 0;

  // Free length: the part of the pile, from its top DBGS below the ground
  // surface to its toe, that stands in air or water. A null layer above the
  // pile top holds none of it.
  const double pileTop = si.Pile.DBGS;
  double Lf = 0;
  double layerTop = 0;
  for (int i = 1; i <= std::clamp(si.Soil.LayerNo, 0, kMaxLayers); ++i) {
    const double layerBottom = layerTop + si.Soil.LayerThk[i];
    if (si.Soil.LayerType[i] == kNullMaterial)
      Lf += std::max(0.0, std::min(layerBottom, pileTop + Ls) - std::max(layerTop, pileTop));
    layerTop = layerBottom;
  }

  // The pile shortens by its own section: the material area (the steel of a
  // pipe or an H, the whole of a solid section) times the modulus, the
  // axial stiffness the load-transfer analysis takes.
  const PileData& pile = si.Pile;
  const double EA = SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                                      pile.SectionDim[3], pile.SectionDim[4])
                        .steelArea *
                    Ep;
  const bool hasCurve = NP >= 2 && D > 0 && EA > 0 && std::isfinite(EA) && Qs + Qb > 0;
  const double Pmax = static_cast<double>(0.95f) * (Qs + Qb);
  for (int n = 1; n <= NP && hasCurve; ++n) {
    const double P = (n - 1) * Pmax / (NP - 1);
    const double sr = RigidSettlement(P, Qs, Qb, Ms, Eb, D);
    const double se =
        P <= Qs ? P * (Ke * (Ls - Lf) + Lf) / EA : (P * Ls - (Ls - Lf) * (1.0 - Ke) * Qs) / EA;
    r.P[n] = P;
    r.S[n] = std::isfinite(sr + se) ? sr + se : 0.0;
  }

  // The pile's weight acts against an uplift load.
  const double L0 = si.Loads.LoadingType == kCompression ? Q : Q - Wp;
  if (NP < 2) return r;
  if (si.Loads.LoadingType != kCompression && L0 <= 0) {
    r.status = kStatusCompleted;
    return r;
  }
  r.status = kStatusNotCompleted;
  if (!hasCurve) return r;
  for (int n = 1; n <= NP - 1; ++n) {
    if (r.P[n] <= L0 && L0 <= r.P[n + 1]) {
      const double rise = r.P[n + 1] - r.P[n];
      r.st = rise > 0 ? r.S[n + 1] - (r.S[n + 1] - r.S[n]) * (r.P[n + 1] - L0) / rise : r.S[n];
      r.status = kStatusCompleted;
      break;
    }
  }
  return r;
}
