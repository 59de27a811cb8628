// The main picture of a pile whose top stands below the ground surface, and
// of the texts it is read by, as the window opens on the common screens:
// no soil below the last layer, the pile top's depth numbered on the
// screen and on paper, the pile-section block and every layer's rows whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/profile_texts.h"

namespace {

using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr double kPrintScale = 12;

struct Screen {
  const char* name;
  int width, height;
  int frameTop = 0;  // a window manager's title bar; 0: none
};
const Screen kScreens[] = {
    {"1280x720", 1280, 720},
    {"1024x768", 1024, 768},
    {"720x540_managed", 720, 540, 24},
    {"1024x768_managed", 1024, 768, 30},
};

class PileTopInProfile : public ProgramTest {
 protected:
  // A new project on the screen, in the main window as it opens.
  void Open(const Screen& s) {
    FreshProgram();
    kit::test::SetScreenSize(s.width, s.height);
    if (s.frameTop > 0) kit::test::SetWindowFrame(4, s.frameTop, 4, 4);
    StartWithNewProject();
  }
  static void Redraw() {
    MainViewRedraw();
    ASSERT_FALSE(Continue().exited);
  }
  // The profile view as the target; its texts, a picture kept where
  // MORVANE_SHOTS names a folder.
  static std::vector<DrawnText> Texts(const std::string& shot) {
    if (const char* dir = std::getenv("MORVANE_SHOTS"); dir && !shot.empty())
      kit::test::GrabWindow(0, std::string(dir) + "/" + shot + ".png");
    kit::KitSelectWindow(kProfilePane);
    kit::IGrSelect(kit::TargetWindow);
    return kit::test::CurrentTexts();
  }
  static int PixelY(double y) {
    int px = 0, py = 0;
    kit::test::UserToPixel(0, y, px, py);
    return py;
  }
  static int PixelX(double x) {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, 0, px, py);
    return px;
  }
  // Run Analysis, the report closed: the results view shown.
  static void ShowResults() {
    Menu(cmd::RunAnalysis);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  }
  static int ColourAt(double x, double y) {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, y, px, py);
    return kit::test::CurrentPicture().at(px, py);
  }
};

TEST_F(PileTopInProfile, NoSoilIsDrawnOrNumberedBelowTheLastLayer) {
  // Wrong: with 30 m of layers and the pile top 2 m down the soil ran on to
  // -32 m; with one 15 m rock layer and a 10 m pile whose top stands 10 m
  // down (a toe the run refuses) the band ran on below the rock and its
  // thickness read "20.0".
  const Screen& s = kScreens[0];
  Open(s);
  ASSERT_FALSE(HasFatalFailure());
  ProjectDataSet& p = gProject;
  const int rock = p.Soil.LayerColour[2];
  p.Pile.DBGS = 2;
  Redraw();
  std::vector<DrawnText> texts = Texts("soil_ends_30m_top_2m");
  EXPECT_EQ(ComputeProfileFrame(p).B, -30.0);
  EXPECT_EQ(ColourAt(-20, -29.7), rock);
  EXPECT_NE(ColourAt(-20, -30.6), rock) << "soil below the last layer";

  // One 15 m layer of rock under a pile from 10 m down to 20 m down.
  p.Soil.LayerNo = 1;
  p.Soil.LayerThk[1] = 15;
  p.Soil.LayerType[1] = p.Soil.LayerType[2];
  p.Soil.LayerColour[1] = rock;
  p.Pile.DBGS = 10;
  p.Options.PL = 10;
  p.Pile.SettlementPileLength = 10;
  Redraw();
  texts = Texts("soil_ends_rock_15m_top_10m");
  EXPECT_EQ(ColourAt(-20, -14.5), rock);
  for (double y : {-16.0, -19.0, -22.0}) EXPECT_NE(ColourAt(-20, y), rock) << y;
  for (const std::vector<DrawnText>& drawn : {texts, kit::test::PrintedTexts(kPrintScale)}) {
    bool thickness = false;
    for (const DrawnText& t : drawn) {
      EXPECT_NE(OneBlankApart(t.text), "20.0") << TextWhere(t);
      thickness = thickness || OneBlankApart(t.text) == "15.0";
    }
    EXPECT_TRUE(thickness) << "no thickness of the rock layer";
  }
}

