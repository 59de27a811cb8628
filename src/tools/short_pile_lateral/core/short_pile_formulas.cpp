#include "tools/short_pile_lateral/core/short_pile_formulas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool IsResistanceFactor(double k) { return k < 1.0; }

double FactoredStrength(double strength, double k) {
  return IsResistanceFactor(k) ? k * strength : strength / k;
}

double FactoredLoad(double load, double k) { return IsResistanceFactor(k) ? load / k : k * load; }

}  // namespace

BromsCohesiveResult BromsCohesive(double D, double Su, double H, double BM, double k) {
  BromsCohesiveResult r;
  const double SuD = FactoredStrength(Su, k);
  r.topGap = 1.5 * D;
  r.f = H / (9.0 * SuD * D);
  r.g = std::sqrt(((0.5 * r.f + r.topGap) * H + BM) / (2.25 * SuD * D));
  r.L = r.topGap + r.g + r.f;
  r.resistance = 9.0 * Su * D;
  r.Mmax = 2.25 * SuD * D * r.g * r.g;
  return r;
}

BromsCohesionlessResult BromsCohesionless(double D, double gamma, double phiDeg, double H,
                                          double BM, double k) {
  BromsCohesionlessResult r;
  const double t = std::tan((45.0 + 0.5 * phiDeg) * std::numbers::pi / 180.0);
  r.Kp = t * t;
  r.factoredH = FactoredLoad(H, k);
  r.factoredBM = FactoredLoad(BM, k);
  const double Hd = r.factoredH;
  const double Md = r.factoredBM;
  r.f = std::sqrt(Hd / (1.5 * r.Kp * D * gamma));

  // Moment of the head loads and the passive resistance about the toe of a
  // pile of length x. It rises to its top at f (zero shear) and falls for
  // ever after, so the length is its one root above f.
  const double c = 0.5 * D * gamma * r.Kp;
  auto F = [&](double x) { return (Hd - c * x * x) * x + Md; };
  auto dF = [&](double x) { return Hd - 3.0 * c * x * x; };
  const double delta = 0.05 * D;

  if (!(std::isfinite(r.f) && std::isfinite(c) && c > 0.0 && Hd >= 0.0 && Md >= 0.0)) {
    return r;  // nothing sensible to solve; converged stays false
  }

  // At the root c x^3 = Hd x + Md, so one of the two terms holds at least
  // half of it: the root lies below the larger of the two bounds.
  double lo = r.f;
  double hi = std::max({r.f, std::sqrt(2.0 * Hd / c), std::cbrt(2.0 * Md / c)});
  if (!(F(lo) > 0.0)) {
    hi = lo;  // zero loads: the length is the depth of zero shear, 0
  }
  while (F(hi) > 0.0 && std::isfinite(hi)) hi = 2.0 * hi + D;  // rounding at the bound
  double L = hi;
  constexpr double kTolerance_m = 1e-6;
  constexpr int kMaxSteps = 200;
  for (int step = 0; step < kMaxSteps && hi - lo > kTolerance_m; ++step) {
    const double M0 = F(L);
    if (M0 == 0.0) {
      lo = hi = L;
      break;
    }
    (M0 > 0.0 ? lo : hi) = L;
    // Newton from the current length; bisection whenever the tangent would
    // leave the bracket, so the search cannot wander off.
    const double S = dF(L);
    double next = (S < 0.0) ? L - M0 / S : lo - 1.0;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    r.steps.push_back({F(L - delta), F(L + delta), M0, S, next, next - L});
    const double change = next - L;
    L = next;
    if (std::abs(change) < 0.1 * kTolerance_m) {
      lo = hi = L;
      break;
    }
  }
  if (!(hi - lo <= kTolerance_m) || !std::isfinite(L)) {
    return r;
  }
  r.L = (lo == hi) ? lo : L;
  r.converged = true;

  // The moment at the depth of zero shear f with the loads as applied and
  // the soil resistance factored as for the length: one formula for every
  // factor, so the moment neither jumps with the factor nor falls below BM.
  r.Mmax = (2.0 / 3.0) * H * r.f + BM;
  r.toePressure = 3.0 * r.Kp * D * gamma * r.L;
  return r;
}

GeoguideRockResult GeoguideRock(double D, double qu, double H, double BM, double k) {
  GeoguideRockResult r;
  const double p = FactoredStrength(qu, k) * D;
  const double a = H / p;
  const double e = std::sqrt(4.0 * BM / p + 2.0 * a * a);
  r.L = a + e;
  r.rotationDepth = a + 0.5 * e;
  r.resistance = qu * D;
  return r;
}
