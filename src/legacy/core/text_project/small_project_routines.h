#pragma once
// Two small routines over the project: the built-in design factors of a
// design code, and the texts of the project-titles file.
#include <string>

#include "project/core/project_data.h"

// Resets the resistance factors, the model factor and the factored loads to
// the built-in set of the design code (under the UK annex, of the pile
// type). Codes outside 1 to 5 change nothing.
void SetDesignFactorsByCode(DesignSettings& design, int pileType);

// Title, job number, date, engineer and description, 64 characters each,
// back to back: 320 characters, no line ends (the client is not written).
std::string ProjectTitlesText(const ProjectInfo& info);
