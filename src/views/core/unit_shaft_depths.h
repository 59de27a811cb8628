#pragma once
// Where the unit shaft resistance of a run stands. The settlement analysis
// computes it at its own nodes (PileLNE elements over SettlementPileLength)
// and that is what the results keep and the project file stores, while the
// capacities stand at the capacity nodes (NumIncrements increments over the
// maximum pile length). The two sets of nodes meet only where the lengths
// and counts happen to agree, so whatever shows the unit shaft resistance
// takes it at the depth where it was computed, never by node number.
#include <optional>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Number of settlement nodes that hold a unit shaft resistance: PileLNE + 1,
// held to the result arrays; 0 when the settlement pile has no element or
// no usable length.
int UnitShaftNodeCount(const ProjectDataSet& p);

// Depth of settlement node j (1 .. count) below the pile top, in the
// project's length unit.
double UnitShaftNodeDepth(const ProjectDataSet& p, int j);

// The unit shaft resistance at depth z below the pile top (project units),
// from the values at the settlement nodes: the node's own value where one
// stands at z; between two nodes, the straight line through them where both
// lie in the layer of z, else the value of the one that does. Nothing (no
// value) above the pile top, below the settlement pile's toe, where neither
// neighbour lies in the layer of z, or when the settlement nodes are
// unusable.
std::optional<double> UnitShaftAtDepth(const ProjectDataSet& p, const CapacityResults& r, double z);
