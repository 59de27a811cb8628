#pragma once
// Whether the results a project file stores belong to the input it holds.
// They do when they are what a run of that input gives: opening a file
// computes its input as Run Analysis does (ComputeRunResults) and compares.
// The file stores every result as the double the run left, so the results
// of the file's own run come back bit for bit; a unit switch saved with
// them converts input and results by factors, which a new run of the
// converted input meets only to its last digits.
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// How far a stored value may lie from the run's, as a share of the largest
// magnitude the run gives its quantity (the capacity profile, the load
// distribution, ... each as a whole).
inline constexpr double kStoredResultsRounding = 1e-9;

// Empty when `stored` holds the results a run of `project` gives, within
// the rounding above; the settlement nodes a file does not store (beyond
// its number of increments) are then filled from that run, so that
// nothing shown is left from another project. Otherwise the note that says
// why they are left out: the analysis refuses the input (with its reason
// and where to mend it), the run completes no valid results, or a
// quantity of it differs (named). Neither `project` nor the other stored
// values change.
std::string StoredResultsMismatch(const ProjectDataSet& project, ResultDataSet& stored);
