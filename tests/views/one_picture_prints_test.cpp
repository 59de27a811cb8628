// Every picture that prints or copies, drawn again and again as a user
// redraws it: the print holds the picture shown and nothing drawn there
// before it, and the clipboard gets the pixels shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

namespace fs = std::filesystem;
using kit::test::DrawnText;

// A picture, where the program draws it, and what a user does that draws
// it again.
struct Printed {
  const char* name;
  int dialog;   // 0: the main view
  int control;  // its graphics control
  std::function<void()> draw;
};

class OnePicturePrints : public ProgramTest {
 protected:
  static void Select(const Printed& p) {
    if (p.dialog == 0) {
      kit::KitSelectWindow(kPicturePane);
      kit::IGrSelect(kit::TargetWindow);
    } else {
      kit::WDialogSelect(p.dialog);
      kit::IGrSelect(kit::TargetControl, p.control);
    }
  }
  // What the picture's record holds now: its steps and its texts.
  struct Held {
    int steps = 0;
    std::vector<std::string> texts;
  };
  static Held HeldBy(const Printed& p) {
    if (p.dialog == 0) {
      kit::KitSelectWindow(kProfileView);
      kit::IGrSelect(kit::TargetWindow);
    } else {
      Select(p);
    }
    Held h;
    h.steps = kit::test::RecordedSteps();
    for (const DrawnText& t : kit::test::CurrentTexts()) h.texts.push_back(t.text);
    return h;
  }
  // A redraw of the main view as the window system asks for it.
  static void RedrawMainView() {
    kit::test::QueueEvent(kit::Event{kit::RedrawControlEvent, kProfileView, -1, 0, 0, 0});
    ASSERT_FALSE(Continue().exited);
  }
  // Prints the picture to a PDF file; its size in bytes.
  std::uintmax_t PrintedBytes(const Printed& p, const std::string& name) {
    const fs::path pdf = dir_ / (name + ".pdf");
    kit::test::AnswerNextPrintDialog(true, pdf.string());
    PrintPicture(p.dialog, p.control, "print");
    EXPECT_TRUE(fs::exists(pdf)) << name;
    return fs::exists(pdf) ? fs::file_size(pdf) : 0;
  }
};

TEST_F(OnePicturePrints, EveryPrintHoldsThePictureShownHoweverOftenItWasDrawn) {
  // Wrong: a plot put on its control from its bitmap kept every earlier
  // picture underneath in what a print draws again, so the PDF held the
  // texts of plots no longer shown and grew with every redraw.
  NewProjectAnalysed();
  const Printed pictures[] = {
      {"main view", 0, 0, RedrawMainView},
      {"capacity plot", kResultsPlotPage, kResultsPlotControl, [] { Menu(cmd::AnalysisResults); }},
      {"t-z curves", kTzPlotPage, kTzPlotControl, [] { Menu(cmd::TzCurvePlot); }},
      {"q-w curve", kQwPlotPage, kQwPlotControl, [] { Menu(cmd::QwCurvePlot); }},
      {"load settlement", kLoadSettlementDialog, kLoadSettlementPlot,
       [] { Menu(cmd::LoadSettlement); }},
      {"load distribution", kLoadTransferPlotPage, kLoadTransferPlot,
       [] { Menu(cmd::LoadDistribution); }},
      {"short-pile tool", short_pile_ids::kShortPileDialog, short_pile_ids::kPictureField,
       [] { Menu(cmd::Brennock); }},
  };
  for (const Printed& p : pictures) {
    SCOPED_TRACE(p.name);
    p.draw();
    const Held once = HeldBy(p);
    ASSERT_GT(once.steps, 0);
    ASSERT_FALSE(once.texts.empty());
    const std::uintmax_t first = PrintedBytes(p, std::string(p.name) + " 1");
    for (int again = 0; again < 9; ++again) p.draw();
    const Held tenth = HeldBy(p);
    EXPECT_EQ(tenth.steps, once.steps);
    EXPECT_EQ(tenth.texts, once.texts);
    const std::uintmax_t last = PrintedBytes(p, std::string(p.name) + " 10");
    EXPECT_NEAR(static_cast<double>(last), static_cast<double>(first), 0.01 * first);

    // The copy: the whole picture shown (of the main view, its profile
    // without the summary beneath).
    HeldBy(p);
    const kit::test::Picture shown = kit::test::CurrentPicture();
    CopyPicture(p.dialog, p.control);
    const kit::test::Picture clip = kit::test::ClipboardPicture();
    ASSERT_GT(clip.width, 0);
    ASSERT_EQ(clip.width, shown.width);
    ASSERT_EQ(clip.height, shown.height);
    int differ = 0;
    for (int y = 0; y < clip.height; ++y)
      for (int x = 0; x < clip.width; ++x) differ += clip.at(x, y) != shown.at(x, y);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(OnePicturePrints, APlotDrawnAgainInOtherUnitsPrintsNothingOfTheUnitsBefore) {
  // Wrong: after the unit switch the printed combined plot still held the
  // SI pictures drawn before it: "(kPa)", "(m)" and their numbers under
  // the English page.
  NewProjectAnalysed();
  const Printed plot{"capacity plot", kResultsPlotPage, kResultsPlotControl, [] {}};
  Menu(cmd::AnalysisResults);
  for (int k = 1; k <= 4; ++k) Choose(kResultsPlotPage, kResultQuantityCombo, k);
  Press(kAnalysisResultsDialog, kCloseButton);
  kit::test::AnswerMessageBoxes({1, 1});
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  Menu(cmd::AnalysisResults);
  Choose(kResultsPlotPage, kResultQuantityCombo, 5);
  const Held held = HeldBy(plot);
  ASSERT_FALSE(held.texts.empty());
  for (const std::string& t : held.texts) {
    EXPECT_EQ(t.find("(kPa)"), std::string::npos) << t;
    EXPECT_EQ(t.find("(kN)"), std::string::npos) << t;
    EXPECT_NE(t, "Pile Length (m)");
  }
  // What prints is what the plot's own picture holds, once.
  kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
  std::vector<std::string> shown;
  for (const DrawnText& t : kit::test::CurrentTexts()) shown.push_back(t.text);
  EXPECT_EQ(held.texts, shown);
  EXPECT_GT(PrintedBytes(plot, "english"), 0u);
}

}  // namespace
