// Time of the p-y soil springs of the lateral analysis: the node set-up
// (equivalent depths, resistances) and the tangent and secant stiffness of
// every node, for a 300-element pile in a 50-layer profile.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "lateral/core/pycurves/py_nodes.h"
// The test profiles, shared so that the benchmark times what the tests check.
#include "../tests/lateral_pycurves_core/py_fixtures.h"

namespace {

using pyfixtures::FiftyLayerProfile;
using pyfixtures::RunSetup;
using pyfixtures::SetupOptions;

SetupOptions LongPile(int kind) {
  SetupOptions s;
  s.n = 300;
  s.L = 45;
  s.b = 1.2;
  s.kind = kind;
  return s;
}

void BM_SetupPYNodes(benchmark::State& state) {
  const pyfixtures::Profile profile = FiftyLayerProfile();
  const SetupOptions options = LongPile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto nodes = RunSetup(profile, options);
    benchmark::DoNotOptimize(nodes->depth[301]);
  }
}
BENCHMARK(BM_SetupPYNodes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One stiffness evaluation, as every Newton iteration of the beam makes it,
// with the pile bent like a loaded pile: large deflections near the head.
void BM_PYSpringStiffness(benchmark::State& state) {
  const auto nodes = RunSetup(FiftyLayerProfile(), LongPile(1));
  auto EI = std::make_unique<PYNodeArray>();
  EI->fill(2e6);
  auto u = std::make_unique<PYNodeDisplacements>();
  for (int i = 1; i <= 301; ++i) (*u)[2 * i - 1] = 0.05 * std::exp(-(i - 1) / 30.0);
  PYNodeArray tangent{}, secant{};
  for (auto _ : state) {
    PYSpringStiffness(300, 1, 1, nodes->depth, nodes->params, nodes->f, nodes->g, nodes->yRef, 1.2,
                      *EI, *u, tangent, secant);
    benchmark::DoNotOptimize(tangent[1]);
  }
}
BENCHMARK(BM_PYSpringStiffness)->Unit(benchmark::kMicrosecond);

}  // namespace
