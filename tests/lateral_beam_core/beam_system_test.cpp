#include "lateral/core/beam/beam_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "lateral/core/beam/beam_solver.h"
#include "lateral/core/pycurves/py_nodes.h"

namespace {

LateralNodeArray Filled(int count, double value) {
  LateralNodeArray a;
  for (int i = 1; i <= count; ++i) a[i] = value;
  return a;
}

// A wrong element term or restraint would change the matrix the driver solves.
TEST(AssembleBeamStiffness, OneElementIsTheBeamMatrixWithHalfSpringsAtItsEnds) {
  LateralNodeArray EI = Filled(2, 8), k;
  k[1] = 10;
  k[2] = 30;
  BeamMatrix K;
  AssembleBeamStiffness(EI, k, 2, 1, K, kFreeHead, 0);  // h = 2
  const double expected[4][4] = {
      {12 + 10, 12, -12, 12}, {12, 16, -12, 8}, {-12, -12, 12 + 30, -12}, {12, 8, -12, 16}};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(K.Entry(r, c), expected[r - 1][c - 1]) << r << c;
  }
}

// The rigid head's penalty once, not once per element; a partially
// restrained head gets its spring rather than nothing.
TEST(AssembleBeamStiffness, HeadRestraintActsOnceOnTheHeadRotation) {
  const int n = 10;
  const double h = 1;
  LateralNodeArray EI = Filled(n + 1, 2), k = Filled(n + 1, 5);
  struct Case {
    int head;
    double spring, expected;
  } cases[] = {{kFreeHead, 99, 4 * 2 / h},
               {kRigidHead, 99, 4 * 2 / h + 5000 * 2},
               {kPartiallyRestrainedHead, 750, 4 * 2 / h + 750}};
  for (const Case& c : cases) {
    BeamMatrix K;
    AssembleBeamStiffness(EI, k, n * h, n, K, c.head, c.spring);
    EXPECT_DOUBLE_EQ(K.At(2, 2), c.expected) << c.head;
    EXPECT_DOUBLE_EQ(K.At(4, 4), 2 * 4 * 2 / h) << c.head;
  }
}

TEST(AssembleBeamStiffness, SpringsAloneGiveTributaryLengthsOnTheDeflections) {
  const int n = 4;
  LateralNodeArray EI, k = Filled(n + 1, 3);
  BeamMatrix K;
  AssembleBeamStiffness(EI, k, 8, n, K, kFreeHead, 0);  // h = 2
  for (int r = 1; r <= 2 * n + 2; ++r) {
    for (int c = 1; c <= 2 * n + 2; ++c) {
      const int node = (r + 1) / 2;
      const double diag = r % 2 == 0 ? 0 : (node == 1 || node == n + 1 ? 3.0 : 6.0);
      EXPECT_DOUBLE_EQ(K.Entry(r, c), r == c ? diag : 0) << r << "," << c;
    }
  }
}

// At a boundary the lower segment wins; uncovered nodes must not become a
// beam without stiffness.
TEST(NodeBendingStiffness, SegmentsByDepthAndTheElasticBeamWhereNoneCovers) {
  BeamVector u;
  Arr1<double, kMaxSegments> length, value;
  length[1] = length[2] = 10;
  value[1] = 100;
  value[2] = 200;
  LateralNodeArray EI;
  NodeBendingStiffness(4, 20, 7, 3, 0, 2, length, value, u, EI);
  const double twoSegments[] = {100, 100, 200, 200, 200};
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(EI[i], twoSegments[i - 1]) << i;

  NodeBendingStiffness(4, 20, 7, 3, 0, 0, length, value, u, EI);
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(EI[i], 21) << "no segments, node " << i;

  NodeBendingStiffness(4, 20, 7, 3, 0, 1, length, value, u, EI);  // first 10 m only
  const double partly[] = {100, 100, 100, 21, 21};
  for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(EI[i], partly[i - 1]) << i;
}

