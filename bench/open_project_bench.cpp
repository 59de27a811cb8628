// Time of File > Open as the user starts it, on the heaviest project with
// its results stored (50 layers, the most increments, 200 pile elements):
// the file read, its stored results judged, the project window built, the
// input pane filled and the results view drawn. The file is the one Run
// Analysis wrote for the project, so its results are kept.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/input_dialog_steps.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"
// The test projects, shared so that the benchmark times what the tests check.
#include "../tests/analysis_core/analysis_fixtures.h"

namespace {

namespace fs = std::filesystem;

// The events queued so far, taken up by the program's loop.
void Continue() {
  kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
}

void BM_OpenHeaviestProjectWithResults(benchmark::State& state) {
  char pattern[] = "/tmp/morvane-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  kit::test::ResetToolkit();
  kit::test::SetTraceFile((dir / "debug").string());
  kit::test::SetSettingsDirectory((dir / "settings").string());
  kit::test::SetCommandArguments({});
  kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  kit::test::PressButton(kStartDialog, kStartNewButton);
  Continue();

  // The heaviest project, run as the user runs it: the run writes its file
  // with the results.
  const std::string path = InputFileName;
  ProjectDataSet heaviest = fixtures::HeaviestProject();
  heaviest.Options.PileLNE = 200;
  heaviest.Info.ProjectFilePath = path;
  gProject = heaviest;
  // The input pane shows it, as Run reads the pane first.
  RunInputDialogStep(&InputDialogSteps::showProject);
  kit::test::QueueMenu(cmd::RunAnalysis);
  Continue();
  if (gResults.Capacity.ResultsValid != 1) {
    state.SkipWithError(("the run gave no valid results: " + gView.MessageText[1]).c_str());
    return;
  }

  for (auto _ : state) {
    kit::test::AnswerFileDialog(path);
    kit::test::QueueMenu(cmd::Open);
    Continue();
  }
  if (gResults.Capacity.ResultsShown != 1) state.SkipWithError("the file opened without results");
  state.counters["layers"] = gProject.Soil.LayerNo;
  state.counters["increments"] = gProject.Options.NumIncrements;
  state.counters["elements"] = gProject.Options.PileLNE;
  kit::test::ResetToolkit();
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenHeaviestProjectWithResults)->Unit(benchmark::kMillisecond);

}  // namespace
