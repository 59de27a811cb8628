// Dialogs with a button that uncovers part of them ("Display ... >>") and
// covers it again ("Hide ... <<"): what is shown agrees with the button's
// label on every screen, also where the dialog is too large for the screen
// and its controls scroll.
#include <cstdlib>
#include <string>

#include "app_fixture.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "project/core/edit_places.h"
#include "results/results_ids.h"

namespace {

struct Uncovering {
  const char* name;
  int command;
  int dialog;
  int button;
  int covered;  // a control of the part the button uncovers
  const char* display;
  const char* hide;
};

constexpr int kLoadSettlementGrid = 1369;

const Uncovering kDialogs[] = {
    {"load settlement", cmd::LoadSettlement, kLoadSettlementDialog, kSettlementDetailsButton,
     kLoadSettlementGrid, "&Display Results >>", "&Hide Results <<"},
    {"options", cmd::AnalysisOption, kOptionDialog, kOptionDetailsButton, kEndBearingSketch,
     "&Display Details >>", "&Hide Details <<"},
};

struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{1280, 720}, {1024, 768}, {720, 540}};

class ShownAsLabelled : public AppTest {
 protected:
  // How far right the user can see the dialog's controls, scrolling them
  // where they scroll.
  static int Reach(int dialog) {
    const kit::test::ScrollExtent scroll = kit::test::DialogScrollExtent(dialog);
    return scroll.contentWidth > 0 ? scroll.contentWidth : kit::test::DialogWidth(dialog);
  }
  static bool Covered(const Uncovering& d) {
    return kit::test::FieldRect(d.dialog, d.covered).x >= Reach(d.dialog);
  }
  static bool Uncovered(const Uncovering& d) {
    const kit::test::ScreenRect r = kit::test::FieldRect(d.dialog, d.covered);
    return r.width > 0 && r.x + r.width <= Reach(d.dialog);
  }
};

TEST_F(ShownAsLabelled, TheUncoveredPartIsShownExactlyWhenTheButtonOffersToHideIt) {
  // Wrong: at 720 x 540 the load settlement dialog opened with its table
  // already shown beside the graph (the dialog scrolls there, and its
  // scrolled part held every control); "Display Results >>" and "Hide
  // Results <<" then changed only the button's label.
  for (const Screen& s : kScreens) {
    for (const Uncovering& d : kDialogs) {
      SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(s.width) + " x " +
                   std::to_string(s.height));
      FreshProgram();
      kit::test::SetScreenSize(s.width, s.height);
      kit::test::SetWindowFrame(4, 24, 4, 4);
      NewProjectAnalysed();
      for (int opening = 1; opening <= 2; ++opening) {
        Menu(d.command);
        ASSERT_TRUE(kit::test::DialogVisible(d.dialog));
        EXPECT_EQ(kit::test::FieldText(d.dialog, d.button), d.display);
        EXPECT_TRUE(Covered(d)) << "opening " << opening;
        if (const char* dir = std::getenv("MORVANE_SHOTS"))
          kit::test::GrabDialog(d.dialog, std::string(dir) + "/covered_" +
                                              std::to_string(d.dialog) + "_" +
                                              std::to_string(s.width) + ".png");
        Press(d.dialog, d.button);
        EXPECT_EQ(kit::test::FieldText(d.dialog, d.button), d.hide);
        EXPECT_TRUE(Uncovered(d));
        if (const char* dir = std::getenv("MORVANE_SHOTS"))
          kit::test::GrabDialog(d.dialog, std::string(dir) + "/uncovered_" +
                                              std::to_string(d.dialog) + "_" +
                                              std::to_string(s.width) + ".png");
        // The button that shows what is uncovered stays within reach.
        for (const auto& b : kit::test::ButtonsOnScreen(d.dialog)) {
          EXPECT_TRUE(b.id != d.button || b.insideWindow);
        }
        if (opening == 1) {
          Press(d.dialog, d.button);
          EXPECT_EQ(kit::test::FieldText(d.dialog, d.button), d.display);
          EXPECT_TRUE(Covered(d));
        }
        // Closed by its close box (left uncovered the second time): it
        // opens covered again.
        Press(d.dialog, 2);
      }
    }
  }
}

}  // namespace
