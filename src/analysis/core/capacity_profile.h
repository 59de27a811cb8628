#pragma once
// The capacity profile along a pile: for every node from the pile head down
// to the toe, the shaft resistance gathered down to it, the end bearing of a
// pile whose toe stood there, and the pile's own weight. Because a node's
// values describe a pile whose toe is at that node, one profile over the
// maximum pile length gives the capacity of every pile length at once.
//
// Every routine takes the project as an SI working copy (m, kPa, kN/m^3,
// kN; rock strength and cone resistance in MPa) and refuses, returning false
// and writing nothing, a node count outside 1..300 or a layer count outside
// 1..50: the per-node and per-layer arrays hold no more.
#include "analysis/core/shaft_resistance.h"
#include "base/core/one_based.h"
#include "project/core/project_data.h"

struct NodeResistances {
  int N = 0;
  ShaftProfile shaft;          // fs, sv and the layer data of every node
  Arr1<double, kMaxNodes> qb;  // unit end bearing of a toe at node i (kPa)
  Arr1<double, kMaxNodes> Fb;  // end-bearing force of that pile (kN)
  Arr1<double, kMaxNodes> F;   // shaft force of the segment above node i (kN), F(1) = 0
  double Ab = 0;               // toe area in use (m^2)
  // Perimeter in contact with the soil (m): a segment's shaft area is this
  // times its length, the area F spreads the unit resistance over.
  double shaftPerimeter = 0;
};

// Qs, Qt and Fb of node i are those of the pile whose toe stands at node i:
// where a layer's shaft law reads the height above the toe, each node's
// shaft takes it from its own toe, so a length's capacity does not depend
// on the length L the profile runs to. F and sv describe the pile of
// length L. Each direction's shaft is of its own laws, whatever the
// loading type: a pile pushed in and the same pile pulled out.
struct CapacityProfile {
  int N = 0;
  // Shaft force of the segment above node i (kN), in the direction of the
  // project's loading type.
  Arr1<double, kMaxNodes> F;
  Arr1<double, kMaxNodes> sv;  // vertical effective stress (kPa)
  Arr1<double, kMaxNodes> Qs;  // shaft resistance in compression of the pile down to node i (kN)
  Arr1<double, kMaxNodes> Qt;  // shaft resistance in uplift of the same pile (kN)
  Arr1<double, kMaxNodes> Fb;  // base resistance (kN)
};

// True when the open-ended steel section (H or pipe) is unplugged; every
// other section counts as plugged whatever the option says.
bool IsUnplugged(const ProjectDataSet& si);

// Node resistances of a pile of length L cut into N segments, loaded in the
// direction `loadingType` (kCompression or kUplift).
bool ComputeNodeResistances(const ProjectDataSet& si, int N, double L, int loadingType,
                            NodeResistances& out);

// The same in the direction the project's loading type names.
bool ComputeNodeResistances(const ProjectDataSet& si, int N, double L, NodeResistances& out);

// The capacity-against-length profile over N increments of the length L.
bool ComputeCapacityProfile(const ProjectDataSet& si, int N, double L, CapacityProfile& out);

// Weight W(i) of the pile from its top down to node i (kN): each part weighs
// by the water state of the layer it stands in, the pile's top standing the
// pile-top depth DBGS below the ground surface.
bool PileSelfWeight(const ProjectDataSet& si, int N, double L, Arr1<double, kMaxNodes>& W);
