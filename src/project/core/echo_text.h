#pragma once
// The text echo of the project: one record per line, CR LF line ends.
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

std::string ProjectEchoText(const ProjectDataSet& project, const ResultDataSet& results);
