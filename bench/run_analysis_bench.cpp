// Time of one Run Analysis as the user starts it: input check, working copy
// in SI, every stage, results in the project's units, the completion report,
// the result commands, the project file written with its results and the
// main view redrawn; on the default project and on the heaviest ones, driven
// and bored, in SI and in English units.
#include <benchmark/benchmark.h>

#include "analysis/run_analysis.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "support/heaviest_project.h"
#include "support/program_session.h"

namespace {

// The program started on the project and run once from the menu, as the
// user does; then Run Analysis again and again on the same window.
void TimeRuns(benchmark::State& state, ProjectDataSet project) {
  const bench::BenchFolder folder(state);
  if (!folder.made() || !bench::AcceptedForRun(state, project) ||
      !bench::RunAsUser(state, folder, project))
    return;
  for (auto _ : state) {
    RunAnalysis();
    kit::test::ProcessPending();
  }
  if (gResults.Capacity.ResultsShown != 1) state.SkipWithError("the run was refused");
  state.counters["valid"] = gResults.Capacity.ResultsValid;
}

void BM_RunAnalysisDefaultProject(benchmark::State& state) {
  TimeRuns(state, bench::DefaultProject());
}
BENCHMARK(BM_RunAnalysisDefaultProject)->Unit(benchmark::kMillisecond);

void BM_RunAnalysisHeaviestProject(benchmark::State& state, int pileType, int unitSystem) {
  TimeRuns(state, bench::HeaviestProject(pileType, unitSystem));
}
BENCHMARK_CAPTURE(BM_RunAnalysisHeaviestProject, Driven, kDrivenPile, kUnitsSI)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunAnalysisHeaviestProject, DrivenEnglishUnits, kDrivenPile, kUnitsEnglish)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunAnalysisHeaviestProject, Bored, kBoredPile, kUnitsSI)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RunAnalysisHeaviestProject, BoredEnglishUnits, kBoredPile, kUnitsEnglish)
    ->Unit(benchmark::kMillisecond);

}  // namespace
