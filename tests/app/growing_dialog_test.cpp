// A dialog that grows while it is shown stays on the screen.
#include <cstdlib>
#include <string>

#include "app_fixture.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"

namespace {

constexpr int kDetailsButton = kOptionDetailsButton;

TEST_F(AppTest, TheWidenedOptionsDialogStaysOnASmallScreen) {
  // Wrong: "Display Details >>" widened the options dialog to the right of
  // where it stood, and on a 1024 x 768 screen its right part (the
  // end-bearing picture and notes) lay beyond the screen's edge.
  const struct { int width, height; } screens[] = {{1024, 768}, {1280, 720}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    FreshProgram();
    kit::test::SetScreenSize(screen.width, screen.height);
    StartWithNewProject();
    Menu(cmd::AnalysisOption);
    ASSERT_TRUE(kit::test::DialogVisible(kOptionDialog));
    const int narrow = kit::test::DialogWidth(kOptionDialog);
    Press(kOptionDialog, kDetailsButton);
    ASSERT_GT(kit::test::DialogWidth(kOptionDialog), narrow);
    const kit::test::ScreenRect frame = kit::test::DialogFrameOnScreen(kOptionDialog);
    EXPECT_GE(frame.x, 0);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.x + frame.width, screen.width) << "at x = " << frame.x;
    EXPECT_LE(frame.y + frame.height, screen.height) << "at y = " << frame.y;
    if (const char* dir = std::getenv("MORVANE_SHOTS")) {
      kit::test::GrabDialog(kOptionDialog, std::string(dir) + "/options_wide_" +
                                               std::to_string(screen.width) + ".png");
    }
  }
}

}  // namespace
