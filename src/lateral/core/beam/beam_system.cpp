/*
 * Builds and evaluates the banded stiffness system of the pile on soil springs. Element bending
 * stiffness comes first, from the segments and, in plastic mode, from the current displacements.
 * AssembleBeamStiffness turns that stiffness and the spring moduli into the upper band of K, which
 * SolveBeamSystem and MultiplyBeamMatrix then read. The vector helpers form sums and residual
 * ratios for the iteration. SoilMovementLoads adds the nodal forces of imposed movements.
 * BeamNodeResults recovers per-node results through the same element stiffness, so forces and
 * moments agree with the assembled matrix.
 */
#include "lateral/core/beam/beam_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "project/core/ground_layers.h"

namespace {

// The 4 x 4 stiffness of a prismatic element, unknowns y(i), th(i), y(i+1),
// th(i+1), without its springs.
struct ElementStiffness {
  double a, b, c, d;  // 12EI/h^3, 6EI/h^2, 4EI/h, 2EI/h
  ElementStiffness(double EI, double h)
      : a(12 * EI / (h * h * h)), b(6 * EI / (h * h)), c(4 * EI / h), d(2 * EI / h) {}
};

}  // namespace

// Swapping into the upper triangle is enough because K is symmetric; for example, Entry(5, 1)
// becomes (1, 5), which is four places off the diagonal and so returns 0.
double BeamMatrix::Entry(int r, int c) const {
  if (r > c) std::swap(r, c);
  if (c - r > kBand) return 0;
  return At(r, c);
}

int SegmentHoldingDepth(double z, int segmentCount,
                        const Arr1<double, kMaxSegments>& segmentLength) {
  const int segments = std::clamp(segmentCount, 0, kMaxSegments);
  double top = 0;
  for (int k = 1; k <= segments; ++k) {
    const double bottom = top + segmentLength[k];
    // This only returns at k = 1, for a depth above the head: for later k, top is the previous
    // bottom, and z was not above it or the loop would have returned k - 1.
    if (AboveDepth(z, top)) return 0;
    // The second test lets the last segment keep a depth that its bottom is not above, so a toe
    // node on the last bottom gets the last segment rather than 0.
    if (AboveDepth(z, bottom) || (k == segments && !AboveDepth(bottom, z))) return k;
    top = bottom;
  }
  // Reached with no segments, or for a depth below the last segment.
  return 0;
}

void NodeBendingStiffness(int n, double L, double E, double I, int mode, int segmentCount,
                          const Arr1<double, kMaxSegments>& segmentLength,
                          const Arr1<double, kMaxSegments>& segmentValue, const BeamVector& u,
                          LateralNodeArray& EI) {
  const double h = L / n;
  const double EI0 = E * I;
  const bool plastic = mode == 1;
  const int segments = std::clamp(segmentCount, 0, kMaxSegments);
  for (int i = 1; i <= n; ++i) {
    const double z = NodeDepthBelowHead(i, L, n);
    // Uncovered nodes stay elastic: EI0, or a plastic moment never reached.
    double value = plastic ? std::numeric_limits<double>::infinity() : EI0;
    const int k = SegmentHoldingDepth(z, segments, segmentLength);
    if (k > 0) value = segmentValue[k];
    if (!plastic) {
      EI[i] = value;
      continue;
    }
    // This is M1 / EI at the upper end of element i, the element's end-moment row divided by EI,
    // so it is the curvature at node i.
    const double kappa = std::fabs(6 * (u[2 * i - 1] - u[2 * i + 1]) / (h * h) + 4 * u[2 * i] / h +
                                   2 * u[2 * i + 2] / h);
    // Secant stiffness: elastic while E*I*kappa stays within Mp, otherwise Mp / kappa so that
    // EI*kappa equals Mp. For example, EI0 = 1000, kappa = 0.02 and Mp = 10 give 20 > 10, so EI =
    // 500. A kappa of 0 always keeps EI0.
    EI[i] = value >= EI0 * kappa ? EI0 : value / kappa;
  }
  // There is no element n+1; the copy gives node-indexed readers a value at the toe.
  EI[n + 1] = EI[n];
}

void AssembleBeamStiffness(const LateralNodeArray& EI, const LateralNodeArray& k, double L, int n,
                           BeamMatrix& K, int headCondition, double rotationalSpring) {
  K.n = n;
  // Every band slot of every column in use is zeroed, because the element loop below only adds.
  for (int c = 1; c <= K.Order(); ++c) {
    for (int r = 1; r <= BeamMatrix::kBand + 1; ++r) K.band(r, c) = 0;
  }
  const double h = L / n;
  for (int i = 1; i <= n; ++i) {
    const ElementStiffness e(EI[i], h);
    const int y1 = 2 * i - 1, t1 = 2 * i, y2 = 2 * i + 1, t2 = 2 * i + 2;
    // Each end node takes half an element of spring, k*h/2; a node between two elements gets both
    // halves.
    K.At(y1, y1) += e.a + k[i] * h / 2;
    K.At(y1, t1) += e.b;
    K.At(y1, y2) -= e.a;
    K.At(y1, t2) += e.b;
    K.At(t1, t1) += e.c;
    K.At(t1, y2) -= e.b;
    K.At(t1, t2) += e.d;
    K.At(y2, y2) += e.a + k[i + 1] * h / 2;
    K.At(y2, t2) -= e.b;
    K.At(t2, t2) += e.c;
  }
  if (headCondition == kRigidHead) {
    // A stiff but finite rotational spring holds the head, so the head rotation stays an unknown
    // and the band keeps its shape.
    K.At(2, 2) += 5000 * EI[1];
  } else if (headCondition == kPartiallyRestrainedHead) {
    K.At(2, 2) += rotationalSpring;
  }
}

