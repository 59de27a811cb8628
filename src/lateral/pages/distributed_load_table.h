#pragma once
// The rows of the distributed-load table, shared by the readers of page 112
// and of all load pages.
#include <vector>

#include "lateral/core/pages/input_pages.h"

namespace lateral_pages {

// The rows of grid 1116, sorted on the node column, when dialog 131 is
// loaded; otherwise the rows of the stored table, so that nothing changes.
std::vector<DistributedLoadRow> DistributedLoadTableRows();
// Stores the grid's rows (nothing when dialog 131 is not loaded).
void ReadDistributedLoadTable(bool withDisplacement);

}  // namespace lateral_pages
