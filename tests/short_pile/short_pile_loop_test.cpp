// The tool in the running program: opened from the Tool menu, its buttons
// handled by the program's own event loop.
#include <gtest/gtest.h>

#include <string>

#include "base/view_state.h"
#include "short_pile/short_pile_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {
namespace {

struct LoopCase {
  const char* name;
  int method, standard, button;
  const char* result;
};

// Each method must run from Analyze and from Apply through the program's
// loop, with the result text and the diagram following. Choosing a standard
// puts its factor in: 0.40 for the limit-state ones, 3.00 for working load.
const LoopCase kLoopCases[] = {
    {"cohesionless, Analyze", 1, 3, 1351,
     "Required Pile Length = 4.18 m\nMaximum Bending Moment = 454.12 kN.m"},
    {"cohesive, Apply", 2, 3, 1352,
     "Required Pile Length = 7.52 m\nMaximum Bending Moment = 579.17 kN.m"},
    {"cohesive, working load, Analyze", 2, 1, 1351,
     "Required Pile Length = 8.33 m\nMaximum Bending Moment = 600.00 kN.m"},
    {"rock, Apply", 3, 2, 1352, "Required Pile Length = 2.04 m"},
    {"rock, Analyze", 3, 2, 1351, "Required Pile Length = 2.04 m"},
    {"cohesionless, Apply", 1, 3, 1352,
     "Required Pile Length = 4.18 m\nMaximum Bending Moment = 454.12 kN.m"},
};

TEST_F(ShortPileTool, ToolMenuOpensTheToolAndItsButtonsRunIt) {
  EXPECT_EQ(gView.ActiveDialogState, kStateShortPileTool);
  ASSERT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  EXPECT_EQ(kit::test::DialogTitle(short_pile_ids::kShortPileDialog),
            "Brennock - Short Pile Lateral Capacity Analysis");
  EXPECT_EQ(BluePixels(ToolPicture()), 0);  // the sketch

  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(c.name);
    Choose(short_pile_ids::kMethodCombo, c.method);
    Choose(short_pile_ids::kStandardCombo, c.standard);
    Type(short_pile_ids::kHorizontalForceField, "150");
    Press(c.button);
    EXPECT_EQ(WithoutCarriageReturns(Field(kResult)), c.result);
    // Apply shows the values it ran with; Analyze leaves them as typed.
    EXPECT_EQ(Field(short_pile_ids::kHorizontalForceField),
              c.button == short_pile_ids::kApplyButton ? "150.00" : "150");
    // A result drawn; where its areas lie the diagram tests check.
    EXPECT_GT(BluePixels(ToolPicture()), 0);
  }

  // A redraw of the field through the loop keeps the diagram, and Copy
  // puts that diagram on the clipboard.
  const int diagramBlue = BluePixels(ToolPicture());
  Redraw();
  Press(short_pile_ids::kCopyButton);
  EXPECT_EQ(BluePixels(ToolPicture()), diagramBlue);
  EXPECT_GT(BluePixels(kit::test::ClipboardPicture()), diagramBlue / 2);

  // The close box hides the tool; the menu opens it again with the sketch.
  Press(2);
  EXPECT_FALSE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  Menu(cmd::Brennock);
  EXPECT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  EXPECT_EQ(Field(kResult), "");
  EXPECT_EQ(BluePixels(ToolPicture()), 0);
}

}  // namespace
}  // namespace short_pile_test
