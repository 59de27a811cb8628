// What the project file keeps besides the input and the stored results:
// the result quantity of Display Options and the t-z plot's nodes. The user
// changes them from a dialog; leaving the project then asks to save them,
// as it asks for a changed ground level, and an untouched dialog asks
// nothing. Driven through the running program and its real files.
#include <optional>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "kit/test_seam.h"
#include "leave_commands.h"
#include "project/core/edit_places.h"
#include "project/core/result_data.h"
#include "results/results_ids.h"

namespace {

constexpr const char* kQuestion = "Do you want to save the changes to the input file?";
constexpr int kResultQuantity = 1177;  // Display Options' result quantity
constexpr int kTzPlotUpdate = 1194, kTzClose = 1199;

// What the user does in a dialog before leaving.
enum class Act { kQuantity, kOptionsAsFilled, kTzNode, kTzAsOpened };
const struct {
  Act act;
  const char* name;
  bool changes;
} kActs[] = {{Act::kQuantity, "another result quantity", true},
             {Act::kOptionsAsFilled, "Display Options accepted as filled", false},
             {Act::kTzNode, "another t-z node plotted", true},
             {Act::kTzAsOpened, "a t-z node clicked, then Close", false}};

const Leave kLeaves[] = {Leave::kNew, Leave::kOpen, Leave::kExit};

class DisplayStateAsks : public LeavingLoop {
 protected:
  static std::size_t Questions() {
    std::size_t n = 0;
    for (const auto& shown : kit::test::MessageBoxes()) n += shown.text == kQuestion ? 1 : 0;
    return n;
  }
  static void Do(Act act) {
    switch (act) {
      case Act::kQuantity:
      case Act::kOptionsAsFilled:
        // Display Options: another quantity chosen from its list, then OK.
        Menu(cmd::DisplaySettingsButton);
        if (act == Act::kQuantity) Choose(kDisplayOptionsDialog, kResultQuantity, 3);
        Press(kDisplayOptionsDialog, kDisplayOptionsOkButton);
        break;
      case Act::kTzNode:
      case Act::kTzAsOpened:
        // The t-z curves dialog: node 5's box clicked, then Plot/Update
        // (or Close alone, which plots nothing anew).
        Menu(cmd::TzCurvePlot);
        kit::test::UserToggleGridCheckBox(kTzCurvesDialog, kTzNodeGrid, 1, 5);
        ASSERT_FALSE(Continue().exited);
        if (act == Act::kTzNode) Press(kTzCurvesDialog, kTzPlotUpdate);
        Press(kTzCurvesDialog, kTzClose);
        break;
    }
  }
};

TEST_F(DisplayStateAsks, LeavingAfterAChangedDisplayStateAsksToSaveIt) {
  // Wrong: the result quantity (and the t-z plot's nodes) chosen in a
  // dialog is saved in the project file, but File > New, Open and Exit
  // left the project without a word and the choice was lost.
  for (const auto& change : kActs) {
    for (Leave leave : kLeaves) {
      SCOPED_TRACE(std::string(change.name) + ", then " + LeaveName(leave));
      FreshProgram();
      StartWithNewProject();
      Run();
      ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
      const int quantity = gView.SelectedResultPlot;
      const int nodes = gResults.Settlement.TZNodeCount;
      Do(change.act);
      ASSERT_EQ(gView.SelectedResultPlot != quantity || gResults.Settlement.TZNodeCount != nodes,
                change.changes);

      // Cancel keeps the project and what was chosen.
      const std::size_t before = Questions();
      kit::test::AnswerMessageBoxes({0});
      kit::test::AnswerFileDialog(std::nullopt);
      // Without a question Exit ends the program.
      EXPECT_EQ(GiveLeave(leave), !change.changes && leave == Leave::kExit);
      EXPECT_EQ(Questions(), before + (change.changes ? 1 : 0)) << LastMessage();
      if (!change.changes) continue;
      EXPECT_TRUE(gView.SelectedResultPlot != quantity || gResults.Settlement.TZNodeCount != nodes);

      // Saved, it is no change any more, and kept in the file.
      Menu(cmd::Save);
      EXPECT_EQ(DifferenceFromFile(), 0);
      const int savedQuantity = gView.SelectedResultPlot;
      const int savedNodes = gResults.Settlement.TZNodeCount;
      kit::test::AnswerFileDialog(InputFileName);
      Menu(cmd::Open);
      EXPECT_EQ(Questions(), before + 1);
      EXPECT_EQ(gView.SelectedResultPlot, savedQuantity);
      EXPECT_EQ(gResults.Settlement.TZNodeCount, savedNodes);
    }
  }
}

}  // namespace
