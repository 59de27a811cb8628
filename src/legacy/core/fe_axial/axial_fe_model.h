#pragma once
// Older finite-element model of a single pile under axial load: a chain of
// N two-node bar elements with one axial displacement per node (node 1 the
// pile head, node n = N + 1 the toe), a nonlinear t-z spring at every node
// and a q-w spring under the toe. No node is fixed: the springs alone hold
// the pile, and the load acts at the head. SI units throughout (m, kN, kPa;
// stiffnesses in kN/m, axial rigidity in kN); a displacement is positive in
// the sense of the head load.
#include <functional>

#include "base/core/one_based.h"
#include "project/core/project_data.h"

// One value per node, nodes 1..n.
using AxialVector = Arr1<double, kMaxNodes>;

// The stiffness matrix of the chain. Each node couples only with its
// neighbours, so the symmetric matrix is held as its diagonal K(i, i) and
// its first super-diagonal K(i, i + 1) (entries 1..n - 1).
struct AxialMatrix {
  int n = 0;
  AxialVector diag;
  AxialVector upper;
};

// Mobilised unit shaft resistance (kPa) at a node, and unit end bearing
// (kPa) at the toe, for a displacement (m). They stand in for the curves of
// the soil models, e.g. for linear springs.
using AxialShaftLaw = std::function<double(int node, double z)>;
using AxialBaseLaw = std::function<double(double w)>;

// What the model needs of the soil at each node.
struct AxialNodeData {
  int N = 0;                  // number of elements; nodes 1..N+1 at depths (i - 1) L / N
  double L = 0;               // pile length (m)
  Arr1<int, kMaxNodes> code;  // analysis model code of the soil at the node
  AxialVector tmax;           // limiting unit shaft resistance (kPa)
  AxialVector springLength;   // length of shaft the node's spring stands for (m)
  // The eight layer parameters of each node, (slot, node), as the live
  // load-transfer analysis holds them: slot 7 carries the friction angle
  // the sand models used at the node.
  Arr2<double, kLayerParamSlots, kMaxNodes> params;
  double qmax = 0;  // limiting unit end bearing at the toe (kPa)
  double Ab = 0;    // toe area (m^2)
  // When set, these replace the t-z curves of every node or the q-w curve
  // of the toe; the model codes and parameters then play no part there.
  AxialShaftLaw shaftLaw;
  AxialBaseLaw baseLaw;
};

// Tangent and secant stiffness of the node springs and of the base spring.
struct AxialSprings {
  AxialVector kt, ks;
  double kbt = 0, kbs = 0;
};

// Spring stiffnesses at the displacements u of nodes 1..N+1 for a pile of
// size D (m) and shaft perimeter (m). Within 0.001 D of no displacement a
// spring is linear with the secant stiffness at 0.001 D; beyond, the
// tangent is a five-point forward difference of step 0.0005 D and the
// secant is force over displacement. Only |u| counts. Every model code
// takes its curve parameters by the rules of the load-transfer analysis.
void AxialSpringStiffness(const AxialNodeData& nodes, double D, double perimeter,
                          const AxialVector& u, AxialSprings& out);

// K of the N bar elements (each of the mean EA of its two nodes over the
// element length L / N) plus the node springs k on the diagonal and the
// base spring kb at the toe.
void AssembleAxialStiffness(const AxialVector& EA, const AxialVector& k, double kb, double L, int N,
                            AxialMatrix& K);

// x := K^-1 f by the LDL^T factorisation of the chain, without pivoting.
// Returns false, x unchanged, when a pivot is zero against its diagonal or
// not a finite number: the springs no longer hold the pile. A negative
// pivot (a softening spring past its peak) is solved through.
bool SolveAxialProfile(const AxialMatrix& K, const AxialVector& f, AxialVector& x);

// y := K x.
void AxialMatrixVectorProduct(const AxialMatrix& K, const AxialVector& x, AxialVector& y);

// R := lambda P - F over nodes 1..N+1; returns |R| / |P|, the divisor
// being the unscaled reference load (infinite or not a number for P = 0).
double AxialResidualNorm(int N, const AxialVector& F, const AxialVector& P, double lambda,
                         AxialVector& R);

// Forces of a displaced state under the head load Q.
struct AxialForces {
  AxialVector Nax;  // axial force just below each node's spring; Nax(n) is left for the base
  AxialVector u;    // the displacements
  AxialVector s;    // spring force of each node
  double Fb = 0;    // base force
};
void RecoverAxialForces(int N, const AxialVector& u, const AxialVector& ks, double kbs, double Q,
                        AxialForces& out);
