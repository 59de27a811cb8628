#include <gtest/gtest.h>

#include <string>

#include "kit/test_seam.h"
#include "short_pile/short_pile_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {
namespace {

// The drawing's layout for a pile of length L: y is 30 v at the pile top and
// falls one unit per metre; u is the step across.
struct Layout {
  double u, v;
  explicit Layout(double L) {
    const double s = static_cast<float>(L / 3.09375);
    u = s / 20;
    v = 4.5 * s / 80;
  }
  double Y(double depth) const { return 30 * v - depth; }
};

// Whether pure blue (the reaction areas' hatching) lies within a few pixels
// of a user point of the tool's picture.
bool BlueNear(double x, double y) {
  const kit::test::Picture pic = ToolPicture();
  int px = 0, py = 0;
  kit::test::UserToPixel(x, y, px, py);
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx)
      if (pic.at(px + dx, py + dy) == kBlue) return true;
  return false;
}

struct Probe {
  double across;  // in steps u; the pile spans -1..1
  double depth;   // m below the pile top
  bool blue;
};

struct DiagramCase {
  const char* name;
  int method;
  double L;
  Probe probes[4];
};

// Each reaction area must start and stop at the depths of its method: the
// cohesive front area from 1.5 D to 4.64 m, the rock front area from the
// ground to the rotation point at 1.21 m, the cohesionless triangle
// widening to the toe.
const DiagramCase kDiagrams[] = {
    {"cohesionless",
     1,
     3.793824,
     {{6, 0.8 * 3.793824, true},
      {9, 0.2 * 3.793824, false},
      {-8, 0.8 * 3.793824, false},
      {-8, 0.2 * 3.793824, false}}},
    {"cohesive",
     2,
     6.678446,
     {{8, 3.0, true}, {8, 0.75, false}, {-8, 5.6, true}, {-8, 3.0, false}}},
    {"rock", 3, 2.042708, {{8, 0.6, true}, {8, 1.7, false}, {-8, 1.7, true}, {-8, 0.6, false}}},
};

TEST_F(ShortPileTool, ResultDiagramsPlaceTheReactionAreasAtTheirDepths) {
  for (const DiagramCase& c : kDiagrams) {
    SCOPED_TRACE(c.name);
    if (c.method != 1) Choose(1043, c.method);
    if (c.method == 3) Choose(1085, 2);
    Press(1351);
    ASSERT_EQ(Field(kResult).find("Required Pile Length"), 0u);
    const Layout a(c.L);
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(testing::Message() << "across " << p.across << " depth " << p.depth);
      EXPECT_EQ(BlueNear(p.across * a.u, a.Y(p.depth)), p.blue);
    }
    kit::test::GrabDialog(short_pile_ids::kShortPileDialog,
                          ::testing::TempDir() + "short_pile_" + c.name + ".png");
  }
}

TEST_F(ShortPileTool, NoLoadsGiveAZeroLengthAndStillADiagram) {
  // A pile with nothing to carry needs no length; the run must say so and
  // draw its diagram, without reactions, rather than fail on a drawing of
  // no extent.
  for (int method : {1, 3}) {
    SCOPED_TRACE(method);
    OpenTool();
    Choose(1043, method);
    Type(1353, "0");
    Type(1354, "0");
    Press(1351);
    EXPECT_EQ(Field(kResult).substr(0, 29), "Required Pile Length = 0.00 m");
    EXPECT_GT(BluePixels(ToolPicture()), 0);  // the input summary and title
    const Layout sketchScale(10 * 3.09375);
    EXPECT_FALSE(BlueNear(-8 * sketchScale.u, sketchScale.Y(20)));  // no reaction areas
    EXPECT_FALSE(BlueNear(8 * sketchScale.u, sketchScale.Y(20)));
    kit::test::GrabDialog(
        short_pile_ids::kShortPileDialog,
        ::testing::TempDir() + "short_pile_no_loads_" + std::to_string(method) + ".png");
  }
}

TEST_F(ShortPileTool, SketchShowsSoilPileAndNoReactionAreas) {
  // The sketch must show the pile in the soil and nothing of a result.
  const Layout a(10 * 3.09375);
  const kit::test::Picture pic = ToolPicture();
  int px = 0, py = 0;
  kit::test::UserToPixel(0.5 * a.u, a.Y(20), px, py);
  EXPECT_EQ(pic.at(px, py), 170 + 256 * 170 + 65536 * 255);  // pile
  kit::test::UserToPixel(10 * a.u, a.Y(20), px, py);
  EXPECT_EQ(pic.at(px, py), 236 + 256 * 232 + 65536 * 156);  // soil
  EXPECT_FALSE(BlueNear(8 * a.u, a.Y(20)));
  kit::test::GrabDialog(short_pile_ids::kShortPileDialog,
                        ::testing::TempDir() + "short_pile_sketch.png");
}

TEST_F(ShortPileTool, DiagramSurvivesARedrawAndIsWhatCopyTakes) {
  // A repaint after a run must not swap the diagram the user reads for the
  // sketch, and Copy must take the diagram shown.
  Choose(1043, 2);
  Press(1351);
  const Layout a(6.678446);
  ASSERT_TRUE(BlueNear(8 * a.u, a.Y(3.0)));

  Redraw();
  EXPECT_TRUE(BlueNear(8 * a.u, a.Y(3.0)));

  // Copy takes the diagram shown.
  const int blueShown = BluePixels(ToolPicture());
  Press(short_pile_ids::kCopyButton);
  EXPECT_GT(BluePixels(kit::test::ClipboardPicture()), blueShown / 2);

  // A change of method puts the sketch back.
  Choose(1043, 1);
  EXPECT_FALSE(BlueNear(8 * a.u, a.Y(3.0)));
}

}  // namespace
}  // namespace short_pile_test
