// Arbitrary bytes opened as the program opens a project file: the reader,
// then the judgement of the stored results against a run of the input it
// took, which keeps them or leaves them out (KeepStoredResultsThatBelong
// with StoredResultsMismatch, as the open command passes it). Whatever the
// bytes: no crash and no undefined behaviour (the sanitizers watch); the
// input is never changed by the judgement; results left out are said to be
// with a note of their own, and nothing of them, nor of the project shown
// before, stays; results kept are those a run of the input gives, and
// written again they open again as they are.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/stored_results_check.h"
#include "project/core/input_difference.h"
#include "project/core/project_file_format.h"

namespace {

struct Scratch {
  ProjectDataSet base;
  // What the project shown before leaves in memory: values no run gives,
  // so that any of them left over is seen.
  std::unique_ptr<ResultDataSet> shownBefore = std::make_unique<ResultDataSet>();
  std::unique_ptr<ProjectDataSet> project = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  std::unique_ptr<ProjectDataSet> again = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> againResults = std::make_unique<ResultDataSet>();
  std::unique_ptr<ProjectDataSet> input = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> run = std::make_unique<ResultDataSet>();
  Scratch() {
    ApplyNewProjectDefaults(base, "01/01/2000");
    shownBefore->Settlement.TZNodeCount = 1;
    shownBefore->Settlement.TZNodeList[1] = 2;
    shownBefore->Capacity.ShaftCapacity.fill(777.0);
    shownBefore->Capacity.UnitShaftResult.fill(777.0);
    shownBefore->Settlement.LoadDistribution.fill(777.0);
    shownBefore->Settlement.TZResistance.fill(777.0);
    shownBefore->Settlement.TopSettlement = 777.0;
  }
};

[[noreturn]] void Fail() { std::abort(); }

// Every stored value of `r` as the file holds it, whatever its flags.
std::string StoredBytes(const ProjectDataSet& p, int plot, ResultDataSet& r) {
  const int valid = r.Capacity.ResultsValid;
  r.Capacity.ResultsValid = 1;
  std::string bytes = SerializeProjectFile(p, plot, r);
  r.Capacity.ResultsValid = valid;
  return bytes;
}

// Whether `kept` agrees with `ran` over the values 1..n of a quantity,
// within the judgement's rounding of the largest the run gives.
template <class A>
bool Agree(const A& kept, const A& ran, int n) {
  double scale = 0.0;
  for (int i = 1; i <= n; ++i) scale = std::max(scale, std::fabs(ran[i]));
  for (int i = 1; i <= n; ++i)
    if (!(std::fabs(kept[i] - ran[i]) <= kStoredResultsRounding * scale)) return false;
  return true;
}
bool Agree(double kept, double ran) {
  return std::fabs(kept - ran) <= kStoredResultsRounding * std::fabs(ran);
}

// The results kept are those a run of the input gives: the quantities the
// summary strip, the profile and the result tables state, checked here by
// a run of their own, not by the judgement's walk.
void ExpectWhatARunGives(const ProjectDataSet& project, const ResultDataSet& kept, Scratch& s) {
  *s.input = project;
  *s.run = ResultDataSet{};
  const RunComputation run = ComputeRunResults(*s.input, *s.run);
  if (run.checkCode != 0 || !run.Valid()) Fail();
  const int N = s.input->Options.NumIncrements;
  const CapacityResults& k = kept.Capacity;
  const CapacityResults& r = s.run->Capacity;
  if (!Agree(k.ShaftCapacity, r.ShaftCapacity, N + 1) ||
      !Agree(k.BaseCapacity, r.BaseCapacity, N + 1) ||
      !Agree(k.PileWeightResult, r.PileWeightResult, N + 1))
    Fail();
  const SettlementResults& ks = kept.Settlement;
  const SettlementResults& rs = s.run->Settlement;
  if (ks.LoadSettleNo != rs.LoadSettleNo) Fail();
  // What the file has no room for comes from the run, not from before.
  for (int j = N + 2; j <= s.input->Options.PileLNE + 1; ++j)
    if (k.UnitShaftResult[j] != r.UnitShaftResult[j]) Fail();
  if (!Agree(ks.TopSettlement, rs.TopSettlement) || !Agree(ks.ShaftUltimate, rs.ShaftUltimate) ||
      !Agree(ks.BaseUltimate, rs.BaseUltimate) ||
      !Agree(ks.HeadLoad, rs.HeadLoad, rs.LoadSettleNo) ||
      !Agree(ks.HeadSettlement, rs.HeadSettlement, rs.LoadSettleNo))
    Fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch s;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  *s.project = s.base;
  *s.results = *s.shownBefore;
  int plot = 9;
  ProjectFileReadOutcome outcome = ParseProjectFile(bytes, *s.project, plot, *s.results);
  if (!outcome.accepted) return 0;

  const bool stored = s.results->Capacity.ResultsValid == 1;
  const std::string input = InputImage(*s.project);
  const std::string noteBefore = outcome.problem;
  KeepStoredResultsThatBelong(*s.project, *s.results, outcome, StoredResultsMismatch);
  if (InputImage(*s.project) != input) Fail();
  const bool kept = s.results->Capacity.ResultsValid == 1;
  if (kept && !stored) Fail();

  if (!kept) {
    // Left out: nothing shown, nothing stored, nothing of before.
    if (s.results->Capacity.ResultsShown != 0) Fail();
    auto none = std::make_unique<ResultDataSet>(*s.results);
    DropRunResults(*none);
    if (StoredBytes(*s.project, plot, *s.results) != StoredBytes(*s.project, plot, *none)) Fail();
    // A note of its own, after whatever the reader said.
    if (stored) {
      if (!outcome.resultsDropped) Fail();
      if (outcome.problem.size() <= noteBefore.size()) Fail();
      if (outcome.problem.compare(0, noteBefore.size(), noteBefore) != 0) Fail();
    }
    return 0;
  }

  ExpectWhatARunGives(*s.project, *s.results, s);
  // Kept results written again open again, as they are.
  const std::string written = SerializeProjectFile(*s.project, plot, *s.results);
  *s.again = s.base;
  *s.againResults = *s.shownBefore;
  int againPlot = 9;
  ProjectFileReadOutcome reread = ParseProjectFile(written, *s.again, againPlot, *s.againResults);
  if (!reread.accepted) Fail();
  KeepStoredResultsThatBelong(*s.again, *s.againResults, reread, StoredResultsMismatch);
  if (s.againResults->Capacity.ResultsValid != 1) Fail();
  if (SerializeProjectFile(*s.again, againPlot, *s.againResults) != written) Fail();
  return 0;
}
