#pragma once
// Stored results compared bit for bit, array by array.
#include <cstring>
#include <string>
#include <utility>

#include "project/core/result_data.h"

// Arrays of doubles and single doubles hold no padding: their bytes are
// their values' bits.
template <class A>
bool SameResultBits(const A& a, const A& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The first stored result whose bits differ ("" when none does).
inline std::string FirstResultDifference(const ResultDataSet& a, const ResultDataSet& b) {
  const CapacityResults& ca = a.Capacity;
  const CapacityResults& cb = b.Capacity;
  const SettlementResults& sa = a.Settlement;
  const SettlementResults& sb = b.Settlement;
  const std::pair<const char*, bool> parts[] = {
      {"effective stress", SameResultBits(ca.NodeStressResult, cb.NodeStressResult)},
      {"segment shaft force", SameResultBits(ca.SegmentShaftForce, cb.SegmentShaftForce)},
      {"shaft capacity", SameResultBits(ca.ShaftCapacity, cb.ShaftCapacity)},
      {"base capacity", SameResultBits(ca.BaseCapacity, cb.BaseCapacity)},
      {"pile weight", SameResultBits(ca.PileWeightResult, cb.PileWeightResult)},
      {"unit shaft resistance", SameResultBits(ca.UnitShaftResult, cb.UnitShaftResult)},
      {"ultimate shaft", SameResultBits(sa.ShaftUltimate, sb.ShaftUltimate)},
      {"ultimate base", SameResultBits(sa.BaseUltimate, sb.BaseUltimate)},
      {"settlement pile weight", SameResultBits(sa.PileWeight, sb.PileWeight)},
      {"toe bearing", SameResultBits(sa.ToeUnitBearing, sb.ToeUnitBearing)},
      {"top settlement", SameResultBits(sa.TopSettlement, sb.TopSettlement)},
      {"head load", SameResultBits(sa.HeadLoad, sb.HeadLoad)},
      {"head settlement", SameResultBits(sa.HeadSettlement, sb.HeadSettlement)},
      {"load distribution", SameResultBits(sa.LoadDistribution, sb.LoadDistribution)},
      {"t-z displacement", SameResultBits(sa.TZDisplacement, sb.TZDisplacement)},
      {"t-z resistance", SameResultBits(sa.TZResistance, sb.TZResistance)},
      {"q-w displacement", SameResultBits(sa.QWDisplacement, sb.QWDisplacement)},
      {"q-w resistance", SameResultBits(sa.QWResistance, sb.QWResistance)},
  };
  for (const auto& [name, same] : parts)
    if (!same) return name;
  return "";
}