void MultiplyBeamMatrix(const BeamMatrix& K, const BeamVector& x, BeamVector& y, int n) {
  const int N = 2 * n + 2;
  for (int r = 1; r <= N; ++r) y[r] = 0;
  for (int c = 1; c <= N; ++c) {
    y[c] += K.At(c, c) * x[c];
    // Each stored off-diagonal entry serves both (r, c) and (c, r), which is why it is added to
    // y[r] and to y[c].
    for (int r = std::max(1, c - BeamMatrix::kBand); r < c; ++r) {
      const double kc = K.At(r, c);
      y[r] += kc * x[c];
      y[c] += kc * x[r];
    }
  }
}

void AddVectors(const BeamVector& a, const BeamVector& b, BeamVector& c, int m) {
  // Callers cover all 2n+2 unknowns by passing m = n+1.
  for (int i = 1; i <= 2 * m; ++i) c[i] = a[i] + b[i];
}

double RelativeResidualNorm(const BeamVector& a, const BeamVector& b, BeamVector& d, int m) {
  double dd = 0, bb = 0;
  for (int i = 1; i <= 2 * m; ++i) {
    d[i] = b[i] - a[i];
    dd += d[i] * d[i];
    bb += b[i] * b[i];
  }
  // A b of all zeros makes the divisor zero, so the result is then not a finite number.
  return std::sqrt(dd) / std::sqrt(bb);
}

void SoilMovementLoads(int n, double L, const LateralNodeArray& k, const LateralNodeArray& pu,
                       const LateralNodeArray& X, const BeamVector& u, BeamVector& F, int rowCount,
                       const Arr1<int, kMaxLateralNodes>& nodeList) {
  const double h = L / n;
  // The whole vector is cleared, so nodes not listed carry no movement force.
  for (int i = 1; i <= 2 * n + 2; ++i) F[i] = 0;
  for (int r = 1; r <= std::min(rowCount, kMaxLateralNodes); ++r) {
    const int m = nodeList[r];
    if (m < 1 || m > n + 1) continue;
    const double t = (m == 1 || m == n + 1) ? h / 2 : h;
    // The 0.001 turns mm into m. With k = 1000, X = 20, t = 0.5, y = 0.005 and pu = 10, the terms
    // are 10 and 7.5, so F = 7.5.
    F[2 * m - 1] = std::min(0.001 * X[m] * k[m] * t, (k[m] * u[2 * m - 1] + pu[m]) * t);
  }
}

void BeamNodeResults(int n, double L, const BeamVector& u, const LateralNodeArray& X,
                     const LateralNodeArray& k, const LateralNodeArray& EI,
                     BeamNodeResultArrays& out) {
  const double h = L / n;
  for (int i = 1; i <= n; ++i) {
    const ElementStiffness e(EI[i], h);
    const double ya = u[2 * i - 1], ta = u[2 * i], yb = u[2 * i + 1], tb = u[2 * i + 2];
    // F1 and M1 are the upper-end rows of the element matrix, springs included, as assembled.
    const double F1 = (e.a + k[i] * h / 2) * ya + e.b * ta - e.a * yb + e.b * tb;
    const double M1 = e.b * ya + e.c * ta - e.b * yb + e.d * tb;
    out.deflection[i] = ya;
    out.rotation[i] = ta;
    out.moment[i] = -M1;
    out.shear[i] = F1;
    // X is in mm, and the 0.001 brings it to m before it is compared with the deflection.
    out.soilReaction[i] = (0.001 * X[i] - ya) * k[i];
    out.depth[i] = NodeDepthBelowHead(i, L, n);
    if (i == n) {
      const double F2 = -e.a * ya - e.b * ta + (e.a + k[i + 1] * h / 2) * yb - e.b * tb;
      const double M2 = e.b * ya + e.d * ta - e.b * yb + e.c * tb;
      out.deflection[n + 1] = yb;
      out.rotation[n + 1] = tb;
      out.moment[n + 1] = M2;
      out.shear[n + 1] = -F2;
      out.soilReaction[n + 1] = -k[n + 1] * yb;
      // The toe depth is set to L itself rather than formed from n elements.
      out.depth[n + 1] = L;
    }
  }
}
