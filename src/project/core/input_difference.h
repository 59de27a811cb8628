#pragma once
// Whether the input in memory is still the input of its file, whichever
// units each holds it in: the unit switch converts the project but leaves
// what it describes as it was, so results computed for it still belong.
#include <string>
#include <string_view>
#include <vector>

#include "project/core/project_data.h"

// Converts the project record to `target` units (kUnitsSI or kUnitsEnglish)
// as Define > Unit does (ConvertInputToEnglish, ConvertInputToSI), and sets
// its unit system to `target`. A project that was not in the other system
// (already in `target`, or in none) gets its unit system set and nothing
// converted.
void ConvertProjectUnits(ProjectDataSet& project, int target);

// The difference code of the project's input against its file's bytes (as
// CompareProjectBytes), except that a project which differs from the file
// only by the unit system it is held in has no difference: converted to
// the other system by ConvertProjectUnits it compares equal to the file.
int CompareInputBytes(std::string_view bytes, const ProjectDataSet& project);

// A unit switch there and back gives the input back bit for bit, which
// scaling by the factors alone cannot (15 m to feet and back is
// 14.999999999999998 m). The memory keeps the reals the last switch
// converted from and an image of the input it made. "No edit between" means
// one thing: the project's input is, bit for bit in every field of the
// record walk (those the file holds and those kept with it in memory, the
// save date aside), the input the last switch made. A switch back then takes
// the remembered reals again instead of converting; after any edit, an
// opened file or a new project the test fails and the factors convert.
class UnitSwitchMemory {
 public:
  // Gives `project` back the input held before the last switch and sets its
  // unit system to `target`, where the project holds in the other system
  // the input that switch made; false, changing nothing, otherwise.
  bool Restore(ProjectDataSet& project, int target) const;
  // Remembers a switch from `before` to `after`.
  void Remember(const ProjectDataSet& before, const ProjectDataSet& after);

 private:
  std::vector<double> before_;  // every real of the walk, in its order
  std::string made_;            // InputImage of the input the switch made
  bool held_ = false;
};

// Every field of the input that an edit can change, as bits in walk order:
// two projects with the same image hold the same input bit for bit.
std::string InputImage(const ProjectDataSet& project);
