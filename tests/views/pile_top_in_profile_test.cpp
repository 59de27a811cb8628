// The main picture of a pile whose top stands below the ground surface, and
// of the texts it is read by, as the window opens on the common screens:
// no soil below the last layer, the pile top's depth numbered on the
// screen and on paper, the pile-section block and every layer's rows whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/soil_layer_editing.h"
#include "input/input_dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/profile_texts.h"
#include "views/sound_sections.h"

namespace {

using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr double kPrintScale = 12;

struct Screen {
  const char* name;
  int width, height;
  int frameTop = 0;        // a window manager's title bar; 0: none
  bool maximised = false;  // the main window made as large as the screen lets it
};
const Screen kScreens[] = {
    {"1280x720", 1280, 720},
    {"1280x720_maximised", 1280, 720, 0, true},
    {"1024x768", 1024, 768},
    {"1024x768_maximised", 1024, 768, 0, true},
    {"720x540_managed", 720, 540, 24},
    {"720x540_managed_maximised", 720, 540, 24, true},
    {"1024x768_managed", 1024, 768, 30},
};

// An offshore job: a 1.524 m open steel pipe with a 38 mm wall, 45.7 m
// long, under 30 m of sea water, through 12.2 m of soft clay into dense
// sand, its top `top` below the water's surface.
void MakeOffshoreJob(double top) {
  ProjectDataSet& p = gProject;
  p.Pile.PileType = kDrivenPile;
  p.Pile.SectionType = kPipeSection;
  p.Options.PlugCondition = kUnplugged;
  p.Pile.SectionDim[1] = 1.524;
  p.Pile.SectionDim[2] = 1.524 - 2 * 0.038;
  p.Options.PL = 45.7;
  p.Pile.SettlementPileLength = 45.7;
  p.Pile.DBGS = top;
  SoilLayerTable& s = p.Soil;
  const int types[3] = {kNullMaterial, kCohesiveSoil, kCohesionlessSoil};
  const double thickness[3] = {30, 12.2, 36.6};
  const char* names[3] = {"Sea Water", "Soft Clay", "Dense Sand"};
  s.LayerNo = 3;
  for (int k = 1; k <= 3; ++k) {
    ASSERT_TRUE(SetAddedLayerDefaults(s, k, kDrivenPile, kUnitsSI));
    ASSERT_TRUE(SetSoilTypeDefaults(s, k, types[k - 1], kDrivenPile, kUnitsSI));
    s.LayerThk[k] = thickness[k - 1];
    s.LayerName[k] = names[k - 1];
  }
  // The pile page shows the project as it now is, so that the run takes it.
  FillPileSectionDialog();
}

// The projects whose main picture is read: a new one with each section
// in turn (0: as it is), and the offshore job with its top at the mudline
// and 10 m down.
struct Job {
  const char* name;
  double offshoreTop;  // < 0: a new project
};
const Job kJobs[] = {{"new", -1}, {"offshore_mudline", 30}, {"offshore_top_10m", 10}};

class PileTopInProfile : public ProgramTest {
 protected:
  // A new project on the screen, in the main window as it opens.
  void Open(const Screen& s) {
    FreshProgram();
    kit::test::SetScreenSize(s.width, s.height);
    if (s.frameTop > 0) kit::test::SetWindowFrame(4, s.frameTop, 4, 4);
    StartWithNewProject();
    if (s.maximised) {
      kit::KitSelectWindow(0);
      kit::KitPlaceWindow(s.width, s.height, 0, 0);
      ASSERT_FALSE(Continue().exited);
    }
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
  // The rows of layer i that its band holds, each on one line from the
  // column's left edge up to the pile where it is no wider, more lines
  // where it is, are read in `read`: a row gives way only where it and the
  // rows before it, so laid, would pass the band's bottom.
  static void ExpectRowsTheBandHolds(const std::string& read, int i) {
    const ProjectDataSet& p = gProject;
    kit::KitSelectWindow(kProfilePane);
    kit::IGrSelect(kit::TargetWindow);
    kit::KitTextOption(3, 3);
    kit::WGrTextFont(102, 0, 0.0102, 0.0170025);
    const BandEdges e = LayerBandEdges(p, ComputeProfileFrame(p), i);
    const double line = PixelY(e.top - kit::KitTextHeight()) - PixelY(e.top);
    // The rows start a little below the band's top, below the water-table
    // sign where it stands there (a pixel's rounding aside).
    int water = 0;
    for (int k = ProfileLayerCount(p); k >= 1; --k)
      if (p.Soil.LayerWaterState[k] == 1) water = k;
    const int height = kit::test::CurrentPicture().height;
    const double below = i == water ? 0.01 * height + 0.3 * line : 0.005 * height;
    const double room = PixelY(e.bottom) - PixelY(e.top) - below - 1;
    const double column = (-kPileHalfWidth - 0.875 - -41.5) / 1.05;
    std::string labels, values;
    LayerTextBlock(p, i, labels, values);
    std::stringstream l(labels + '\r'), v(values + '\r');
    std::string label, value;
    double used = 0;
    while (std::getline(l, label, '\r') && std::getline(v, value, '\r')) {
      used += (kit::KitTextWidth(label + value) <= column ? 1 : 3) * line;
      if (used > room) break;
      ExpectRowsRead(read, label, value);
    }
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
  // results view left the whole pile-section block out under its legend,
  // and then a pipe pile's (an H section's, a user-defined one's) block,
  // its rows broken into more lines than the picture held. At 1024 x 768
  // the offshore job's clay showed its name only, its strength broken onto
  // a line its band did not hold though the row stands on one line beside
  // the pile; and its axial force was left out where the pile top's depth
  // stood at its end, though it stands whole a little further left.
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    // The bands of the smallest window are too thin for their rows: there
    // the pile-section block alone is judged, in the profile and beside the
    // results' legend and value axis.
    const bool small = s.height < 600;
    for (const Job& job : kJobs) {
      SCOPED_TRACE(job.name);
      const bool offshore = job.offshoreTop >= 0;
      Open(s);
      ASSERT_FALSE(HasFatalFailure());
      if (offshore) MakeOffshoreJob(job.offshoreTop);
      ASSERT_FALSE(HasFatalFailure());
      for (bool results : {false, true}) {
        SCOPED_TRACE(results ? "results view" : "profile");
        if (results) ShowResults();
        ASSERT_FALSE(HasFatalFailure());
        // Each section in turn in the new project; the offshore job's pipe.
        for (int type = offshore ? 0 : kCircular; type <= (offshore ? 0 : kUserDefinedSection);
             ++type) {
          SCOPED_TRACE("section " + std::to_string(type));
          if (type > 0) MakeSection(type);
          Redraw();
          const bool shot = offshore || type == kPipeSection;
          const std::vector<DrawnText> texts = Texts(
              shot ? std::string("blocks_") + job.name + "_" + s.name + (results ? "_results" : "")
                   : "");
          const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
          for (const std::vector<DrawnText>* drawn : {&texts, &printed}) {
            SCOPED_TRACE(drawn == &texts ? "screen" : "print");
            const std::string read = ReadText(*drawn);
            std::string labels, values;
            PileSectionBlock(gProject, labels, values);
            ExpectRowsRead(read, labels, values);
            // The force's text, moved left of the pile top's depth. (In the
            // taller profile at 1024 x 768 the water's rows stand at its
            // level on its left: there it truly has no room.)
            if (offshore && !small && results) {
              EXPECT_NE(read.find(" " + OneBlankApart(AxialForceText(gProject)) + " "),
                        std::string::npos)
                  << read;
            }
            for (int i = 1; i <= ProfileLayerCount(gProject) && !small; ++i) {
              SCOPED_TRACE("layer " + std::to_string(i));
              if (offshore) {
                ExpectRowsTheBandHolds(read, i);

              } else {
                LayerTextBlock(gProject, i, labels, values);
                ExpectRowsRead(read, labels, values);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
