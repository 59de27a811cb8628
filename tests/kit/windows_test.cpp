#include "kit/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kit/dialogs.h"
#include "kit_fixture.h"

using namespace kit;

namespace {

class MainWindowTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const std::array<int, 4> toolbars{30101, 0, 0, 0};
    WindowOpen(39, -1, -1, 1280, 720, 30001, toolbars,
               "Morvane - Analysis for Single Piles under Axial Loading",
               239 + 256 * 239 + 65536 * 239);
  }
  // The project window's layout: input page left, picture right, the
  // picture split again into the view and a strip holding a dialog.
  static void SplitLikeAProject() {
    WindowSplit(0, 1, 2210, PaneSpec{"Project Input", 1088, 9001, {}},
                PaneSpec{"Ground profile", 1024, 0, {30102, 30103}});
    WindowSplit(2, 2, 9000, PaneSpec{"", 1024, 0, {}}, PaneSpec{"", 1088, 9006, {}});
  }
};

TEST_F(MainWindowTest, MenuAndToolBarAreBuiltAsTheResourcesSay) {
  // Fails when a command, its text, its order, a separator, a tick or a
  // tooltip of the main menu or tool bar is lost.
  EXPECT_EQ(test::WindowTitleText(0), "Morvane - Analysis for Single Piles under Axial Loading");
  EXPECT_EQ(test::ToolBarButtons(0), (std::vector<int>{40122, 40115, 0, 40117, 40110, 40123, 0,
                                                       40113, 40111, 40108, 40107}));
  EXPECT_EQ(test::ToolBarTooltip(40108), "Run");
  EXPECT_EQ(test::ToolBarTooltip(40122), "New File");
  EXPECT_EQ(test::MenuText(40001), "E&xit");
  EXPECT_EQ(test::MenuText(40012), "Empty");
  EXPECT_EQ(test::MenuText(40055), "AS 2159-2009");
  for (int ticked : {40047, 40059, 40055}) EXPECT_EQ(test::MenuState(ticked, 2), 1) << ticked;
  for (int clear : {40048, 40049, 40026}) EXPECT_EQ(test::MenuState(clear, 2), 0) << clear;
  EXPECT_EQ(test::MenuState(99999, 1), -1);
}

TEST_F(MainWindowTest, MenuStateIsMirroredOnTheTwinAndGreyedCommandsAreSilent) {
  // Fails when a menu item and its tool-bar button disagree, or a greyed
  // command still reaches the program.
  struct Case {
    int set, twin;
  } cases[] = {{40026, 40108}, {40108, 40026}, {40040, 40117}, {40005, 40113}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    WMenuSetState(c.set, 1, 0);
    EXPECT_EQ(test::MenuState(c.twin, 1), 0);
    WMenuSetState(c.set, 1, 1);
    EXPECT_EQ(test::MenuState(c.twin, 1), 1);
  }
  WMenuSetState(40026, 1, 0);
  test::QueueMenu(40026);
  test::QueueMenu(40108);
  EXPECT_TRUE(DrainEvents().empty());
  WMenuSetState(40108, 1, 1);
  test::QueueMenu(40026);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, MenuCommandEvent);
  EXPECT_EQ(events[0].value1, 40026);
  // Items of a greyed popup cannot be reached either.
  WMenuSetState(40004, 1, 0);
  test::QueueMenu(40026);
  EXPECT_TRUE(DrainEvents().empty());
  WMenuSetState(40004, 1, 1);
  WMenuSetState(40048, 2, 1);
  WMenuSetState(40047, 2, 0);
  EXPECT_EQ(test::MenuState(40048, 2), 1);
  EXPECT_EQ(test::MenuState(40047, 2), 0);
  WMenuSetString(40010, "1 /data/pile.WQN");
  EXPECT_EQ(test::MenuText(40010), "1 /data/pile.WQN");
}

