#pragma once
// The values of a project that the program makes of others, never the
// user: the pile page computes the second moment from the section's
// dimensions (a user-defined section's page takes none) and a user-defined
// section's first value from its perimeter, the drawings take the diameter
// from the first section value and paint null layers white, the options
// read gives a section without an inside shaft its plug setting, and a run
// takes the plots' pile length from the maximum pile length. Opening a
// file, drawing, reading the options or running may set them anew without
// anything the user did; so neither the question about the user's changes
// nor the rule whether the results belong to the input counts them.
#include <string>

#include "project/core/project_data.h"

// Sets every derived value of `project` to one value that stands for all
// (the diameter to the first section value): two projects that differ in
// derived values alone are the same after it.
void SetDerivedValuesAside(ProjectDataSet& project);

// The code of the first field of the record in which the user's input
// `now` differs from `then`, however little; 0 when it does not (derived
// values aside). What the question to save before leaving a project asks
// about: every value the user gives counts, also one no result rests on.
int UsersEditSince(const ProjectDataSet& then, const ProjectDataSet& now);

// The input the results rest on, bit for bit: the user's input without the
// values no computation reads. Results computed for one input belong to
// every input with the same basis.
std::string ResultsBasis(const ProjectDataSet& project);
