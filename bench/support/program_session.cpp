/*
 * Drives the whole program offscreen for a benchmark. BenchFolder makes a temporary folder
 * current. When it is destroyed, it resets the toolkit, returns to the previous folder and removes
 * its own. RunAsUser starts the program in that folder, makes a new project from the start dialog,
 * puts the given project in its place, runs Run Analysis from the menu and closes the report.
 * Continue hands the queued events to the program's loop, so a queued menu or button press takes
 * effect only when Continue follows it.
 */
#include "program_session.h"

#include <stdlib.h>

#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "kit/test_seam.h"
#include "project/core/result_data.h"
#include "project/input_dialog_steps.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"

namespace fs = std::filesystem;

namespace bench {

BenchFolder::BenchFolder(benchmark::State& state) {
  char pattern[] = "/tmp/morvane-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // path_ is set only after mkdtemp succeeds, so made() stays false on failure and the destructor
  // then does nothing.
  path_ = pattern;
  previous_ = fs::current_path();
  fs::current_path(path_);
}

BenchFolder::~BenchFolder() {
  if (!made()) return;
  kit::test::ResetToolkit();
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void Continue() {
  kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
}

bool RunAsUser(benchmark::State& state, const BenchFolder& folder, const ProjectDataSet& project) {
  const fs::path& dir = folder.path();
  kit::test::ResetToolkit();
  kit::test::SetScreenSize(1920, 1080);
  kit::test::SetTraceFile((dir / "debug").string());
  kit::test::SetSettingsDirectory((dir / "settings").string());
  kit::test::SetCommandArguments({});
  kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  kit::test::PressButton(kStartDialog, kStartNewButton);
  Continue();
  // The new project's file takes the project, which the input pane shows,
  // as Run reads the pane first.
  ProjectDataSet p = project;
  p.Info.ProjectFilePath = InputFileName;
  gProject = p;
  RunInputDialogStep(&InputDialogSteps::showProject);
  kit::test::QueueMenu(cmd::RunAnalysis);
  Continue();
  kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
  Continue();
  // Both flags must be 1; otherwise the error carries the first two message lines the view holds.
  if (gResults.Capacity.ResultsValid == 1 && gResults.Capacity.ResultsShown == 1) return true;
  state.SkipWithError(("the run gave no valid results: " + gView.MessageText[1] + " " +
                       gView.MessageText[2])
                          .c_str());
  return false;
}

}  // namespace bench
