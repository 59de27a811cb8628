// The three ways of settling a pile in linear-elastic soil must agree at the
// head: the older finite-element model under arc-length stepping, the live
// load-transfer march, and the closed form of an elastic bar on a uniform
// elastic shaft support with an elastic base.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/core/load_transfer_analysis.h"
#include "analysis_core/analysis_fixtures.h"
#include "legacy/core/fe_axial/arc_length.h"
#include "legacy/core/fe_axial/axial_node_data.h"

namespace {

TEST(ElasticPileCrossCheck, ArcLengthLiveMarchAndClosedFormAgreeAtTheHead) {
  // A wrong spring length, spring scale or element stiffness in either
  // numerical model shows here as a head settlement off the closed form.
  // SPT sand with a uniform 40 kPa shaft resistance and 6000 kPa end
  // bearing stays on the linear branches of its curves (shaft to 2.54 mm,
  // toe to 0.002 D) under 200 kN.
  ProjectDataSet p =
      fixtures::OneLayer(130, kCohesionlessSoil, kDirectStrength, {18, 30, 40, 0, 200, 0, 0, 0});
  p.Options.PileLNE = 100;
  const double Q = 200.0, L = 10.0, D = 0.5;
  const double A = 3.141592653589793 * D * D / 4.0;
  const double EA = p.Options.PileModulus * A;

  AxialNodeData nodes;
  ASSERT_TRUE(AxialNodeDataFromProject(p, 100, L, nodes));
  ArcLengthInput in;
  in.maxIterations = 10;
  in.maxSteps = 50;
  in.fullLoadTolerance = 1e-6;
  in.displacementLimit = 1.0;
  in.initialLoadStep = 0.2;
  in.D = D;
  in.E = p.Options.PileModulus;
  in.sectionType = kCircular;
  in.sectionDim[1] = D;
  in.Q = Q;
  ArcLengthResult arc;
  ASSERT_TRUE(RunArcLengthLoadTransfer(nodes, in, arc));
  ASSERT_EQ(arc.status, kArcFullLoad);

  LoadTransferResult live;
  ASSERT_TRUE(RunLoadTransferAnalysis(p, 50, Q, live));
  ASSERT_EQ(live.status, kStatusCompleted);

  // Closed form: shaft support k per metre of pile, base spring Kb, and the
  // head stiffness EA m (Kb/(EA m) + tanh mL) / (1 + Kb/(EA m) tanh mL).
  const double k = 40.0 / 0.00254 * 3.141592653589793 * D;
  const double Kb = nodes.qmax * 0.25 / (0.002 * D) * A;
  const double m = std::sqrt(k / EA);
  const double omega = Kb / (EA * m);
  const double t = std::tanh(m * L);
  const double head = Q / (EA * m * (omega + t) / (1.0 + omega * t));
  ASSERT_EQ(nodes.qmax, 6000.0);
  ASSERT_LT(head, 0.00254);
  ASSERT_LT(arc.u[nodes.N + 1], 0.002 * D);

  // Both numerical models within 0.1 % of the closed form (100 elements
  // put them within a few parts per million).
  EXPECT_NEAR(arc.u[1], head, 1e-3 * head);
  EXPECT_NEAR(live.s5, head, 1e-3 * head);
}

}  // namespace
