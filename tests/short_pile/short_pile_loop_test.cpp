// The tool in the running program: opened from the Tool menu, its buttons
// handled by the program's own event loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "project/core/project_data.h"
#include "short_pile/short_pile_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {
namespace {

class ShortPileInProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / "morvane_short_pile_loop";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
    gProject = ProjectDataSet{};
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir_);
  }
  static bool Start() {
    return !kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited;
  }
  // Lets the program's loop take every queued event.
  static bool Continue() {
    return !kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); }).exited;
  }
  // Picks a combo entry; the tool's field-change routine is called as the
  // program's field-change handler calls it.
  static void Choose(int combo, int entry) {
    kit::test::ChooseEntry(short_pile_ids::kShortPileDialog, combo, entry);
    ASSERT_TRUE(Continue());
    OnShortPileFieldChanged(combo);
  }
  static int BluePixels(const kit::test::Picture& picture) {
    int n = 0;
    for (int rgb : picture.rgb) n += rgb == kBlue;
    return n;
  }

  std::filesystem::path dir_, previousDir_;
};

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

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST_F(ShortPileInProgram, ToolMenuOpensTheToolAndItsButtonsRunIt) {
  ASSERT_TRUE(Start());
  kit::test::QueueMenu(40056);
  ASSERT_TRUE(Continue());
  EXPECT_EQ(gView.ActiveDialogState, 47);
  ASSERT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  EXPECT_EQ(kit::test::DialogTitle(short_pile_ids::kShortPileDialog),
            "Brennock - Short Pile Lateral Capacity Analysis");
  EXPECT_EQ(BluePixels(ToolPicture()), 0);  // the sketch

  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(c.name);
    Choose(1043, c.method);
    Choose(1085, c.standard);
    kit::test::TypeField(short_pile_ids::kShortPileDialog, 1353, "150");
    kit::test::PressButton(short_pile_ids::kShortPileDialog, c.button);
    ASSERT_TRUE(Continue());
    EXPECT_EQ(WithoutCarriageReturns(Field(kResult)), c.result);
    // Apply shows the values it ran with; Analyze leaves them as typed.
    EXPECT_EQ(Field(1353), c.button == 1352 ? "150.00" : "150");
    EXPECT_GT(BluePixels(ToolPicture()), 0);  // the method's diagram
  }

  // A redraw of the field through the loop keeps the diagram, and Copy
  // puts that diagram on the clipboard.
  const int diagramBlue = BluePixels(ToolPicture());
  kit::Event redraw;
  redraw.type = kit::RedrawControlEvent;
  redraw.win = short_pile_ids::kShortPileDialog;
  redraw.value1 = kPicture;
  kit::test::QueueEvent(redraw);
  kit::test::PressButton(short_pile_ids::kShortPileDialog, 1346);
  ASSERT_TRUE(Continue());
  EXPECT_EQ(BluePixels(ToolPicture()), diagramBlue);
  EXPECT_GT(BluePixels(kit::test::ClipboardPicture()), diagramBlue / 2);

  // The close box hides the tool; the menu opens it again with the sketch.
  kit::test::PressButton(short_pile_ids::kShortPileDialog, 2);
  ASSERT_TRUE(Continue());
  EXPECT_FALSE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  kit::test::QueueMenu(40056);
  ASSERT_TRUE(Continue());
  EXPECT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  EXPECT_EQ(Field(kResult), "");
  EXPECT_EQ(BluePixels(ToolPicture()), 0);
}

}  // namespace
}  // namespace short_pile_test
