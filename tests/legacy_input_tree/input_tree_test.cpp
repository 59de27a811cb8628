// The input navigation tree in the running program: its items chosen as a
// user would, each page opened and filled by the program's own loop, and the
// page closed again by the loop's close handling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "project/core/project_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"

namespace {

namespace fs = std::filesystem;
using namespace input_tree_ids;

class InputTree : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("morvane_tree_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
    gProject = ProjectDataSet{};
    gProject.Info.ProjectTitle = "Quay wall 7";
    ASSERT_FALSE(kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited);
    kit::test::PressButton(kStartDialog, 2);
    Continue();
    // Nothing in the program shows the tree; here it stands beside the
    // main window as a side dialog would.
    kit::WDialogLoad(kInputTreeDialog);
    kit::WDialogSelect(kInputTreeDialog);
    kit::WDialogShow(0, 0, 0, kit::kModeless);
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    fs::current_path(previousDir_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  static void Continue() {
    ASSERT_FALSE(kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); }).exited);
  }
  static void Choose(int item) {
    kit::test::ChooseTreeItem(kInputTreeDialog, kTree, item);
    Continue();
  }

  fs::path dir_, previousDir_;
};

TEST_F(InputTree, ShowsTheMenuItemsWithTheFirstOneChosen) {
  // The tree must carry the menu's texts under their command numbers and
  // start on "Project Title".
  EXPECT_EQ(kit::test::TreeItemText(kInputTreeDialog, kTree, kPileLoadsFolder), "Pile Loads");
  EXPECT_EQ(kit::test::TreeItemText(kInputTreeDialog, kTree, kPileLengthItem), "Pile Length");
  EXPECT_EQ(kit::test::TreeItemText(kInputTreeDialog, kTree, kGroupEffectsItem), "Group Effects");
  kit::WDialogSelect(kInputTreeDialog);
  int item = 0;
  kit::WDialogGetTreeView(kTree, item);
  EXPECT_EQ(item, kProjectTitleItem);
}

TEST_F(InputTree, EachItemWithAPageOpensAndFillsItThroughTheLoop) {
  // Fails when an item opens the wrong page, forgets the dialog state the
  // close handling reads, or leaves the page unfilled or open after its
  // close box.
  struct Case {
    int item, state, dialog;
  };
  const Case cases[] = {
      {kProjectTitleItem, kStateProjectProperties, kProjectPropertiesDialog},
      {kAnalysisSettingsItem, kStateOptions, kOptionDialog},
      {kPileSectionItem, kStatePileInput, kPileInputPage},
      {kSoilLayerInputItem, kStateSoilLayers, soil_ids::kDialog},
      {kInputSummaryItem, kStateSoilSummary, kSoilSummaryDialog},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    EXPECT_EQ(gView.ActiveDialogState, c.state);
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog));
    EXPECT_EQ(kit::test::DialogShowModeOf(c.dialog), kit::kSemiModeless);
    if (c.dialog == kProjectPropertiesDialog) {
      EXPECT_EQ(kit::test::FieldText(c.dialog, 1153), "Quay wall 7");
    }
    kit::test::PressButton(c.dialog, 2);
    Continue();
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
  }
}

TEST_F(InputTree, FoldersAndPagesNotYetBuiltShowNothingElse) {
  // A folder changes nothing, not even the state; an item whose page cannot
  // be loaded sets its state but must not show or fill whatever dialog was
  // current instead.
  gView.ActiveDialogState = kStateStart;
  for (int folder : {kGeneralInputFolder, kPileDataFolder, kSoilLayersFolder, kPileLoadsFolder}) {
    Choose(folder);
    EXPECT_EQ(gView.ActiveDialogState, kStateStart) << folder;
  }
  struct Case {
    int item, state, page;
  };
  const Case cases[] = {
      {kPileLengthItem, kStatePileLength, kPileLengthDialog},
      {kTopConnectionsItem, kStateTopConnection, kTopConnectionDialog},
      {kGeneralLoadsItem, kStatePileHeadLoad, kLoadsDialog},
      {kCyclicLoadsItem, kStateCyclicLoad, kLoadsDialog},
      {kDistributedLoadsItem, kStateDistributedLoadOption, kLoadsDialog},
      {kGroupEffectsItem, kStateGroupEffect, kLoadsDialog},
  };
  const std::vector<int> before = kit::test::VisibleDialogs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    EXPECT_EQ(gView.ActiveDialogState, c.state);
    for (int shown : kit::test::VisibleDialogs()) {
      const bool expected =
          shown == c.page || std::find(before.begin(), before.end(), shown) != before.end();
      EXPECT_TRUE(expected) << "dialog " << shown;
    }
    EXPECT_EQ(kit::test::FieldText(kInputTreeDialog, kPileLengthField), "");
  }
}

}  // namespace
