// The result plots of the main window and of the Analysis Results dialog,
// read back from what the toolkit drew and from where a print sets the same
// texts, over the sizes a window takes: every curve stays within its axes,
// the legend has room of its own, and no line or box is drawn over a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/results_ids.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/print_copy.h"
#include "views/profile_texts.h"
#include "views/views_ids.h"

namespace {

using kit::test::DrawnLine;
using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kQuantityCombo = kResultQuantityCombo;
// About the scale a print to an A4 page at the printer's resolution gives
// the pictures of these windows.
constexpr double kPrintScale = 12;
constexpr int kRed = 255, kBlue = 255 * 65536, kGreen = 191 * 256;

struct Window {
  const char* name;
  int screenWidth, screenHeight;
  int width = 0, height = 0;  // the window resized to; 0: as it opens
};
const Window kWindows[] = {
    {"1280x720", 1280, 720},
    {"1024x768", 1024, 768},
    {"720x540", 1024, 768, 720, 540},
    {"1280x720_maximised", 1280, 720, 1280, 720},
};

const std::vector<int> kCurveColours = {kRed, kBlue, kGreen};

bool IsNumber(const std::string& text) {
  const std::string t = OneBlankApart(text);
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return !t.empty() && end == t.c_str() + t.size();
}

// The texts a picture drew whose text holds `part`.
bool Drawn(const std::vector<DrawnText>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const DrawnText& t) { return t.text.find(part) != std::string::npos; });
}

class PlotsKeepClear : public ProgramTest {
 protected:
  void StartIn(const Window& w) {
    StartWithNewProjectOnScreen(w.screenWidth, w.screenHeight, w.width, w.height);
  }
  // Lmax and the settlement pile's length, typed where a user types them.
  static void Lengths(const std::string& maximum, const std::string& settlement) {
    Menu(cmd::AnalysisOption);
    kit::test::TypeField(kOptionDialog, kMaxPileLengthField, maximum);
    Press(kOptionDialog, kOptionOk);
    kit::test::TypeField(kPileInputPage, kSettlementPileLengthField, settlement);
    ASSERT_FALSE(Continue().exited);
  }
  static void Keep(const std::string& name) {
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(0, std::string(dir) + "/" + name + ".png");
  }
  static kit::test::Picture SelectProfile() {
    kit::KitSelectWindow(kProfilePane);
    kit::IGrSelect(kit::TargetWindow);
    return kit::test::CurrentPicture();
  }
  static double PixelX(double x) {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, 0, px, py);
    return px;
  }
  static double PixelY(double y) {
    int px = 0, py = 0;
    kit::test::UserToPixel(0, y, px, py);
    return py;
  }

  // The results view of quantity k as drawn now, on screen and in print:
  // curves within the value axis's length and between the pile head and the
  // toe, no line through a text, and no line of the profile under the
  // legend's texts, whatever their background.
  static void ExpectResultsViewClear(int k) {
    const kit::test::Picture pic = SelectProfile();
    const std::vector<DrawnText> texts = kit::test::CurrentTexts();
    const std::vector<DrawnLine> lines = kit::test::CurrentLines();
    const ProjectDataSet& p = gProject;
    const PileOutline pile = ComputePileOutline(p);
    ExpectCurvesWithin(lines, kCurveColours, PixelX(0), PixelY(pile.top), PixelX(25),
                       PixelY(pile.toe));
    ExpectTextsApartAndInside(texts, pic.width, pic.height);
    ExpectNoLineThroughText(lines, texts);
    const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
    {
      SCOPED_TRACE("print");
      ExpectTextsApartAndInside(printed, pic.width, pic.height);
      ExpectNoLineThroughText(lines, printed);
    }
    // The legend's texts: no line of the picture under them, drawn before
    // or after.
    const int q = DefinedResultPlot(p.Design.DesignCode, k);
    const CurveMembers members = ResultCurveMembers(q);
    for (int c = 0; c < members.count; ++c) {
      int count = 0;
      const std::string name = gView.PlotTitle[members.legend[c]].str() +
                               QuantityUnitText(q == 1 ? 1 : 2, p.Options.UnitSystem);
      const int first = DrawnInLines(texts, name, &count);
      ASSERT_GE(first, 0) << "no name for the curve " << name;
      std::vector<DrawnText> legend(texts.begin() + first, texts.begin() + first + count);
      for (DrawnText& t : legend) t.opaque = false;
      ExpectNoLineThroughText(lines, legend);
    }
  }

  // The capacity plot of quantity k on the Analysis Results page, drawn
  // afresh, on screen and in print: curves within the frame (from the pile
  // top down to the toe, right of the zero line), no line through a text,
  // and no line at all through the legend's texts.
  static void ExpectCapacityPlotClear(int k, const std::string& shot = "") {
    Choose(kResultsPlotPage, kQuantityCombo, k);
    ASSERT_GT(gView.ResultsPlotBitmap, 0);
    if (const char* dir = std::getenv("MORVANE_SHOTS"); dir && !shot.empty())
      kit::test::GrabDialog(kAnalysisResultsDialog, std::string(dir) + "/" + shot + ".png");
    kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    const std::vector<DrawnText> texts = kit::test::CurrentTexts();
    const std::vector<DrawnLine> lines = kit::test::CurrentLines();
    const double L = gProject.Pile.PileLC;
    int left = 0, top = 0, bottom = 0;
    kit::test::UserToPixel(0, 0, left, top);
    kit::test::UserToPixel(0, -L, left, bottom);
    ExpectCurvesWithin(lines, kCurveColours, left, top, pic.width, bottom);
    ExpectTextsApartAndInside(texts, pic.width, pic.height);
    ExpectNoLineThroughText(lines, texts);
    const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
    {
      SCOPED_TRACE("print");
      ExpectTextsApartAndInside(printed, pic.width, pic.height);
      ExpectNoLineThroughText(lines, printed);
    }
    // The legend's texts stand above the frame's top, clear of every line.
    std::vector<DrawnText> legend;
    const int q = DefinedResultPlot(gProject.Design.DesignCode, k);
    for (const DrawnText& t : texts)
      if (t.bottom < top && !IsNumber(t.text)) legend.push_back(t);
    EXPECT_EQ(legend.empty(), q == 0) << "no legend above the frame";
    for (DrawnText& t : legend) t.opaque = false;
    ExpectNoLineThroughText(lines, legend);
  }
};