// Wrong: a segment end a rounding's width below a node (the end summed from
// lengths that went to feet and back) left the node in the segment above,
// with 25 times the bending stiffness of the segment it stands on; a lookup
// of its own, not the one depth rule, decided by the last bit. A node on a
// segment end, exactly or within rounding from either side, belongs to the
// segment below, and so does the first node of the next segment.
TEST(NodeBendingStiffness, ANodeWithinRoundingOfASegmentEndTakesTheSegmentBelowFromEitherSide) {
  // 40 elements of 0.75 m: node 11 stands at 7.5 m.
  constexpr int n = 40;
  constexpr double L = 30;
  ASSERT_EQ(10 * L / n, 7.5);
  const struct {
    const char* where;
    double end;
  } cases[] = {{"end a bit above the node", std::nextafter(7.5, 0.0)},
               {"end on the node", 7.5},
               {"end a bit below the node", std::nextafter(7.5, L)},
               {"end four bits below the node", 7.5 + 4 * (std::nextafter(7.5, L) - 7.5)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    BeamVector u;
    Arr1<double, kMaxSegments> length, value;
    length[1] = c.end;
    length[2] = L - c.end;
    value[1] = 5e5;
    value[2] = 2e4;
    EXPECT_EQ(SegmentHoldingDepth(7.5, 2, length), 2);
    LateralNodeArray EI;
    NodeBendingStiffness(n, L, 1, 1, 0, 2, length, value, u, EI);
    EXPECT_EQ(EI[10], 5e5);
    EXPECT_EQ(EI[11], 2e4);
    EXPECT_EQ(EI[12], 2e4);
  }
}

// Wrong: node i stood at (i-1)(L/n), a last bit above a boundary that
// (i-1)L/n meets exactly, and took the upper segment's bending stiffness,
// the upper layer's springs and a depth a bit short. Each case puts node
// `on` on the boundary between two segments (and two layers) of the given
// thicknesses, where (L/n) rounded first falls short of it.
TEST(NodeDepths, ANodeOnABoundaryBelongsToWhatLiesBelowIt) {
  struct Case {
    int n;
    double L, upper;  // m; the upper segment and layer end at node `on`
    int on;
  } cases[] = {
      {100, 29, 14.5, 51}, {10, 29, 26.1, 10},   {10, 11.1, 5.55, 6},
      {10, 0.9, 0.45, 6},  {60, 17.4, 3.77, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upper);
    const double L = c.L;
    ASSERT_EQ((c.on - 1) * L / c.n, c.upper);    // the case is what it says
    ASSERT_LT((c.on - 1) * (L / c.n), c.upper);  // and the fault's depth fell short
    BeamVector u;
    Arr1<double, kMaxSegments> length, value;
    length[1] = c.upper;
    length[2] = L;
    value[1] = 1e6;
    value[2] = 2e6;
    LateralNodeArray EI;
    NodeBendingStiffness(c.n, L, 1, 1, 0, 2, length, value, u, EI);
    EXPECT_EQ(EI[c.on - 1], 1e6);
    EXPECT_EQ(EI[c.on], 2e6);

    BeamNodeResultArrays results;
    LateralNodeArray k, X;
    BeamNodeResults(c.n, L, u, X, k, EI, results);
    EXPECT_EQ(results.depth[c.on], c.upper);

    // Two layers of the linear law, Em 1000 above and 2000 below.
    Arr1<int, kMaxLayers> type, water;
    Arr1<double, kMaxLayers> thickness, pm;
    Arr2<double, kLayerParamSlots, kMaxLayers> params;
    for (int i = 1; i <= 2; ++i) {
      type[i] = kCohesiveSoil;
      params(1, i) = 18;
      params(4, i) = 1000.0 * i;
      params(6, i) = 52;
      pm[i] = 1;
    }
    thickness[1] = c.upper;
    thickness[2] = L;
    auto nodeParams = std::make_unique<PYNodeParams>();
    PYNodeArray x, f, g, y, sv;
    ASSERT_TRUE(SetupPYNodes(c.n, 1, L, 0, 0, 1, 2, type, water, thickness, params, 100, pm,
                             kOptionDefault, x, *nodeParams, f, g, y, sv)
                    .valid);
    EXPECT_EQ((*nodeParams)(4, c.on - 1), 1000);
    EXPECT_EQ((*nodeParams)(4, c.on), 2000);
  }
}

TEST(NodeBendingStiffness, PlasticModeSoftensOnlyBeyondThePlasticMoment) {
  // One element of h = 1 bent to a curvature of 0.5 at its upper end.
  BeamVector u;
  u[1] = 0;
  u[2] = 0.125;  // kappa = |4 * 0.125| = 0.5
  Arr1<double, kMaxSegments> length, value;
  length[1] = 1;
  const double EI0 = 100;  // E * I
  struct Case {
    double Mp, expected;
  } cases[] = {{50, EI0}, {60, EI0}, {20, 40}};  // EI0 * kappa = 50
  for (const Case& c : cases) {
    value[1] = c.Mp;
    LateralNodeArray EI;
    NodeBendingStiffness(1, 1, 100, 1, 1, 1, length, value, u, EI);
    EXPECT_DOUBLE_EQ(EI[1], c.expected) << c.Mp;
    EXPECT_DOUBLE_EQ(EI[2], c.expected) << c.Mp;
  }
}

TEST(SoilMovementLoads, TributaryLengthsAndTheUltimateResistanceCap) {
  const int n = 4;  // h = 2
  LateralNodeArray k = Filled(n + 1, 1000), pu = Filled(n + 1, 5), X;
  X[1] = 10;
  X[3] = 1;
  X[5] = 10;
  BeamVector u, F;
  Arr1<int, kMaxLateralNodes> nodes;
  nodes[1] = 1;
  nodes[2] = 3;
  nodes[3] = 5;
  nodes[4] = 9;  // outside the pile: skipped
  SoilMovementLoads(n, 8, k, pu, X, u, F, 4, nodes);
  EXPECT_DOUBLE_EQ(F[1], 5);  // min(0.01 * 1000 * 1, 5 * 1)
  EXPECT_DOUBLE_EQ(F[5], 2);  // min(0.001 * 1000 * 2, 5 * 2)
  EXPECT_DOUBLE_EQ(F[9], 5);  // the toe: half an element, capped
  for (int i : {2, 3, 4, 6, 7, 8, 10}) EXPECT_EQ(F[i], 0) << i;
  u[1] = 0.004;  // the head already moved: the cap grows with k*y
  SoilMovementLoads(n, 8, k, pu, X, u, F, 4, nodes);
  EXPECT_DOUBLE_EQ(F[1], 9);  // min(10, (1000 * 0.004 + 5) * 1)
}

// The cases of a one-element beam and a rigid translation: the end forces,
// their signs at the head and the toe, the depths and soil reactions.
TEST(BeamNodeResults, EndForcesSignsDepthsAndSoilReactions) {
  const double d = 0.01;
  BeamVector u;
  u[3] = d;
  LateralNodeArray EI = Filled(2, 1), k, X;
  BeamNodeResultArrays r;
  BeamNodeResults(1, 1, u, X, k, EI, r);
  EXPECT_DOUBLE_EQ(r.moment[1], 6 * d);
  EXPECT_DOUBLE_EQ(r.shear[1], -12 * d);
  EXPECT_DOUBLE_EQ(r.moment[2], -6 * d);
  EXPECT_DOUBLE_EQ(r.shear[2], -12 * d);
  EXPECT_DOUBLE_EQ(r.depth[1], 0);
  EXPECT_DOUBLE_EQ(r.depth[2], 1);

  const int n = 3;
  const double L = 0.7;  // 3 * (0.7 / 3) need not round back to 0.7
  LateralNodeArray k3, EI3 = Filled(n + 1, 50), X3;
  for (int i = 1; i <= n + 1; ++i) {
    u[2 * i - 1] = d;
    u[2 * i] = 0;
    k3[i] = 100.0 * i;
  }
  X3[2] = 4;      // mm of soil movement at node 2
  X3[n + 1] = 4;  // ignored at the toe
  BeamNodeResults(n, L, u, X3, k3, EI3, r);
  const double h = L / n;
  for (int i = 1; i <= n + 1; ++i) {
    EXPECT_NEAR(r.moment[i], 0, 1e-12) << i;
    EXPECT_DOUBLE_EQ(r.deflection[i], d);
    const double shear = i <= n ? 0.5 * h * k3[i] * d : -0.5 * h * k3[i] * d;
    EXPECT_NEAR(r.shear[i], shear, 1e-12) << i;
  }
  EXPECT_DOUBLE_EQ(r.soilReaction[1], -100 * d);
  EXPECT_DOUBLE_EQ(r.soilReaction[2], (0.004 - d) * 200);
  EXPECT_DOUBLE_EQ(r.soilReaction[4], -400 * d);
  EXPECT_EQ(r.depth[4], L);
  EXPECT_DOUBLE_EQ(r.depth[3], 2 * h);
}

// A symmetric band matrix of a beam on springs with some arbitrary values.
BeamMatrix SampleMatrix(int n) {
  LateralNodeArray EI, k;
  for (int i = 1; i <= n + 1; ++i) {
    EI[i] = 1000 + 37 * i;
    k[i] = 20 + (i % 3) * 15;
  }
  BeamMatrix K;
  AssembleBeamStiffness(EI, k, 2.5 * n, n, K, kPartiallyRestrainedHead, 300);
  return K;
}

// The band LDL^T must give what a plain dense elimination gives.
TEST(SolveBeamSystem, MatchesDenseEliminationAndLeavesItsInputs) {
  for (int n : {1, 2, 7}) {
    const BeamMatrix K = SampleMatrix(n);
    const int N = 2 * n + 2;
    BeamVector b, x;
    for (int i = 1; i <= N; ++i) b[i] = std::sin(1.0 + i) * 10;
    const BeamMatrix Kcopy = K;
    const BeamVector bcopy = b;
    ASSERT_EQ(SolveBeamSystem(K, b, x, n), 0);
    EXPECT_EQ(K.band, Kcopy.band);
    EXPECT_EQ(b, bcopy);
    // Dense Gauss elimination with partial pivoting as the reference.
    std::vector<std::vector<double>> A(N, std::vector<double>(N + 1));
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) A[r][c] = K.Entry(r + 1, c + 1);
      A[r][N] = b[r + 1];
    }
    for (int c = 0; c < N; ++c) {
      int p = c;
      for (int r = c + 1; r < N; ++r)
        if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
      std::swap(A[c], A[p]);
      for (int r = c + 1; r < N; ++r) {
        const double m = A[r][c] / A[c][c];
        for (int j = c; j <= N; ++j) A[r][j] -= m * A[c][j];
      }
    }
    std::vector<double> ref(N);
    for (int r = N - 1; r >= 0; --r) {
      double s = A[r][N];
      for (int c = r + 1; c < N; ++c) s -= A[r][c] * ref[c];
      ref[r] = s / A[r][r];
    }
    for (int i = 1; i <= N; ++i)
      EXPECT_NEAR(x[i], ref[i - 1], 1e-9 * std::fabs(ref[i - 1]) + 1e-12);
  }
}

