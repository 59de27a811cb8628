// Every dialog of the program on a small screen: its push buttons and its
// close box must lie on the screen, wherever the program shows it.
#include <cstdlib>
#include <fstream>
#include <string>

#include "app_fixture.h"
#include "kit/dialogs.h"
#include "project/project_ids.h"
#include "results/results_ids.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

struct Shown {
  int dialog;
  int tabControl;  // 0: none
  int page;
  // Held by the input pane, which scrolls to what does not fit in it (the
  // page in a maximised window is checked with the pile input).
  bool inScrollingPane = false;
};

// The program's dialogs (tab pages through their dialog), as its commands
// show them.
constexpr Shown kDialogs[] = {
    {101, 0, 0}, {103, 1451, 179}, {103, 1451, 180}, {104, 0, 0},       {105, 0, 0},
    {108, 0, 0}, {120, 1001, 121}, {120, 1001, 122}, {124, 0, 0, true}, {129, 0, 0},
    {139, 0, 0}, {143, 1452, 182}, {144, 0, 0},      {145, 0, 0},       {148, 0, 0},
    {161, 0, 0}, {162, 0, 0},      {163, 0, 0},      {164, 0, 0},       {165, 0, 0},
    {167, 0, 0}, {168, 0, 0},      {169, 0, 0},      {170, 0, 0},       {173, 0, 0},
    {176, 0, 0}, {177, 1397, 140}, {177, 1397, 178}, {190, 0, 0},       {191, 0, 0},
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
  StartWithNewProject();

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
      EXPECT_TRUE(OnScreen(b.rect) && (b.insideWindow || s.inScrollingPane))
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

// A dialog wider than every screen's room, whose controls may not narrow:
// a table and a plot side by side, a row of push buttons under them.
constexpr int kWideDialog = 9401, kWideGrid = 11, kWidePlot = 12;
const char* const kWideResource = R"({ "id": 9401, "title": "Wide", "size": [900, 300],
  "controls": [
    { "id": 11, "kind": "grid", "rect": [2, 4, 300, 260], "rows": 10, "columns": 2 },
    { "id": 12, "kind": "graphics", "rect": [310, 4, 585, 260] },
    { "id": 13, "kind": "button", "rect": [5, 270, 44, 16], "text": "Plot" },
    { "id": 14, "kind": "button", "rect": [105, 270, 44, 16], "text": "Select All" },
    { "id": 15, "kind": "button", "rect": [164, 270, 44, 16], "text": "Unselect All" },
    { "id": 16, "kind": "button", "rect": [850, 270, 44, 16], "text": "Close", "default": true }
  ] })";

TEST_F(AppTest, ADialogWiderThanTheScreenScrollsItsControlsWhole) {
  // Wrong: narrowing a dialog wider than the screen (the t-z curves once
  // were) cut its controls at the right edge, with no way to see the rest
  // of its plot and table.
  {
    std::ofstream out(Path(std::to_string(kWideDialog) + ".json"));
    out << kWideResource;
  }
  kit::test::AddDialogResourceDirectory(dir_.string());
  StartWithNewProject();
  kit::WDialogLoad(kWideDialog);
  kit::WDialogShow();
  kit::test::ProcessPending();
  const int wholeWidth = kit::test::DialogWidth(kWideDialog);
  const kit::test::ScreenRect plot = kit::test::FieldRect(kWideDialog, kWidePlot);
  const kit::test::ScreenRect grid = kit::test::FieldRect(kWideDialog, kWideGrid);
  ASSERT_GT(wholeWidth, kScreenWidth);
  EXPECT_EQ(kit::test::DialogScrollExtent(kWideDialog).contentWidth, 0);
  kit::WDialogHide();

  kit::test::SetScreenSize(kScreenWidth, kScreenHeight);
  kit::WDialogSelect(kWideDialog);
  kit::WDialogShow();
  kit::test::ProcessPending();
  EXPECT_TRUE(OnScreen(kit::test::DialogFrameOnScreen(kWideDialog)));
  // Every control keeps its size and place within what scrolls...
  const kit::test::ScreenRect plotNow = kit::test::FieldRect(kWideDialog, kWidePlot);
  const kit::test::ScreenRect gridNow = kit::test::FieldRect(kWideDialog, kWideGrid);
  EXPECT_EQ(plotNow.x, plot.x);
  EXPECT_EQ(plotNow.width, plot.width);
  EXPECT_EQ(plotNow.height, plot.height);
  EXPECT_EQ(gridNow.width, grid.width);
  EXPECT_EQ(gridNow.height, grid.height);
  const kit::test::ScrollExtent scroll = kit::test::DialogScrollExtent(kWideDialog);
  EXPECT_GE(scroll.contentWidth, plot.x + plot.width);
  // ...which is wider than the part in view and wholly in view downwards,
  // with the buttons' row kept under it.
  EXPECT_LT(scroll.viewWidth, scroll.contentWidth);
  EXPECT_GE(scroll.viewHeight, scroll.contentHeight);
  EXPECT_LE(scroll.viewWidth, kScreenWidth);
  const auto buttons = kit::test::ButtonsOnScreen(kWideDialog);
  ASSERT_EQ(buttons.size(), 4U);
  for (const auto& b : buttons) {
    EXPECT_TRUE(OnScreen(b.rect) && b.insideWindow) << "button " << b.id;
    EXPECT_GE(b.rect.y, scroll.viewHeight) << "button " << b.id;
  }
  if (const char* dir = std::getenv("MORVANE_SHOTS"))
    kit::test::GrabDialog(kWideDialog, std::string(dir) + "/wide_scrolled.png");
}

