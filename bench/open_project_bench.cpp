// Time of File > Open as the user starts it, on the heaviest project with
// its results stored (50 layers, the most increments, 200 pile elements):
// the file read, its stored results judged, the project window built, the
// input pane filled and the results view drawn. The file is the one Run
// Analysis wrote for the project, so its results are kept.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "shell/project_commands.h"
#include "support/heaviest_project.h"
#include "support/program_session.h"

namespace {

void BM_OpenHeaviestProjectWithResults(benchmark::State& state) {
  ProjectDataSet heaviest = bench::HeaviestProject(kDrivenPile, kUnitsSI);
  const bench::BenchFolder folder(state);
  if (!folder.made() || !bench::AcceptedForRun(state, heaviest) ||
      !bench::RunAsUser(state, folder, heaviest))
    return;
  const std::string path = InputFileName;
  for (auto _ : state) {
    kit::test::AnswerFileDialog(path);
    kit::test::QueueMenu(cmd::Open);
    bench::Continue();
  }
  if (gResults.Capacity.ResultsShown != 1) state.SkipWithError("the file opened without results");
  state.counters["layers"] = gProject.Soil.LayerNo;
  state.counters["increments"] = gProject.Options.NumIncrements;
  state.counters["elements"] = gProject.Options.PileLNE;
}

BENCHMARK(BM_OpenHeaviestProjectWithResults)->Unit(benchmark::kMillisecond);

}  // namespace
