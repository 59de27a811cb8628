/*
 * Computes one axial run. ComputeRunResults checks the input and copies the project to SI. It then
 * calls the capacity stage, and then either the settlement stage or the unloaded settlement; each
 * stage writes into the result records in SI. Afterwards it flags a result that is not finite,
 * converts the results for an English project and builds the t-z and q-w curves. The settlement
 * stages write UnitShaftResult, which the capacity stage leaves alone.
 */
#include "analysis/core/analysis_stages.h"

#include <algorithm>
#include <memory>

#include "analysis/core/capacity_profile.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/fleming_settlement.h"
#include "analysis/core/ground_model.h"
#include "analysis/core/input_check.h"
#include "project/core/result_units.h"
#include "project/core/section_properties.h"
#include "project/core/units.h"

double TotalHeadLoad(const ProjectDataSet& p) { return HeadLoadsOf(p).total; }

bool ComputeCapacityStage(const ProjectDataSet& si, CapacityResults& out) {
  const int N = si.Options.NumIncrements;
  // Both counts are checked before any write, so a false return leaves `out` as it was.
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo)) return false;
  CapacityProfile profile;
  Arr1<double, kMaxNodes> W;
  // The profile spans the full length PL in N increments. The settlement stages use PileLNE
  // elements of SettlementPileLength, so the two node sets can differ in count.
  ComputeCapacityProfile(si, N, si.Options.PL, profile);
  PileSelfWeight(si, N, si.Options.PL, W);
  for (int i = 1; i <= N + 1; ++i) {
    out.NodeStressResult[i] = profile.sv[i];
    out.SegmentShaftForce[i] = profile.F[i];
    out.ShaftCapacity[i] = profile.Qs[i];
    out.UpliftShaftCapacity[i] = profile.Qt[i];
    out.BaseCapacity[i] = profile.Fb[i];
    out.PileWeightResult[i] = W[i];
  }
  return true;
}

bool ComputeSettlementStage(const ProjectDataSet& si, double Q, CapacityResults& capacity,
                            SettlementResults& settlement, SettlementStageOutcome& outcome,
                            const LoadStepProgress& progress) {
  LoadTransferResult lt;
  // An early false leaves every output as the caller set it, outcome included; ComputeRunResults
  // presets both statuses to not completed for this case.
  if (!RunLoadTransferAnalysis(si, kLoadSettlePoints, Q, lt, progress)) return false;
  // Fleming's method runs even when the load-transfer method is kept, so both statuses reach the
  // outcome. SettlementMethod only picks the head loads, settlements and top settlement; the
  // ultimates, weight, toe bearing and load distribution always come from the load-transfer
  // result.
  const FlemingResult fl = FlemingSettlement(si, kLoadSettlePoints, lt.Qs, lt.Qb, lt.Wp, Q);
  const bool loadTransfer = si.Options.SettlementMethod == kLoadTransferMethod;

  const int M = lt.M;
  for (int j = 1; j <= M + 1; ++j) capacity.UnitShaftResult[j] = lt.fs[j];
  settlement.LoadSettleNo = kLoadSettlePoints;
  settlement.ShaftUltimate = lt.Qs;
  settlement.BaseUltimate = lt.Qb;
  settlement.PileWeight = lt.Wp;
  settlement.ToeUnitBearing = lt.qt;
  settlement.TopSettlement = loadTransfer ? lt.s5 : fl.st;
  for (int k = 1; k <= kLoadSettlePoints; ++k) {
    settlement.HeadLoad[k] = loadTransfer ? lt.HL[k] : fl.P[k];
    settlement.HeadSettlement[k] = loadTransfer ? lt.HS[k] : fl.S[k];
  }
  for (int level = 1; level <= kLoadLevelsPerRun; ++level) {
    for (int j = 1; j <= M + 1; ++j) settlement.LoadDistribution(level, j) = lt.AF(level, j);
  }
  outcome.loadTransferStatus = lt.status;
  outcome.flemingStatus = fl.status;
  outcome.keptStatus = loadTransfer ? lt.status : fl.status;
  return true;
}

