#include "project/core/result_units.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "project/core/units.h"

namespace {

struct Factors {
  double stress;
  double force;
  double settlement;
};

constexpr Factors kToEnglish{kStressToEnglish, kForceToEnglish, kSettlementToEnglish};
constexpr Factors kToSI{kStressToSI, kForceToSI, kSettlementToSI};

void ConvertRun(const Factors& f, const ResultExtent& extent, ResultDataSet& r) {
  CapacityResults& cap = r.Capacity;
  SettlementResults& set = r.Settlement;
  const int nodes = std::clamp(extent.capacityNodes, 0, kMaxNodes);
  for (int i = 1; i <= nodes; ++i) {
    cap.NodeStressResult[i] *= f.stress;
    cap.SegmentShaftForce[i] *= f.force;
    cap.ShaftCapacity[i] *= f.force;
    cap.BaseCapacity[i] *= f.force;
    cap.PileWeightResult[i] *= f.force;
  }
  const int settlementNodes = std::clamp(extent.settlementNodes, 0, kMaxNodes);
  for (int j = 1; j <= settlementNodes; ++j) cap.UnitShaftResult[j] *= f.stress;
  set.ShaftUltimate *= f.force;
  set.BaseUltimate *= f.force;
  set.PileWeight *= f.force;
  set.ToeUnitBearing *= f.stress;
  set.TopSettlement *= f.settlement;
  set.HeadAxialLoad *= f.force;
  set.HeadDowndrag *= f.force;
  for (int k = 1; k <= kLoadSettlePoints; ++k) {
    set.HeadLoad[k] *= f.force;
    set.HeadSettlement[k] *= f.settlement;
  }
  const int levels = std::clamp(extent.loadLevels, 0, kLoadLevels);
  for (int level = 1; level <= levels; ++level)
    for (int j = 1; j <= settlementNodes; ++j) set.LoadDistribution(level, j) *= f.force;
}

enum class ResultKind { Stress, Force, Settlement };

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

// Calls f(value, kind) for every result the unit switch converts, over
// whole arrays and always in the same order.
template <class F>
void ForEachStoredResult(ResultDataSet& r, F&& f) {
  CapacityResults& cap = r.Capacity;
  SettlementResults& set = r.Settlement;
  for (int i = 1; i <= kMaxNodes; ++i) {
    f(cap.NodeStressResult[i], ResultKind::Stress);
    f(cap.SegmentShaftForce[i], ResultKind::Force);
    f(cap.ShaftCapacity[i], ResultKind::Force);
    f(cap.BaseCapacity[i], ResultKind::Force);
    f(cap.PileWeightResult[i], ResultKind::Force);
    f(cap.UnitShaftResult[i], ResultKind::Stress);
  }
  f(set.ShaftUltimate, ResultKind::Force);
  f(set.BaseUltimate, ResultKind::Force);
  f(set.PileWeight, ResultKind::Force);
  f(set.ToeUnitBearing, ResultKind::Stress);
  f(set.TopSettlement, ResultKind::Settlement);
  f(set.HeadAxialLoad, ResultKind::Force);
  f(set.HeadDowndrag, ResultKind::Force);
  for (int k = 1; k <= kLoadSettlePoints; ++k) {
    f(set.HeadLoad[k], ResultKind::Force);
    f(set.HeadSettlement[k], ResultKind::Settlement);
  }
  for (int level = 1; level <= kLoadLevels; ++level)
    for (int j = 1; j <= kMaxNodes; ++j) f(set.LoadDistribution(level, j), ResultKind::Force);
  for (int j = 1; j <= kMaxNodes; ++j) {
    for (int p = 1; p <= kCurvePoints; ++p) {
      f(set.TZDisplacement(p, j), ResultKind::Settlement);
      f(set.TZResistance(p, j), ResultKind::Stress);
    }
  }
  for (int p = 1; p <= kCurvePoints; ++p) {
    f(set.QWDisplacement[p], ResultKind::Settlement);
    f(set.QWResistance[p], ResultKind::Stress);
  }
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
  const bool remembered = units_ == from;
  std::vector<double> before;
  std::vector<std::uint64_t> made;
  before.reserve(before_.size());
  made.reserve(made_.size());
  std::size_t k = 0;
  ForEachStoredResult(r, [&](double& v, ResultKind kind) {
    before.push_back(v);
    const bool back = remembered && k < made_.size() && made_[k] == std::bit_cast<std::uint64_t>(v);
    v = back ? before_[k] : v * FactorOf(f, kind);
    made.push_back(std::bit_cast<std::uint64_t>(v));
    ++k;
  });
  before_ = std::move(before);
  made_ = std::move(made);
  units_ = target;
}

void ResultUnitSwitchMemory::Forget() {
  before_.clear();
  made_.clear();
  units_ = 0;
}
