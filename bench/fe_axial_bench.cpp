// Time of the older axial finite-element analysis taken to full load on
// the heaviest project a user can make: 200 elements in a 50-layer
// profile, node data included, as one run would take them.
#include <benchmark/benchmark.h>

#include "legacy/core/fe_axial/arc_length.h"
#include "legacy/core/fe_axial/axial_node_data.h"
#include "support/heaviest_project.h"

namespace {

void BM_ArcLengthHeaviestProjectToFullLoad(benchmark::State& state) {
  ProjectDataSet p = bench::HeaviestProject(kDrivenPile, kUnitsSI);
  if (!bench::AcceptedForRun(state, p)) return;
  ArcLengthInput in;
  in.maxIterations = 20;
  in.maxSteps = 200;
  in.fullLoadTolerance = 1e-3;
  in.displacementLimit = 1.0;
  in.initialLoadStep = 0.1;
  in.D = p.Pile.SectionDim[1];
  in.E = p.Options.PileModulus;
  in.sectionType = p.Pile.SectionType;
  for (int i = 1; i <= 4; ++i) in.sectionDim[i] = p.Pile.SectionDim[i];
  in.Q = p.Loads.AxialLoad;
  AxialNodeData nodes;
  ArcLengthResult result;
  int iterations = 0;
  for (auto _ : state) {
    iterations = 0;
    AxialNodeDataFromProject(p, p.Options.PileLNE, p.Pile.SettlementPileLength, nodes);
    RunArcLengthLoadTransfer(nodes, in, result, [&](const ArcLengthRow&) { ++iterations; });
    benchmark::DoNotOptimize(result.u[1]);
  }
  if (result.status != kArcFullLoad) state.SkipWithError("the run did not reach the full load");
  state.counters["steps"] = static_cast<double>(result.steps.size());
  state.counters["iterations"] = iterations;
  state.counters["elements"] = p.Options.PileLNE;
}
BENCHMARK(BM_ArcLengthHeaviestProjectToFullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
