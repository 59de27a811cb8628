#pragma once
// Load-settlement analysis of a single pile under the head load Q by the
// older finite-element model: the load factor lambda (1 = full load) grows
// in steps under a cylindrical arc-length constraint on the displacement
// increment, each step corrected by full Newton iterations with the tangent
// rebuilt at every iteration. Every input and result passes through the
// arguments; the live settlement analysis imposes toe displacements instead.
#include <functional>
#include <vector>

#include "base/core/one_based.h"
#include "legacy/core/fe_axial/axial_fe_model.h"

enum ArcLengthStatus {
  kArcNoStepRun = 0,            // no step allowed (M <= 0)
  kArcNoRealRoot = 200,         // the arc-length equation had no real root; step rejected
  kArcStepAccepted = 201,       // converged with lambda <= 1
  kArcOvershoot = 202,          // converged with lambda > 1; step rejected
  kArcNotConverged = 203,       // no convergence within the iteration limit; step rejected
  kArcFullLoad = 204,           // |P - F| / |P| <= tau at the end of a step
  kArcStepLimit = 205,          // M steps done without reaching the full load
  kArcDisplacementLimit = 206,  // the largest nodal displacement reached the limit
  // A stiffness matrix with a zero or non-finite pivot: the springs cannot
  // carry the load further. The run stops at the last accepted state.
  kArcSingularStiffness = 207,
};

struct ArcLengthInput {
  int maxIterations = 0;         // I_max, Newton iterations per step
  int maxSteps = 0;              // M, load steps
  double fullLoadTolerance = 0;  // tau
  double displacementLimit = 0;  // u_lim (m)
  double initialLoadStep = 0;    // rho: the first load-factor increment, fixing the arc length
  double D = 0;                  // pile diameter (m)
  double E = 0;                  // elastic modulus of the pile (kPa)
  int sectionType = 0;           // SectionTypeKind
  Arr1<double, 4> sectionDim;    // the four section dimensions (m)
  double Q = 0;                  // head load (kN)
};

// One line of the iteration table.
struct ArcLengthRow {
  int step = 0;
  int iteration = 0;
  double tolerance = 0;         // |R| / |P| after the iteration
  double loadFactor = 0;        // lambda
  double headDisplacement = 0;  // u(1) (m)
  double headForce = 0;         // internal force at the head (kN)
  double arcLength = 0;         // the arc length the step works with
};
using ArcLengthRowSink = std::function<void(const ArcLengthRow&)>;

struct ArcLengthStepRecord {
  double loadFactor = 0;        // lambda at the end of the step
  double headDisplacement = 0;  // u(1) at the end of the step (m)
  AxialVector axialForce;       // N_ax at every node at the end of the step (kN)
  int outcome = 0;              // how the iterations ended: 200..203 (0 without iterations)
};

struct ArcLengthResult {
  std::vector<ArcLengthStepRecord> steps;  // step k at steps[k - 1]
  AxialVector u, s;                        // displacements and spring forces of the last step
  double Fb = 0;                           // base force of the last step
  AxialVector ks;                          // secant spring stiffness of the last spring update
  double kbs = 0;
  AxialVector EA;  // axial rigidity at every node
  int status = 0;  // ArcLengthStatus
};

// Runs the analysis on the node data `nodes` (N elements over the length L).
// Returns false, `out` unchanged, when N is outside 1..300 (a pile of no
// size, length or stiffness ends with 207 instead). Rows of the iteration
// table go to `rows` when given.
bool RunArcLengthLoadTransfer(const AxialNodeData& nodes, const ArcLengthInput& in,
                              ArcLengthResult& out, const ArcLengthRowSink& rows = {});
