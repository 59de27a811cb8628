#include "results/core/tz_nodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TzNodesTest, EachNodeStandsAtItsDepthBelowTheGroundNotBelowThePileTop) {
  // Wrong: a pile top below the ground put node 1 at the ground's level and
  // gave each node the layer as far above it as the pile top is deep.
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");  // 15 m over 15 m
  p.Options.PileLNE = 100;
  p.Pile.SettlementPileLength = 25;
  struct Case {
    double ground, top;
    int node;
    double depth, level;
    int layer;
  } cases[] = {
      {0, 2, 1, 0, -2, 1},          {100, 2, 1, 0, 98, 1},
      {0, 2, 52, 12.75, -14.75, 1}, {0, 2, 53, 13, -15, 2},  // on the boundary: the lower layer
      {0, 2, 101, 25, -27, 2},      {-5, 0, 61, 15, -20, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ground) + " " + std::to_string(c.top) + " node " +
                 std::to_string(c.node));
    p.Pile.GroundSurfaceLevel = c.ground;
    p.Pile.DBGS = c.top;
    const TzNode n = TzNodeOf(p, c.node);
    EXPECT_DOUBLE_EQ(n.depth, c.depth);
    EXPECT_DOUBLE_EQ(n.level, c.level);
    EXPECT_EQ(n.layer, c.layer);
  }
  p.Soil.LayerNo = 0;
  EXPECT_EQ(TzNodeOf(p, 1).layer, 0);
}

}  // namespace
