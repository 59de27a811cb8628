// Time of the t-z curves dialog as the user meets it, on a run of the
// heaviest project (200 pile elements, 201 nodes, the most the options
// admit) with every node chosen: the dialog opened from its command, and
// Plot/Update pressed with every box ticked. Both through the program's own
// loop, offscreen.
#include <benchmark/benchmark.h>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/results_ids.h"
#include "support/heaviest_project.h"
#include "support/program_session.h"

namespace {

constexpr int kPlotUpdateButton = 1194;
constexpr int kSelectAllButton = 1373;
constexpr int kCloseButton = 1199;

// Runs `body` on the heaviest project, analysed in a fresh folder, with
// every node chosen for the t-z plot.
template <typename Body>
void OnAnalysedProject(benchmark::State& state, Body body) {
  ProjectDataSet heaviest = bench::HeaviestProject(kDrivenPile, kUnitsSI);
  const bench::BenchFolder folder(state);
  if (!folder.made() || !bench::AcceptedForRun(state, heaviest) ||
      !bench::RunAsUser(state, folder, heaviest))
    return;
  SettlementResults& s = gResults.Settlement;
  s.TZNodeCount = gProject.Options.PileLNE + 1;
  for (int k = 1; k <= s.TZNodeCount; ++k) s.TZNodeList[k] = k;
  body();
  state.counters["nodes"] = s.TZNodeCount;
}

void BM_OpenTzCurvesDialogAllNodes(benchmark::State& state) {
  OnAnalysedProject(state, [&] {
    for (auto _ : state) {
      kit::test::QueueMenu(cmd::TzCurvePlot);
      bench::Continue();
      state.PauseTiming();
      kit::test::PressButton(kTzCurvesDialog, kCloseButton);
      bench::Continue();
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_OpenTzCurvesDialogAllNodes)->Unit(benchmark::kMillisecond);

void BM_PlotUpdateAllNodes(benchmark::State& state) {
  OnAnalysedProject(state, [&] {
    kit::test::QueueMenu(cmd::TzCurvePlot);
    bench::Continue();
    kit::test::PressButton(kTzCurvesDialog, kSelectAllButton);
    bench::Continue();
    for (auto _ : state) {
      kit::test::PressButton(kTzCurvesDialog, kPlotUpdateButton);
      bench::Continue();
    }
  });
}
BENCHMARK(BM_PlotUpdateAllNodes)->Unit(benchmark::kMillisecond);

}  // namespace
