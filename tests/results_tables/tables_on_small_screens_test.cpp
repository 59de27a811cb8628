// The result dialogs that hold tables, on the screens users have and under
// a window manager's frames, the main window maximised: each fits across
// the screen (a screen too small for it lets it scroll, its buttons in
// reach), and every column of its tables can be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/edit_places.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "views/views_ids.h"

namespace {

struct TableDialog {
  const char* name;
  int command;
  int dialog;
  int tabs;  // 0: none
  int page;  // the page that holds the table (the dialog itself without tabs)
  std::vector<std::pair<int, int>> grids;  // the dialog or page that holds it, the grid
  int uncover = 0;                         // the button that uncovers the table, if one does
};

constexpr int kQwTabs = 1452, kQwTableGrid = 1371, kLoadTransferGrid = 1228;
constexpr int kTzValuesGrid = 1195, kLoadSettlementGrid = 1369, kSummaryGrid = 1115;

const TableDialog kDialogs[] = {
    {"t-z curves",
     cmd::TzCurvePlot,
     kTzCurvesDialog,
     kTzCurvesTabs,
     kTzCurvesGridPage,
     {{kTzCurvesDialog, kTzNodeGrid}, {kTzCurvesGridPage, kTzValuesGrid}}},
    {"load settlement",
     cmd::LoadSettlement,
     kLoadSettlementDialog,
     0,
     kLoadSettlementDialog,
     {{kLoadSettlementDialog, kLoadSettlementGrid}},
     kSettlementDetailsButton},
    {"q-w curve",
     cmd::QwCurvePlot,
     kQwCurveDialog,
     kQwTabs,
     kQwTablePage,
     {{kQwTablePage, kQwTableGrid}}},
    {"load distribution",
     cmd::LoadDistribution,
     kLoadTransferDialog,
     kLoadTransferTab,
     kLoadTransferTablePage,
     {{kLoadTransferTablePage, kLoadTransferGrid}}},
    {"analysis results",
     cmd::AnalysisResults,
     kAnalysisResultsDialog,
     kResultsTab,
     kResultsTablePage,
     {{kResultsTablePage, kResultsTableGrid}}},
    {"soil summary",
     cmd::SoilLayerSummary,
     kSoilSummaryDialog,
     0,
     kSoilSummaryDialog,
     {{kSoilSummaryDialog, kSummaryGrid}}},
    {"pile summary",
     cmd::PileInputSummary,
     kPileSummaryDialog,
     0,
     kPileSummaryDialog,
     {{kPileSummaryDialog, kSummaryGrid}}},
};

struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{1280, 720}, {1024, 768}, {720, 540}};
// Below this width a dialog may scroll across.
constexpr int kSmallestUnscrolled = 1024;
constexpr int kTitleBar = 24, kBorder = 4;

class TablesOnSmallScreens : public ProgramTest {};

TEST_F(TablesOnSmallScreens, EachFitsAcrossAndEveryColumnOfItsTablesCanBeRead) {
  // Wrong: at 1024 x 768, the main window maximised, the t-z curves dialog
  // was 1022 pixels wide and still scrolled across by 2; a column of a
  // table that cannot be scrolled whole into view beside the table's own
  // scroll bar cannot be read at all.
  for (const Screen& s : kScreens) {
    FreshProgram();
    kit::test::SetScreenSize(s.width, s.height);
    kit::test::SetWindowFrame(0, kTitleBar, 0, 0);
    NewProjectAnalysed();
    kit::KitSelectWindow(0);
    kit::KitPlaceWindow(s.width, s.height - kTitleBar, 0, 0);
    ASSERT_FALSE(Continue().exited);
    // The dialogs' frames, with borders, known once they are shown.
    kit::test::SetWindowFrame(kBorder, kTitleBar, kBorder, kBorder);
    for (const TableDialog& d : kDialogs) {
      SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(s.width) + " x " +
                   std::to_string(s.height));
      Menu(d.command);
      ASSERT_TRUE(kit::test::DialogVisible(d.dialog));
      if (d.tabs != 0) kit::test::SelectTab(d.dialog, d.tabs, d.page);
      if (d.uncover != 0) kit::test::PressButton(d.dialog, d.uncover);
      ASSERT_FALSE(Continue().exited);

      const kit::test::ScreenRect frame = kit::test::DialogFrameOnScreen(d.dialog);
      EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= s.width &&
                  frame.y + frame.height <= s.height)
          << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
      const kit::test::ScrollExtent scroll = kit::test::DialogScrollExtent(d.dialog);
      EXPECT_TRUE(s.width < kSmallestUnscrolled || scroll.contentWidth <= scroll.viewWidth)
          << "scrolls across by " << scroll.contentWidth - scroll.viewWidth;
      // Every button in view, or in what scrolls into view.
      for (const auto& b : kit::test::ButtonsOnScreen(d.dialog)) {
        const kit::test::ScreenRect r = kit::test::FieldRect(d.dialog, b.id);
        const bool scrolledTo = r.width > 0 && r.x + r.width <= scroll.contentWidth &&
                                r.y + r.height <= scroll.contentHeight;
        EXPECT_TRUE(b.insideWindow || scrolledTo) << "button " << b.id;
      }
      for (const auto& [holder, grid] : d.grids) {
        ASSERT_GT(kit::test::GridColumnCount(holder, grid), 0) << "grid " << grid;
        const std::vector<int> out = kit::test::GridColumnsOutOfReach(holder, grid);
        EXPECT_TRUE(out.empty()) << "grid " << grid << ": column "
                                 << (out.empty() ? 0 : out.front()) << " cannot be read";
      }
      if (const char* dir = std::getenv("MORVANE_SHOTS"))
        kit::test::GrabDialog(d.dialog, std::string(dir) + "/tables_" + std::to_string(s.width) +
                                            "_" + std::to_string(d.dialog) + ".png");
      Press(d.dialog, 2);
      ASSERT_FALSE(kit::test::DialogVisible(d.dialog));
    }
  }
}

}  // namespace
