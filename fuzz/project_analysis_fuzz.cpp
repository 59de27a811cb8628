// Arbitrary bytes as a project file, and whatever the reader accepts run
// through the input check, the analysis and the design values: the run must
// either be refused, or end with a failure status that names a result that
// could not be formed, or give finite results and finite design values.
// Sanitizers catch any undefined behaviour on the way.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "project/core/project_file_format.h"
#include "project/core/units.h"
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
  if (CheckAnalysisInput(p) != kInputAccepted) return 0;
  const DesignSettings design = p.Design;
  if (p.Options.UnitSystem != kUnitsSI) ConvertInputToSI(p);

  ResultDataSet& r = *s.results;
  r = ResultDataSet{};
  if (!ComputeCapacityStage(p, r.Capacity)) std::abort();  // the check let it through
  const double Q = TotalHeadLoad(p);
  if (Q > 0.0) {
    SettlementStageOutcome outcome;
    ComputeSettlementStage(p, Q, r.Capacity, r.Settlement, outcome);
  }
  // A result that is not a number ends the run as a named failure.
  if (!FirstNonFiniteResult(r, p.Options.NumIncrements, p.Options.PileLNE).empty()) return 0;

  for (int node = 1; node <= p.Options.NumIncrements + 1; ++node)
    for (int k = 1; k <= DesignQuantityCount(design.DesignCode); ++k)
      if (!std::isfinite(DesignQuantityAtNode(design, r.Capacity, k, node))) std::abort();
  return 0;
}
