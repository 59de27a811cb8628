#include "project/core/result_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "project/core/result_record.h"

ResultDataSet gResults;

HeadLoads HeadLoadsOf(const ProjectDataSet& p) {
  HeadLoads h;
  h.axial = h.total = p.Loads.AxialLoad;
  const int n = std::clamp(p.Soil.LayerNo, 0, kMaxLayers);
  // Only where the box is ticked: the downdrag dialog shows an unticked
  // layer's force as 0. The total adds each force to the load in turn, as
  // the analysis always has.
  for (int i = 1; i <= n; ++i) {
    if (p.Soil.NSFFlag[i] != 1) continue;
    h.downdrag += p.Soil.DowndragForce[i];
    h.total += p.Soil.DowndragForce[i];
  }
  return h;
}

namespace {

// Sets every result to zero, as at start-up; the t-z node choice stays.
struct ResultDropper : ResultVisitorDefaults {
  void Real(double& x, const ResultRule&) { x = 0.0; }
  // Filled in place: the record is too large to build anew on the stack.
  template <class A>
  void Column(A& a, const ResultRule&) {
    a.fill(0.0);
  }
  template <class A>
  void Table(A& a, const ResultRule&) {
    a.fill(0.0);
  }
  void Count(int& n, ResultSpan) { n = 0; }
  void Flag(int& flag) { flag = 0; }
};

// The first value a run computed that is not a number. The curves are
// built after this check, and the load distribution holds the levels a
// run fills.
class NonFiniteFinder : public ResultValuesVisitor<NonFiniteFinder> {
 public:
  NonFiniteFinder(int N, int M, int points) : N_(N), M_(M), points_(points) {}
  int Extent(ResultSpan span) const {
    switch (span) {
      case ResultSpan::One:
        return 1;
      case ResultSpan::CapacityNodes:
        return N_ + 1;
      case ResultSpan::SettlementNodes:
        return M_ + 1;
      case ResultSpan::LoadPoints:
        return points_;
      case ResultSpan::LoadLevels:
        return kLoadLevelsOfRun;
      case ResultSpan::CurvePoints:
        break;
    }
    return 0;
  }
  bool Takes(const ResultRule& rule) const { return found.empty() && !rule.curve; }
  void Value(const double& v, const ResultRule& rule) {
    if (found.empty() && !std::isfinite(v)) found = rule.name;
  }

  std::string found;

 private:
  int N_, M_, points_;
};

}  // namespace

void DropRunResults(ResultDataSet& r) {
  ResultDropper dropper;
  WalkResultRecord(dropper, r);
}

std::string FirstNonFiniteResult(const ResultDataSet& r, int N, int M) {
  NonFiniteFinder finder(N, M, r.Settlement.LoadSettleNo);
  WalkResultRecord(finder, r);
  return finder.found;
}
