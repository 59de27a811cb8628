#include "views/core/unit_shaft_depths.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace {

struct Case {
  const char* what;
  std::vector<double> thicknesses;
  double dbgs;
  int elements;
  double length;
  double z;
  std::optional<double> expected;
};

// A settlement pile of 10 m in 4 elements (nodes at 0, 2.5, 5, 7.5 and
// 10 m below its top) unless a case says otherwise; the values rise from
// node to node.
const double kValues[5] = {10, 20, 100, 110, 120};

const Case kCases[] = {
    {"a node's own depth", {4, 20}, 0, 4, 10, 2.5, 20},
    {"a node's depth off by a rounding", {4, 20}, 0, 4, 10, 2.5 * (1 + 1e-15), 20},
    {"between two nodes of one layer", {20}, 0, 4, 10, 1.25, 15},
    {"above a boundary between nodes: the node above", {4, 20}, 0, 4, 10, 3.0, 20},
    {"on a boundary between nodes: the layer below", {4, 20}, 0, 4, 10, 4.0, 100},
    {"below a boundary between nodes: the node below", {4, 20}, 0, 4, 10, 4.5, 100},
    {"the pile top below the ground moves the boundary", {5, 20}, 1, 4, 10, 4.5, 100},
    {"a layer that no node reaches", {4, 0.5, 20}, 0, 4, 10, 4.2, std::nullopt},
    {"the toe", {20}, 0, 4, 10, 10.0, 120},
    {"below the toe", {20}, 0, 4, 10, 10.5, std::nullopt},
    {"above the pile top", {20}, 0, 4, 10, -0.1, std::nullopt},
    {"no element", {20}, 0, 0, 10, 0.0, std::nullopt},
    {"no length", {20}, 0, 4, 0, 0.0, std::nullopt},
    {"no layers: only a node's own depth", {}, 0, 4, 10, 5.0, 100},
    {"no layers: nothing between nodes", {}, 0, 4, 10, 6.0, std::nullopt},
};

TEST(UnitShaftAtDepth, EachDepthTakesTheValueOfItsOwnLayer) {
  // Wrong: a value shown at a depth that is not where it was computed, or
  // a step between two layers smeared into a slope, or a value invented
  // below the settlement pile.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto p = std::make_unique<ProjectDataSet>();
    p->Soil.LayerNo = static_cast<int>(c.thicknesses.size());
    for (std::size_t k = 0; k < c.thicknesses.size(); ++k)
      p->Soil.LayerThk[static_cast<int>(k) + 1] = c.thicknesses[k];
    p->Pile.DBGS = c.dbgs;
    p->Options.PileLNE = c.elements;
    p->Pile.SettlementPileLength = c.length;
    auto r = std::make_unique<CapacityResults>();
    for (int j = 1; j <= 5; ++j) r->UnitShaftResult[j] = kValues[j - 1];
    const std::optional<double> fs = UnitShaftAtDepth(*p, *r, c.z);
    ASSERT_EQ(fs.has_value(), c.expected.has_value());
    if (fs) {
      EXPECT_DOUBLE_EQ(*fs, *c.expected);
    }
  }
}

TEST(UnitShaftNodes, CountAndDepthsOfTheSettlementNodes) {
  // Wrong: the settlement nodes taken by the capacity analysis' count or
  // length, or more of them than the result arrays hold.
  auto p = std::make_unique<ProjectDataSet>();
  p->Options.PileLNE = 60;
  p->Options.NumIncrements = 100;
  p->Pile.SettlementPileLength = 25;
  EXPECT_EQ(UnitShaftNodeCount(*p), 61);
  EXPECT_DOUBLE_EQ(UnitShaftNodeDepth(*p, 37), 15.0);
  p->Options.PileLNE = 1000;
  EXPECT_EQ(UnitShaftNodeCount(*p), kMaxNodes);
  p->Pile.SettlementPileLength = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(UnitShaftNodeCount(*p), 0);
}

}  // namespace
