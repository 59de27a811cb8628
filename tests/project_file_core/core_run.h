#pragma once
// A project run through the analysis as Run Analysis runs it
// (ComputeRunResults), without the program around it.
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace core_run {

// The results of a run of `project`, valid and shown when the kept
// settlement method completed, as the driver flags them.
inline std::unique_ptr<ResultDataSet> Run(const ProjectDataSet& project) {
  auto r = std::make_unique<ResultDataSet>();
  r->Settlement.TZNodeCount = 1;
  r->Settlement.TZNodeList[1] = 2;
  auto input = std::make_unique<ProjectDataSet>(project);
  const RunComputation run = ComputeRunResults(*input, *r);
  r->Capacity.ResultsShown = run.Computed() ? 1 : 0;
  r->Capacity.ResultsValid = run.Valid() ? 1 : 0;
  return r;
}

}  // namespace core_run
