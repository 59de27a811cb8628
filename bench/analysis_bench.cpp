// Time of one whole axial analysis: capacity profile, load-transfer and
// Fleming settlement, and the curve sets of the result dialogs, on the
// default new project and on the heaviest project the arrays admit.
#include <benchmark/benchmark.h>

#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/load_transfer_analysis.h"
#include "project/core/project_data.h"
#include "project/core/units.h"
// The test projects, shared so that the benchmark times what the tests check.
#include "../tests/analysis_core/analysis_fixtures.h"

namespace {

using fixtures::DefaultProject;
using fixtures::HeaviestProject;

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
  const ProjectDataSet p = DefaultProject();
  Results r;
  for (auto _ : state) {
    WholeAnalysis(p, r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DefaultProject)->Unit(benchmark::kMillisecond);

void BM_HeaviestProject(benchmark::State& state) {
  const ProjectDataSet p = HeaviestProject();
  Results r;
  for (auto _ : state) {
    WholeAnalysis(p, r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeaviestProject)->Unit(benchmark::kMillisecond);

// The heaviest project held in English units: each run converts a working
// copy to SI first, as Run Analysis does (the results are left in SI).
void BM_HeaviestProjectEnglishUnits(benchmark::State& state) {
  ProjectDataSet english = HeaviestProject();
  ConvertInputToEnglish(english);
  english.Options.UnitSystem = kUnitsEnglish;
  auto si = std::make_unique<ProjectDataSet>();
  Results r;
  for (auto _ : state) {
    *si = english;
    ConvertInputToSI(*si);
    WholeAnalysis(*si, r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HeaviestProjectEnglishUnits)->Unit(benchmark::kMillisecond);

// The stages alone on the heaviest project, to see where the time goes.
void BM_HeaviestCapacityStage(benchmark::State& state) {
  const ProjectDataSet p = HeaviestProject();
  Results r;
  for (auto _ : state) benchmark::DoNotOptimize(ComputeCapacityStage(p, *r.capacity));
}
BENCHMARK(BM_HeaviestCapacityStage)->Unit(benchmark::kMillisecond);

void BM_HeaviestLoadTransfer(benchmark::State& state) {
  const ProjectDataSet p = HeaviestProject();
  auto lt = std::make_unique<LoadTransferResult>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(RunLoadTransferAnalysis(p, kLoadSettlePoints, 3000, *lt));
  }
}
BENCHMARK(BM_HeaviestLoadTransfer)->Unit(benchmark::kMillisecond);

void BM_HeaviestCurveSets(benchmark::State& state) {
  const ProjectDataSet p = HeaviestProject();
  Results r;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildLoadTransferCurves(p, {}, *r.capacity, *r.settlement));
  }
}
BENCHMARK(BM_HeaviestCurveSets)->Unit(benchmark::kMillisecond);

}  // namespace
