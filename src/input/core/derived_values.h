#pragma once
// The values of a project that the program makes of others, never the
// user: the pile page computes the second moment from the section's
// dimensions (a user-defined section's page takes none) and a user-defined
// section's first value from its perimeter, the drawings take the diameter
// from the first section value and paint null layers white, and the
// options read gives a section without an inside shaft its plug setting.
// Opening a file, drawing or reading the options may set them anew without
// anything the user did; so neither the question about the user's changes
// nor the rule whether the results belong to the input counts them.
#include "project/core/project_data.h"

// Sets every derived value of `project` to one value that stands for all
// (the diameter to the first section value): two projects that differ in
// derived values alone are the same after it.
void SetDerivedValuesAside(ProjectDataSet& project);
