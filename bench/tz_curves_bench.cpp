// Time of the t-z curves dialog as the user meets it, on a run of 200 pile
// elements (201 nodes, the most the options admit) with every node chosen:
// the dialog opened from its command, and Plot/Update pressed with every
// box ticked. Both through the program's own loop, offscreen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlotUpdateButton = 1194;
constexpr int kSelectAllButton = 1373;
constexpr int kCloseButton = 1199;
constexpr int kElements = 200;

void Loop() {
  kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
}

// A new project of 200 pile elements, analysed, every node chosen for the
// t-z plot; false when the run was refused.
bool AnalysedProject(const fs::path& dir) {
  kit::test::ResetToolkit();
  kit::test::SetScreenSize(1920, 1080);
  kit::test::SetTraceFile((dir / "debug").string());
  kit::test::SetSettingsDirectory((dir / "settings").string());
  kit::test::SetCommandArguments({});
  fs::current_path(dir);
  kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  kit::test::PressButton(kStartDialog, kStartNewButton);
  Loop();
  gProject.Options.PileLNE = kElements;
  kit::test::QueueMenu(cmd::RunAnalysis);
  Loop();
  kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
  Loop();
  SettlementResults& s = gResults.Settlement;
  s.TZNodeCount = kElements + 1;
  for (int k = 1; k <= kElements + 1; ++k) s.TZNodeList[k] = k;
  return gResults.Capacity.ResultsShown == 1;
}

// Runs `body` in a fresh folder on the analysed project.
template <typename Body>
void OnAnalysedProject(benchmark::State& state, Body body) {
  char pattern[] = "/tmp/morvane-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  const fs::path back = fs::current_path();
  if (AnalysedProject(dir)) {
    body();
  } else {
    state.SkipWithError("the run was refused");
  }
  kit::test::ResetToolkit();
  fs::current_path(back);
  fs::remove_all(dir);
}

void BM_OpenTzCurvesDialogAllNodes(benchmark::State& state) {
  OnAnalysedProject(state, [&] {
    for (auto _ : state) {
      kit::test::QueueMenu(cmd::TzCurvePlot);
      Loop();
      state.PauseTiming();
      kit::test::PressButton(kTzCurvesDialog, kCloseButton);
      Loop();
      state.ResumeTiming();
    }
    state.counters["nodes"] = gResults.Settlement.TZNodeCount;
  });
}
BENCHMARK(BM_OpenTzCurvesDialogAllNodes)->Unit(benchmark::kMillisecond);

void BM_PlotUpdateAllNodes(benchmark::State& state) {
  OnAnalysedProject(state, [&] {
    kit::test::QueueMenu(cmd::TzCurvePlot);
    Loop();
    kit::test::PressButton(kTzCurvesDialog, kSelectAllButton);
    Loop();
    for (auto _ : state) {
      kit::test::PressButton(kTzCurvesDialog, kPlotUpdateButton);
      Loop();
    }
    state.counters["nodes"] = gResults.Settlement.TZNodeCount;
  });
}
BENCHMARK(BM_PlotUpdateAllNodes)->Unit(benchmark::kMillisecond);

}  // namespace
