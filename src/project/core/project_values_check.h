#pragma once
// What a project must hold before anything computes with it: every code is
// one its table knows, every real is a finite number, and lengths, sizes,
// unit weights and factors lie where the analysis can use them. The project
// file reader refuses a file that fails, so a hostile or damaged file never
// reaches the analysis; the bounds are wide enough for anything the program
// itself writes, in either unit system.
#include <string>

#include "project/core/project_data.h"

// One sentence naming the first field that fails, or empty when none does.
std::string CheckProjectValues(const ProjectDataSet& project);
