#pragma once
// The lateral analysis of a single pile: a beam of n equal elements on
// nonlinear soil springs (p-y curves), loaded by a force and a moment at the
// head, nodal forces and moments along the shaft and imposed soil movements.
// The load grows in spherical arc-length steps, each solved by Newton
// iterations on the tangent stiffness. The soil-movement loads depend on the
// pile's own displacement, so an outer loop repeats the load stepping until
// they settle.
#include <functional>
#include <string_view>

#include "base/core/one_based.h"
#include "lateral/core/beam/beam_system.h"
#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

// Final and intermediate states of a run (values consecutive from 100).
enum LateralRunStatus {
  kLateralRunning = 0,          // set at the start of every pass
  kLateralNoRoot = 100,         // arc-length equation without a usable root: step cut
  kLateralStepAccepted = 101,   // step converged at a load factor of at most 1
  kLateralOvershoot = 102,      // step converged beyond the full load: step cut
  kLateralIterationsOut = 103,  // iterations of the step exhausted: step cut
  kLateralFullLoad = 104,       // full load in equilibrium; final when the passes ran out
  kLateralStepsOut = 105,       // the maximum number of load steps was reached
  kLateralTooLarge = 106,       // the largest deflection reached the allowed maximum
  kLateralComplete = 107,       // the soil-movement loads settled: analysis complete
  kLateralNoLoad = 108,         // nothing loads the pile: no step can be sized
  kLateralUnstable = 109,       // the stiffness has a zero or non-finite pivot (a mechanism)
  kLateralOutOfRange = 110,     // elements or load steps beyond what the arrays hold
  kLateralBadGeometry = 111,    // no pile length above zero, or an angle out of range
};

// Everything one run reads. Units: m, kN, kN.m, kPa, degrees; the distributed
// loads and soil displacements are given per table row.
struct LateralBeamInput {
  int n = 0;  // elements, 1..300
  // Tolerance, iterations per step, largest deflection (m), first load step
  // and maximum load steps (also the cap on the passes), at most 500.
  LateralAnalysisOptions Options;
  double L = 0;  // pile length
  double b = 0;  // pile width
  double E = 0;  // elastic modulus (kPa)
  double I = 0;  // second moment of area (m^4)
  double BatterAngle = 0;
  double SlopeAngle = 0;
  // Bending stiffness by segment: EI (mode 0) or plastic moments (mode 1).
  int BendingStiffnessMode = 0;
  int SegmentNo = 0;
  Arr1<double, kMaxSegments> SegmentLength;
  Arr1<double, kMaxSegments> SegmentEI;
  int HeadCondition = kFreeHead;
  double RotationalSpring = 0;  // kN.m/rad
  // The soil profile, top layer first.
  int LayerNo = 0;
  Arr1<int, kMaxLayers> LayerType;
  Arr1<int, kMaxLayers> LayerWaterState;
  Arr1<double, kMaxLayers> LayerThk;
  Arr2<double, kLayerParamSlots, kMaxLayers> LayerParams;
  Arr1<double, kMaxLayers> PMultiplier;
  int GroupEffectOption = kOptionDefault;  // 0: the p-multipliers count
  int LoadType = 1;                        // 1 static, otherwise cyclic
  int CycleCount = 0;
  double H = 0;  // head force, kN
  double M = 0;  // head moment, kN.m
  // Distributed loads: rows 1..count, each naming a node 1..n+1.
  int DistributedLoadCount = 0;
  Arr1<int, kMaxLateralNodes> DistributedLoadNode;
  Arr1<double, kMaxLateralNodes> DistributedForce;         // kN
  Arr1<double, kMaxLateralNodes> DistributedMoment;        // kN.m
  Arr1<double, kMaxLateralNodes> DistributedDisplacement;  // mm of soil movement
};

struct LateralBeamOutput {
  // The p-y node set-up of the last pass, per node.
  LateralNodeArray Ultimate;             // f * p-multiplier, kN/m
  LateralNodeArray SecondResistance;     // g * p-multiplier, kN/m
  LateralNodeArray ReferenceDeflection;  // m
  LateralNodeArray EquivalentDepth;      // m
  LateralNodeArray VerticalStress;       // kPa
  // Results per node of the last accepted state.
  BeamNodeResultArrays Nodes;
  LateralNodeArray SecantStiffness;   // kN/m^2, at the current state
  LateralNodeArray BendingStiffness;  // kN.m^2 per element, at the current state
  // One entry per load step of the current pass.
  Arr1<double, kMaxLateralSteps> StepLoadFactor;
  Arr1<double, kMaxLateralSteps> StepHeadDeflection;  // m
  Arr1<double, kMaxLateralSteps> StepHeadRotation;    // rad
  Arr1<double, kMaxLateralSteps> StepMaxMoment;       // kN.m
  int StepCount = 0;
  int Status = kLateralRunning;
};

// Where a run reports: trace lines ("label = value") and one text line per
// recorded load step. Either may be left empty.
struct LateralTrace {
  std::function<void(std::string_view label, double value)> value;
  std::function<void(std::string_view line)> text;
};

// Runs the analysis. With a maximum of zero load steps nothing is computed
// and `out` is left as it was.
void LateralBeamAnalysis(const LateralBeamInput& in, LateralBeamOutput& out,
                         const LateralTrace& trace = {});

// Per-step report after every recorded load step: one trace line.
void ReportLateralLoadStep(const LateralTrace& trace, int pass, int step, double loadFactor,
                           double headDeflection, double residualRatio);