TEST_F(PlotsKeepClear, ASettlementPileLongerThanLmaxIsDrawnToLmaxInBothPlots) {
  // Wrong: with the settlement pile 22 m long and Lmax 18 m the unit shaft
  // resistance of the main view ran below the toe to 21.6 m, through the
  // value axis's numbers and title, while the Analysis Results dialog
  // stopped the same quantity at Lmax.
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    StartIn(w);
    ASSERT_FALSE(HasFatalFailure());
    Lengths("18", "22");
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gProject.Options.PL, 18);
    ASSERT_EQ(gProject.Pile.SettlementPileLength, 22);
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    gView.SelectedResultPlot = 1;
    MainViewRedraw();
    Keep(std::string("long_settlement_pile_") + w.name);
    ExpectResultsViewClear(1);
    // The Analysis Results dialog draws the same quantity over the same
    // pile lengths: its last point the last settlement node down to Lmax,
    // where the main view's curve ends too.
    Menu(cmd::AnalysisResults);
    ExpectCapacityPlotClear(1, std::string("long_settlement_pile_dialog_") + w.name);
    std::vector<float> x(kMaxNodes), y(kMaxNodes, 1.0f);
    int k = 1;
    PlotCapacityVsLength(k, x.data(), y.data());
    const int nodes = ResultCurveNodeCount(gProject, 1);
    const double spacing = gProject.Pile.SettlementPileLength / gProject.Options.PileLNE;
    const double last = y[static_cast<std::size_t>(nodes - 1)];
    EXPECT_GE(last, -18.0 - 1e-4);
    EXPECT_LT(last, -18.0 + spacing);
    EXPECT_EQ(y[static_cast<std::size_t>(nodes)], 1.0f);
    gView.SelectedResultPlot = 1;
    MainViewRedraw();
    SelectProfile();
    double deepest = 0;
    for (const DrawnLine& l : kit::test::CurrentLines())
      if (l.rgb == kRed && l.points.size() > 2)
        for (const auto& q : l.points) deepest = std::max(deepest, q.second);
    EXPECT_NEAR(deepest, PixelY(gProject.Pile.GroundSurfaceLevel + last), 1.0);
    Press(kAnalysisResultsDialog, 2);
  }
}

