#pragma once
// Ultimate unit shaft resistance and vertical effective stress at every node
// of a pile, by the analysis model of the layer each node stands in.
#include <functional>

#include "base/core/one_based.h"
#include "project/core/project_data.h"

// One value per node, nodes 1..N+1 from the pile head down.
using NodeValues = Arr1<double, kMaxNodes>;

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
  // The direction the pile is loaded in, kCompression or kUplift: a few
  // laws give a pile pulled out less shaft than one pushed in.
  int loadingType = kCompression;
};

// Whether the shaft resistance has a law for an analysis model code.
bool HasShaftResistanceLaw(int code);

// Whether a model's shaft law reads the height of a node above the pile's
// toe. Such a node's resistance belongs to one pile: the same depth bears
// differently on a longer pile, whose toe lies further below it.
bool ShaftLawReadsHeightAboveToe(int code);

// Whether a model's shaft law differs between a pile pushed in and one
// pulled out. For every other model the two directions give the same
// resistance.
bool ShaftLawReadsLoadingDirection(int code);

// Number of increments or pile elements that the per-node arrays can hold.
bool NodeCountInRange(int n);

// Depth below the pile top of node i of a pile of length L in N increments.
// Every routine places its nodes by this one expression, so that a node
// meant to lie on a layer boundary lands exactly on it (and so in the lower
// layer) for the shaft, the toe and the self-weight alike.
double NodeDepth(int i, double L, int N);

// Walks the N+1 nodes of a pile of length L whose top stands DBGS below the
// ground surface, loaded in the direction `loadingType` (kCompression or
// kUplift). `si` is the project in SI units: the section, DBGS and the soil
// layer table are read from it. Returns false and writes nothing when N or
// the layer count is outside what the arrays hold.
bool UnitShaftResistanceProfile(const ProjectDataSet& si, int N, double L, int loadingType,
                                ShaftProfile& out);

// The same in the direction the project's loading type names.
bool UnitShaftResistanceProfile(const ProjectDataSet& si, int N, double L, ShaftProfile& out);

// Every pile that a profile's nodes stand for, each with its toe at one of
// them: for toe = 1..N+1 in turn, `visit(toe, fs)` receives in fs(1..toe)
// the unit shaft resistance of the pile whose toe stands at that node, each
// node's height above the toe taken from that pile's own toe. `profile` is
// the result of UnitShaftResistanceProfile for the same si, N and L, and
// its direction is the one the piles are loaded in: a node
// whose law does not read the height keeps its value there, and only the
// others are evaluated again. False, nothing visited, where the profile's
// call refuses or `profile` has another node count.
bool ForEachPileOfProfile(const ProjectDataSet& si, int N, double L, const ShaftProfile& profile,
                          const std::function<void(int toe, const NodeValues& fs)>& visit);
