#include "project/core/result_units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "project/core/result_data.h"
#include "project/core/units.h"
#include "support/result_bits.h"

namespace {

// Results of every kind at every place the switch converts, with figures
// that the factors alone do not take there and back unchanged.
std::unique_ptr<ResultDataSet> Results() {
  auto r = std::make_unique<ResultDataSet>();
  CapacityResults& c = r->Capacity;
  SettlementResults& s = r->Settlement;
  for (int i = 1; i <= kMaxNodes; ++i) {
    c.NodeStressResult[i] = 12.75 * i;
    c.SegmentShaftForce[i] = 3.1 * i;
    c.ShaftCapacity[i] = 12.75 + i;
    c.BaseCapacity[i] = 0.1 * i;
    c.PileWeightResult[i] = 1.3 * i;
    c.UnitShaftResult[i] = 40.0 + 0.7 * i;
    for (int level = 1; level <= kLoadLevels; level += 7) s.LoadDistribution(level, i) = 2.9 * i;
    for (int p = 1; p <= kCurvePoints; p += 3) {
      s.TZDisplacement(p, i) = 0.0011 * p;
      s.TZResistance(p, i) = 0.37 * p * i;
    }
  }
  s.ShaftUltimate = 1234.5;
  s.BaseUltimate = 678.9;
  s.PileWeight = 88.1;
  s.ToeUnitBearing = 4321.7;
  s.TopSettlement = 0.0058;
  for (int k = 1; k <= kLoadSettlePoints; ++k) {
    s.HeadLoad[k] = 61.3 * k;
    s.HeadSettlement[k] = 0.0003 * k;
  }
  for (int p = 1; p <= kCurvePoints; ++p) {
    s.QWDisplacement[p] = 0.0017 * p;
    s.QWResistance[p] = 97.3 * p;
  }
  return r;
}

int Other(int units) { return units == kUnitsSI ? kUnitsEnglish : kUnitsSI; }

void ConvertPlainly(ResultDataSet& r, int target) {
  if (target == kUnitsEnglish) {
    ConvertStoredResultsToEnglish(r);
  } else {
    ConvertStoredResultsToSI(r);
  }
}

TEST(ResultUnitSwitchMemory, ThereAndBackGivesEveryStoredResultBackBitForBit) {
  // Wrong: the factors alone turned 12.75 into 12.750000000000002, so a
  // project saved after a switch there and back differed from its file in
  // its results. From either system, round after round.
  for (int start : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(start);
    const auto r = Results();
    const auto held = std::make_unique<ResultDataSet>(*r);
    const auto plain = std::make_unique<ResultDataSet>(*r);
    ConvertPlainly(*plain, Other(start));
    ConvertPlainly(*plain, start);
    ASSERT_NE(FirstResultDifference(*plain, *held), "");  // what the factors alone give
    ResultUnitSwitchMemory memory;
    for (int round = 1; round <= 3; ++round) {
      memory.Switch(*r, Other(start));
      memory.Switch(*r, start);
      EXPECT_EQ(FirstResultDifference(*r, *held), "") << "round " << round;
    }
  }
}

TEST(ResultUnitSwitchMemory, WhatTheSwitchDidNotMakeTakesThePlainConversion) {
  // Wrong: a result the switch did not make (a new run's, or any after the
  // memory was forgotten) took back what the switch had converted from.
  const struct {
    const char* what;
    bool forget;                     // the memory forgotten between
    void (*change)(ResultDataSet&);  // results changed between
  } cases[] = {
      {"a result changed", false, [](ResultDataSet& r) { r.Capacity.ShaftCapacity[7] = 99.9; }},
      {"memory forgotten", true, [](ResultDataSet&) {}},
  };
  for (int start : {kUnitsSI, kUnitsEnglish}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (start == kUnitsSI ? ", from SI" : ", from English"));
      const auto r = Results();
      const auto expected = std::make_unique<ResultDataSet>(*r);
      ResultUnitSwitchMemory memory;
      memory.Switch(*r, Other(start));
      c.change(*r);
      if (c.forget) {
        memory.Forget();
        *expected = *r;
        ConvertPlainly(*expected, start);
      } else {
        expected->Capacity.ShaftCapacity[7] =
            99.9 * (start == kUnitsSI ? kForceToSI : kForceToEnglish);
      }
      memory.Switch(*r, start);
      EXPECT_EQ(FirstResultDifference(*r, *expected), "");
      EXPECT_EQ(r->Capacity.ShaftCapacity[7], expected->Capacity.ShaftCapacity[7]);
    }
  }
}

}  // namespace
