#pragma once
// All four load pages of the lateral input read in one pass, and the load
// vector of the beam model built from them: the pile-head shear force and
// moment at node 1, plus, with manual distributed loads, each loaded node's
// horizontal load and moment.
#include <optional>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "lateral/core/pages/input_pages.h"
#include "project/core/project_data.h"

// What the fields of the load pages hold. A page that was not there to be
// read has no position: its choice and values stay as stored.
struct LoadPagesReading {
  // Pile-head loads (page 126): axial, shear, moment.
  FieldNumber axialLoad;
  FieldNumber shearForce;
  FieldNumber headMoment;
  // Cyclic load (page 125): checked radio position, cycle field.
  std::optional<int> cyclicPosition;
  std::optional<int> cycles;
  // Distributed loads (pages 112 and 131): checked radio position, rows.
  std::optional<int> distributedPosition;
  std::vector<DistributedLoadRow> rows;
  // Group effects (pages 123 and 127): checked radio position, the
  // multiplier column by layer.
  std::optional<int> groupPosition;
  std::vector<FieldNumber> multipliers;
};

// Stores the pages into the project and the lateral input and rebuilds
// NodeLoadVector and NodeAxialForce from scratch. "No Distributed Loads"
// leaves the table as it is; manual loads read the rows' shear and moment
// (not their displacement) and add them at the nodes the rows name, each
// node once, so node slots that no row names add nothing.
void ReadLoadPages(const LoadPagesReading& pages, ProjectDataSet& project, LateralInput& lat);
