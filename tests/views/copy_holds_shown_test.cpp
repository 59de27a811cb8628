// Copy and Print of every picture take the whole picture shown, through
// the program's own buttons and commands; and a button that takes a plot
// is offered only while that plot is in front.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/core/design_code_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "views/core/profile_geometry.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

using kit::test::Picture;

constexpr int kAashtoOk = 1304;

// Pixels where two pictures differ; every pixel when their sizes differ.
int Differing(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, 1);
  int differ = 0;
  for (std::size_t k = 0; k < a.rgb.size(); ++k) differ += a.rgb[k] != b.rgb[k];
  return differ;
}

// A picture: where it is shown, how a user opens it, and the buttons (or
// commands) that copy and print it.
struct Shown {
  const char* name;
  int dialog;  // 0: the main view
  int control;
  std::function<void()> open;
  std::function<void()> copy;
  const char* printTitle;  // nullptr: it has no print
};

class CopiesHoldWhatIsShown : public ProgramTest {
 protected:
  // A new project under AASHTO, analysed.
  void AashtoProjectAnalysed() {
    StartWithNewProject();
    Menu(cmd::Aashto);
    Press(kAashtoDialog, kAashtoOk);
    ASSERT_EQ(gProject.Design.DesignCode, kAashto);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  }
  // Makes the picture as shown the graphics target.
  static void SelectShown(int dialog, int control) {
    if (dialog == 0) {
      kit::KitSelectWindow(kProfileView);
      kit::IGrSelect(kit::TargetWindow);
    } else {
      kit::WDialogSelect(dialog);
      kit::IGrSelect(kit::TargetControl, control);
    }
  }
  static Picture ShownPicture(int dialog, int control) {
    SelectShown(dialog, control);
    return kit::test::CurrentPicture();
  }
  static void CopyGraph() { Menu(cmd::CopyGraph); }
};

TEST_F(CopiesHoldWhatIsShown, EveryCopyAndPrintTakesTheWholePictureShown) {
  // Wrong: the copy of the capacity plot ended through its axis title
  // "Unit Side Resistance - qs - ... (kPa)", its descenders and the lower
  // edge of its letters cut off, where the screen shows it whole; every
  // copy and print lost a strip along each edge of the picture.
  AashtoProjectAnalysed();
  const Shown pictures[] = {
      {"main view", 0, 0, [] {}, [] { Menu(cmd::CopyGraph); }, "Morvane Ground Profile"},
      {"capacity plot", kResultsPlotPage, kResultsPlotControl, [] { Menu(cmd::AnalysisResults); },
       [] { Press(kAnalysisResultsDialog, kResultsCopyButton); }, "Morvane Analysis Results"},
      {"t-z curves", kTzPlotPage, kTzPlotControl, [] { Menu(cmd::TzCurvePlot); },
       [] { Press(kTzPlotPage, 1196); }, "T-Z Curve Plot"},
      {"q-w curve", kQwPlotPage, kQwPlotControl, [] { Menu(cmd::QwCurvePlot); },
       [] { Press(kQwPlotPage, 1231); }, "Q-W Curve Plot"},
      {"load settlement", kLoadSettlementDialog, kLoadSettlementPlot,
       [] { Menu(cmd::LoadSettlement); }, [] { Press(kLoadSettlementDialog, 1182); },
       "Pile Settlement Curve Plot"},
      {"load distribution", kLoadTransferPlotPage, kLoadTransferPlot,
       [] { Menu(cmd::LoadDistribution); },
       [] { Press(kLoadTransferDialog, kLoadTransferCopyButton); }, "Axial Load Transfer Plot"},
      {"short-pile tool", short_pile_ids::kShortPileDialog, short_pile_ids::kPictureField,
       [] { Menu(cmd::Brennock); },
       [] { Press(short_pile_ids::kShortPileDialog, short_pile_ids::kCopyButton); }, nullptr},
  };
  for (const Shown& p : pictures) {
    SCOPED_TRACE(p.name);
    p.open();
    const Picture shown = ShownPicture(p.dialog, p.control);
    ASSERT_GT(shown.width, 100);
    p.copy();
    const Picture clip = kit::test::ClipboardPicture();
    EXPECT_EQ(clip.width, shown.width);
    EXPECT_EQ(clip.height, shown.height);
    EXPECT_EQ(Differing(clip, shown), 0);

    if (p.dialog == kResultsPlotPage) {
      // The x-axis title whose descenders a short copy cut off, whole inside what was copied.
      SelectShown(p.dialog, p.control);
      bool found = false;
      for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
        if (t.text.rfind("Unit Side Resistance - qs", 0) != 0 ||
            t.text.find("(kPa)") == std::string::npos)
          continue;
        found = true;
        EXPECT_GE(t.top, 0);
        EXPECT_LE(t.bottom, clip.height) << t.text;
        // It stands where a margin cut from the picture would cut it.
        EXPECT_GT(t.bottom, 0.99 * (shown.height - 1)) << t.text;
      }
      EXPECT_TRUE(found);
    }

    // The print draws the same whole picture again (here at the screen's
    // own scale, its texts set again as for the page; the main view prints
    // its pane, the profile and the summary beneath it).
    if (p.printTitle == nullptr) continue;
    const Picture pane = p.dialog == 0 ? [] {
      kit::KitSelectWindow(kPicturePane);
      kit::IGrSelect(kit::TargetWindow);
      return kit::test::CurrentPicture();
    }()
                                       : shown;
    kit::test::AnswerNextPrintDialog(true, Path(std::string(p.name) + ".pdf"));
    PrintPicture(p.dialog, p.control, p.printTitle);
    ASSERT_TRUE(std::filesystem::exists(Path(std::string(p.name) + ".pdf")));
    const Picture printed = kit::test::RedrawnPicture(1.0);
    EXPECT_EQ(printed.width, pane.width);
    EXPECT_EQ(printed.height, pane.height);
    if (p.dialog != 0) {
      EXPECT_LT(Differing(printed, shown), shown.width * shown.height / 20);
    }
  }
}

