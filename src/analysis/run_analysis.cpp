#include "analysis/run_analysis.h"

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis_report.h"
#include "analysis/core/analysis_stages.h"
#include "analysis/core/capacity_profile.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/input_check.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/core/units.h"
#include "project/project_file.h"
#include "project/result_commands.h"
#include "project/unit_switch.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "views/main_view.h"

namespace {

// A run without load settles nothing; the resistances along the settlement
// model still describe the pile and feed the curve sets.
void StoreUnloadedSettlement(const ProjectDataSet& si, CapacityResults& cap,
                             SettlementResults& set) {
  const int M = si.Options.PileLNE;
  const double Ls = si.Pile.SettlementPileLength;
  auto nodes = std::make_unique<NodeResistances>();
  auto weight = std::make_unique<Arr1<double, kMaxNodes>>();
  if (!ComputeNodeResistances(si, M, Ls, *nodes) || !PileSelfWeight(si, M, Ls, *weight)) return;
  double Qs = 0.0;
  for (int j = 1; j <= M + 1; ++j) {
    cap.UnitShaftResult[j] = nodes->shaft.fs[j];
    Qs += nodes->F[j];
  }
  const double qt = si.Loads.LoadingType == kCompression ? nodes->qb[M + 1] : 0.0;
  set.LoadSettleNo = kLoadSettlePoints;
  set.ShaftUltimate = Qs;
  set.ToeUnitBearing = qt;
  set.BaseUltimate = qt * nodes->Ab;
  set.PileWeight = (*weight)[M + 1];
  set.TopSettlement = 0.0;
  for (int k = 1; k <= kLoadSettlePoints; ++k) set.HeadLoad[k] = set.HeadSettlement[k] = 0.0;
  for (int level = 1; level <= kLoadLevelsPerRun; ++level)
    for (int j = 1; j <= M + 1; ++j) set.LoadDistribution(level, j) = 0.0;
}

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
  SettlementResults& set = gResults.Settlement;
  const bool si = project.Options.UnitSystem == kUnitsSI;
  const bool loadTransferKept = project.Options.SettlementMethod == kLoadTransferMethod;

  project.Pile.PileLC = project.Options.PL;
  // The results are made anew: none of them is what a unit switch made, even
  // where a value comes out with the same bits.
  ForgetUnitSwitchOfResults();

  GreyResultButtons();

  const int checkCode = CheckAnalysisInput(project);

  // The analysis never computes on the project itself: a working copy, in SI.
  auto work = std::make_unique<ProjectDataSet>(project);
  if (!si) ConvertInputToSI(*work);
  const double Q = HeadLoadsOf(*work).total;
  kit::KitDebugDouble("PL0 = ", project.Options.PL);

  // Status of the settlement analysis that the settlement method keeps; a
  // refused project has none that completed.
  int keptStatus = kStatusNotCompleted;
  std::string failedQuantity;
  if (checkCode == kInputAccepted) {
    const ProjectDataSet& w = *work;
    // Capacities beyond the new toe would be an earlier run's.
    set.LoadSettleNo = kLoadSettlePoints;
    cap.ShaftCapacity.fill(0.0);
    cap.BaseCapacity.fill(0.0);
    // The input check has refused what the arrays cannot hold.
    ComputeCapacityStage(w, cap);
    kit::KitDebugText("Run to here");
    kit::KitDebugDouble("PileLC0 = ", w.Options.PL);
    kit::KitDebugInteger("PileLNE = ", w.Options.PileLNE);

    SettlementStageOutcome outcome;
    outcome.loadTransferStatus = outcome.flemingStatus = kStatusNotCompleted;
    if (Q > 0.0) {
      ComputeSettlementStage(w, Q, cap, set, outcome, ShowLoadStepProgress);
    } else {
      StoreUnloadedSettlement(w, cap, set);
      outcome.loadTransferStatus = outcome.flemingStatus = kStatusCompleted;
    }
    keptStatus = loadTransferKept ? outcome.loadTransferStatus : outcome.flemingStatus;
    // A value that is not a number is never reported, shown or saved as a result.
    failedQuantity = FirstNonFiniteResult(gResults, w.Options.NumIncrements, w.Options.PileLNE);
    if (!failedQuantity.empty()) keptStatus = kStatusNotFinite;
    kit::KitDebugText("Run to here");
    kit::KitDebugDouble("PL1 = ", project.Options.PL);

    cap.ResultsShown = failedQuantity.empty() ? 1 : 0;
    // The stages store in SI; an English project holds its results in tons,
    // lbs/ft^2 and inches.
    if (!si)
      ConvertRunResultsToEnglish(
          {w.Options.NumIncrements + 1, w.Options.PileLNE + 1, kLoadLevelsPerRun}, gResults);

    ResultUnitScale scale;
    if (!si) scale.stress = kStressToEnglish, scale.length = kSettlementToEnglish;
    BuildLoadTransferCurves(w, scale, cap, set);
  }
  kit::KitDebugDouble("PL2 = ", project.Options.PL);

  // A run that computed no results of this input leaves none: whatever an
  // earlier run or the file left belongs to other input, and shown over
  // this one it would state values that nobody computed for it. They go
  // as an edit lets them go, before the report is read over the picture.
  const bool computed = checkCode == kInputAccepted && keptStatus != kStatusNotFinite;
  if (!computed) LetResultsGo();

  // The report tells the state of the result that is kept, whichever
  // settlement method keeps it.
  ShowAnalysisOutcome(checkCode, keptStatus, failedQuantity,
                      RefusedValueSentence(checkCode, project),
                      InputCheckRemedy(checkCode, project));

  const bool valid = keptStatus == kStatusCompleted;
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