void StoreUnloadedSettlement(const ProjectDataSet& si, CapacityResults& cap,
                             SettlementResults& set) {
  const int M = si.Options.PileLNE;
  const double Ls = si.Pile.SettlementPileLength;
  auto nodes = std::make_unique<NodeResistances>();
  auto weight = std::make_unique<Arr1<double, kMaxNodes>>();
  // When either computation refuses its counts, nothing has been written yet and the records keep
  // what they held.
  if (!ComputeNodeResistances(si, M, Ls, *nodes) || !PileSelfWeight(si, M, Ls, *weight)) return;
  double Qs = 0.0;
  for (int j = 1; j <= M + 1; ++j) {
    cap.UnitShaftResult[j] = nodes->shaft.fs[j];
    Qs += nodes->F[j];
  }
  // Only compression takes the unit toe resistance at the last node; otherwise qt, and so
  // BaseUltimate, is zero. For example, 2000 kPa over Ab = 0.28 m² gives 560 kN.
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

RunComputation ComputeRunResults(ProjectDataSet& project, ResultDataSet& results,
                                 const RunStages& stages) {
  RunComputation run;
  run.checkCode = CheckAnalysisInput(project);
  // A refusal returns before the copy, so the results stay untouched and both statuses keep their
  // not-completed defaults.
  if (run.checkCode != kInputAccepted) return run;

  // The analysis never computes on the project itself: a working copy, in SI.
  const bool si = project.Options.UnitSystem == kUnitsSI;
  // The section change and the SI conversion touch only this copy, so `project` keeps its own
  // units.
  auto work = std::make_unique<ProjectDataSet>(project);
  // The section as the check judged it.
  TakeSectionAsRun(work->Pile);
  if (!si) ConvertInputToSI(*work);
  const ProjectDataSet& w = *work;
  const double Q = HeadLoadsOf(w).total;
  CapacityResults& cap = results.Capacity;
  SettlementResults& set = results.Settlement;

  // Capacities beyond the new toe would be an earlier run's.
  set.LoadSettleNo = kLoadSettlePoints;
  // The arrays are zeroed in full before the stage writes nodes 1..N+1. A run with fewer
  // increments than the last one therefore leaves zeros below its toe.
  cap.ShaftCapacity.fill(0.0);
  cap.UpliftShaftCapacity.fill(0.0);
  cap.BaseCapacity.fill(0.0);
  // The input check has refused what the arrays cannot hold.
  ComputeCapacityStage(w, cap);
  if (stages.capacityDone) stages.capacityDone(w);

  // A zero or negative total goes to the unloaded settlement, which counts as completed for both
  // methods.
  if (Q > 0.0) {
    SettlementStageOutcome outcome;
    outcome.loadTransferStatus = outcome.flemingStatus = kStatusNotCompleted;
    ComputeSettlementStage(w, Q, cap, set, outcome, stages.loadStep);
    run.loadTransferStatus = outcome.loadTransferStatus;
    run.flemingStatus = outcome.flemingStatus;
  } else {
    StoreUnloadedSettlement(w, cap, set);
    run.loadTransferStatus = run.flemingStatus = kStatusCompleted;
  }
  const bool loadTransferKept = w.Options.SettlementMethod == kLoadTransferMethod;
  run.keptStatus = loadTransferKept ? run.loadTransferStatus : run.flemingStatus;
  // A value that is not a number is never reported, shown or saved as a result.
  run.failedQuantity = FirstNonFiniteResult(results, w.Options.NumIncrements, w.Options.PileLNE);
  // This makes both Valid and Computed false, while the per-method statuses stay as the stages
  // gave them.
  if (!run.failedQuantity.empty()) run.keptStatus = kStatusNotFinite;

  // The stages store in SI; an English project holds its results in tons,
  // lbs/ft^2 and inches.
  if (!si)
    ConvertRunResultsToEnglish(
        {w.Options.NumIncrements + 1, w.Options.PileLNE + 1, kLoadLevelsPerRun}, results);
  ResultUnitScale scale;
  // The records are already converted here, so the curves take the English factors; an SI run
  // keeps the scale as constructed.
  if (!si) scale.stress = kStressToEnglish, scale.length = kSettlementToEnglish;
  BuildLoadTransferCurves(w, scale, cap, set);
  return run;
}
