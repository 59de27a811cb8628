// The texts of the main picture and of the capacity plot, read back from
// what the toolkit drew: none runs into another, and each lies inside what
// is shown and what is printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/core/soil_layer_editing.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "results/results_ids.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/views_ids.h"

namespace {

using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr int kQuantityCombo = kResultQuantityCombo;

struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{1024, 768}, {1920, 1080}};

class ReadableTexts : public ProgramTest {
 protected:
  // A new project on a screen of this size, in SI or English units, with a
  // ground profile 3 km deep under a ground surface at 7600, analysed.
  void TallProjectAnalysed(const Screen& screen, bool english) {
    FreshProgram();
    kit::test::SetScreenSize(screen.width, screen.height);
    StartWithNewProject();
    if (english) {
      kit::test::AnswerMessageBoxes({1, 1});
      Menu(cmd::EnglishUnits);
      ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    }
    gProject.Pile.GroundSurfaceLevel = 7600;
    // 3000 below the surface: the last layer repeated in layers of the
    // greatest thickness a layer takes.
    SoilLayerTable& s = gProject.Soil;
    const int last = s.LayerNo;
    s.LayerThk[last] = 100;
    while (s.LayerNo < last + 29) CopyLayer(s, last, ++s.LayerNo);
    Menu(cmd::RunAnalysis);
    kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
    ASSERT_FALSE(Continue().exited);
  }
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(0, std::string(dir) + "/" + name + ".png");
  }
};

TEST_F(ReadableTexts, TheTallProfileKeepsItsTextsApartAndInsideThePrint) {
  // Wrong: the elevation numbers of a tall profile ran together, in English
  // units "Elevation" ran into the pile section block's "Design Code:", and
  // the legend of the results reached into the margin that printing leaves
  // out, so the print cut it before its unit.
  for (const Screen& screen : kScreens) {
    for (bool english : {false, true}) {
      SCOPED_TRACE(std::to_string(screen.width) + (english ? " English" : " SI"));
      TallProjectAnalysed(screen, english);
      ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
      Keep("tall_profile_" + std::to_string(screen.width) + (english ? "_english" : "_si"));
      kit::KitSelectWindow(kProfilePane);
      kit::IGrSelect(kit::TargetWindow);
      const kit::test::Picture pic = kit::test::CurrentPicture();
      const std::vector<DrawnText> texts = kit::test::CurrentTexts();
      int numbers = 0;
      // Elevations and values, however many of them the picture has room for.
      for (const DrawnText& t : texts)
        numbers +=
            !t.text.empty() && t.text.find_first_not_of("-.0123456789 ") == std::string::npos;
      EXPECT_GT(numbers, 4);
      // Line boxes here may share a pixel or two of their leading.
      ExpectTextsApartAndInside(texts, pic.width, pic.height, 0.01, 1.5);
    }
  }
}

TEST_F(ReadableTexts, TheCapacityPlotKeepsItsNumbersApartAndItsTitleWhole) {
  // Wrong: the x axis title ran past the picture's right edge before its
  // unit, and neighbouring design-load labels printed over each other.
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.width);
    FreshProgram();
    kit::test::SetScreenSize(screen.width, screen.height);
    NewProjectAnalysed();
    gProject.Design.FactoredLoad[2] = 2300;
    gProject.Design.FactoredLoad[4] = 2800;
    Menu(cmd::AnalysisResults);
    Choose(kResultsPlotPage, kQuantityCombo, 9);
    ASSERT_GT(gView.ResultsPlotBitmap, 0);
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabDialog(kAnalysisResultsDialog, std::string(dir) + "/capacity_plot_" +
                                                        std::to_string(screen.width) + ".png");
    kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    const std::vector<DrawnText> texts = kit::test::CurrentTexts();
    bool loads = false, title = false;
    for (const DrawnText& t : texts) {
      loads = loads || t.text == "2800.00";
      title = title || t.text.find("(kN)") != std::string::npos;
    }
    EXPECT_TRUE(loads);
    EXPECT_TRUE(title);
    ExpectTextsApartAndInside(texts, pic.width, pic.height, 0.0, 1.5);
  }
}

}  // namespace
