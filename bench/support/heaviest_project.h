#pragma once
// What the benchmarks of the axial analysis time: the default new project
// and the heaviest project a user can make (the tests' fixtures; the
// heaviest: 50 layers, 300 increments, 200 pile elements, every method of
// the pile type), in SI or in English units, and the input check that Run
// Analysis makes before it computes anything. A benchmark whose project the
// check refuses reports the refusal as its error, so that a workload no
// user can run fails the benchmark's smoke run instead of being timed.
#include <benchmark/benchmark.h>

#include "project/core/project_data.h"

namespace bench {

// The default new project, in SI.
ProjectDataSet DefaultProject();

// The heaviest project of the pile type (kDrivenPile or kBoredPile), held
// in `unitSystem` (kUnitsSI or kUnitsEnglish) as the unit switch leaves it.
ProjectDataSet HeaviestProject(int pileType, int unitSystem);

// Whether Run Analysis's input check takes the project, which the check
// brings up to date as a run does (the pile diameter from the section);
// otherwise the benchmark reports the condition that failed as its error.
bool AcceptedForRun(benchmark::State& state, ProjectDataSet& project);

}  // namespace bench
