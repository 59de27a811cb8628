#pragma once
// Whether the input in memory is still the input of its file, whichever
// units each holds it in: the unit switch converts the project but leaves
// what it describes as it was, so results computed for it still belong.
#include <string_view>

#include "project/core/project_data.h"

// Converts the project record to `target` units (kUnitsSI or kUnitsEnglish)
// as Define > Unit does, and sets its unit system to `target`: the
// dimensional input, the pile diameter that mirrors the first section
// dimension, the maximum pile length kept for the run, the factored loads,
// and the unit weight of null layers below water. A project that was not
// in the other system (already in `target`, or in none) gets its unit
// system set and nothing converted.
void ConvertProjectUnits(ProjectDataSet& project, int target);

// The difference code of the project's input against its file's bytes (as
// CompareProjectBytes), except that a project which differs from the file
// only by the unit system it is held in has no difference: converted to
// the other system by ConvertProjectUnits it compares equal to the file.
int CompareInputBytes(std::string_view bytes, const ProjectDataSet& project);
