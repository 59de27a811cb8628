#pragma once
// What a project must hold before the program can take it at all: every
// code is one that this program or an older version writes, and every real
// is a finite number. Both project readers refuse a file that fails. Where a
// value lies is the value rules' business (value_rules.h): a finite value
// outside its range opens, is named, and the input check refuses the run
// until it is mended.
#include <string>

#include "project/core/project_data.h"

// One sentence naming the first field that fails, or empty when none does.
std::string CheckProjectValues(const ProjectDataSet& project);

// Codes that older versions wrote for what this program names otherwise
// take their present names (the user-defined driven clay model's older
// number).
void TakeOlderCodes(ProjectDataSet& project);
