#include "legacy/core/fe_axial/arc_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "fe_axial_fixtures.h"

namespace {

using fixtures::LinearChain;
using fixtures::LinearChainRun;

struct Outcome {
  ArcLengthResult result;
  std::vector<ArcLengthRow> rows;
};

Outcome RunWithRows(const AxialNodeData& nodes, const ArcLengthInput& in) {
  Outcome o;
  EXPECT_TRUE(RunArcLengthLoadTransfer(nodes, in, o.result,
                                       [&](const ArcLengthRow& r) { o.rows.push_back(r); }));
  return o;
}

std::vector<int> Outcomes(const ArcLengthResult& r) {
  std::vector<int> v;
  for (const auto& s : r.steps) v.push_back(s.outcome);
  return v;
}

TEST(RunArcLengthLoadTransfer, LinearChainReachesTheDirectSolutionInTheHandCheckedSteps) {
  // Step control and the overshoot rejection on a chain solved by hand: a
  // wrong arc-length update changes the load factors, a wrong rejection the
  // final displacements.
  const Outcome o = RunWithRows(LinearChain(), LinearChainRun());
  const ArcLengthResult& r = o.result;
  const double factors[] = {0.1, 0.24142135, 0.44142135, 0.72426404, 0.72426404, 0.92426403, 1.0};
  ASSERT_EQ(r.steps.size(), std::size(factors));
  for (std::size_t k = 0; k < r.steps.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(r.steps[k].loadFactor, factors[k], 2e-8);
  }
  EXPECT_EQ(Outcomes(r), (std::vector<int>{201, 201, 201, 201, 202, 201, 201}));
  EXPECT_EQ(r.status, kArcFullLoad);
  EXPECT_NEAR(r.u[1], 3.530958e-3, 1e-9);
  EXPECT_NEAR(r.u[2], 2.917529e-3, 1e-9);
  EXPECT_NEAR(r.u[3], 2.693104e-3, 1e-9);
  // The head displacement of each step follows its load factor; the
  // rejected step records the state it went back to.
  EXPECT_NEAR(r.steps[4].headDisplacement, 0.72426404 * 3.530958e-3, 1e-9);
  EXPECT_EQ(r.steps[4].axialForce, r.steps[3].axialForce);
  // Each linear step converges at its predictor: one row per step, the
  // rejected one included, with the arc length the step worked with.
  ASSERT_EQ(o.rows.size(), 7u);
  EXPECT_NEAR(o.rows[4].loadFactor, 1.12426404, 1e-7);
  EXPECT_DOUBLE_EQ(o.rows[5].arcLength, 0.5 * o.rows[4].arcLength);
  // Forces balance at full load: the head force less the spring forces is the base force.
  EXPECT_NEAR(r.steps[6].axialForce[3], r.Fb, 1e-6);
  EXPECT_NEAR(r.s[1] + r.s[2] + r.s[3] + r.Fb, 1000.0, 1e-6);
}

TEST(RunArcLengthLoadTransfer, EndsByTheFirstEndOfStepTestThatHolds) {
  // 204 full load, 205 out of steps, 206 displacement limit, 0 nothing to
  // do: a wrong order or test ends a run early or lets it run on.
  struct Case {
    const char* what;
    int maxSteps;
    double limit;
    int status;
    std::size_t steps;
  } cases[] = {
      {"head at 2.56 mm passes 2 mm in step 4", 20, 0.002, kArcDisplacementLimit, 4},
      {"three steps are not enough", 3, 1.0, kArcStepLimit, 3},
      {"no step allowed", 0, 1.0, kArcNoStepRun, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ArcLengthInput in = LinearChainRun();
    in.maxSteps = c.maxSteps;
    in.displacementLimit = c.limit;
    const Outcome o = RunWithRows(LinearChain(), in);
    EXPECT_EQ(o.result.status, c.status);
    EXPECT_EQ(o.result.steps.size(), c.steps);
    if (c.maxSteps == 0) {
      EXPECT_TRUE(o.rows.empty());
    }
  }
}

TEST(RunArcLengthLoadTransfer, AnOvershootBelowTheToleranceDoesNotPassForTheFullLoad) {
  // The overshooting step of the hand-checked run ends 12 % above the load.
  // Had the internal forces of that rejected state been kept, a 20 %
  // tolerance would end the run with "full load" at 72 % of it.
  ArcLengthInput in = LinearChainRun();
  in.fullLoadTolerance = 0.2;
  const ArcLengthResult r = RunWithRows(LinearChain(), in).result;
  EXPECT_EQ(r.status, kArcFullLoad);
  ASSERT_EQ(r.steps.size(), 6u);
  EXPECT_EQ(r.steps[4].outcome, kArcOvershoot);
  EXPECT_NEAR(r.steps.back().loadFactor, 0.92426403, 2e-8);
}

TEST(RunArcLengthLoadTransfer, WithoutIterationsEveryStepRecordsTheUnloadedPile) {
  // No iteration means no load: only the tolerance, the step count or a
  // non-positive displacement limit can end the run.
  struct Case {
    double tau, limit;
    int status;
    std::size_t steps;
  } cases[] = {
      {1.0, 1.0, kArcFullLoad, 1},
      {1e-3, 0.0, kArcDisplacementLimit, 1},
      {1e-3, 1.0, kArcStepLimit, 4},
  };
  for (const Case& c : cases) {
    ArcLengthInput in = LinearChainRun();
    in.maxIterations = 0;
    in.maxSteps = 4;
    in.fullLoadTolerance = c.tau;
    in.displacementLimit = c.limit;
    const Outcome o = RunWithRows(LinearChain(), in);
    EXPECT_EQ(o.result.status, c.status);
    ASSERT_EQ(o.result.steps.size(), c.steps);
    EXPECT_EQ(o.result.steps.back().loadFactor, 0.0);
    EXPECT_EQ(o.result.steps.back().headDisplacement, 0.0);
    EXPECT_TRUE(o.rows.empty());
  }
}

// The chain of the fixture on stiffening or softening shaft springs.
AxialNodeData CurvedChain(AxialShaftLaw law) {
  AxialNodeData nodes = LinearChain();
  nodes.shaftLaw = std::move(law);
  return nodes;
}

TEST(RunArcLengthLoadTransfer, AStepThatDoesNotConvergeIsRejected) {
  // One Newton iteration on curved springs cannot converge: every step must
  // be rejected (203) and leave the pile where it was, not half-loaded.
  ArcLengthInput in = LinearChainRun();
  in.maxIterations = 1;
  in.maxSteps = 3;
  in.initialLoadStep = 0.5;  // past the linear branch at once
  const Outcome o =
      RunWithRows(CurvedChain([](int, double z) { return 300.0 * std::sqrt(z); }), in);
  EXPECT_EQ(Outcomes(o.result), (std::vector<int>{203, 203, 203}));
  EXPECT_EQ(o.result.status, kArcStepLimit);
  EXPECT_EQ(o.rows.size(), 3u);
  for (const auto& s : o.result.steps) EXPECT_EQ(s.headDisplacement, 0.0);
  EXPECT_DOUBLE_EQ(o.rows[2].arcLength, 0.25 * o.rows[0].arcLength);
}

TEST(RunArcLengthLoadTransfer, ACorrectorOffTheArcRejectsTheStepUnprinted) {
  // A toe spring that locks past 1 mm throws the first corrector so far
  // from the arc that the constraint has no real root (200); that iteration
  // prints no row and the step goes back to the unloaded state.
  AxialNodeData nodes =
      CurvedChain([](int node, double z) { return node == 3 && z > 1e-3 ? 1e9 : 20000.0 * z; });
  ArcLengthInput in = LinearChainRun();
  in.initialLoadStep = 0.5;
  in.maxSteps = 1;
  const Outcome o = RunWithRows(nodes, in);
  ASSERT_EQ(o.result.steps.size(), 1u);
  EXPECT_EQ(o.result.steps[0].outcome, kArcNoRealRoot);
  EXPECT_EQ(o.result.steps[0].loadFactor, 0.0);
  EXPECT_EQ(o.result.status, kArcStepLimit);
  ASSERT_EQ(o.rows.size(), 1u);  // the predictor's row only
  EXPECT_EQ(o.rows[0].iteration, 1);
}

TEST(RunArcLengthLoadTransfer, ARejectedStepRecordsTheForcesOfTheStateItReturnedTo) {
  // On stiffening springs the arc overshoots the full load, and the secant
  // stiffness of the rejected state differs from that of the state
  // restored; the rejected step's axial forces must be the restored ones.
  ArcLengthInput in = LinearChainRun();
  in.initialLoadStep = 0.3;
  const ArcLengthResult r =
      RunWithRows(CurvedChain([](int, double z) { return 20000.0 * z * (1.0 + 2000.0 * z); }), in)
          .result;
  const auto rejected = std::find_if(r.steps.begin(), r.steps.end(),
                                     [](const auto& s) { return s.outcome == kArcOvershoot; });
  ASSERT_NE(rejected, r.steps.end());
  ASSERT_NE(rejected, r.steps.begin());
  EXPECT_EQ(rejected->loadFactor, std::prev(rejected)->loadFactor);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(rejected->axialForce[i], std::prev(rejected)->axialForce[i], 1e-9);
  }
  EXPECT_EQ(r.status, kArcFullLoad);
}

TEST(RunArcLengthLoadTransfer, StopsAtTheLastAcceptedStateWhenNothingHoldsThePile) {
  // A zero pivot used to give infinite or undefined displacements reported
  // as results: an unsupported pile fails before the first step.
  AxialNodeData unsupported = LinearChain();
  unsupported.shaftLaw = nullptr;
  unsupported.baseLaw = nullptr;  // code 100: null material everywhere
  const Outcome none = RunWithRows(unsupported, LinearChainRun());
  EXPECT_EQ(none.result.status, kArcSingularStiffness);
  EXPECT_TRUE(none.result.steps.empty());
}

TEST(RunArcLengthLoadTransfer, CarriesOnThroughTheLimitPointOfASofteningSpring) {
  // Wrong: the run stopped (207) at the first negative pivot, where the
  // head spring had passed its peak, although the other springs carry the
  // full load once it has dropped to its residual.
  // The head spring peaks at 1 mm (200 kPa) and drops to a tenth at 3 mm,
  // more steeply than all other springs together stiffen: the path turns
  // back at a limit point near 1040 kN before it rises to 2000 kN.
  AxialNodeData nodes = CurvedChain([](int i, double z) {
    if (i != 1) return 20000.0 * z;
    if (z <= 1e-3) return 200000.0 * z;
    return z <= 3e-3 ? 200.0 - 90000.0 * (z - 1e-3) : 20.0;
  });
  ArcLengthInput in = LinearChainRun();
  in.maxSteps = 200;
  in.maxIterations = 20;
  in.Q = 2000.0;
  const Outcome o = RunWithRows(nodes, in);
  const ArcLengthResult& r = o.result;
  ASSERT_EQ(r.status, kArcFullLoad);
  // The load factor fell on the way: the path went through the limit point.
  double peak = 0;
  bool fell = false;
  for (const auto& s : r.steps) {
    if (s.outcome != kArcStepAccepted) continue;
    fell = fell || s.loadFactor < peak - 1e-3;
    peak = std::max(peak, s.loadFactor);
  }
  EXPECT_TRUE(fell);
  // At full load the head spring holds its residual (20 kPa on its 2.5 m)
  // and the rest is linear: the displacements solved here by hand from the
  // equilibrium of the three nodes.
  const double perimeter = fixtures::kPi * 0.5, area = fixtures::kPi * 0.25 / 4.0;
  const double k2 = 20000.0 * perimeter * 5.0, k3 = 20000.0 * perimeter * 2.5;
  const double kb = 100000.0 * area, ke = area * 3e7 / 5.0;
  const double f1 = 2000.0 - 20.0 * perimeter * 2.5;  // what passes node 1
  // ke (u1 - u2) = f1; (ke + k2) u2 - ke u3 = f1; -ke u2 + (ke + k3 + kb) u3 = 0.
  const double a22 = ke + k2, a23 = -ke, a33 = ke + k3 + kb;
  const double det = a22 * a33 - a23 * a23;
  const double u2 = f1 * a33 / det, u3 = -f1 * a23 / det, u1 = u2 + f1 / ke;
  EXPECT_NEAR(r.u[1], u1, 2e-3 * u1);
  EXPECT_NEAR(r.u[2], u2, 2e-3 * u2);
  EXPECT_NEAR(r.u[3], u3, 2e-3 * u3);
  EXPECT_GT(r.u[1], 3e-3);
}

TEST(RunArcLengthLoadTransfer, AStepAimedAtTheFullLoadNeverLengthensTheArc) {
  // Wrong: past a load factor of 0.85 the next arc length is aimed at the
  // full load, (1 - lambda) arc / (lambda - lambda_prev), but never longer
  // than the arc just used nor the cap; without the first bound a short
  // step close to 0.85 would be followed by a longer one. The arcs are read
  // from the iteration table and checked step by step.
  int aimedBeyondTheArc = 0;
  for (double rho : {0.05, 0.07, 0.09, 0.11, 0.13}) {
    SCOPED_TRACE(rho);
    ArcLengthInput in = LinearChainRun();
    in.initialLoadStep = rho;
    in.maxSteps = 60;
    const Outcome o = RunWithRows(
        CurvedChain([](int, double z) { return 20000.0 * z * (1.0 + 2000.0 * z); }), in);
    ASSERT_EQ(o.result.status, kArcFullLoad);
    // The arc each step worked with, and the step's load factor.
    std::vector<double> arc(o.result.steps.size() + 1, 0.0);
    for (const ArcLengthRow& row : o.rows) arc[row.step] = row.arcLength;
    const double arcMax = 10.0 * arc[1];
    double lambdaPrev = 0.0;
    for (std::size_t k = 1; k < o.result.steps.size(); ++k) {
      const ArcLengthStepRecord& step = o.result.steps[k - 1];
      if (step.outcome != kArcStepAccepted) continue;
      const double lambda = step.loadFactor;
      if (lambda > 0.85) {
        const double aim = std::abs((1.0 - lambda) * arc[k] / (lambda - lambdaPrev));
        if (aim > arc[k] && arc[k] < arcMax) ++aimedBeyondTheArc;
        EXPECT_NEAR(arc[k + 1], std::min({aim, arc[k], arcMax}), 1e-12 * arc[k]) << k;
      }
      lambdaPrev = lambda;
    }
  }
  EXPECT_GT(aimedBeyondTheArc, 0);  // the bound was put to the test
}

TEST(RunArcLengthLoadTransfer, NoHeadLoadIsNeverReportedAsReached) {
  // With no load the arc length and every tolerance are undefined: no step
  // may pass for converged, and the pile must stay where it was.
  ArcLengthInput in = LinearChainRun();
  in.Q = 0.0;
  in.maxSteps = 3;
  const ArcLengthResult r = RunWithRows(LinearChain(), in).result;
  EXPECT_EQ(r.status, kArcStepLimit);
  EXPECT_EQ(Outcomes(r), (std::vector<int>{203, 203, 203}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.u[i], 0.0);
}

TEST(RunArcLengthLoadTransfer, RefusesAnElementCountTheArraysCannotHold) {
  // 301 elements would index past the per-node arrays.
  for (int N : {0, kMaxIncrements + 1}) {
    AxialNodeData nodes = LinearChain();
    nodes.N = N;
    ArcLengthResult r;
    r.status = 99;
    EXPECT_FALSE(RunArcLengthLoadTransfer(nodes, LinearChainRun(), r));
    EXPECT_EQ(r.status, 99);
  }
}

}  // namespace
