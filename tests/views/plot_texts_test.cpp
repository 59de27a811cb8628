// The capacity plot of a UK DA1 project in English units, read back from
// what the toolkit drew and from where a print sets the same texts: every
// text whole inside the picture and apart from the others, and every curve
// its legend names in sight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "results/results_ids.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

using kit::test::DrawnText;

constexpr int kQuantityCombo = kResultQuantityCombo;
constexpr int kUkOk = 1413;
constexpr int kRed = 255;
// The scale a print to an A4 page at the printer's resolution gives the
// plot of a 1024 x 768 screen, about.
constexpr double kPrintScale = 12;

class PlotTexts : public ProgramTest {
 protected:
  // A new project under the UK annex in English units, analysed.
  void UkProjectInEnglishUnits(int width, int height) {
    FreshProgram();
    kit::test::SetScreenSize(width, height);
    StartWithNewProject();
    Menu(cmd::Ec7Uk);
    Press(kEc7UkDialog, kUkOk);
    ASSERT_EQ(gProject.Design.DesignCode, kEc7UkAnnex);
    kit::test::AnswerMessageBoxes({1, 1});
    Menu(cmd::EnglishUnits);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Menu(cmd::AnalysisResults);
  }
  // With MORVANE_SHOTS set: the dialog's picture and the plot's print, to
  // be looked at.
  static void Keep(const std::string& name) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir == nullptr) return;
    kit::test::GrabDialog(kAnalysisResultsDialog, std::string(dir) + "/" + name + ".png");
    kit::test::AnswerNextPrintDialog(true, std::string(dir) + "/" + name + ".pdf");
    PrintPicture(kResultsPlotPage, kResultsPlotControl, name);
  }
};

TEST_F(PlotTexts, EveryQuantityOfTheUkAnnexInEnglishUnitsReadsWholeOnScreenAndInPrint) {
  // Wrong: the title of the English plot ran out of the picture at
  // "(Eurocode 7 - UK Annex) (tons", on the screen and in the print, or
  // was shrunk to fit until it could no longer be read.
  for (const auto& screen : {std::pair{1024, 768}, std::pair{1280, 720}}) {
    UkProjectInEnglishUnits(screen.first, screen.second);
    for (int k = 1; k <= 12; ++k) {
      SCOPED_TRACE(std::to_string(screen.first) + " quantity " + std::to_string(k));
      Choose(kResultsPlotPage, kQuantityCombo, k);
      ASSERT_GT(gView.ResultsPlotBitmap, 0);
      if (k == 9) Keep("capacity_plot_uk_english_" + std::to_string(screen.first));
      kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
      const kit::test::Picture pic = kit::test::CurrentPicture();
      const std::vector<DrawnText> shown = kit::test::CurrentTexts();
      // The title ends in its unit, at the size of the axis title (the
      // turned "Pile Length (ft)", whose box is one line across).
      const DrawnText* unit = nullptr;
      const DrawnText* axis = nullptr;
      for (const DrawnText& t : shown) {
        if (t.text.find("(tons)") != std::string::npos ||
            t.text.find("(lbs/ft^2)") != std::string::npos)
          unit = &t;
        if (t.text == "Pile Length (ft)") axis = &t;
      }
      ASSERT_NE(unit, nullptr) << "no title ends in its unit";
      ASSERT_NE(axis, nullptr);
      EXPECT_GE(unit->bottom - unit->top, axis->right - axis->left - 0.5) << TextWhere(*unit);
      {
        SCOPED_TRACE("screen");
        ExpectTextsApartAndInside(shown, pic.width, pic.height);
      }
      {
        SCOPED_TRACE("print");
        ExpectTextsApartAndInside(kit::test::PrintedTexts(kPrintScale), pic.width, pic.height);
      }
    }
  }
}

TEST_F(PlotTexts, TheGoverningCurveOfACombinedPlotIsSeen) {
  // Wrong: the smaller of the two design resistances was drawn first and
  // the part it equals over it, so its red never showed below the legend.
  UkProjectInEnglishUnits(1024, 768);
  Choose(kResultsPlotPage, kQuantityCombo, 9);
  kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
  const kit::test::Picture pic = kit::test::CurrentPicture();
  // Red below the legend in every stretch of 16 pixel rows (a dash and its
  // gap) down to the toe: the curve is seen its whole length.
  int px = 0, legendBottom = 0, toe = 0;
  kit::test::UserToPixel(0, -0.2 * gProject.Pile.PileLC, px, legendBottom);
  kit::test::UserToPixel(0, -gProject.Pile.PileLC, px, toe);
  ASSERT_GT(toe - legendBottom, 100);
  int stretches = 0, seen = 0;
  for (int from = legendBottom; from + 16 <= toe; from += 16) {
    ++stretches;
    bool red = false;
    for (int y = from; y < from + 16 && !red; ++y)
      for (int x = 0; x < pic.width && !red; ++x) red = pic.at(x, y) == kRed;
    seen += red;
  }
  EXPECT_EQ(seen, stretches);
}

TEST_F(PlotTexts, EveryQuantityOfEveryCodeKeepsItsScaleAndItsNamesOnScreenAndInPrint) {
  // Wrong: a plot whose quantity axis lost its numbers, or whose legend
  // named a drawn curve past the picture's edge or not at all, reads as
  // nothing; in the main view the same faults left the scale out.
  FreshProgram();
  kit::test::SetScreenSize(1024, 768);
  StartWithNewProject();
  for (int code = 1; code <= 7; ++code) {
    const DesignCodeForm* form = DesignCodeFormOf(code);
    ASSERT_NE(form, nullptr);
    Menu(form->command);
    Press(form->dialog, form->okButton);
    ASSERT_EQ(gProject.Design.DesignCode, code);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Menu(cmd::AnalysisResults);
    for (int k = 1; k <= DesignQuantityCount(code); ++k) {
      SCOPED_TRACE("code " + std::to_string(code) + " quantity " + std::to_string(k));
      Choose(kResultsPlotPage, kQuantityCombo, k);
      ASSERT_GT(gView.ResultsPlotBitmap, 0);
      kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
      const kit::test::Picture pic = kit::test::CurrentPicture();
      const std::vector<DrawnText> shown = kit::test::CurrentTexts();
      ExpectTextsApartAndInside(shown, pic.width, pic.height);
      ExpectTextsApartAndInside(kit::test::PrintedTexts(kPrintScale), pic.width, pic.height);
      // The quantity axis above the frame carries two numbers or more.
      int top = 0, px = 0, numbers = 0;
      kit::test::UserToPixel(0, 0, px, top);
      for (const DrawnText& t : shown) {
        char* end = nullptr;
        const std::string text = OneBlankApart(t.text);
        std::strtod(text.c_str(), &end);
        numbers += !text.empty() && end == text.c_str() + text.size() && t.bottom <= top;
      }
      EXPECT_GE(numbers, 2) << "the quantity axis is not numbered";
      // Each curve of a combined plot named whole.
      const int q = DefinedResultPlot(code, k);
      const CurveMembers members = ResultCurveMembers(q);
      for (int c = 0; members.count == 3 && c < 3; ++c) {
        const std::string name = gView.PlotTitle[members.quantity[c]].trimmed();
        EXPECT_GE(DrawnInLines(shown, name), 0) << "no name for the curve " << name;
      }
    }
    Press(kAnalysisResultsDialog, 2);
  }
}

}  // namespace
