// The input pane on a small screen: the pile page shows its fields whole.
#include <cstdlib>
#include <string>

#include "input_fixture.h"
#include "project/project_ids.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kPilePage = kPileInputPage;

TEST_F(InputLoop, ThePileInputPageIsWholeInAMaximisedWindowOnASmallScreen) {
  // Wrong: on a 1024 x 768 screen, even maximised, the input pane showed
  // the pile page cut at its right edge: numbers read "0", "2", "250" and
  // the Run button lay out of reach.
  constexpr int kPileType = 1124, kSectionType = 1308, kFirstDimension = 1061, kPileLength = 1084,
                kLoadingType = 1069, kAxialForce = 1083, kApply = 1246, kRun = 1075;
  kit::test::SetScreenSize(kScreenWidth, kScreenHeight);
  // Maximised under a title bar and a task bar.
  kit::KitSelectWindow(0);
  kit::KitPlaceWindow(kScreenWidth, kScreenHeight - 70, 0, 0);
  Continue();
  if (const char* dir = std::getenv("MORVANE_SHOTS"))
    kit::test::GrabWindow(0, std::string(dir) + "/pile_page_1024.png");

  for (int field : {kPileType, kSectionType, kFirstDimension, kPileLength, kLoadingType,
                    kAxialForce, kApply, kRun})
    EXPECT_TRUE(kit::test::FieldSeenWhole(kPilePage, field)) << "field " << field;
}

}  // namespace
