#include "analysis/run_analysis.h"

#include <filesystem>
#include <string>

#include "analysis/analysis_report.h"
#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_file.h"
#include "project/result_commands.h"
#include "project/unit_switch.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "views/main_view.h"

namespace {

// Where the run saves: the project's own file as the project commands keep
// it, by its full path. A relative name would depend on whatever folder a
// file dialog last left current, so a run never writes through one, and
// with no project file there is nothing to write to.
std::string ProjectSavePath() {
  for (const std::string& path : {gProject.Info.ProjectFilePath, InputFileName})
    if (!path.empty() && std::filesystem::path(path).is_absolute()) return path;
  return {};
}

}  // namespace

void RunAnalysis() {
  ProjectDataSet& project = gProject;
  CapacityResults& cap = gResults.Capacity;
  const bool loadTransferKept = project.Options.SettlementMethod == kLoadTransferMethod;

  project.Pile.PileLC = project.Options.PL;
  // The results are made anew: none of them is what a unit switch made, even
  // where a value comes out with the same bits.
  ForgetUnitSwitchOfResults();

  GreyResultButtons();

  kit::KitDebugDouble("PL0 = ", project.Options.PL);
  RunStages stages;
  stages.capacityDone = [](const ProjectDataSet& w) {
    kit::KitDebugText("Run to here");
    kit::KitDebugDouble("PileLC0 = ", w.Options.PL);
    kit::KitDebugInteger("PileLNE = ", w.Options.PileLNE);
  };
  stages.loadStep = ShowLoadStepProgress;
  const RunComputation run = ComputeRunResults(project, gResults, stages);
  const int checkCode = run.checkCode;
  if (checkCode == kInputAccepted) {
    kit::KitDebugText("Run to here");
    kit::KitDebugDouble("PL1 = ", project.Options.PL);
    cap.ResultsShown = run.failedQuantity.empty() ? 1 : 0;
  }
  kit::KitDebugDouble("PL2 = ", project.Options.PL);

  // A run that computed no results of this input leaves none: whatever an
  // earlier run or the file left belongs to other input, and shown over
  // this one it would state values that nobody computed for it. They go
  // as an edit lets them go, before the report is read over the picture.
  const bool computed = run.Computed();
  if (!computed) LetResultsGo();

  // The report tells the state of the result that is kept, whichever
  // settlement method keeps it.
  // A refused project has no settlement analysis that completed.
  ShowAnalysisOutcome(checkCode, run.keptStatus, run.failedQuantity,
                      RefusedValueSentence(checkCode, project),
                      InputCheckRemedy(checkCode, project));

  const bool valid = run.Valid();
  // The curves of a refused run would be an earlier run's; those of a run
  // that did not converge are not offered.
  OfferResultCommands({computed, valid, loadTransferKept});
  cap.ResultsValid = valid ? 1 : 0;

  const std::string path = ProjectSavePath();
  if (!path.empty()) WriteProjectFile(path);

  // The results view only while there are results to show.
  MainViewRedraw();
  // What the run made (or let go) belongs to the input as it stands, whether
  // or not its file could be written.
  ResultsBelongToInput();
}
