// The input navigation tree in the running program: its items chosen as a
// user would, each page opened and filled by the program's own loop, and the
// page closed again by the loop's close handling.
#include <vector>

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
#include "tree_fixture.h"

namespace {

using namespace input_tree_ids;

class InputTree : public TreeProgram {
 protected:
  void SetUp() override {
    TreeProgram::SetUp();
    gProject.Info.ProjectTitle = "Quay wall 7";
    StartWithTree(false);
  }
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
    Press(c.dialog, kCloseBox);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
  }
}

TEST_F(InputTree, FoldersChangeNothing) {
  // A folder changes nothing, not even the state.
  gView.ActiveDialogState = kStateStart;
  const std::vector<int> before = kit::test::VisibleDialogs();
  for (int folder : {kGeneralInputFolder, kPileDataFolder, kSoilLayersFolder, kPileLoadsFolder}) {
    Choose(folder);
    EXPECT_EQ(gView.ActiveDialogState, kStateStart) << folder;
    EXPECT_EQ(kit::test::VisibleDialogs(), before) << folder;
  }
}

}  // namespace
