// The input pane on a small screen: the pile page shows its fields whole.
#include <cstdlib>
#include <string>
#include <utility>

#include "input/input_ids.h"
#include "input_fixture.h"
#include "project/core/edit_places.h"
#include "project/project_ids.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kPilePage = kPileInputPage;

TEST_F(InputLoop, ThePileInputPageIsWholeInAMaximisedWindowOnASmallScreen) {
  // Wrong: on a 1024 x 768 screen, even maximised, the input pane showed
  // the pile page cut at its right edge: numbers read "0", "2", "250" and
  // the Run button lay out of reach.
  constexpr int kPileType = kPilePageTypeCombo, kSectionType = kSectionCombo,
                kFirstDimension = kSectionDimFields[0], kPileLength = kSettlementPileLengthField,
                kLoadingType = kPilePageLoadingCombo, kAxialForce = kPileLoadField,
                kApply = kPilePageApplyButton, kRun = kPilePageRunButton;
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

namespace {

class OpeningSize : public ProgramTest {};

TEST_F(OpeningSize, ThePilePageShowsItsButtonsWholeAtTheWindowsOpeningSize) {
  // Wrong: started on a 1024 x 768 screen, a new project showed only the
  // top 4 pixels of the pile page's Apply and Run buttons; the pane had to
  // be scrolled to reach them.
  constexpr int kApply = kPilePageApplyButton, kRun = kPilePageRunButton;
  const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {800, 600}};
  for (const auto& [width, height] : screens) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    FreshProgram();
    kit::test::SetScreenSize(width, height);
    // A window manager's title bar and borders around the window.
    kit::test::SetWindowFrame(4, 24, 4, 4);
    StartWithNewProject();
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(0, std::string(dir) + "/opening_" + std::to_string(width) + ".png");
    for (int button : {kApply, kRun}) {
      EXPECT_TRUE(kit::test::FieldSeenWhole(kPilePage, button)) << "button " << button;
    }
  }
}

}  // namespace
