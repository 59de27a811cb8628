#include "analysis/core/stored_results_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/input_check.h"
#include "project/core/input_difference.h"
#include "project/core/result_record.h"

namespace {

// Every value a run writes, quantity by quantity in record order, each
// marked whether the file stores it: the file holds the settlement nodes
// only as far as the capacity nodes go, and some results not at all.
class RunValues : public ResultVisitorDefaults {
 public:
  struct Quantity {
    const char* name = "";
    std::vector<double*> values;
    std::vector<bool> stored;
    void Take(double& x, bool isStored) {
      values.push_back(&x);
      stored.push_back(isStored);
    }
  };

  RunValues(int N, int M, int points) : N_(N), M_(M), points_(points) {}

  void Real(double& x, const ResultRule& rule) { Add(rule).Take(x, rule.stored); }
  template <class A>
  void Column(A& a, const ResultRule& rule) {
    Quantity& q = Add(rule);
    const int n = Extent(rule.span, A::size());
    for (int i = 1; i <= n; ++i) q.Take(a[i], rule.stored && Stored(rule.span, i));
  }
  template <class A>
  void Table(A& a, const ResultRule& rule) {
    Quantity& q = Add(rule);
    const int rows = Extent(rule.span, A::rows());
    const int cols = Extent(rule.across, A::cols());
    for (int j = 1; j <= cols; ++j)
      for (int i = 1; i <= rows; ++i)
        q.Take(a(i, j), rule.stored && Stored(rule.span, i) && Stored(rule.across, j));
  }
  void Count(int& n, ResultSpan) { counts.push_back(&n); }

  std::vector<Quantity> quantities;
  std::vector<int*> counts;

 private:
  Quantity& Add(const ResultRule& rule) {
    quantities.push_back({rule.name, {}, {}});
    return quantities.back();
  }
  int Extent(ResultSpan span, int size) const {
    int n = 1;
    switch (span) {
      case ResultSpan::One:
        n = 1;
        break;
      case ResultSpan::CapacityNodes:
        n = N_ + 1;
        break;
      case ResultSpan::SettlementNodes:
        n = M_ + 1;
        break;
      case ResultSpan::LoadPoints:
        n = points_;
        break;
      case ResultSpan::LoadLevels:
        n = kLoadLevelsOfRun;
        break;
      case ResultSpan::CurvePoints:
        n = kCurveSetPoints;
        break;
    }
    return std::clamp(n, 0, size);
  }
  bool Stored(ResultSpan span, int index) const {
    return span != ResultSpan::SettlementNodes || index <= N_ + 1;
  }

  int N_, M_, points_;
};

std::string Refused(int code, const ProjectDataSet& project) {
  std::string note = "The stored results were left out: Run Analysis refuses this input. ";
  const std::string what = RefusedValueSentence(code, project);
  note += what.empty() ? std::string(InputCheckWarning(code)) : what;
  const std::string remedy = InputCheckRemedy(code, project);
  if (!remedy.empty()) note += " " + remedy;
  return note;
}

// The results of an input not known to be theirs, judged by a run of it.
std::string RunMismatch(const ProjectDataSet& project, ResultDataSet& stored) {
  // The run works on copies: the input check refreshes the pile diameter,
  // and the stored results stay as the file holds them.
  auto input = std::make_unique<ProjectDataSet>(project);
  auto run = std::make_unique<ResultDataSet>();
  const RunComputation outcome = ComputeRunResults(*input, *run);
  if (outcome.checkCode != 0) return Refused(outcome.checkCode, *input);
  if (!outcome.Valid())
    return "The stored results were left out: a run of this input does not complete within the "
           "specified tolerance, so it has no results to show.";

  const int N = input->Options.NumIncrements;
  const int M = input->Options.PileLNE;
  const int points = run->Settlement.LoadSettleNo;
  RunValues ran(N, M, points), held(N, M, points);
  WalkResultRecord(ran, *run);
  WalkResultRecord(held, stored);

  auto differs = [](const char* name) {
    return std::string("The stored results are not those a run of this input gives (the ") + name +
           " differs); they were left out: run the analysis again to see them.";
  };
  for (std::size_t k = 0; k < ran.counts.size(); ++k)
    if (*ran.counts[k] != *held.counts[k]) return differs("number of load-settlement points");
  for (std::size_t k = 0; k < ran.quantities.size(); ++k) {
    const RunValues::Quantity& r = ran.quantities[k];
    const RunValues::Quantity& h = held.quantities[k];
    double scale = 0.0;
    for (const double* x : r.values) scale = std::max(scale, std::fabs(*x));
    const double tolerance = kStoredResultsRounding * scale;
    for (std::size_t i = 0; i < r.values.size(); ++i) {
      // Also false for a stored value that is not a number.
      if (r.stored[i] && !(std::fabs(*h.values[i] - *r.values[i]) <= tolerance))
        return differs(r.name);
    }
  }
  // What the file has no room for is taken from the run, not left over
  // from the project shown before.
  for (std::size_t k = 0; k < ran.quantities.size(); ++k) {
    const RunValues::Quantity& r = ran.quantities[k];
    const RunValues::Quantity& h = held.quantities[k];
    for (std::size_t i = 0; i < r.values.size(); ++i)
      if (!r.stored[i]) *h.values[i] = *r.values[i];
  }
  return {};
}

}  // namespace

std::string ResultsMismatch(const ProjectDataSet& input, ResultDataSet& results,
                            const std::string* computedFor) {
  if (computedFor == nullptr) return RunMismatch(input, results);
  if (InputImage(input) == *computedFor) return {};
  return "The input has changed since the results were computed for it.";
}

std::string StoredResultsMismatch(const ProjectDataSet& project, ResultDataSet& stored) {
  return ResultsMismatch(project, stored, nullptr);
}
