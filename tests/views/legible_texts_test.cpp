// The main picture in the window the program opens on small screens: every
// text of the ground profile and of the results view is drawn at the kit's
// smallest legible size or larger, also where the design code's summary
// strip takes room from it; labels without room are left out, and those
// drawn neither run into each other nor leave the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "input/core/design_code_ids.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "support/program_fixture.h"

namespace {

using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr int kUkOk = 1413;
// The pixel size below which the face's digits are misread (a 6 for an 8):
// the bar this test holds, stated here so that a kit whose smallest size
// were lowered under it fails here rather than pass by its own measure.
constexpr int kLegiblePixels = 12;

struct Case {
  const char* name;
  int screenWidth, screenHeight;
  bool ukAnalysed;  // the UK annex chosen and the project analysed
};
constexpr Case kCases[] = {
    {"1024_default", 1024, 768, false},
    {"1024_uk_results", 1024, 768, true},
    {"1280_uk_results", 1280, 720, true},
};

std::string Where(const DrawnText& t) {
  return "\"" + t.text + "\" size " + std::to_string(t.size) + " at " +
         std::to_string(static_cast<int>(t.left)) + "," + std::to_string(static_cast<int>(t.top));
}

bool Overlap(const DrawnText& a, const DrawnText& b) {
  return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 1.5 &&
         b.top < a.bottom - 1.5;
}

bool Blank(const DrawnText& t) { return t.text.find_first_not_of(' ') == std::string::npos; }

class LegibleTexts : public ProgramTest, public ::testing::WithParamInterface<Case> {
 protected:
  std::vector<DrawnText> ProfileTexts(int& width, int& height) {
    kit::KitSelectWindow(kProfilePane);
    kit::IGrSelect(kit::TargetWindow);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    width = pic.width;
    height = pic.height;
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(0, std::string(dir) + "/legible_" + GetParam().name + ".png");
    return kit::test::CurrentTexts();
  }
};

TEST_P(LegibleTexts, NoTextOfTheProfileIsDrawnSmallerThanTheLegibleSize) {
  // Wrong: in the 819 x 614 window of a 1024 x 768 screen the profile's
  // texts were a few pixels high ("0.600" read "0.800", "-6" read "-8"),
  // and with the UK annex's summary strip every text of the profile was
  // illegible.
  const Case& c = GetParam();
  kit::test::SetScreenSize(c.screenWidth, c.screenHeight);
  StartWithNewProject();
  if (c.ukAnalysed) {
    Menu(cmd::Ec7Uk);
    Press(kEc7UkDialog, kUkOk);
    ASSERT_EQ(gProject.Design.DesignCode, kEc7UkAnnex);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  }
  int width = 0, height = 0;
  const std::vector<DrawnText> texts = ProfileTexts(width, height);
  ASSERT_GT(width, 0);

  // What a user reads the profile for is still there.
  bool diameter = false, strength = false, elevation = false;
  for (const DrawnText& t : texts) {
    diameter = diameter || t.text.find("0.600") != std::string::npos;
    strength = strength || t.text.find("35.000") != std::string::npos;
    elevation = elevation || t.text == "Elevation";
  }
  // The results' legend takes the top margin's room from the pile section
  // block, whose values the input page shows too.
  if (!c.ukAnalysed) {
    EXPECT_TRUE(diameter);
  }
  EXPECT_TRUE(strength);
  EXPECT_TRUE(elevation);

  for (std::size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& t = texts[i];
    if (Blank(t)) continue;
    EXPECT_GE(t.size, kLegiblePixels) << Where(t);
    EXPECT_GE(t.left, 0) << Where(t);
    EXPECT_LE(t.right, width) << Where(t);
    EXPECT_GE(t.top, 0) << Where(t);
    EXPECT_LE(t.bottom, height) << Where(t);
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (Blank(texts[j])) continue;
      EXPECT_FALSE(Overlap(t, texts[j])) << Where(t) << " and " << Where(texts[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, LegibleTexts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
