// Time of one whole axial analysis: capacity profile, load-transfer and
// Fleming settlement, and the curve sets of the result dialogs, on the
// default new project and on the heaviest projects a user can make, driven
// and bored, in SI and in English units.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/load_transfer_analysis.h"
#include "project/core/project_data.h"
#include "project/core/units.h"
#include "support/heaviest_project.h"

namespace {

struct Results {
  std::unique_ptr<CapacityResults> capacity = std::make_unique<CapacityResults>();
  std::unique_ptr<SettlementResults> settlement = std::make_unique<SettlementResults>();
};

// The computing part of one run, stage after stage, on an SI working copy.
void WholeAnalysis(const ProjectDataSet& si, Results& r) {
  SettlementStageOutcome outcome;
  ComputeCapacityStage(si, *r.capacity);
  ComputeSettlementStage(si, TotalHeadLoad(si), *r.capacity, *r.settlement, outcome);
  BuildLoadTransferCurves(si, {}, *r.capacity, *r.settlement);
  benchmark::DoNotOptimize(outcome);
}

void BM_DefaultProject(benchmark::State& state) {
  ProjectDataSet p = bench::DefaultProject();
  if (!bench::AcceptedForRun(state, p)) return;
  Results r;
  for (auto _ : state) {
    WholeAnalysis(p, r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DefaultProject)->Unit(benchmark::kMillisecond);

// Each run converts a working copy to SI first, as Run Analysis does (the
// results are left in SI); in SI the copy is the only cost of that step.
void BM_HeaviestProject(benchmark::State& state, int pileType, int unitSystem) {
  ProjectDataSet p = bench::HeaviestProject(pileType, unitSystem);
  if (!bench::AcceptedForRun(state, p)) return;
  auto si = std::make_unique<ProjectDataSet>();
  Results r;
  for (auto _ : state) {
    *si = p;
    if (unitSystem == kUnitsEnglish) ConvertInputToSI(*si);
    WholeAnalysis(*si, r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_HeaviestProject, Driven, kDrivenPile, kUnitsSI)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestProject, DrivenEnglishUnits, kDrivenPile, kUnitsEnglish)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestProject, Bored, kBoredPile, kUnitsSI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestProject, BoredEnglishUnits, kBoredPile, kUnitsEnglish)
    ->Unit(benchmark::kMillisecond);

// The stages alone on the heaviest projects, to see where the time goes.
void BM_HeaviestCapacityStage(benchmark::State& state, int pileType) {
  ProjectDataSet p = bench::HeaviestProject(pileType, kUnitsSI);
  if (!bench::AcceptedForRun(state, p)) return;
  Results r;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeCapacityStage(p, *r.capacity));
}
BENCHMARK_CAPTURE(BM_HeaviestCapacityStage, Driven, kDrivenPile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestCapacityStage, Bored, kBoredPile)->Unit(benchmark::kMillisecond);

void BM_HeaviestLoadTransfer(benchmark::State& state, int pileType) {
  ProjectDataSet p = bench::HeaviestProject(pileType, kUnitsSI);
  if (!bench::AcceptedForRun(state, p)) return;
  auto lt = std::make_unique<LoadTransferResult>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RunLoadTransferAnalysis(p, kLoadSettlePoints, TotalHeadLoad(p), *lt));
  }
}
BENCHMARK_CAPTURE(BM_HeaviestLoadTransfer, Driven, kDrivenPile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestLoadTransfer, Bored, kBoredPile)->Unit(benchmark::kMillisecond);

void BM_HeaviestCurveSets(benchmark::State& state, int pileType) {
  ProjectDataSet p = bench::HeaviestProject(pileType, kUnitsSI);
  if (!bench::AcceptedForRun(state, p)) return;
  Results r;
  WholeAnalysis(p, r);
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildLoadTransferCurves(p, {}, *r.capacity, *r.settlement));
  }
}
BENCHMARK_CAPTURE(BM_HeaviestCurveSets, Driven, kDrivenPile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeaviestCurveSets, Bored, kBoredPile)->Unit(benchmark::kMillisecond);

}  // namespace
