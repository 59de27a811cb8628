#pragma once
// The stages of one run of the axial analysis, each storing into the result
// records in SI units; the driver converts them to the project's units.
#include "analysis/core/load_transfer_analysis.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Axial load at the pile head plus the downdrag of the layers 1..LayerNo
// whose negative skin friction box is ticked (kN in SI); left-over entries
// of deleted layers do not count.
double TotalHeadLoad(const ProjectDataSet& p);

// Capacity profile and self-weight over NumIncrements increments of PL:
// writes nodes 1..N+1 of NodeStressResult, SegmentShaftForce, ShaftCapacity,
// BaseCapacity and PileWeightResult. False, nothing written, when the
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
