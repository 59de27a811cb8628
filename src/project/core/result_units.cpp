#include "project/core/result_units.h"

#include <algorithm>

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

void ConvertAll(const Factors& f, ResultDataSet& r) {
  ConvertRun(f, ResultExtent{}, r);
  SettlementResults& set = r.Settlement;
  for (int j = 1; j <= kMaxNodes; ++j) {
    for (int p = 1; p <= kCurvePoints; ++p) {
      set.TZDisplacement(p, j) *= f.settlement;
      set.TZResistance(p, j) *= f.stress;
    }
  }
  for (int p = 1; p <= kCurvePoints; ++p) {
    set.QWDisplacement[p] *= f.settlement;
    set.QWResistance[p] *= f.stress;
  }
}

}  // namespace

void ConvertRunResultsToEnglish(const ResultExtent& extent, ResultDataSet& r) {
  ConvertRun(kToEnglish, extent, r);
}
void ConvertStoredResultsToEnglish(ResultDataSet& r) { ConvertAll(kToEnglish, r); }
void ConvertStoredResultsToSI(ResultDataSet& r) { ConvertAll(kToSI, r); }
