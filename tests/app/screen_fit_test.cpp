// Every dialog of the program on a small screen: its push buttons and its
// close box must lie on the screen, wherever the program shows it.
#include <cstdlib>
#include <string>

#include "app_fixture.h"
#include "kit/dialogs.h"
#include "project/project_ids.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

struct Shown {
  int dialog;
  int tabControl;  // 0: none
  int page;
};

// The program's dialogs (tab pages through their dialog), as its commands
// show them.
constexpr Shown kDialogs[] = {
    {101, 0, 0}, {103, 1451, 179}, {103, 1451, 180}, {104, 0, 0}, {105, 0, 0},
    {108, 0, 0}, {120, 1001, 121}, {120, 1001, 122}, {124, 0, 0}, {129, 0, 0},
    {139, 0, 0}, {143, 1452, 182}, {144, 0, 0},      {145, 0, 0}, {148, 0, 0},
    {161, 0, 0}, {162, 0, 0},      {163, 0, 0},      {164, 0, 0}, {165, 0, 0},
    {167, 0, 0}, {168, 0, 0},      {169, 0, 0},      {170, 0, 0}, {173, 0, 0},
    {176, 0, 0}, {177, 1397, 140}, {177, 1397, 178}, {190, 0, 0}, {191, 0, 0},
    {192, 0, 0},
};

bool OnScreen(const kit::test::ScreenRect& r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.width <= kScreenWidth && r.y + r.height <= kScreenHeight;
}

TEST_F(AppTest, EveryDialogKeepsItsButtonsAndCloseBoxOnASmallScreen) {
  // Wrong: a dialog wider or taller than the screen (the t-z curves are
  // drawn 1106 pixels wide) would put its Close button and its close box
  // off the screen, where no user can reach them.
  kit::test::SetScreenSize(kScreenWidth, kScreenHeight);
  ASSERT_FALSE(Start().exited);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);

  for (const Shown& s : kDialogs) {
    SCOPED_TRACE("dialog " + std::to_string(s.dialog) + " page " + std::to_string(s.page));
    kit::WDialogLoad(s.dialog);
    kit::WDialogSelect(s.dialog);
    if (s.tabControl != 0) kit::WDialogSetTab(s.tabControl, s.page);
    kit::WDialogShow();
    kit::test::ProcessPending();
    ASSERT_TRUE(kit::test::DialogVisible(s.dialog));

    // The close box sits in the frame's top corner: the whole frame on
    // the screen holds it.
    const kit::test::ScreenRect frame = kit::test::DialogFrameOnScreen(s.dialog);
    EXPECT_TRUE(OnScreen(frame)) << frame.x << "," << frame.y << " " << frame.width << "x"
                                 << frame.height;
    const auto buttons = kit::test::ButtonsOnScreen(s.dialog);
    for (const auto& b : buttons) {
      EXPECT_TRUE(OnScreen(b.rect) && b.insideWindow)
          << "button " << b.id << " at " << b.rect.x << "," << b.rect.y;
    }
    if (const char* dir = std::getenv("MORVANE_SHOTS")) {
      kit::test::GrabWindow(0, std::string(dir) + "/main_" + std::to_string(s.dialog) + ".png");
      kit::test::GrabDialog(s.dialog, std::string(dir) + "/dialog_" + std::to_string(s.dialog) +
                                          "_" + std::to_string(s.page) + ".png");
    }
    if (s.dialog != 124 && s.dialog != 129) kit::WDialogHide();
  }
}

}  // namespace
