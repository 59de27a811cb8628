#include "analysis/core/analysis_stages.h"

#include <algorithm>

#include "analysis/core/capacity_profile.h"
#include "analysis/core/fleming_settlement.h"
#include "analysis/core/ground_model.h"

double TotalHeadLoad(const ProjectDataSet& p) { return HeadLoadsOf(p).total; }

bool ComputeCapacityStage(const ProjectDataSet& si, CapacityResults& out) {
  const int N = si.Options.NumIncrements;
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo)) return false;
  CapacityProfile profile;
  Arr1<double, kMaxNodes> W;
  ComputeCapacityProfile(si, N, si.Options.PL, profile);
  PileSelfWeight(si, N, si.Options.PL, W);
  for (int i = 1; i <= N + 1; ++i) {
    out.NodeStressResult[i] = profile.sv[i];
    out.SegmentShaftForce[i] = profile.F[i];
    out.ShaftCapacity[i] = profile.Qs[i];
    out.BaseCapacity[i] = profile.Fb[i];
    out.PileWeightResult[i] = W[i];
  }
  return true;
}

bool ComputeSettlementStage(const ProjectDataSet& si, double Q, CapacityResults& capacity,
                            SettlementResults& settlement, SettlementStageOutcome& outcome,
                            const LoadStepProgress& progress) {
  LoadTransferResult lt;
  if (!RunLoadTransferAnalysis(si, kLoadSettlePoints, Q, lt, progress)) return false;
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
