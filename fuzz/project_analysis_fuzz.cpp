// Arbitrary bytes as a project file, and whatever the reader accepts run
// through the one computation of Run Analysis (ComputeRunResults: the input
// check, the analysis in SI, the results in the project's units and the
// curves) and the design values: the run must either be refused, or end
// with a failure status that names a result that could not be formed, or
// give finite results and finite design values. Sanitizers catch any
// undefined behaviour on the way.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "analysis/core/shaft_resistance.h"
#include "project/core/ground_layers.h"
#include "project/core/project_file_format.h"
#include "views/core/design_resistances.h"

namespace {

struct Scratch {
  ProjectDataSet base;
  std::unique_ptr<ResultDataSet> baseResults = std::make_unique<ResultDataSet>();
  std::unique_ptr<ProjectDataSet> project = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  Scratch() { ApplyNewProjectDefaults(base, "01/01/2000"); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch s;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  *s.project = s.base;
  *s.results = *s.baseResults;
  int plot = 9;
  if (!ParseProjectFile(bytes, *s.project, plot, *s.results).accepted) return 0;

  ProjectDataSet& p = *s.project;
  ResultDataSet& r = *s.results;
  r = ResultDataSet{};
  RunStages stages;
  bool capacityDone = false;
  // The check lets through only what the arrays hold.
  stages.capacityDone = [&capacityDone](const ProjectDataSet& si) {
    if (!NodeCountInRange(si.Options.NumIncrements) || !LayerCountInRange(si.Soil.LayerNo))
      std::abort();
    capacityDone = true;
  };
  const RunComputation run = ComputeRunResults(p, r, stages);
  if (run.checkCode != kInputAccepted) {
    if (capacityDone) std::abort();  // a refused input is not computed
    return 0;
  }
  if (!capacityDone) std::abort();
  // A result that is not a number ends the run as a named failure.
  const std::string failed =
      FirstNonFiniteResult(r, p.Options.NumIncrements, p.Options.PileLNE);
  if (failed != run.failedQuantity) std::abort();
  if (!failed.empty()) {
    if (run.Computed() || run.Valid()) std::abort();
    return 0;
  }

  for (int node = 1; node <= p.Options.NumIncrements + 1; ++node)
    for (int k = 1; k <= DesignQuantityCount(p.Design.DesignCode); ++k)
      if (!std::isfinite(DesignQuantityAtNode(p.Design, r.Capacity, k, node))) std::abort();
  return 0;
}
