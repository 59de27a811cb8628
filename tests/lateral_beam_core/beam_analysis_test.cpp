#include "lateral/core/beam/beam_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "beam_fixtures.h"
#include "lateral/core/beam/arc_length_step.h"
#include "lateral/core/beam/beam_solver.h"

namespace {

using beam_fixtures::LinearPile;

struct Largest {
  double moment = 0;
  int node = 0;
};
Largest LargestMoment(const LateralBeamOutput& out, int n) {
  Largest l;
  for (int i = 1; i <= n + 1; ++i) {
    if (std::fabs(out.Nodes.moment[i]) > l.moment) l = {std::fabs(out.Nodes.moment[i]), i};
  }
  return l;
}

bool AllFinite(const LateralBeamOutput& out, int n) {
  for (int i = 1; i <= n + 1; ++i) {
    for (double v : {out.Nodes.deflection[i], out.Nodes.rotation[i], out.Nodes.moment[i],
                     out.Nodes.shear[i], out.Nodes.soilReaction[i]}) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

// Independent figures for a 30 m pile on linear springs: a wrong element,
// spring lumping, restraint or sign would move them.
TEST(LateralBeamAnalysis, LinearPileMatchesIndependentFigures) {
  struct Case {
    int n, head;
    double y0_mm, theta0_mrad, headMoment, Mmax;
    int MmaxNode;  // 0: not checked
  } cases[] = {
      {30, kFreeHead, 4.39905, -0.97551, 0, 140.262, 5},
      {60, kFreeHead, 4.45360, NAN, 0, 143.581, 0},
      {120, kFreeHead, 4.46749, NAN, 0, 144.029, 0},
      {60, kRigidHead, 2.23618, NAN, -223.13, 223.13, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n = " << c.n << ", head " << c.head);
    LateralBeamOutput out;
    LateralBeamAnalysis(LinearPile(c.n, c.head), out);
    ASSERT_EQ(out.Status, kLateralComplete);
    EXPECT_NEAR(out.Nodes.deflection[1] * 1000, c.y0_mm, 5e-5);
    if (!std::isnan(c.theta0_mrad)) {
      EXPECT_NEAR(out.Nodes.rotation[1] * 1000, c.theta0_mrad, 5e-5);
    }
    EXPECT_NEAR(out.Nodes.moment[1], c.headMoment, 5e-3);
    const Largest m = LargestMoment(out, c.n);
    EXPECT_NEAR(m.moment, c.Mmax, 5e-3);
    if (c.MmaxNode) {
      EXPECT_EQ(m.node, c.MmaxNode);
    }
  }
  // A finer mesh tends to the long elastic beam: y0 = 2 H beta / k.
  LateralBeamOutput fine;
  LateralBeamAnalysis(LinearPile(300), fine);
  EXPECT_NEAR(fine.Nodes.deflection[1] * 1000, 4.4721, 2e-3);
  EXPECT_NEAR(LargestMoment(fine, 300).moment, 144.18, 0.05);
}

// The step control: growth by sqrt(8/j) in single precision, overshoots cut,
// the aim at the full load above 0.85, and a final factor of 1.
TEST(LateralBeamAnalysis, LoadStepsFollowTheArcLengthControl) {
  const int n = 30;
  const LateralBeamInput in = LinearPile(n);
  LateralBeamOutput out;
  std::vector<std::string> steps;
  LateralTrace trace;
  trace.text = [&](std::string_view line) { steps.emplace_back(line); };
  LateralBeamAnalysis(in, out, trace);
  EXPECT_EQ(out.Status, kLateralComplete);
  ASSERT_EQ(out.StepCount, 9);
  EXPECT_EQ(steps.size(), 9u);
  const double factors[] = {0.1,       0.3828427, 0.3828427, 0.7828427, 0.7828427,
                            0.7828427, 0.7828427, 0.9078427, 1.0};
  for (int s = 1; s <= 9; ++s) EXPECT_NEAR(out.StepLoadFactor[s], factors[s - 1], 1e-7) << s;
  EXPECT_LT(std::fabs(out.StepLoadFactor[9] - 1), 1e-9);
  // Cut steps repeat the last accepted state.
  EXPECT_EQ(out.StepHeadDeflection[3], out.StepHeadDeflection[2]);
  EXPECT_EQ(out.StepMaxMoment[7], out.StepMaxMoment[4]);
  EXPECT_GT(out.StepMaxMoment[9], out.StepMaxMoment[8]);

  // The final state is the direct solution of the linear system.
  LateralNodeArray EI, k;
  for (int i = 1; i <= n + 1; ++i) {
    EI[i] = 1e6;
    k[i] = 1e4;
  }
  BeamMatrix K;
  AssembleBeamStiffness(EI, k, 30, n, K, kFreeHead, 0);
  BeamVector F, u;
  F[1] = 100;
  ASSERT_EQ(SolveBeamSystem(K, F, u, n), 0);
  for (int i = 1; i <= n + 1; ++i) {
    EXPECT_NEAR(out.Nodes.deflection[i], u[2 * i - 1], 1e-12) << i;
    EXPECT_NEAR(out.Nodes.rotation[i], u[2 * i], 1e-12) << i;
  }
}

// How each run ends; the statuses of their own replace NaN and blank runs.
TEST(LateralBeamAnalysis, EndsWithTheStatusOfWhatStoppedIt) {
  struct Case {
    const char* what;
    void (*change)(LateralBeamInput&);
    int status;
    int steps;
  } cases[] = {
      {"tolerance 0 is never met",
       [](LateralBeamInput& in) { in.Options.ConvergenceTolerance = 0; }, kLateralStepsOut, 50},
      {"no iterations: every step stays at 0",
       [](LateralBeamInput& in) { in.Options.MaxIterationsPerStep = 0; }, kLateralStepsOut, 50},
      {"deflection beyond the allowed 2 mm",
       [](LateralBeamInput& in) { in.Options.MaxHeadDisplacement = 0.002; }, kLateralTooLarge, 4},
      {"nothing loads the pile", [](LateralBeamInput& in) { in.H = 0; }, kLateralNoLoad, 0},
      {"a free pile in air is a mechanism", [](LateralBeamInput& in) { in.LayerParams(6, 1) = 11; },
       kLateralUnstable, 0},
      {"no stiffness at all",
       [](LateralBeamInput& in) {
         in.E = 0;
         in.LayerParams(4, 1) = 0;
       },
       kLateralUnstable, 0},
      {"no pile length", [](LateralBeamInput& in) { in.L = 0; }, kLateralBadGeometry, 0},
      {"a negative pile length", [](LateralBeamInput& in) { in.L = -30; }, kLateralBadGeometry, 0},
      {"an undefined pile length",
       [](LateralBeamInput& in) { in.L = std::numeric_limits<double>::quiet_NaN(); },
       kLateralBadGeometry, 0},
      {"a batter beyond a quarter turn", [](LateralBeamInput& in) { in.BatterAngle = -600; },
       kLateralBadGeometry, 0},
      {"a slope at the pole of its factor", [](LateralBeamInput& in) { in.SlopeAngle = 45; },
       kLateralBadGeometry, 0},
      {"more elements than the arrays hold", [](LateralBeamInput& in) { in.n = 301; },
       kLateralOutOfRange, 0},
      {"no elements", [](LateralBeamInput& in) { in.n = 0; }, kLateralOutOfRange, 0},
      {"more load steps than kept", [](LateralBeamInput& in) { in.Options.MaxLoadSteps = 501; },
       kLateralOutOfRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LateralBeamInput in = LinearPile(30);
    c.change(in);
    LateralBeamOutput out;
    LateralBeamAnalysis(in, out);
    EXPECT_EQ(out.Status, c.status);
    EXPECT_EQ(out.StepCount, c.steps);
    EXPECT_TRUE(AllFinite(out, 30));
  }
  LateralBeamInput none = LinearPile(30);
  none.Options.MaxIterationsPerStep = 0;
  LateralBeamOutput out;
  LateralBeamAnalysis(none, out);
  for (int s = 1; s <= 50; ++s) EXPECT_EQ(out.StepLoadFactor[s], 0) << s;

  // No load steps at all: nothing is computed and nothing is touched.
  none.Options.MaxLoadSteps = 0;
  out.Status = 12345;
  LateralBeamAnalysis(none, out);
  EXPECT_EQ(out.Status, 12345);
}

// Wrong: the run stopped with 109 at the first negative pivot, where the
// springs near the head had passed the peak of their softening curves,
// although the rock below carries the full load (the arc-length path even
// turns back at a limit point in the softer pile).
TEST(LateralBeamAnalysis, ASofteningRockPileRunsThroughItsLimitPoint) {
  struct Case {
    double EI, H, head;  // kN.m^2, kN, m
    bool turnsBack;
  } cases[] = {{1e6, 400, 0.140153, false}, {1e5, 200, 0.351578, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.EI);
    const int n = 60;
    LateralBeamInput in = LinearPile(n);
    in.E = c.EI;
    in.LayerType[1] = kRock;
    in.LayerParams(2, 1) = 0.2;  // rock strength, MPa
    in.LayerParams(4, 1) = 1e5;  // modulus
    in.LayerParams(5, 1) = 0.3;  // Poisson's ratio
    in.LayerParams(6, 1) = 44;   // softening rock
    in.H = c.H;
    in.Options.MaxLoadSteps = 200;
    auto out = std::make_unique<LateralBeamOutput>();
    LateralBeamAnalysis(in, *out);
    ASSERT_EQ(out->Status, kLateralComplete);
    EXPECT_NEAR(out->StepLoadFactor[out->StepCount], 1.0, 1e-6);
    EXPECT_NEAR(out->Nodes.deflection[1], c.head, 1e-6);
    // The head spring is far down its softening branch: beyond 10 yp,
    // yp = pu / E = 0.3 * 200 * 1 / (0.65e5 / 0.91) at the surface.
    EXPECT_GT(out->Nodes.deflection[1], 10 * 60 / (0.65e5 / 0.91));
    double lambdaMax = 0;
    bool fell = false;
    for (int s = 1; s <= out->StepCount; ++s) {
      fell = fell || out->StepLoadFactor[s] < lambdaMax - 1e-3;
      lambdaMax = std::max(lambdaMax, out->StepLoadFactor[s]);
    }
    EXPECT_EQ(fell, c.turnsBack);
    // Equilibrium: the springs, each over its tributary length, take H.
    const double h = in.L / n;
    double springs = 0;
    for (int i = 1; i <= n + 1; ++i) {
      springs -= out->Nodes.soilReaction[i] * (i == 1 || i == n + 1 ? h / 2 : h);
    }
    EXPECT_NEAR(springs, c.H, 1e-3 * c.H);
  }
}

// Wrong: the step after an accepted one is sized otherwise than the arc
// control says: growing by sqrt(steady / iterations) up to a load factor of
// 0.85 (the lateral analysis keeps the arc at 8 iterations, the older
// axial solver at 2), aimed at the full load beyond it but never longer
// than the arc just used, never beyond the cap. Values worked by hand.
TEST(NextArcLength, GrowsThenAimsAtTheFullLoadWithoutLengthening) {
  struct Case {
    const char* what;
    double arc, arcMax, lambda, lambdaPrev;
    int iterations, steady;
    double next;
  } cases[] = {
      {"two iterations double it", 1, 10, 0.5, 0.2, 2, 8, 2},
      {"eight leave it", 1, 10, 0.5, 0.2, 8, 8, 1},
      {"thirty-two halve it", 1, 10, 0.85, 0.2, 32, 8, 0.5},
      {"growth stops at the cap", 4, 10, 0.5, 0.2, 1, 8, 10},
      {"older solver: two leave it", 1, 10, 0.5, 0.2, 2, 2, 1},
      {"older solver: eight halve it", 1, 10, 0.85, 0.2, 8, 2, 0.5},
      {"older solver: one grows by the single-precision root of 2", 1, 10, 0.5, 0.2, 1, 2,
       1.4142135381698608},
      {"aimed: a third at 0.9 after 0.6", 0.3, 10, 0.9, 0.6, 1, 8, 0.1},
      {"aimed beyond the arc: kept", 0.02, 10, 0.86, 0.84, 1, 8, 0.02},
      {"no step between: kept", 0.02, 10, 0.9, 0.9, 1, 8, 0.02},
      {"at the full load twice: kept", 0.02, 10, 1, 1, 1, 8, 0.02},
      {"at the full load: nothing left", 0.02, 10, 1, 0.9, 2, 2, 0},
      {"kept but not beyond the cap", 12, 10, 0.9, 0.89, 3, 8, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(NextArcLength(c.arc, c.arcMax, c.lambda, c.lambdaPrev, c.iterations, c.steady),
                c.next, 1e-7 * c.next);
  }
}

// The allowed displacement is a deflection: a head rotation (rad) larger
// than it must not stop a run whose deflections stay below it.
TEST(LateralBeamAnalysis, TheDisplacementLimitJudgesDeflectionsOnly) {
  LateralBeamInput in = LinearPile(60);
  in.LayerParams(4, 1) = 1e6;  // stiff soil: the head turns more than it moves
  in.H = 0;
  in.M = 1000;
  in.Options.MaxHeadDisplacement = 0.0012;
  LateralBeamOutput out;
  LateralBeamAnalysis(in, out);
  ASSERT_EQ(out.Status, kLateralComplete);
  EXPECT_LT(std::fabs(out.Nodes.deflection[1]), 0.0012);
  EXPECT_GT(std::fabs(out.Nodes.rotation[1]), 0.0012);
}

// Soil movement of a row that names another node must not move the soil at
// the head; a row naming the head does.
TEST(LateralBeamAnalysis, TheHeadTakesTheSoilMovementOfItsOwnRow) {
  LateralBeamInput in = LinearPile(30);
  in.DistributedLoadNode[1] = 5;
  in.DistributedDisplacement[1] = 10;  // mm
  LateralBeamOutput out;
  LateralBeamAnalysis(in, out);
  ASSERT_EQ(out.Status, kLateralComplete);
  EXPECT_DOUBLE_EQ(out.Nodes.soilReaction[1], -1e4 * out.Nodes.deflection[1]);

  in.DistributedLoadNode[1] = 1;
  LateralBeamAnalysis(in, out);
  EXPECT_DOUBLE_EQ(out.Nodes.soilReaction[1], 1e4 * (0.01 - out.Nodes.deflection[1]));
}

// Nodal forces along the shaft act with the head load; the trace gets the
// node, its force and its moment for every node of every pass.
TEST(LateralBeamAnalysis, ShaftLoadsEnterAndEveryPassTracesItsNodes) {
  const int n = 30;
  LateralBeamInput in = LinearPile(n);
  in.DistributedLoadCount = 2;
  in.DistributedLoadNode[2] = 11;
  in.DistributedForce[2] = 50;
  in.DistributedMoment[2] = -20;
  std::vector<std::pair<std::string, double>> lines;
  LateralTrace trace;
  trace.value = [&](std::string_view label, double v) { lines.emplace_back(label, v); };
  LateralBeamOutput out;
  LateralBeamAnalysis(in, out, trace);
  ASSERT_EQ(out.Status, kLateralComplete);
  ASSERT_EQ(lines.size(), 3u * (n + 1));
  EXPECT_EQ(lines[30].first, "i = ");
  EXPECT_EQ(lines[30].second, 11);
  EXPECT_EQ(lines[31].second, 50);
  EXPECT_EQ(lines[32].second, -20);
  // Equilibrium of the whole pile: the soil takes both horizontal loads.
  double soil = 0;
  const double h = 1;
  for (int i = 1; i <= n + 1; ++i)
    soil += out.Nodes.soilReaction[i] * (i == 1 || i == n + 1 ? h / 2 : h);
  EXPECT_NEAR(soil, -150, 1e-6);
}

}  // namespace

namespace {

using beam_fixtures::ClayPile;
using beam_fixtures::LinearPile;

// Soft clay under a large head force: the springs soften, steps need Newton
// iterations and the run must still end in equilibrium at the full load.
TEST(LateralBeamAnalysis, NonlinearClayReachesEquilibriumAtTheFullLoad) {
  const int n = 60;
  LateralBeamOutput small, large;
  LateralBeamAnalysis(ClayPile(n, 100), small);
  LateralBeamAnalysis(ClayPile(n, 600), large);
  ASSERT_EQ(small.Status, kLateralComplete);
  ASSERT_EQ(large.Status, kLateralComplete);
  // Softer than six times the small load's response.
  EXPECT_GT(large.Nodes.deflection[1], 6 * small.Nodes.deflection[1] * 1.2);
  // The second step needed more than one iteration (a linear pile grows by
  // exactly sqrt(8)).
  EXPECT_LT(large.StepLoadFactor[2], 0.38284);
  const double lambda = large.StepLoadFactor[large.StepCount];
  EXPECT_NEAR(lambda, 1, 1e-4);
  double soil = 0;
  const double h = 0.5;
  for (int i = 1; i <= n + 1; ++i) {
    soil += large.Nodes.soilReaction[i] * (i == 1 || i == n + 1 ? h / 2 : h);
  }
  EXPECT_NEAR(soil, -600 * lambda, 0.01);
}

// Iterations used up cut the step: the load factor stays where the last
// accepted step left it and the run ends on its load-step budget.
TEST(LateralBeamAnalysis, ExhaustedIterationsCutTheStep) {
  LateralBeamInput in = ClayPile(60, 600);
  in.Options.MaxIterationsPerStep = 1;
  LateralBeamOutput out;
  LateralBeamAnalysis(in, out);
  EXPECT_EQ(out.Status, kLateralStepsOut);
  EXPECT_EQ(out.StepCount, 50);
  EXPECT_EQ(out.StepLoadFactor[2], out.StepLoadFactor[1]);
  EXPECT_LT(out.StepLoadFactor[50], 0.5);
  EXPECT_TRUE(AllFinite(out, 60));
}

// Soil moving at a node loads the pile through the springs; the passes repeat
// until those loads settle (107), or end on the pass budget (104).
TEST(LateralBeamAnalysis, SoilMovementPassesSettleOrRunOut) {
  struct Case {
    const char* what;
    LateralBeamInput in;
    double movement_mm, tolerance, initialStep;
    int maxSteps, status, passes;
  } cases[] = {
      {"soft clay settles", ClayPile(60, 100), 50, 1e-3, 0.1, 50, kLateralComplete, 7},
      // Linear springs reach the full load in one step of 1; a large
      // movement is capped by the ultimate resistance, which follows the
      // pile's own deflection from pass to pass.
      {"capped movement, few passes", LinearPile(60), 1000, 1e-9, 1, 3, kLateralFullLoad, 3},
      {"capped movement settles", LinearPile(60), 1000, 1e-9, 1, 50, kLateralComplete, 8},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.in.DistributedLoadCount = 2;
    c.in.DistributedLoadNode[2] = 11;
    c.in.DistributedDisplacement[2] = c.movement_mm;
    c.in.Options.ConvergenceTolerance = c.tolerance;
    c.in.Options.MaxLoadSteps = c.maxSteps;
    c.in.Options.InitialLoadStep = c.initialStep;
    int passes = 0;
    LateralTrace trace;
    trace.value = [&](std::string_view label, double v) { passes += label == "i = " && v == 1; };
    LateralBeamOutput out;
    LateralBeamAnalysis(c.in, out, trace);
    EXPECT_EQ(out.Status, c.status);
    EXPECT_EQ(passes, c.passes);
    // The moving soil pushes node 11 along with it.
    EXPECT_GT(out.Nodes.soilReaction[11], 0);
    EXPECT_TRUE(AllFinite(out, 60));
  }
}

}  // namespace
