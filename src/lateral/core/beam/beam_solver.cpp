#include "lateral/core/beam/beam_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// First row of column j that may hold a non-zero entry: the deflection row of
// the node above the column's node.
int FirstRow(int j) {
  const int node = (j + 1) / 2;
  return std::max(1, 2 * node - 3);
}

// A pivot this small against its diagonal means the beam has a mechanism
// (for example a free pile with no soil): rounding, not stiffness, is left.
// A negative pivot is no such sign: past the peak of a softening p-y curve
// the tangent stiffness is indefinite but still solvable, and that is where
// the arc-length stepping has to carry on.
constexpr double kPivotFloor = 1e-12;

bool UsablePivot(double pivot, double diagonal) {
  return std::isfinite(pivot) && std::fabs(pivot) > kPivotFloor * std::fabs(diagonal);
}

}  // namespace

int SolveBeamSystem(const BeamMatrix& K, const BeamVector& b, BeamVector& x, int n) {
  const int N = 2 * n + 2;
  constexpr int W = BeamMatrix::kBand;
  // Factors in band form: Lf[j][W - (j - i)] = L(i, j) for the rows above
  // the diagonal; D the pivots; z the right-hand side as it is reduced.
  std::array<std::array<double, W>, kMaxBeamUnknowns + 1> Lf{};
  std::array<double, kMaxBeamUnknowns + 1> D{};
  std::array<double, kMaxBeamUnknowns + 1> z{};
  auto Lat = [&](int i, int j) -> double& { return Lf[j][W - (j - i)]; };

  for (int j = 1; j <= N; ++j) {
    const int fj = FirstRow(j);
    std::array<double, W> U{};  // U(i, j) for i = j-W .. j-1
    auto Uat = [&](int i) -> double& { return U[W - (j - i)]; };
    for (int i = fj; i < j; ++i) {
      double s = K.At(i, j);
      for (int k = std::max(FirstRow(i), fj); k < i; ++k) s -= Lat(k, i) * Uat(k);
      Uat(i) = s;
    }
    double d = K.At(j, j);
    for (int i = fj; i < j; ++i) {
      Lat(i, j) = Uat(i) / D[i];
      d -= Lat(i, j) * Uat(i);
    }
    if (!UsablePivot(d, K.At(j, j))) return j;
    D[j] = d;
  }
  for (int j = 1; j <= N; ++j) {
    double y = b[j];
    for (int k = FirstRow(j); k < j; ++k) y -= Lat(k, j) * z[k];
    z[j] = y;
  }
  for (int j = 1; j <= N; ++j) z[j] /= D[j];
  for (int j = N; j >= 2; --j) {
    for (int k = FirstRow(j); k < j; ++k) z[k] -= Lat(k, j) * z[j];
  }
  for (int j = 1; j <= N; ++j) x[j] = z[j];
  return 0;
}

double ResidualRatio(int n, const BeamVector& f, const BeamVector& F, BeamVector& R,
                     double lambda) {
  double rr = 0, FF = 0;
  for (int i = 1; i <= 2 * n + 2; ++i) {
    R[i] = lambda * F[i] - f[i];
    rr += R[i] * R[i];
    FF += F[i] * F[i];
  }
  return std::sqrt(rr) / std::sqrt(FF);
}
