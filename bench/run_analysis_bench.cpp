// Time of one Run Analysis as the user starts it: input check, working copy
// in SI, every stage, results in the project's units, the completion report,
// the result commands, the project file written with its results and the
// main view redrawn; on the default project and on the heaviest one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "analysis/run_analysis.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/units.h"
#include "shell/project_commands.h"
// The test projects, shared so that the benchmark times what the tests check.
#include "../tests/analysis_core/analysis_fixtures.h"

namespace {

namespace fs = std::filesystem;

// The project window with its menus, tool bars and panes, and a project
// file of its own in a fresh folder.
void OpenProjectWindow(const ProjectDataSet& project, const fs::path& dir) {
  kit::test::ResetToolkit();
  kit::test::SetTraceFile((dir / "debug").string());
  const int toolbars[] = {30101};
  kit::WindowOpen(0, -1, -1, 1280, 720, 30001, toolbars, "Morvane");
  kit::WindowSplit(0, 1, 2210, kit::PaneSpec{"Project Input", 1088, 0, {}},
                   kit::PaneSpec{"Ground profile", 1024, 0, {30102, 30103}});
  kit::WindowSplit(2, 2, 9000, kit::PaneSpec{"", 1024, 0, {}}, kit::PaneSpec{"", 1088, 188, {}});
  kit::WDialogLoad(105);
  gProject = project;
  gView.SelectedResultPlot = 9;
  gResults.Settlement.TZNodeCount = 1;
  gResults.Settlement.TZNodeList[1] = 2;
  gProject.Info.ProjectFilePath = (dir / "Bench.WQN").string();
  InputFileName = gProject.Info.ProjectFilePath;
}

void TimeRuns(benchmark::State& state, const ProjectDataSet& project) {
  char pattern[] = "/tmp/morvane-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  OpenProjectWindow(project, dir);
  for (auto _ : state) {
    RunAnalysis();
    kit::test::ProcessPending();
  }
  if (gResults.Capacity.ResultsShown != 1) state.SkipWithError("the run was refused");
  state.counters["valid"] = gResults.Capacity.ResultsValid;
  fs::remove_all(dir);
}

void BM_RunAnalysisDefaultProject(benchmark::State& state) {
  TimeRuns(state, fixtures::DefaultProject());
}
BENCHMARK(BM_RunAnalysisDefaultProject)->Unit(benchmark::kMillisecond);

void BM_RunAnalysisHeaviestProject(benchmark::State& state) {
  TimeRuns(state, fixtures::HeaviestProject());
}
BENCHMARK(BM_RunAnalysisHeaviestProject)->Unit(benchmark::kMillisecond);

void BM_RunAnalysisHeaviestProjectEnglishUnits(benchmark::State& state) {
  ProjectDataSet english = fixtures::HeaviestProject();
  ConvertInputToEnglish(english);
  english.Options.UnitSystem = kUnitsEnglish;
  TimeRuns(state, english);
}
BENCHMARK(BM_RunAnalysisHeaviestProjectEnglishUnits)->Unit(benchmark::kMillisecond);

}  // namespace
