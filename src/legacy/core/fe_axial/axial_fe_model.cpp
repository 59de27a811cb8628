#include "legacy/core/fe_axial/axial_fe_model.h"

#include <cmath>

#include "analysis/core/load_transfer_curves.h"

namespace {

// Five-point forward difference of f at its first point, step d.
double ForwardSlope(const double (&f)[5], double d) {
  return (-25.0 * f[0] + 48.0 * f[1] - 36.0 * f[2] + 16.0 * f[3] - 3.0 * f[4]) / (12.0 * d);
}

// Tangent and secant of a spring whose force at displacement z is force(z).
template <class Force>
void SpringPair(Force force, double z, double z0, double d, double& tangent, double& secant) {
  if (z <= z0) {
    tangent = secant = force(z0) / z0;
    return;
  }
  double f[5];
  for (int j = 0; j < 5; ++j) f[j] = force(z + j * d);
  tangent = ForwardSlope(f, d);
  secant = f[0] / z;
}

}  // namespace

void AxialSpringStiffness(const AxialNodeData& nodes, double D, double perimeter,
                          const AxialVector& u, AxialSprings& out) {
  const int n = nodes.N + 1;
  const double z0 = 0.001 * D;
  const double d = 0.0005 * D;
  CurveParams curve;
  for (int i = 1; i <= n; ++i) {
    double slots[kLayerParamSlots + 1] = {};
    for (int s = 1; s <= kLayerParamSlots; ++s) slots[s] = nodes.params(s, i);
    curve = CurveParameters(nodes.code[i], slots);
    const double scale = perimeter * nodes.springLength[i];
    auto force = [&](double z) {
      const double t = nodes.shaftLaw ? nodes.shaftLaw(i, z)
                                      : TzCurve(nodes.code[i], D, curve.k, nodes.tmax[i], z);
      return t * scale;
    };
    SpringPair(force, std::abs(u[i]), z0, d, out.kt[i], out.ks[i]);
  }
  // The base takes the code and parameters of the toe node.
  auto base = [&](double w) {
    const double q = nodes.baseLaw ? nodes.baseLaw(w)
                                   : QwCurve(nodes.code[n], D, curve.E, curve.nu, nodes.qmax, w);
    return q * nodes.Ab;
  };
  SpringPair(base, std::abs(u[n]), z0, d, out.kbt, out.kbs);
}

void AssembleAxialStiffness(const AxialVector& EA, const AxialVector& k, double kb, double L, int N,
                            AxialMatrix& K) {
  const int n = N + 1;
  const double h = L / N;
  K.n = n;
  for (int i = 1; i <= n; ++i) {
    K.diag[i] = k[i];
    K.upper[i] = 0.0;
  }
  for (int e = 1; e <= N; ++e) {
    const double ke = 0.5 * (EA[e] + EA[e + 1]) / h;
    K.diag[e] += ke;
    K.diag[e + 1] += ke;
    K.upper[e] -= ke;
  }
  K.diag[n] += kb;
}

bool SolveAxialProfile(const AxialMatrix& K, const AxialVector& f, AxialVector& x) {
  const int n = K.n;
  // A pivot within rounding of zero, relative to its diagonal term, counts
  // as zero: an unsupported chain leaves a few ulps, not exactly 0. A
  // negative pivot is kept: past the peak of a softening spring the tangent
  // chain is indefinite yet solvable, and the arc-length stepping needs it.
  auto singular = [&](double pivot, int j) {
    return !std::isfinite(pivot) || !(std::abs(pivot) > 1e-12 * std::abs(K.diag[j]));
  };
  AxialVector pivot, multiplier, y;
  pivot[1] = K.diag[1];
  if (singular(pivot[1], 1)) return false;
  y[1] = f[1];
  for (int j = 2; j <= n; ++j) {
    multiplier[j] = K.upper[j - 1] / pivot[j - 1];
    pivot[j] = K.diag[j] - multiplier[j] * K.upper[j - 1];
    if (singular(pivot[j], j)) return false;
    y[j] = f[j] - multiplier[j] * y[j - 1];
  }
  x[n] = y[n] / pivot[n];
  for (int j = n; j >= 2; --j) x[j - 1] = y[j - 1] / pivot[j - 1] - multiplier[j] * x[j];
  return true;
}

void AxialMatrixVectorProduct(const AxialMatrix& K, const AxialVector& x, AxialVector& y) {
  const int n = K.n;
  for (int i = 1; i <= n; ++i) {
    double sum = K.diag[i] * x[i];
    if (i > 1) sum += K.upper[i - 1] * x[i - 1];
    if (i < n) sum += K.upper[i] * x[i + 1];
    y[i] = sum;
  }
}

double AxialResidualNorm(int N, const AxialVector& F, const AxialVector& P, double lambda,
                         AxialVector& R) {
  double rr = 0, pp = 0;
  for (int i = 1; i <= N + 1; ++i) {
    R[i] = lambda * P[i] - F[i];
    rr += R[i] * R[i];
    pp += P[i] * P[i];
  }
  return std::sqrt(rr) / std::sqrt(pp);
}

void RecoverAxialForces(int N, const AxialVector& u, const AxialVector& ks, double kbs, double Q,
                        AxialForces& out) {
  const int n = N + 1;
  double below = Q;
  for (int i = 1; i <= n; ++i) {
    out.u[i] = u[i];
    out.s[i] = ks[i] * u[i];
    below -= out.s[i];
    out.Nax[i] = below;
  }
  out.Fb = kbs * u[n];
}
