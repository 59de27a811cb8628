#pragma once
// Whether the results a project file stores belong to the input it holds.
// The file keeps no record of the input its results were computed for, so
// this is told from the results themselves, by relations every run leaves
// between them and the input it read.
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Empty when nothing in the stored results tells against the input;
// otherwise the sentence that says which input they do not belong to.
std::string StoredResultsMisfit(const ProjectDataSet& p, const ResultDataSet& r);
