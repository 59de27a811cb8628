#pragma once
// Ultimate unit shaft resistance and vertical effective stress at every node
// of a pile, by the analysis model of the layer each node stands in.
#include "base/core/one_based.h"
#include "project/core/project_data.h"

// Per-node outputs, nodes 1..N+1 from the pile head down to the toe.
struct ShaftProfile {
  int N = 0;
  Arr1<double, kMaxNodes> fs;             // ultimate unit shaft resistance (kPa)
  Arr1<double, kMaxNodes> sv;             // vertical effective stress (kPa)
  Arr1<double, kMaxNodes> segmentLength;  // 0 at node 1, L'/N below
  // The eight layer parameters of each node's layer, (slot, node). Slot 7
  // carries the friction angle the node used for the models 131, 133, 134
  // and 136, and the strength of slot 2 for model 300; the sand t-z curves
  // take their stiffness from it.
  Arr2<double, kLayerParamSlots, kMaxNodes> slots;
  Arr1<int, kMaxNodes> model;  // analysis model code of each node's layer
};

// Whether the shaft resistance has a law for an analysis model code.
bool HasShaftResistanceLaw(int code);

// Number of increments or pile elements that the per-node arrays can hold.
bool NodeCountInRange(int n);

// Depth below the pile top of node i of a pile of length L in N increments.
// Every routine places its nodes by this one expression, so that a node
// meant to lie on a layer boundary lands exactly on it (and so in the lower
// layer) for the shaft, the toe and the self-weight alike.
double NodeDepth(int i, double L, int N);

// Walks the N+1 nodes of a pile of length L whose top stands DBGS below the
// ground surface. `si` is the project in SI units: the section, DBGS, the
// loading type and the soil layer table are read from it. Returns false and
// writes nothing when N or the layer count is outside what the arrays hold.
bool UnitShaftResistanceProfile(const ProjectDataSet& si, int N, double L, ShaftProfile& out);
