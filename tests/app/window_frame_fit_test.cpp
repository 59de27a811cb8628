// Windows and dialogs on the screens users have, under a window manager
// that puts a title bar and borders around them: each lies, frame and all,
// within the screen's available area, from start-up to the result dialogs.
#include <cstdlib>
#include <string>

#include "app_fixture.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/project_ids.h"
#include "results/results_ids.h"

namespace {

using kit::test::ScreenRect;

struct Screen {
  int width, height;
  int frameTop;  // the title bar's height
};
constexpr Screen kScreens[] = {{1280, 720, 30}, {1024, 768, 30}, {1280, 720, 52}, {1366, 768, 24}};
constexpr int kBorder = 4;

std::string Text(const ScreenRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

bool Within(const ScreenRect& r, const Screen& s) {
  return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= s.width &&
         r.y + r.height <= s.height;
}

class WindowFrameFit : public AppTest {
 protected:
  void OnScreenWithFrames(const Screen& s) {
    FreshProgram();
    kit::test::SetScreenSize(s.width, s.height);
    kit::test::SetWindowFrame(kBorder, s.frameTop, kBorder, kBorder);
  }
  // The main window's frame and its status bar inside the screen.
  static void ExpectMainWindowFits(const Screen& s) {
    const ScreenRect main = kit::test::WindowFrameOnScreen(0);
    EXPECT_TRUE(Within(main, s)) << "main window " << Text(main);
    const ScreenRect bar = kit::test::StatusBarOnScreen(0);
    EXPECT_TRUE(Within(bar, s)) << "status bar " << Text(bar);
  }
};

TEST_F(WindowFrameFit, TheMainWindowAndTheResultDialogsLieWithinTheScreen) {
  // Wrong: at 1280 x 720 the main window opened 720 tall under its title
  // bar, its status bar below the screen, and the 666-pixel Axial Load vs
  // Pile Settlement dialog stood with half its title bar above the screen.
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " title " +
                 std::to_string(s.frameTop));
    OnScreenWithFrames(s);
    ASSERT_FALSE(Start().exited);
    ExpectMainWindowFits(s);
    const ScreenRect start = kit::test::DialogFrameOnScreen(kStartDialog);
    EXPECT_TRUE(Within(start, s)) << "start dialog " << Text(start);

    Press(kStartDialog, kStartNewButton);
    ExpectMainWindowFits(s);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    ExpectMainWindowFits(s);

    for (int command : {cmd::LoadSettlement, cmd::AnalysisResults}) {
      SCOPED_TRACE("command " + std::to_string(command));
      const std::vector<int> before = kit::test::VisibleDialogs();
      Menu(command);
      int shown = 0;
      for (int id : kit::test::VisibleDialogs()) {
        if (std::find(before.begin(), before.end(), id) == before.end()) shown = id;
      }
      ASSERT_NE(shown, 0);
      const ScreenRect frame = kit::test::DialogFrameOnScreen(shown);
      EXPECT_TRUE(Within(frame, s)) << "dialog " << shown << " " << Text(frame);
      for (const auto& b : kit::test::ButtonsOnScreen(shown)) {
        EXPECT_TRUE(Within(b.rect, s)) << "button " << b.id << " " << Text(b.rect);
      }
    }
  }
}

TEST_F(WindowFrameFit, AWindowAskedToStandOffTheScreenIsMovedBackWhole) {
  // Wrong: a place asked for the window itself left its title bar above the
  // screen, where the window can no longer be taken and moved; a place off
  // the screen's edges left part of the window beyond them.
  const Screen s{1024, 768, 30};
  OnScreenWithFrames(s);
  StartWithNewProject();
  kit::WDialogLoad(kLoadSettlementDialog);
  kit::WDialogShow(10, 0);
  const ScreenRect size = kit::test::DialogFrameOnScreen(kLoadSettlementDialog);
  ASSERT_TRUE(Within(size, s)) << Text(size);
  // A place on the screen is where the frame goes.
  EXPECT_EQ(size.x, 10);
  EXPECT_EQ(size.y, 0);
  kit::WDialogHide();

  // A place beyond an edge: the frame moves back against that edge, whole,
  // its size as it was.
  const int right = s.width - size.width, bottom = s.height - size.height;
  const struct {
    int x, y;
    int frameX, frameY;
  } places[] = {
      {-60, -40, 0, 0},
      {10, -200, 10, 0},
      {s.width - 20, bottom / 2, right, bottom / 2},
      {s.width + 300, s.height + 300, right, bottom},
      {-500, s.height - 50, 0, bottom},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    kit::WDialogSelect(kLoadSettlementDialog);
    kit::WDialogShow(p.x, p.y);
    const ScreenRect frame = kit::test::DialogFrameOnScreen(kLoadSettlementDialog);
    EXPECT_TRUE(Within(frame, s)) << Text(frame);
    EXPECT_EQ(frame.x, p.frameX) << Text(frame);
    EXPECT_EQ(frame.y, p.frameY) << Text(frame);
    EXPECT_EQ(frame.width, size.width);
    EXPECT_EQ(frame.height, size.height);
    kit::WDialogHide();
  }
}

}  // namespace
