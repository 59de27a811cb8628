// The result record's walk: every member of the result data set once.
#include "project/core/result_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "project/core/result_data.h"
#include "support/result_members.h"

namespace {

struct Range {
  std::size_t offset, size;
};

template <class M>
Range RangeOf(const ResultDataSet& r, const M& member) {
  return {static_cast<std::size_t>(reinterpret_cast<const char*>(&member) -
                                   reinterpret_cast<const char*>(&r)),
          sizeof member};
}

TEST(ResultRecordWalk, VisitsEveryMemberOfTheResultDataSetOnce) {
  // Wrong: a result left out of the walk is not converted by a run or a
  // unit switch, not dropped with the rest, not checked for numbers, and
  // not saved or opened. The members are named here apart from the walk:
  // a member added to either record stops this from compiling until it is
  // named below, and then fails it until the walk visits it.
  const auto r = std::make_unique<ResultDataSet>();
  const auto& [capacity, settlement] = *r;
  const auto& [unitShaft, shaftCapacity, upliftShaftCapacity, baseCapacity, pileWeights,
               segmentShaft, nodeStress, shown, valid] = capacity;
  const auto& [points, headLoad, headSettlement, loadDistribution, shaftUltimate, baseUltimate,
               pileWeight, toeBearing, topSettlement, tzDisplacement, tzResistance, qwDisplacement,
               qwResistance, tzCount, tzList] = settlement;
  const std::vector<Range> members = {
      RangeOf(*r, unitShaft),     RangeOf(*r, shaftCapacity),  RangeOf(*r, baseCapacity),
      RangeOf(*r, pileWeights),   RangeOf(*r, segmentShaft),   RangeOf(*r, nodeStress),
      RangeOf(*r, shown),         RangeOf(*r, valid),          RangeOf(*r, points),
      RangeOf(*r, headLoad),      RangeOf(*r, headSettlement), RangeOf(*r, loadDistribution),
      RangeOf(*r, shaftUltimate), RangeOf(*r, baseUltimate),   RangeOf(*r, pileWeight),
      RangeOf(*r, toeBearing),    RangeOf(*r, topSettlement),  RangeOf(*r, tzDisplacement),
      RangeOf(*r, tzResistance),  RangeOf(*r, qwDisplacement), RangeOf(*r, qwResistance),
      RangeOf(*r, tzCount),       RangeOf(*r, tzList),         RangeOf(*r, upliftShaftCapacity),
  };
  const std::vector<ResultMember> visited = ResultMembersOf(*r);
  for (std::size_t k = 0; k < members.size(); ++k) {
    int times = 0;
    for (const ResultMember& v : visited)
      if (v.offset == members[k].offset && v.size == members[k].size) ++times;
    EXPECT_EQ(times, 1) << "member " << k + 1 << " of the list above";
  }
  // Nothing else: the walk visits the members and no part of one twice.
  EXPECT_EQ(visited.size(), members.size());
}

TEST(ResultRecordWalk, DropLeavesNothingOfARunButTheCurveChoice) {
  // Wrong: a result that the drop missed would be shown, plotted or saved
  // with the next project's input.
  const auto r = std::make_unique<ResultDataSet>();
  r->Settlement.TZNodeCount = 2;
  r->Settlement.TZNodeList[2] = 7;
  auto* bytes = reinterpret_cast<unsigned char*>(r.get());
  for (const ResultMember& m : ResultMembersOf(*r)) {
    const std::string name = m.name;
    if (name.rfind("t-z node", 0) != 0)
      for (std::size_t b = 0; b < m.size; ++b) bytes[m.offset + b] = 0x5A;
  }
  DropRunResults(*r);
  for (const ResultMember& m : ResultMembersOf(*r)) {
    const std::string name = m.name;
    if (name.rfind("t-z node", 0) == 0) continue;
    for (std::size_t b = 0; b < m.size; ++b) ASSERT_EQ(bytes[m.offset + b], 0) << name;
  }
  EXPECT_EQ(r->Settlement.TZNodeCount, 2);
  EXPECT_EQ(r->Settlement.TZNodeList[2], 7);
}

}  // namespace