// A dialog whose Copy Graph and Print Graph stand beside a tab control of
// a plot page and a table page.
struct PlotBesideTable {
  const char* name;
  int dialog;
  int open;  // its command
  int tab, plotPage, tablePage;
  int copy, print, close;
  int plotControl;
};

TEST_F(CopiesHoldWhatIsShown, CopyAndPrintGraphAreOfferedOnlyWhileThePlotIsInFront) {
  // Wrong: on the Results Table tab, Copy Graph put on the clipboard the
  // plot that was not shown (and Print Graph printed it).
  NewProjectAnalysed();
  const PlotBesideTable dialogs[] = {
      {"analysis results", kAnalysisResultsDialog, cmd::AnalysisResults, kResultsTab,
       kResultsPlotPage, kResultsTablePage, kResultsCopyButton, kResultsPrintButton, 1185,
       kResultsPlotControl},
      {"load distribution", kLoadTransferDialog, cmd::LoadDistribution, kLoadTransferTab,
       kLoadTransferPlotPage, kLoadTransferTablePage, kLoadTransferCopyButton,
       kLoadTransferPrintButton, 1227, kLoadTransferPlot},
  };
  const auto offered = [](const PlotBesideTable& d, int state) {
    EXPECT_EQ(kit::test::FieldState(d.dialog, d.copy), state);
    EXPECT_EQ(kit::test::FieldState(d.dialog, d.print), state);
  };
  for (const PlotBesideTable& d : dialogs) {
    SCOPED_TRACE(d.name);
    CopyGraph();
    const Picture profile = kit::test::ClipboardPicture();
    ASSERT_GT(profile.width, 0);

    Menu(d.open);
    offered(d, kit::kEnabled);
    kit::test::SelectTab(d.dialog, d.tab, d.tablePage);
    ASSERT_FALSE(Continue().exited);
    offered(d, kit::kDisabled);
    Press(d.dialog, d.copy);
    EXPECT_EQ(Differing(kit::test::ClipboardPicture(), profile), 0) << "the hidden plot was copied";

    kit::test::SelectTab(d.dialog, d.tab, d.plotPage);
    ASSERT_FALSE(Continue().exited);
    offered(d, kit::kEnabled);
    Press(d.dialog, d.copy);
    EXPECT_EQ(Differing(kit::test::ClipboardPicture(), ShownPicture(d.plotPage, d.plotControl)), 0);

    // Closed on the table and opened again: it opens on the plot.
    kit::test::SelectTab(d.dialog, d.tab, d.tablePage);
    ASSERT_FALSE(Continue().exited);
    Press(d.dialog, d.close);
    Menu(d.open);
    kit::WDialogSelect(d.dialog);
    EXPECT_EQ(kit::WDialogGetTab(d.tab), d.plotPage);
    offered(d, kit::kEnabled);
  }

  // The same by a double click on the pile, the other way to open the
  // results.
  kit::test::SelectTab(kAnalysisResultsDialog, kResultsTab, kResultsTablePage);
  ASSERT_FALSE(Continue().exited);
  Press(kAnalysisResultsDialog, 1185);
  const PileOutline pile = ComputePileOutline(gProject);
  const double middle = (pile.top + pile.toe) / 2;
  ASSERT_LT(HitTestProfileAt(gProject, 0, middle), 0);
  kit::KitSelectWindow(kProfileView);
  kit::IGrSelect(kit::TargetWindow);
  int px = 0, py = 0;
  kit::test::UserToPixel(0, middle, px, py);
  kit::test::DoubleClickAt(kProfileView, px, py);
  ASSERT_FALSE(Continue().exited);
  ASSERT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
  EXPECT_EQ(kit::test::FieldState(kAnalysisResultsDialog, kResultsCopyButton), kit::kEnabled);
  EXPECT_EQ(kit::test::FieldState(kAnalysisResultsDialog, kResultsPrintButton), kit::kEnabled);
}

}  // namespace