TEST_F(PlotsKeepClear, TheLegendTakesRoomOfItsOwnAndHidesNothingOfTheProfile) {
  // Wrong: at 720 x 540 the wrapped legend of the new project in English
  // units lay over the top of the ground profile, and the elevations 0 to
  // -20 ft, layer 1's texts, the pile head and the axial force were hidden;
  // in the maximised window its last row sat on the ground surface's line.
  for (const Window& w : kWindows) {
    for (bool english : {false, true}) {
      const std::string name = std::string(w.name) + (english ? "_english" : "_si");
      SCOPED_TRACE(name);
      StartIn(w);
      ASSERT_FALSE(HasFatalFailure());
      if (english) {
        kit::test::AnswerMessageBoxes({1, 1});
        Menu(cmd::EnglishUnits);
        ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
      }
      RunAnalysisAndCloseReport();
      ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
      for (int k = 1; k <= DesignQuantityCount(gProject.Design.DesignCode); ++k) {
        SCOPED_TRACE("quantity " + std::to_string(k));
        gView.SelectedResultPlot = k;
        MainViewRedraw();
        if (k == 1 || k == 9) Keep("legend_" + name + "_" + std::to_string(k));
        ExpectResultsViewClear(k);
        // What the profile above the toe shows, the results view shows too.
        const std::vector<DrawnText> texts = kit::test::CurrentTexts();
        EXPECT_TRUE(Drawn(texts, AxialForceText(gProject))) << "no axial force";
        EXPECT_TRUE(Drawn(texts, "Elevation"));
        const BandEdges first = LayerBandEdges(gProject, ComputeProfileFrame(gProject), 1);
        const bool firstLayerNamed =
            std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
              const double middle = 0.5 * (t.top + t.bottom);
              return OneBlankApart(t.text).rfind("Name:", 0) == 0 && middle > PixelY(first.top) &&
                     middle < PixelY(first.bottom);
            });
        EXPECT_TRUE(firstLayerNamed) << "layer 1 has no name";
        const double groundRow = PixelY(gProject.Pile.GroundSurfaceLevel);
        const bool groundNumbered =
            std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
              const std::string number = OneBlankApart(t.text);
              char* end = nullptr;
              const double value = std::strtod(number.c_str(), &end);
              return !number.empty() && end == number.c_str() + number.size() && value == 0 &&
                     t.left < PixelX(-44.0) && std::abs(0.5 * (t.top + t.bottom) - groundRow) < 2;
            });
        EXPECT_TRUE(groundNumbered) << "no elevation number at the ground surface";
      }
    }
  }
}

TEST_F(PlotsKeepClear, TheCapacityPlotKeepsItsCurvesInItsFrameAndItsLegendClearOfEveryLine) {
  // Wrong: in the Analysis Results dialog the unit shaft resistance curve
  // and the grid lines ran through the legend's text, which stood inside
  // the frame; the design loads' lines ran through their own labels.
  for (const Window& w : kWindows) {
    for (int code : {kAs2159, kEc7UkAnnex}) {
      const std::string name = std::string(w.name) + "_code" + std::to_string(code);
      SCOPED_TRACE(name);
      StartIn(w);
      ASSERT_FALSE(HasFatalFailure());
      const DesignCodeForm* form = DesignCodeFormOf(code);
      ASSERT_NE(form, nullptr);
      Menu(form->command);
      Press(form->dialog, form->okButton);
      gProject.Design.FactoredLoad[1] = gProject.Design.FactoredLoad[2] = 1500;
      gProject.Design.FactoredLoad[3] = gProject.Design.FactoredLoad[4] = 900;
      RunAnalysisAndCloseReport();
      ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
      Menu(cmd::AnalysisResults);
      for (int k = 1; k <= DesignQuantityCount(code); ++k) {
        SCOPED_TRACE("quantity " + std::to_string(k));
        ExpectCapacityPlotClear(
            k, k == 1 || k == 9 ? "capacity_" + name + "_" + std::to_string(k) : std::string());
      }
      Press(kAnalysisResultsDialog, 2);
    }
  }
}

TEST_F(PlotsKeepClear, ValuesBeyondAnAxisAreCutAtTheFrame) {
  // Wrong: a value the axis does not reach (a unit shaft resistance of the
  // other sign, as a file written elsewhere may hold) was drawn where it
  // lay: left of the pile through the layers' texts in the main view, over
  // the pile-length numbers in the Analysis Results dialog.
  for (const Window& w : {kWindows[1], kWindows[2]}) {
    SCOPED_TRACE(w.name);
    StartIn(w);
    ASSERT_FALSE(HasFatalFailure());
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    CapacityResults& r = gResults.Capacity;
    for (int j = 20; j <= 30; ++j) r.UnitShaftResult[j] = -2 * r.UnitShaftResult[j];
    gView.SelectedResultPlot = 1;
    MainViewRedraw();
    Keep(std::string("other_sign_") + w.name);
    ExpectResultsViewClear(1);
    Menu(cmd::AnalysisResults);
    ExpectCapacityPlotClear(1, std::string("other_sign_dialog_") + w.name);
    Press(kAnalysisResultsDialog, 2);
  }
}

}  // namespace