constexpr int kTzTableGrid = 1195;

TEST_F(AppTest, TheTzCurvesDialogFitsASmallScreenWithoutScrollingAcross) {
  // Wrong: on a 1024 x 768 screen the t-z curves dialog opened wider than
  // the screen and the user had to scroll across it to reach the right
  // part of its plot and table.
  for (int frameTop : {0, 30}) {
    SCOPED_TRACE("title bar " + std::to_string(frameTop));
    FreshProgram();
    kit::test::SetScreenSize(kScreenWidth, kScreenHeight);
    if (frameTop > 0) kit::test::SetWindowFrame(4, frameTop, 4, 4);
    NewProjectAnalysed();
    Menu(cmd::TzCurvePlot);
    ASSERT_TRUE(kit::test::DialogVisible(kTzCurvesDialog));
    EXPECT_TRUE(OnScreen(kit::test::DialogFrameOnScreen(kTzCurvesDialog)));
    const kit::test::ScrollExtent scroll = kit::test::DialogScrollExtent(kTzCurvesDialog);
    EXPECT_LE(scroll.contentWidth, scroll.viewWidth) << "scrolls across";
    for (int page : {kTzPlotPage, kTzCurvesGridPage}) {
      SCOPED_TRACE("page " + std::to_string(page));
      kit::test::SelectTab(kTzCurvesDialog, kTzCurvesTabs, page);
      ASSERT_FALSE(Continue().exited);
      EXPECT_TRUE(kit::test::FieldSeenWhole(kTzCurvesDialog, kTzNodeGrid));
      EXPECT_TRUE(kit::test::FieldSeenWhole(kTzCurvesDialog, kTzCurvesTabs));
      // The page's plot or table as wide as the tab control shows it.
      const int field = page == kTzPlotPage ? kTzPlotControl : kTzTableGrid;
      const kit::test::ScreenRect r = kit::test::FieldRect(page, field);
      const kit::test::ScreenRect tabs = kit::test::FieldRect(kTzCurvesDialog, kTzCurvesTabs);
      EXPECT_LE(r.x + r.width, tabs.width) << "page " << page << " cut at the right";
      if (page == kTzPlotPage) {
        EXPECT_TRUE(kit::test::FieldSeenWhole(page, field));
      }
    }
    const kit::test::ScreenRect plot = kit::test::FieldRect(kTzPlotPage, kTzPlotControl);
    EXPECT_GT(plot.width, kScreenWidth / 2);
    for (const auto& b : kit::test::ButtonsOnScreen(kTzCurvesDialog))
      EXPECT_TRUE(OnScreen(b.rect) && b.insideWindow) << "button " << b.id;
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabDialog(kTzCurvesDialog,
                            std::string(dir) + "/tz_fits_" + std::to_string(frameTop) + ".png");
    Press(kTzCurvesDialog, 1199);
  }
}

}  // namespace

namespace {

TEST_F(AppTest, TheTzCurvesDialogFitsAFrameThatArrivesAfterItIsShown) {
  // Wrong: with the main window maximised (no side borders), the t-z
  // curves dialog was narrowed for a frame like the main window's; the
  // window manager then framed it with borders, and the 1022-pixel dialog
  // scrolled across by 2 pixels for good.
  const struct { int width, height; } screens[] = {{1280, 720}, {1024, 768}, {720, 540}};
  for (const auto& s : screens) {
    for (int border : {1, 4}) {
      SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height) + ", borders " +
                   std::to_string(border));
      FreshProgram();
      kit::test::SetScreenSize(s.width, s.height);
      kit::test::SetWindowFrame(0, 24, 0, 0);
      NewProjectAnalysed();
      kit::KitSelectWindow(0);
      kit::KitPlaceWindow(s.width, s.height - 24, 0, 0);
      ASSERT_FALSE(Continue().exited);
      Menu(cmd::TzCurvePlot);
      ASSERT_TRUE(kit::test::DialogVisible(kTzCurvesDialog));
      // The dialog's own frame, known once it is shown.
      kit::test::SetWindowFrame(border, 24, border, border);
      kit::test::SelectTab(kTzCurvesDialog, kTzCurvesTabs, kTzCurvesGridPage);
      ASSERT_FALSE(Continue().exited);
      auto onScreen = [&s](const kit::test::ScreenRect& r) {
        return r.x >= 0 && r.y >= 0 && r.x + r.width <= s.width && r.y + r.height <= s.height;
      };
      const kit::test::ScreenRect frame = kit::test::DialogFrameOnScreen(kTzCurvesDialog);
      EXPECT_TRUE(onScreen(frame))
          << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
      // A screen narrower than two thirds of the dialog leaves it to
      // scroll across, its buttons in reach.
      const kit::test::ScrollExtent scroll = kit::test::DialogScrollExtent(kTzCurvesDialog);
      EXPECT_TRUE(s.width < kScreenWidth || scroll.contentWidth <= scroll.viewWidth)
          << "scrolls across by " << scroll.contentWidth - scroll.viewWidth;
      for (const auto& b : kit::test::ButtonsOnScreen(kTzCurvesDialog))
        EXPECT_TRUE(onScreen(b.rect) && b.insideWindow) << "button " << b.id;
      if (const char* dir = std::getenv("MORVANE_SHOTS"))
        kit::test::GrabDialog(kTzCurvesDialog, std::string(dir) + "/tz_framed_" +
                                                   std::to_string(s.width) + "_" +
                                                   std::to_string(border) + ".png");
      Press(kTzCurvesDialog, 1199);
    }
  }
}

}  // namespace
