#include <xmmintrin.h>

#include <cmath>

#include "app_fixture.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/events.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/project_ids.h"

namespace {

TEST(MainWindowSize, FollowsTheScreen) {
  // Wrong: the main window would not fit a small screen, or be cut to a
  // fraction of a large one.
  struct Case {
    int screenWidth, screenHeight, width, height;
  };
  const Case cases[] = {
      {1920, 1080, 1280, 720}, {1280, 1024, 1280, 720}, {1280, 600, 1280, 720},
      {1279, 1024, 1023, 819}, {1024, 768, 819, 614},   {800, 600, 640, 480},
  };
  for (const Case& c : cases) {
    int width = 0;
    int height = 0;
    MainWindowSize(c.screenWidth, c.screenHeight, width, height);
    EXPECT_EQ(width, c.width) << c.screenWidth << " x " << c.screenHeight;
    EXPECT_EQ(height, c.height) << c.screenWidth << " x " << c.screenHeight;
  }
}

TEST_F(AppTest, StartOffersTheStartDialogAndTheCloseBoxEndsWithZero) {
  // Wrong: the program would start without its window, menu or start
  // dialog, offer Save or Run without a project, or not end cleanly.
  kit::test::SetScreenSize(1024, 768);
  const auto start = Start();
  ASSERT_FALSE(start.exited);

  EXPECT_TRUE(kit::test::MainWindowVisible());
  EXPECT_EQ(kit::test::WindowTitleText(0), kStartTitle);
  kit::KitSelectWindow(kMainWindow);
  EXPECT_EQ(kit::KitWindowInfo(3), 819);
  EXPECT_EQ(kit::KitWindowInfo(4), 614);
  EXPECT_EQ(kit::test::MenuState(cmd::Exit, 1), 1);
  EXPECT_FALSE(kit::test::ToolBarButtons(kMainWindow).empty());

  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  EXPECT_EQ(kit::test::DialogShowModeOf(kStartDialog), 3);
  EXPECT_EQ(kit::test::DialogTitle(kStartDialog), "New Model Initialization");
  EXPECT_EQ(kit::test::FieldText(kStartDialog, kStartNewButton), "Start a new project");
  EXPECT_EQ(kit::test::FieldText(kStartDialog, kOpenExistingButton), "Open an existing project");
  EXPECT_EQ(gView.ActiveDialogState, 10);

  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::SaveAs, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::RunAnalysis, 1), 0);  // nothing to run yet

  kit::test::CloseWindow(kMainWindow);
  const auto end = Continue();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
}

TEST_F(AppTest, ExitCommandEndsWithZeroWithoutAQuestion) {
  // Wrong: Exit would hang in the loop, ask about unsaved changes, or end
  // with a failure status.
  ASSERT_FALSE(Start().exited);
  kit::test::QueueMenu(cmd::Exit);
  const auto run = Continue();
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(AppTest, BlankCommandLineWordCountsAsAbsent) {
  // Wrong: a word of blanks would be taken for a project path.
  Start({"   "});
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(AppTest, FloatingPointFlushesDenormalsAndTrapsNothing) {
  // Wrong: tiny intermediate values would slow the analysis to a crawl, or
  // an overflow would stop the program instead of giving infinity.
  Start();
  const unsigned csr = _mm_getcsr();
  EXPECT_EQ(csr & 0x8040u, 0x8040u);
  EXPECT_EQ(csr & 0x1F80u, 0x1F80u);
  volatile double tiny = 1e-300;
  volatile double scale = 1e-20;
  EXPECT_EQ(tiny * scale, 0.0);
  volatile double huge = 1e300;
  EXPECT_TRUE(std::isinf(huge * huge));
}

}  // namespace

namespace {

TEST_F(AppTest, MainWindowShowsItsBackgroundColourBeforeAProjectIsOpen) {
  // Wrong: the empty main window would show a colour the program never
  // asked for (white instead of its light grey).
  ASSERT_FALSE(Start().exited);
  kit::KitSelectWindow(kMainWindow);
  kit::IGrSelect(1, 0);
  const kit::test::Picture pic = kit::test::CurrentPicture();
  ASSERT_GT(pic.width, 10);
  ASSERT_GT(pic.height, 10);
  EXPECT_EQ(pic.at(pic.width - 5, pic.height - 5), 239 + 256 * 239 + 65536 * 239);
  kit::test::QueueMenu(cmd::Exit);
  EXPECT_TRUE(Continue().exited);
}

}  // namespace
