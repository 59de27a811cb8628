// The pure parts of the input tree's pages: where the pile-length sketch
// puts its pieces, and what the pages store from what they read.
#include <gtest/gtest.h>

#include <cmath>

#include "lateral/core/lateral_input.h"
#include "legacy/core/input_tree/page_rules.h"
#include "legacy/core/input_tree/pile_length_sketch.h"
#include "project/core/project_data.h"

namespace {

TEST(PileLengthSketch, LevelGroundAndUprightPile) {
  // With both angles 0: a vertical pile from -14.0625 to 16.875 in a level
  // block whose surface is at 8.4375, free length on the right.
  const PileLengthSketchGeometry a = PileLengthSketchFor(0, 0);
  EXPECT_DOUBLE_EQ(a.ground[1].y, 8.4375);
  EXPECT_DOUBLE_EQ(a.ground[2].y, 8.4375);
  EXPECT_DOUBLE_EQ(a.pile[0].x, -0.5);
  EXPECT_DOUBLE_EQ(a.pile[0].y, -14.0625);
  EXPECT_DOUBLE_EQ(a.pile[2].x, 0.5);
  EXPECT_DOUBLE_EQ(a.pile[2].y, 16.875);
  EXPECT_DOUBLE_EQ(a.top, 16.875);
  EXPECT_DOUBLE_EQ(a.bottom, -14.0625);
  EXPECT_EQ(a.side, 1);
  EXPECT_DOUBLE_EQ(a.freeLength.from.x, 11);
  EXPECT_DOUBLE_EQ(a.freeLength.to.y, 8.4375);
  EXPECT_DOUBLE_EQ(a.fullLength.from.x, -11);
  EXPECT_DOUBLE_EQ(a.arrowHead[1].y, 8.4375 + 9);
  EXPECT_DOUBLE_EQ(a.arrowText.x, 0.5);
  EXPECT_DOUBLE_EQ(a.arrowText.y, 8.4375 + 15.1875);
  // Label box right of the pile between the ground and the pile head.
  const double m = (8.4375 + 16.875) / 2;
  EXPECT_DOUBLE_EQ(a.labelFrom.x, 11.5);
  EXPECT_DOUBLE_EQ(a.labelFrom.y, (8.4375 + m) / 2);
  EXPECT_DOUBLE_EQ(a.labelTo.x, 17.5);
  EXPECT_DOUBLE_EQ(a.labelTo.y, (16.875 + m) / 2);
}

TEST(PileLengthSketch, SlopesAndBatter) {
  // A negative slope puts the dimensions and the label on the other side;
  // the surface rises to the left for a positive slope.
  const PileLengthSketchGeometry down = PileLengthSketchFor(-10, 0);
  EXPECT_EQ(down.side, -1);
  EXPECT_DOUBLE_EQ(down.freeLength.from.x, -11);
  EXPECT_DOUBLE_EQ(down.fullLength.from.x, 11);
  EXPECT_DOUBLE_EQ(down.labelFrom.x, -17.5);
  EXPECT_DOUBLE_EQ(down.labelTo.x, -11.5);
  const PileLengthSketchGeometry up = PileLengthSketchFor(10, 0);
  EXPECT_EQ(up.side, 1);
  EXPECT_NEAR(up.ground[1].y, 8.4375 + 17.5 * std::tan(10 * M_PI / 180), 1e-5);
  EXPECT_NEAR(up.ground[2].y, 8.4375 - 17.5 * std::tan(10 * M_PI / 180), 1e-5);

  // A pile battered by 90 degrees lies along the ground line, turned about
  // the point where its axis meets it: the head to the left.
  const PileLengthSketchGeometry flat = PileLengthSketchFor(0, 90);
  const SketchPoint headLeft = flat.pile[1];
  EXPECT_NEAR(headLeft.x, -(16.875 - 8.4375), 1e-5);
  EXPECT_NEAR(headLeft.y, 8.4375 - 0.5, 1e-5);
  EXPECT_NEAR(flat.top, 8.4375, 1e-5);
  EXPECT_NEAR(flat.bottom, 8.4375, 1e-5);
}

TEST(PageRules, TopConnectionBothWays) {
  // Free and rigid heads store no spring whatever the field holds; no
  // button checked stores nothing.
  struct Case {
    int position;
    bool stored;
    int condition;
    double spring;
  };
  const Case cases[] = {{1, true, kFreeHead, 0.0},
                        {2, true, kRigidHead, 0.0},
                        {3, true, kPartiallyRestrainedHead, 75.0},
                        {0, false, 9, 5.0},
                        {4, false, 9, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    int condition = 9;
    double spring = 5.0;
    EXPECT_EQ(TopConnectionOfPosition(c.position, 75.0, condition, spring), c.stored);
    EXPECT_EQ(condition, c.condition);
    EXPECT_EQ(spring, c.spring);
    if (c.stored) {
      EXPECT_EQ(TopConnectionPosition(condition), c.position);
    }
  }
  EXPECT_EQ(TopConnectionPosition(-1), 0);
  EXPECT_EQ(TopConnectionPosition(3), 0);
}

TEST(PageRules, LoadingRadioFollowsTheLoadingType) {
  EXPECT_EQ(LoadingRadioPosition(kCompression), 1);
  EXPECT_EQ(LoadingRadioPosition(kUplift), 2);
}

}  // namespace
