#pragma once
// A project run through the analysis's own stages as Run Analysis runs
// them (a working copy in SI, the results stored in the project's units,
// the curves built last), without the program around it.
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/capacity_profile.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/load_transfer_analysis.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/core/units.h"

namespace core_run {

// The results of a run of `project`, valid when the kept settlement method
// completed.
inline std::unique_ptr<ResultDataSet> Run(const ProjectDataSet& project) {
  auto r = std::make_unique<ResultDataSet>();
  r->Settlement.TZNodeCount = 1;
  r->Settlement.TZNodeList[1] = 2;
  const bool si = project.Options.UnitSystem == kUnitsSI;
  auto w = std::make_unique<ProjectDataSet>(project);
  if (!si) ConvertInputToSI(*w);
  const double Q = HeadLoadsOf(*w).total;
  r->Settlement.LoadSettleNo = kLoadSettlePoints;
  ComputeCapacityStage(*w, r->Capacity);
  SettlementStageOutcome outcome;
  if (Q <= 0) {
    // A run without load settles nothing and stores no curve; the pile's
    // weight over the settlement length is still told.
    Arr1<double, kMaxNodes> weight;
    PileSelfWeight(*w, w->Options.PileLNE, w->Pile.SettlementPileLength, weight);
    r->Settlement.PileWeight = weight[w->Options.PileLNE + 1];
    outcome.keptStatus = kStatusCompleted;
  } else if (!ComputeSettlementStage(*w, Q, r->Capacity, r->Settlement, outcome)) {
    return r;
  }
  if (!si)
    ConvertRunResultsToEnglish(
        {w->Options.NumIncrements + 1, w->Options.PileLNE + 1, kLoadLevelsPerRun}, *r);
  ResultUnitScale scale;
  if (!si) scale.stress = kStressToEnglish, scale.length = kSettlementToEnglish;
  BuildLoadTransferCurves(*w, scale, r->Capacity, r->Settlement);
  r->Capacity.ResultsShown = 1;
  r->Capacity.ResultsValid = outcome.keptStatus == kStatusCompleted ? 1 : 0;
  return r;
}

}  // namespace core_run