TEST_F(PileTopInProfile, ThePileTopsDepthIsNumberedOnTheScreenAndOnPaper) {
  // Wrong: a pile top 2 m below the ground had its dimension drawn but no
  // number on the screen or on paper: the span was too short for the
  // number turned upright, and it was left out.
  for (const Screen& s : kScreens) {
    for (double top : {2.0, 0.5, 4.5}) {
      SCOPED_TRACE(std::string(s.name) + ", top " + std::to_string(top));
      Open(s);
      ASSERT_FALSE(HasFatalFailure());
      gProject.Pile.DBGS = top;
      for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "results view" : "profile");
        if (results) ShowResults();
        ASSERT_FALSE(HasFatalFailure());
        Redraw();
        std::ostringstream name;
        name << "pile_top_" << top << "_" << s.name << (results ? "_results" : "");
        const std::vector<DrawnText> texts = Texts(top == 2.0 ? name.str() : "");
        const std::string number = FormattedNumber(top, "(F5.1)");
        const double ground = PixelY(0), pileTop = PixelY(-top);
        const double line = PixelX(27.5);
        const kit::test::Picture pic = kit::test::CurrentPicture();
        for (const std::vector<DrawnText>& drawn : {texts, kit::test::PrintedTexts(kPrintScale)}) {
          int found = 0;
          for (const DrawnText& t : drawn) {
            if (OneBlankApart(t.text) != number) continue;
            // Beside the dimension from the ground to the pile top.
            const double middle = 0.5 * (t.top + t.bottom);
            if (middle < ground - 1 || middle > pileTop + (t.bottom - t.top)) continue;
            if (t.right < line - 60 || t.left > line + 20) continue;
            ++found;
          }
          EXPECT_EQ(found, 1) << "the number " << number << " of the pile top's depth";
          ExpectTextsApartAndInside(drawn, pic.width, pic.height, 0.0, 1.0);
        }
        ExpectNoLineThroughText(kit::test::CurrentLines(), texts);
      }
    }
  }
}

TEST_F(PileTopInProfile, ThePileSectionBlockAndEveryLayersRowsStandWhole) {
  // Wrong: at 1024 x 768 as opened the rock layer's "Analysis Model" line
  // was left out of the results view: the toe's level beside the pile
  // reached a little into the layer's column, and the row gave way whole
  // rather than break short of it. At 720 x 540 under a window manager the
  // results view left the whole pile-section block out under its legend.
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    // The bands of the smallest window are too thin for their rows: there
    // the pile-section block alone is judged, in the profile and beside the
    // results' legend and value axis.
    const bool small = s.height < 600;
    Open(s);
    ASSERT_FALSE(HasFatalFailure());
    for (bool results : {false, true}) {
      SCOPED_TRACE(results ? "results view" : "profile");
      if (results) ShowResults();
      ASSERT_FALSE(HasFatalFailure());
      Redraw();
      const std::vector<DrawnText> texts =
          Texts(std::string("blocks_") + s.name + (results ? "_results" : ""));
      for (const std::vector<DrawnText>& drawn : {texts, kit::test::PrintedTexts(kPrintScale)}) {
        const std::string read = ReadText(drawn);
        std::string labels, values;
        PileSectionBlock(gProject, labels, values);
        ExpectRowsRead(read, labels, values);
        for (int i = 1; i <= ProfileLayerCount(gProject) && !small; ++i) {
          SCOPED_TRACE("layer " + std::to_string(i));
          LayerTextBlock(gProject, i, labels, values);
          ExpectRowsRead(read, labels, values);
        }
      }
    }
  }
}

}  // namespace