TEST_F(MainWindowTest, PanesSplitByShareAndHoldTheirDialogs) {
  // Fails when the panes are numbered, sized or filled other than the
  // project window needs, or closing them loses a dialog's contents.
  SplitLikeAProject();
  EXPECT_EQ(test::Panes(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(KitWindowInfo(10), 5);
  test::ProcessPending();
  KitSelectWindow(1);
  const int inputWidth = KitWindowInfo(3);
  KitSelectWindow(0);
  const int wholeWidth = KitWindowInfo(3);
  // Its share of the width, or where its dialog is wider, the dialog's
  // width and a scroll bar: a fixed page is never cut at the side.
  const int share = wholeWidth * 2210 / 9999;
  ASSERT_GT(test::DialogWidth(9001), share);
  EXPECT_GE(inputWidth, test::DialogWidth(9001));
  EXPECT_LE(inputWidth, test::DialogWidth(9001) + 24);
  EXPECT_TRUE(test::DialogVisible(9001));
  EXPECT_TRUE(test::DialogVisible(9006));
  // The strip's text box fills the pane, wider than its dialog's own size,
  // and keeps no more text than its resource allows.
  WDialogSelect(9006);
  EXPECT_GT(KitFieldInfo(601, 3), test::DialogWidth(9001));
  KitSelectWindow(4);
  EXPECT_NEAR(KitFieldInfo(601, 3), KitWindowInfo(3), 24);
  WDialogPutString(601, "Rd = 1234.5 kN\r\nsettlement");
  EXPECT_EQ(test::FieldText(9006, 601), "Rd = 1234.5 ");
  EXPECT_EQ(test::ToolBarButtons(2),
            (std::vector<int>{40101, 40104, 0, 40103, 40102, 40114, 40105, 40109, 40116, 40118}));
  // The results buttons of the picture pane are twins of the Display menu.
  WMenuSetState(40050, 1, 0);
  EXPECT_EQ(test::MenuState(40103, 1), 0);

  // Presses and double clicks on the profile pane reach the program as its own.
  KitEnableEvent(DoubleClickEvent, 1);
  DrainEvents();
  test::ClickAt(3, 40, 30);
  test::DoubleClickAt(3, 40, 30);
  int presses = 0, doubles = 0;
  for (const Event& e : DrainEvents()) {
    if (e.type == MouseDownEvent && e.win == 3) ++presses;
    if (e.type == DoubleClickEvent && e.win == 3) ++doubles;
  }
  EXPECT_GE(presses, 1);
  EXPECT_EQ(doubles, 1);
  // A dialog held by a pane has no close box: Escape there raises nothing.
  DrainEvents();
  test::PressButton(9001, 2);
  EXPECT_TRUE(DrainEvents().empty());
  WDialogSelect(9001);
  WDialogPutDouble(102, 3.5, "(F5.2)");
  WindowCloseChild(1);
  EXPECT_TRUE(test::Panes().empty());
  EXPECT_EQ(KitWindowInfo(10), 1);
  EXPECT_FALSE(test::DialogVisible(9001));
  EXPECT_EQ(test::FieldText(9001, 102), "3.50");
  // Dividing again reuses the loaded dialog with its contents.
  SplitLikeAProject();
  EXPECT_EQ(test::Panes(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(test::FieldText(9001, 102), "3.50");
  WindowSplit(7, 1, 5000, {}, {});
  EXPECT_EQ(KitErrorInfo(1), kErrNoWindow);
}

TEST_F(MainWindowTest, StatusBarTitleCloseAndResize) {
  // Fails when status-bar parts, the title, the close box or a resize do
  // not reach the user or the program as the shell expects.
  const std::array<int, 3> widths{1650, 1500, 5000};
  KitStatusBarParts(3, widths);
  WindowOutStatusBar(2, "Morvane 2.3b");
  WindowOutStatusBar(3, "/data/pile.WQN");
  WindowOutStatusBar(9, "nowhere");
  EXPECT_EQ(test::StatusBarText(2), "Morvane 2.3b");
  EXPECT_EQ(test::StatusBarText(3), "/data/pile.WQN");
  WindowTitle("Morvane  -  [/data/pile.WQN]");
  EXPECT_EQ(test::WindowTitleText(0), "Morvane  -  [/data/pile.WQN]");

  DrainEvents();
  test::CloseWindow(0);
  auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, CloseRequestEvent);
  EXPECT_EQ(events[0].win, 0);
  EXPECT_TRUE(test::MainWindowVisible());

  KitEnableEvent(WindowResizedEvent, 1);
  KitPlaceWindow(1000, 600, 10, 10);
  events = DrainEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, WindowResizedEvent);
}

TEST_F(MainWindowTest, ChildWindowsOpenCurrentAndCloseByNumber) {
  // Fails when a child window's number clashes with the panes or its close
  // box does not come back to the program.
  const int handle = test::OpenChildWindow(0, 600, 600, "Viewer");
  EXPECT_GT(handle, 4);
  EXPECT_EQ(KitCurrentWindow(), handle);
  WindowTitle("Tarnolt Input File Viewer");
  EXPECT_EQ(test::WindowTitleText(handle), "Tarnolt Input File Viewer");
  DrainEvents();
  test::CloseWindow(handle);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, CloseRequestEvent);
  EXPECT_EQ(events[0].win, handle);
  WindowCloseChild(handle);
  EXPECT_EQ(KitCurrentWindow(), 0);
  EXPECT_EQ(test::WindowTitleText(handle), "");
}

TEST_F(MainWindowTest, PictureOfTheMainWindow) {
  // Fails when the window cannot be grabbed for looking at it.
  SplitLikeAProject();
  const std::array<int, 3> widths{1650, 1500, 5000};
  KitStatusBarParts(3, widths);
  WindowOutStatusBar(2, "Morvane 2.3b");
  EXPECT_TRUE(test::GrabWindow(0, "main_window.png"));
}

}  // namespace
