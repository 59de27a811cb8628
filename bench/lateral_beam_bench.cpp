// Time of one whole lateral analysis of a 300-element pile (the largest the
// arrays hold), on nonlinear and on linear springs, and of one band solve of
// its stiffness matrix.
#include <benchmark/benchmark.h>

#include <memory>

#include "lateral/core/beam/beam_analysis.h"
#include "lateral/core/beam/beam_solver.h"
// The test piles, shared so that the benchmark times what the tests check.
#include "../tests/lateral_beam_core/beam_fixtures.h"

namespace {

// Soft clay under 600 kN: nonlinear p-y springs, Newton iterations per step.
void BM_LateralRunClay300(benchmark::State& state) {
  const LateralBeamInput in = beam_fixtures::ClayPile(300, 600);
  auto out = std::make_unique<LateralBeamOutput>();
  for (auto _ : state) {
    LateralBeamAnalysis(in, *out);
    benchmark::DoNotOptimize(out->Status);
  }
  if (out->Status != kLateralComplete) state.SkipWithError("run did not complete");
}
BENCHMARK(BM_LateralRunClay300)->Unit(benchmark::kMillisecond);

// Linear springs: one iteration per step.
void BM_LateralRunLinear300(benchmark::State& state) {
  const LateralBeamInput in = beam_fixtures::LinearPile(300);
  auto out = std::make_unique<LateralBeamOutput>();
  for (auto _ : state) {
    LateralBeamAnalysis(in, *out);
    benchmark::DoNotOptimize(out->Status);
  }
  if (out->Status != kLateralComplete) state.SkipWithError("run did not complete");
}
BENCHMARK(BM_LateralRunLinear300)->Unit(benchmark::kMillisecond);

void BM_BandSolve300(benchmark::State& state) {
  const int n = 300;
  LateralNodeArray EI, k;
  for (int i = 1; i <= n + 1; ++i) {
    EI[i] = 1e6;
    k[i] = 1e4;
  }
  auto K = std::make_unique<BeamMatrix>();
  AssembleBeamStiffness(EI, k, 30, n, *K, kFreeHead, 0);
  BeamVector b, x;
  b[1] = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveBeamSystem(*K, b, x, n));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BandSolve300)->Unit(benchmark::kMicrosecond);

}  // namespace
