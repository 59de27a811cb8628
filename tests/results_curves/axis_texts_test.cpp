// The texts of the x-y plots, read back from what the toolkit drew and
// from where a print sets them: the axis titles stand clear of numbers of
// any width, the numbers of the two axes stay apart at the origin, and
// nothing runs out of the picture.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "curves_fixture.h"
#include "results/results_ids.h"
#include "results/tz_curve_plot.h"
#include "support/drawn_texts.h"
#include "views/print_copy.h"

namespace {

using kit::test::DrawnText;

constexpr int kTzPlotField = kTzPlotControl;
constexpr int kLoadSettlementField = kLoadSettlementPlot;
constexpr double kPrintScale = 12;

// Curves of `count` sets of 51 points rising to `top`, over 0..`reach`.
struct Curves {
  std::vector<double> x, y;
  std::vector<int> nodes;
};
Curves RisingCurves(int count, double reach, double top) {
  Curves c;
  for (int k = 1; k <= count; ++k) {
    c.nodes.push_back(k + 1);
    for (int i = 0; i < 51; ++i) {
      c.x.push_back(reach * i / 50.0);
      c.y.push_back(top * k / count * std::min(1.0, 3.0 * i / 50.0));
    }
  }
  return c;
}

struct PlotCase {
  const char* name;
  int dialog, field;
  std::function<void()> draw;
  const char* widest;  // a number the y axis must show whole
  const int* bitmap = nullptr;
};

TEST_F(CurvesTest, AxisTitlesAndOriginNumbersStayApartOnScreenAndInPrint) {
  // Wrong: the turned y title of the t-z plot covered the first digit of
  // five-digit numbers ("12000.0" read "2000.0"), and the numbers of the
  // two axes at the origin ran together in the print ("0.0" on "0.00").
  const Curves tz = RisingCurves(3, 0.4, 13000);
  const Curves tzSi = RisingCurves(2, 0.02, 95);
  const PlotCase cases[] = {
      {"tz_english_five_digits", kTzPlotPage, kTzPlotField,
       [&] { PlotTzCurves(tz.x.data(), tz.y.data(), 3, tz.nodes.data(), kUnitsEnglish); },
       "14000.0"},
      {"tz_si", kTzPlotPage, kTzPlotField,
       [&] { PlotTzCurves(tzSi.x.data(), tzSi.y.data(), 2, tzSi.nodes.data(), kUnitsSI); }, "0.0"},
      {"load_settlement_english", kLoadSettlementDialog, kLoadSettlementField, [] {},
       "0.00"},  // drawn as the menu opened it
      {"qw_english", kQwPlotPage, kQwPlotControl, [] {}, "0.0", &gView.QWPlotBitmap},
  };
  for (const auto& screen : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    FreshProgram();
    kit::test::SetScreenSize(screen.first, screen.second);
    StartWithNewProject();
    kit::test::AnswerMessageBoxes({1, 1});
    Menu(cmd::EnglishUnits);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Menu(cmd::TzCurvePlot);
    Menu(cmd::LoadSettlement);
    Menu(cmd::QwCurvePlot);
    for (const PlotCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(screen.first));
      c.draw();
      const std::string shot = std::string(c.name) + "_" + std::to_string(screen.first);
      SaveShot(c.dialog == kTzPlotPage   ? kTzCurvesDialog
               : c.dialog == kQwPlotPage ? kQwCurveDialog
                                         : c.dialog,
               shot);
      if (const char* dir = std::getenv("MORVANE_SHOTS")) {
        kit::test::AnswerNextPrintDialog(true, std::string(dir) + "/" + shot + ".pdf");
        PrintPicture(c.dialog, c.field, shot);
      }
      // A plot drawn in a bitmap is read there: its field holds every copy
      // put on it since the field was last cleared.
      if (c.bitmap != nullptr) {
        kit::IGrSelect(kit::TargetBitmap, *c.bitmap);
      } else {
        kit::WDialogSelect(c.dialog);
        kit::IGrSelect(kit::TargetControl, c.field);
      }
      const kit::test::Picture pic = kit::test::CurrentPicture();
      const std::vector<DrawnText> shown = kit::test::CurrentTexts();
      bool widest = false;
      for (const DrawnText& t : shown) {
        const auto from = t.text.find_first_not_of(' '), to = t.text.find_last_not_of(' ');
        widest =
            widest || (from != std::string::npos && t.text.substr(from, to + 1 - from) == c.widest);
      }
      EXPECT_TRUE(widest) << c.widest;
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

}  // namespace
