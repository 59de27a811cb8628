#pragma once
// Sampled p-y curves for display: 25 points per node, from the node set-up's
// per-node resistances and reference deflections. Units: kN, m.
#include "lateral/core/lateral_input.h"
#include "lateral/core/pycurves/py_nodes.h"
#include "project/core/project_data.h"

constexpr int kPYCurveTablePoints = 100;  // rows of a curve table; 25 are filled
using PYNodeList = Arr1<int, kMaxLateralNodes>;
using PYCurveSamples = Arr1<double, kPYCurvePointCount * kMaxLateralNodes>;

// The curves of the m nodes of nodeList (node numbers 1..n+1): entry i takes
// Y and P at 25(i-1)+1 .. 25i. A node whose model has no deflection list
// reuses the deflections of the entry before; a node number outside the pile
// leaves its entry as it was.
void BuildPYCurveSet(int n, int kind, int cycleCount, const PYNodeArray& depth,
                     const PYNodeParams& nodeParams, const PYNodeArray& f, const PYNodeArray& g,
                     const PYNodeArray& yRef, double b, const PYNodeArray& EI,
                     const PYNodeList& nodeList, int m, PYCurveSamples& Y, PYCurveSamples& P);

// What the p-y curve display shows: the node set-up's results for every node
// of the current pile, and the sampled curves (point, node).
struct PYCurveDisplay {
  PYNodeArray PYNodeDepth{}, PYNodeUltimate{}, PYNodeResidual{}, PYNodeReference{};
  Arr2<double, kPYCurveTablePoints, kMaxLateralNodes> PYCurveDeflection{}, PYCurveResistance{};
};

// Runs the node set-up on the project's pile and layers with the lateral
// input (the ground and the pile taken level and upright, as no input sets
// their angles) and keeps its depths, resistances and reference deflections.
// False, with the arrays cleared, when the pile has no usable elements or
// layers.
bool PreparePYCurveDisplay(const ProjectDataSet& project, const LateralInput& lateral,
                           PYCurveDisplay& display);

// Samples the curve of every node 1..n+1 from the kept set-up into the curve
// tables (cleared first).
bool BuildPYCurvesForDisplay(const ProjectDataSet& project, const LateralInput& lateral,
                             PYCurveDisplay& display);