TEST(SolveBeamSystem, EntriesAboveAColumnsFirstRowAreNeverRead) {
  const int n = 5;
  BeamMatrix K = SampleMatrix(n);
  BeamVector b, clean, dirty;
  for (int i = 1; i <= 2 * n + 2; ++i) b[i] = i;
  ASSERT_EQ(SolveBeamSystem(K, b, clean, n), 0);
  // Column 2m-1 starts at row 2m-3: the band slot three rows up is outside.
  for (int m = 3; m <= n + 1; ++m) K.At(2 * m - 4, 2 * m - 1) = 1e30;
  ASSERT_EQ(SolveBeamSystem(K, b, dirty, n), 0);
  EXPECT_EQ(clean, dirty);
}

// A beam with a mechanism must be reported, not solved into NaN; a beam
// whose tangent is indefinite (a spring past the peak of a softening curve)
// must be solved, not refused: the arc-length stepping carries on there.
TEST(SolveBeamSystem, RefusesAZeroOrUndefinedPivotAndSolvesANegativeOne) {
  const int n = 4, N = 2 * n + 2;
  BeamVector b, x;
  b[1] = 100;
  x[1] = 7;
  LateralNodeArray EI = Filled(n + 1, 1e6), none;
  BeamMatrix K;
  AssembleBeamStiffness(none, none, 10, n, K, kFreeHead, 0);  // nothing at all
  EXPECT_EQ(SolveBeamSystem(K, b, x, n), 1);
  AssembleBeamStiffness(EI, none, 10, n, K, kFreeHead, 0);  // a free beam without soil
  EXPECT_GT(SolveBeamSystem(K, b, x, n), 0);
  K = SampleMatrix(n);
  K.At(3, 3) = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(SolveBeamSystem(K, b, x, n), 3);
  K = SampleMatrix(n);
  K.At(1, 1) = std::numeric_limits<double>::infinity();
  EXPECT_EQ(SolveBeamSystem(K, b, x, n), 1);
  EXPECT_EQ(x[1], 7);

  // A softening spring at the head: the first pivot is negative, the
  // system regular; K x must give b back.
  K = SampleMatrix(n);
  K.At(1, 1) = -5;
  for (int i = 1; i <= N; ++i) b[i] = std::cos(0.5 * i) * 10;
  ASSERT_EQ(SolveBeamSystem(K, b, x, n), 0);
  BeamVector back;
  MultiplyBeamMatrix(K, x, back, n);
  for (int i = 1; i <= N; ++i) EXPECT_NEAR(back[i], b[i], 1e-9 * 10) << i;
}

TEST(BeamVectors, ProductSumAndResiduals) {
  const int n = 3, N = 2 * n + 2;
  const BeamMatrix K = SampleMatrix(n);
  BeamVector x, y, F, R, c;
  for (int i = 1; i <= N; ++i) x[i] = 0.5 * i - 1;
  MultiplyBeamMatrix(K, x, y, n);
  for (int r = 1; r <= N; ++r) {
    double s = 0;
    for (int j = 1; j <= N; ++j) s += K.Entry(r, j) * x[j];
    EXPECT_NEAR(y[r], s, 1e-9 * std::fabs(s) + 1e-12) << r;
  }
  F = y;
  EXPECT_EQ(ResidualRatio(n, y, F, R, 1.0), 0);
  const double ratio = ResidualRatio(n, y, F, R, 0.0);
  EXPECT_DOUBLE_EQ(ratio, 1.0);
  for (int i = 1; i <= N; ++i) EXPECT_EQ(R[i], -y[i]);
  EXPECT_EQ(RelativeResidualNorm(x, x, R, n + 1), 0);
  AddVectors(x, y, c, n + 1);
  for (int i = 1; i <= N; ++i) EXPECT_EQ(c[i], x[i] + y[i]);
}

}  // namespace
