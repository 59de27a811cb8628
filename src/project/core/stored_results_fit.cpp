#include "project/core/stored_results_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// Values rounded through a unit switch and back, or stored in English
// units from an analysis in SI, agree with their input to far better than
// this share of their scale.
constexpr double kRounding = 1e-7;

struct Curve {
  int points = 0;
  const Arr1<double, kLoadSettlePoints>* load = nullptr;
  const Arr1<double, kLoadSettlePoints>* settlement = nullptr;
  double loadTol = 0, settlementTol = 0;
  double L(int k) const { return (*load)[k]; }
  double S(int k) const { return (*settlement)[k]; }
};

bool Near(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Fleming's curve rises in equal steps of load from zero; the load-transfer
// method's follows toe displacements that grow by a quarter each step.
bool EquallySpaced(const Curve& c) {
  const double step = (c.L(c.points) - c.L(1)) / (c.points - 1);
  for (int k = 1; k <= c.points; ++k)
    if (!Near(c.L(k), c.L(1) + (k - 1) * step, c.loadTol)) return false;
  return true;
}

// Fleming's method reads its settlement off its own curve at the head
// load (less the pile's weight in uplift), by straight lines between the
// points.
bool FlemingFits(const Curve& c, double L0, bool uplift, double top) {
  if (uplift && L0 <= 0) return Near(top, 0.0, c.settlementTol);
  if (L0 < c.L(1) - c.loadTol || L0 > c.L(c.points) + c.loadTol) return false;
  const double at = std::clamp(L0, c.L(1), c.L(c.points));
  for (int n = 1; n <= c.points - 1; ++n) {
    if (!(c.L(n) <= at && at <= c.L(n + 1))) continue;
    const double rise = c.L(n + 1) - c.L(n);
    const double s =
        rise > 0 ? c.S(n + 1) - (c.S(n + 1) - c.S(n)) * (c.L(n + 1) - at) / rise : c.S(n);
    return Near(s, top, c.settlementTol);
  }
  return false;
}

// The load-transfer method finds the head load between two points of its
// curve: below the second point the settlement is read on the straight
// line from the origin; further up it is that of the pile pushed to a toe
// displacement between the two points', so it lies between their
// settlements.
bool LoadTransferFits(const Curve& c, double Q, double top) {
  for (int n = 1; n <= c.points - 1; ++n) {
    const double lo = std::min(c.L(n), c.L(n + 1)), hi = std::max(c.L(n), c.L(n + 1));
    if (Q < lo - c.loadTol || Q > hi + c.loadTol) continue;
    if (n == 1) {
      const double s = c.L(2) > 0 ? c.S(2) - (c.L(2) - Q) / c.L(2) * c.S(2) : 0.0;
      if (Near(s, top, c.settlementTol)) return true;
      continue;
    }
    const double sLo = std::min(c.S(n), c.S(n + 1)), sHi = std::max(c.S(n), c.S(n + 1));
    if (top >= sLo - c.settlementTol && top <= sHi + c.settlementTol) return true;
  }
  return false;
}

// The pile-top settlement against the head load of the input: the axial
// load and the downdrag of the ticked layers, the loading type and the
// settlement method.
bool HeadLoadFits(const ProjectDataSet& p, const SettlementResults& s) {
  Curve c;
  c.points = std::clamp(s.LoadSettleNo, 0, kLoadSettlePoints);
  c.load = &s.HeadLoad;
  c.settlement = &s.HeadSettlement;
  if (c.points < 2) return true;  // no curve to tell by
  const double Q = HeadLoadsOf(p).total;
  const bool uplift = p.Loads.LoadingType != kCompression;
  const bool fleming = p.Options.SettlementMethod == kFlemingMethod;
  const double L0 = uplift ? Q - s.PileWeight : Q;
  double loadScale = std::fabs(Q), settlementScale = std::fabs(s.TopSettlement);
  bool unloaded = true;
  for (int k = 1; k <= c.points; ++k) {
    loadScale = std::max(loadScale, std::fabs(c.L(k)));
    settlementScale = std::max(settlementScale, std::fabs(c.S(k)));
    if (c.L(k) != 0.0) unloaded = false;
  }
  c.loadTol = kRounding * loadScale;
  c.settlementTol = kRounding * settlementScale;
  // A run without head load settles nothing and stores no curve; so does
  // Fleming's method without resistance, complete only in uplift that the
  // pile's weight carries.
  if (unloaded) {
    const bool settlesNothing = Q <= 0 || (fleming && uplift && L0 <= 0);
    return settlesNothing && s.TopSettlement == 0.0;
  }
  if (!(Q > 0)) return false;
  // Two points are a straight line either way.
  if (c.points >= 3 && fleming != EquallySpaced(c)) return false;
  return fleming ? FlemingFits(c, L0, uplift, s.TopSettlement)
                 : LoadTransferFits(c, Q, s.TopSettlement);
}

// The pile's weight grows with its length by the same law for the
// capacity nodes (lengths 0 to the maximum pile length in equal steps) and
// for the settlement's pile; the law never falls, so the weight of the
// settlement length lies between those of the capacity nodes beside it.
bool PileLengthsFit(const ProjectDataSet& p, const CapacityResults& c, double settlementWeight) {
  const int N = p.Options.NumIncrements;
  if (N < 1 || N > kMaxIncrements) return true;
  // The analysis gives a pile no shorter than a millimetre (or its
  // thousandth of a foot).
  const double PL = std::max(p.Options.PL, 0.001);
  const double Ls = std::max(p.Pile.SettlementPileLength, 0.001);
  double scale = std::fabs(settlementWeight);
  for (int i = 1; i <= N + 1; ++i) scale = std::max(scale, std::fabs(c.PileWeightResult[i]));
  const double tol = kRounding * scale;
  if (Ls >= PL) return settlementWeight >= c.PileWeightResult[N + 1] - tol;
  const int i = std::clamp(static_cast<int>(std::floor(Ls / PL * N)) + 1, 1, N);
  const double lo = std::min(c.PileWeightResult[i], c.PileWeightResult[i + 1]);
  const double hi = std::max(c.PileWeightResult[i], c.PileWeightResult[i + 1]);
  return settlementWeight >= lo - tol && settlementWeight <= hi + tol;
}

}  // namespace

std::string StoredResultsMisfit(const ProjectDataSet& p, const ResultDataSet& r) {
  if (!HeadLoadFits(p, r.Settlement))
    return "The stored results do not belong to the file's loads (the axial load, the downdrag "
           "or the loading type) or its settlement method and were left out; run the analysis "
           "again to see them.";
  if (!PileLengthsFit(p, r.Capacity, r.Settlement.PileWeight))
    return "The stored results do not belong to the file's pile lengths (the maximum pile "
           "length or the settlement pile length) and were left out; run the analysis again to "
           "see them.";
  return {};
}
