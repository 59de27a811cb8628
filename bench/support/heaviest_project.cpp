/*
 * Supplies the default and heaviest fixture projects, the heaviest converted to the unit system
 * asked for, and runs Run Analysis's input check on them, so that a refused project becomes the
 * benchmark's error instead of being timed.
 */
#include "heaviest_project.h"

#include <string>

#include "analysis/core/input_check.h"
#include "project/core/input_difference.h"
// The test projects, shared so that the benchmarks time what the tests check.
#include "../../tests/analysis_core/analysis_fixtures.h"

namespace bench {

ProjectDataSet DefaultProject() { return fixtures::DefaultProject(); }

ProjectDataSet HeaviestProject(int pileType, int unitSystem) {
  ProjectDataSet p = fixtures::HeaviestProject(pileType);
  ConvertProjectUnits(p, unitSystem);
  return p;
}

bool AcceptedForRun(benchmark::State& state, ProjectDataSet& project) {
  const int code = CheckAnalysisInput(project);
  if (code == kInputAccepted) return true;
  std::string why = "the run was refused (code " + std::to_string(code) + "): ";
  const std::string value = RefusedValueSentence(code, project);
  // The error names the code and the refused value's sentence, or the check's general warning when
  // that sentence is empty.
  why += value.empty() ? InputCheckWarning(code) : value;
  state.SkipWithError(why.c_str());
  return false;
}

}  // namespace bench
