#pragma once
// A short pile on linear springs, small enough to solve by hand: N = 2
// elements over L = 10 m, D = 0.5 m, E = 3e7 kPa, springs t = 20000 z over
// the lengths 2.5, 5 and 2.5 m and q = 100000 w under the toe.
#include "legacy/core/fe_axial/arc_length.h"
#include "legacy/core/fe_axial/axial_fe_model.h"

namespace fixtures {

constexpr double kPi = 3.141592653589793;

inline AxialNodeData LinearChain() {
  AxialNodeData nodes;
  nodes.N = 2;
  nodes.L = 10.0;
  const double lengths[] = {2.5, 5.0, 2.5};
  for (int i = 1; i <= 3; ++i) {
    nodes.code[i] = 100;
    nodes.springLength[i] = lengths[i - 1];
  }
  nodes.Ab = kPi * 0.5 * 0.5 / 4.0;
  nodes.shaftLaw = [](int, double z) { return 20000.0 * z; };
  nodes.baseLaw = [](double w) { return 100000.0 * w; };
  return nodes;
}

// A solid circular pile of 0.5 m under 1000 kN, with the step controls of
// the hand-checked run: rho 0.1, 10 iterations, 20 steps, tau 1e-3 and no
// displacement limit to speak of.
inline ArcLengthInput LinearChainRun() {
  ArcLengthInput in;
  in.maxIterations = 10;
  in.maxSteps = 20;
  in.fullLoadTolerance = 1e-3;
  in.displacementLimit = 1.0;
  in.initialLoadStep = 0.1;
  in.D = 0.5;
  in.E = 3e7;
  in.sectionType = kCircular;
  in.sectionDim[1] = 0.5;
  in.Q = 1000.0;
  return in;
}

}  // namespace fixtures
