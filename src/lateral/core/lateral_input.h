#pragma once
// Input and per-step results of the lateral-pile analysis. Held for the life
// of the process and never saved with the project: the lateral input pages
// write it, the beam analysis, its plots and the input viewer read it.
// The pile-head shear and moment, the bending-stiffness segments and the
// p-multipliers of each layer live in the project data set beside the
// axial input.
#include "base/core/one_based.h"

constexpr int kMaxLateralNodes = 301;        // nodes 1..n+1 of a pile of up to 300 elements
constexpr int kMaxDistributedLoadRows = 50;  // rows of the distributed-load table
constexpr int kMaxLateralSteps = 500;        // load steps kept per run

// Depth below the head of node i (1 at the head) of a pile of length L in n
// equal elements. Formed as (i-1)L/n, not (i-1)(L/n): a node that falls on a
// segment, layer or load boundary then lands on it, where L/n rounded first
// can leave it a last bit short and on the wrong side.
inline double NodeDepthBelowHead(int i, double L, int n) { return (i - 1) * L / n; }

enum LateralHeadCondition { kFreeHead = 0, kRigidHead = 1, kPartiallyRestrainedHead = 2 };
// Option pages use 1 for their default choice.
enum LateralOptionChoice { kOptionTable = 0, kOptionDefault = 1 };

// Controls of the arc-length load stepping. No input page writes them, so
// they start at values that let a run converge rather than at zero.
struct LateralAnalysisOptions {
  double ConvergenceTolerance = 1e-3;
  int MaxIterationsPerStep = 20;
  double MaxHeadDisplacement = 0.1;  // m
  double InitialLoadStep = 0.1;      // load factor
  int MaxLoadSteps = 100;
};

struct LateralInput {
  int HeadCondition = kFreeHead;
  double RotationalSpring = 0;  // kN.m/rad, partially restrained head only

  // 1 static; any other value cyclic with CyclicLoadCount cycles.
  int LoadTypeOption = kOptionDefault;
  int CyclicLoadCount = 2;

  // Distributed loads: rows name a node; the columns are indexed by node.
  int DistributedLoadOption = kOptionDefault;
  int DistributedLoadCount = 1;
  Arr1<int, kMaxLateralNodes> DistributedLoadNode{};
  Arr1<double, kMaxLateralNodes> DistributedShear{};         // kN
  Arr1<double, kMaxLateralNodes> DistributedMoment{};        // kN.m
  Arr1<double, kMaxLateralNodes> DistributedDepth{};         // m
  Arr1<double, kMaxLateralNodes> DistributedDisplacement{};  // mm, imposed soil movement

  int GroupEffectOption = kOptionDefault;

  // Two entries per node (2i-1 horizontal force kN, 2i moment kN.m), node 1
  // at the pile head; and the vertical force per node (kN).
  Arr1<double, 2 * kMaxLateralNodes> NodeLoadVector{};
  Arr1<double, kMaxLateralNodes> NodeAxialForce{};

  LateralAnalysisOptions Options;

  LateralInput() { DistributedLoadNode[1] = 1; }
};

// Results of each accepted load step s = 1..LateralStepCount.
struct LateralStepResults {
  int LateralStepCount = 0;
  Arr1<double, kMaxLateralSteps> LateralStepLoadFactor{};
  Arr1<double, kMaxLateralSteps> LateralStepHeadDeflection{};  // m
  Arr1<double, kMaxLateralSteps> LateralStepHeadRotation{};    // rad
  Arr1<double, kMaxLateralSteps> LateralStepMaxMoment{};       // kN.m
};

// Results per node 1..n+1 of the last lateral run; nodes beyond n+1 keep
// what an earlier, longer run left.
struct LateralResults {
  Arr1<double, kMaxLateralNodes> LateralDeflection{};    // m
  Arr1<double, kMaxLateralNodes> LateralRotation{};      // rad
  Arr1<double, kMaxLateralNodes> LateralMoment{};        // kN.m
  Arr1<double, kMaxLateralNodes> LateralShear{};         // kN
  Arr1<double, kMaxLateralNodes> LateralNodeDepth{};     // m below the pile head
  Arr1<double, kMaxLateralNodes> LateralSoilReaction{};  // kN/m
};

extern LateralInput gLateral;
extern LateralStepResults gLateralSteps;
extern LateralResults gLateralResults;

// Back to the values at program start.
void ResetLateralInput();
