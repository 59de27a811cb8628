#pragma once
// The stages of one run of the axial analysis, each storing into the result
// records in SI units; the driver converts them to the project's units.
#include <functional>
#include <string>

#include "analysis/core/load_transfer_analysis.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Axial load at the pile head plus the downdrag of the layers 1..LayerNo
// whose negative skin friction box is ticked (kN in SI); left-over entries
// of deleted layers do not count.
double TotalHeadLoad(const ProjectDataSet& p);

// Capacity profile and self-weight over NumIncrements increments of PL:
// writes nodes 1..N+1 of NodeStressResult, SegmentShaftForce, ShaftCapacity,
// UpliftShaftCapacity, BaseCapacity and PileWeightResult. False, nothing written, when the
// increment or layer count is outside what the arrays hold.
bool ComputeCapacityStage(const ProjectDataSet& si, CapacityResults& out);

struct SettlementStageOutcome {
  int loadTransferStatus = 0;  // AnalysisStatus of the load-transfer method
  int flemingStatus = 0;       // AnalysisStatus of Fleming's method
  // The status of the method that SettlementMethod keeps.
  int keptStatus = 0;
};

// Both settlement methods for the head load Q > 0, stored as SettlementMethod
// chooses: UnitShaftResult (nodes 1..PileLNE+1), LoadSettleNo, HeadLoad,
// HeadSettlement, LoadDistribution (levels 1..5), ShaftUltimate,
// BaseUltimate, PileWeight, ToeUnitBearing and TopSettlement. False, nothing
// written, when PileLNE or the layer count is outside what the arrays hold.
bool ComputeSettlementStage(const ProjectDataSet& si, double Q, CapacityResults& capacity,
                            SettlementResults& settlement, SettlementStageOutcome& outcome,
                            const LoadStepProgress& progress = {});

// A run without head load settles nothing: the resistances, weight and unit
// base resistance of the settlement length, zero settlements, loads and load
// distribution (in SI).
void StoreUnloadedSettlement(const ProjectDataSet& si, CapacityResults& capacity,
                             SettlementResults& settlement);

// What a run came to.
struct RunComputation {
  int checkCode = 0;  // InputCheckCode; nothing was computed unless 0
  int loadTransferStatus = kStatusNotCompleted;
  int flemingStatus = kStatusNotCompleted;
  // The status of the settlement analysis that SettlementMethod keeps;
  // kStatusNotFinite when a result is not a number.
  int keptStatus = kStatusNotCompleted;
  std::string failedQuantity;  // the result that is not a number
  bool Computed() const { return checkCode == 0 && keptStatus != kStatusNotFinite; }
  bool Valid() const { return keptStatus == kStatusCompleted; }
};

// Where the driver follows the run: after the capacity stage (with the SI
// working copy) and at each load step of the load-transfer analysis.
struct RunStages {
  std::function<void(const ProjectDataSet& si)> capacityDone;
  LoadStepProgress loadStep;
};

// The analysis of `project` as Run Analysis computes it: the input check
// (which refreshes the derived PileDiameter and changes nothing else), a
// working copy in SI with the section as the check takes it, the capacity stage,
// the settlement stage (or the unloaded settlement without head load), the
// check for results that are not numbers, the results in the project's
// units and the t-z and q-w curves. Writes the run's extents of `results`
// (capacity nodes 1..N+1, settlement nodes 1..M+1, load levels 1..5) and
// nothing when the check refuses the input; the flags are the caller's.
RunComputation ComputeRunResults(ProjectDataSet& project, ResultDataSet& results,
                                 const RunStages& stages = {});
