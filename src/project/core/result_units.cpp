/*
 * Converts held results between SI and English units by multiplying each value by the factor of
 * its kind: stress, force or settlement. A ResultValues visitor, handed to WalkResultRecord, sizes
 * each span from a ResultExtent and passes each value it takes to a callback. ConvertRun walks
 * only a run's extent and skips curve rules; the stored conversions walk the default extent with
 * curves included. ResultUnitSwitchMemory::Switch depends on that walk keeping one fixed order, so
 * that index k in its vectors names the same result on every switch.
 */
#include "project/core/result_units.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "project/core/result_record.h"
#include "project/core/units.h"

namespace {

struct Factors {
  double stress;
  double force;
  double settlement;
};

constexpr Factors kToEnglish{kStressToEnglish, kForceToEnglish, kSettlementToEnglish};
constexpr Factors kToSI{kStressToSI, kForceToSI, kSettlementToSI};

// Settlement, and any kind the switch does not name, takes the settlement factor.
double FactorOf(const Factors& f, ResultKind kind) {
  switch (kind) {
    case ResultKind::Stress:
      return f.stress;
    case ResultKind::Force:
      return f.force;
    case ResultKind::Settlement:
      break;
  }
  return f.settlement;
}

// Calls f(value, kind) for every result value within an extent, in the
// walk's one order: the unit switch's whole arrays, or what a run has just
// computed (its curves are built after the conversion, in their units).
template <class F>
class ResultValues : public ResultValuesVisitor<ResultValues<F>> {
 public:
  ResultValues(const ResultExtent& extent, bool curves, F& f)
      : extent_(extent), curves_(curves), f_(f) {}
  int Extent(ResultSpan span) const {
    switch (span) {
      case ResultSpan::One:
        return 1;
      case ResultSpan::CapacityNodes:
        return extent_.capacityNodes;
      case ResultSpan::SettlementNodes:
        return extent_.settlementNodes;
      case ResultSpan::LoadPoints:
        return kLoadSettlePoints;
      case ResultSpan::LoadLevels:
        return extent_.loadLevels;
      case ResultSpan::CurvePoints:
        break;
    }
    return kCurvePoints;
  }
  // A curve rule is visited only when curves_ is set, so a run's conversion leaves the t-z and q-w
  // values as they were built.
  bool Takes(const ResultRule& rule) const { return curves_ || !rule.curve; }
  void Value(double& v, const ResultRule& rule) { f_(v, rule.kind); }

 private:
  ResultExtent extent_;
  bool curves_;
  // Held by reference: the callback belongs to the caller of ForEachResult and outlives the walk.
  F& f_;
};

template <class F>
void ForEachResult(ResultDataSet& r, const ResultExtent& extent, bool curves, F&& f) {
  ResultValues<F> visitor(extent, curves, f);
  WalkResultRecord(visitor, r);
}

void ConvertRun(const Factors& f, const ResultExtent& extent, ResultDataSet& r) {
  ForEachResult(r, extent, false, [&f](double& v, ResultKind kind) { v *= FactorOf(f, kind); });
}

// Calls f(value, kind) for every result the unit switch converts, over
// whole arrays and always in the same order.
template <class F>
void ForEachStoredResult(ResultDataSet& r, F&& f) {
  // The default extent spans every node and load level the arrays hold.
  ForEachResult(r, ResultExtent{}, true, f);
}

void ConvertAll(const Factors& f, ResultDataSet& r) {
  ForEachStoredResult(r, [&f](double& v, ResultKind kind) { v *= FactorOf(f, kind); });
}

}  // namespace

void ConvertRunResultsToEnglish(const ResultExtent& extent, ResultDataSet& r) {
  ConvertRun(kToEnglish, extent, r);
}
void ConvertStoredResultsToEnglish(ResultDataSet& r) { ConvertAll(kToEnglish, r); }
void ConvertStoredResultsToSI(ResultDataSet& r) { ConvertAll(kToSI, r); }

void ResultUnitSwitchMemory::Switch(ResultDataSet& r, int target) {
  const Factors& f = target == kUnitsEnglish ? kToEnglish : kToSI;
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  // True when the last switch ended in the units this one starts from. Example: SI to English sets
  // units_ to English; the next switch, to SI, has from English and so can take values back.
  const bool remembered = units_ == from;
  std::vector<double> before;
  std::vector<std::uint64_t> made;
  before.reserve(before_.size());
  made.reserve(made_.size());
  std::size_t k = 0;
  ForEachStoredResult(r, [&](double& v, ResultKind kind) {
    before.push_back(v);
    // A value is taken back only if its bits equal exactly what the last switch wrote at the same
    // position, so an edited or recomputed value is converted afresh. With nothing remembered, or
    // a walk longer than the one remembered, k runs past made_ and the value is converted.
    const bool back = remembered && k < made_.size() && made_[k] == std::bit_cast<std::uint64_t>(v);
    v = back ? before_[k] : v * FactorOf(f, kind);
    // The bits of the new value, whether taken back or converted, are kept so that the next switch
    // can undo this one in turn.
    made.push_back(std::bit_cast<std::uint64_t>(v));
    ++k;
  });
  // The members are replaced only after the walk, because the callback reads before_ and made_
  // throughout it.
  before_ = std::move(before);
  made_ = std::move(made);
  units_ = target;
}

void ResultUnitSwitchMemory::Forget() {
  before_.clear();
  made_.clear();
  // With made_ empty the next Switch finds nothing to take back and converts every value.
  units_ = 0;
}
