#include <string>
#include <vector>

#include "app_fixture.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "project/project_ids.h"

namespace {

constexpr int kAdd = soil_ids::kAddButton;
constexpr int kInsert = soil_ids::kInsertButton;
constexpr int kDetails = kOptionDetailsButton;

// The soil layer dialog on the screen with `layers` entries, `selected`
// picked (0: none).
void ShowLayerList(int layers, int selected) {
  gProject.Soil.LayerNo = layers;
  std::vector<std::string> entries;
  for (int i = 1; i <= layers; ++i) entries.push_back("Layer " + std::to_string(i));
  kit::WDialogLoad(soil_ids::kDialog);
  kit::WDialogSelect(soil_ids::kDialog);
  kit::WDialogPutMenu(soil_ids::kLayerList, entries, layers, selected);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  gView.ActiveDialogState = static_cast<DialogStateKind>(31);
}

TEST_F(AppTest, LayerButtonsNeverGoBeyondFiftyLayersOrActWithoutASelection) {
  // Wrong: Add or Insert would write a 51st layer, or a press without a
  // selected layer would read or move layers that do not exist.
  struct Case {
    int layers, selected, button, layersAfter, addState;
  };
  const Case cases[] = {
      {49, 49, kAdd, 50, 0},                        // the fiftieth layer greys Add and Insert
      {50, 50, kAdd, 50, 1},                        // a full table takes no more
      {50, 3, kInsert, 50, 1}, {3, 0, kAdd, 3, 1},  // no selection: nothing happens
      {3, 2, kAdd, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.layers << " layers, entry " << c.selected << ", button " << c.button);
    FreshToolkit();
    ASSERT_FALSE(Start().exited);
    ShowLayerList(c.layers, c.selected);
    kit::test::PressButton(soil_ids::kDialog, c.button);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(gProject.Soil.LayerNo, c.layersAfter);
    EXPECT_EQ(kit::test::FieldState(soil_ids::kDialog, kAdd), c.addState);
  }
}

TEST_F(AppTest, DetailsButtonOfTheOptionDialogTogglesBackAndForth) {
  // Wrong: the second press would not fold the dialog again, so its button
  // text and the shared expanded flag would disagree with what is shown.
  ASSERT_FALSE(Start().exited);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  kit::test::QueueMenu(cmd::AnalysisOption);
  ASSERT_FALSE(Continue().exited);
  ASSERT_TRUE(kit::test::DialogVisible(kOptionDialog));
  const int foldedWidth = kit::test::DialogWidth(kOptionDialog);

  kit::test::PressButton(kOptionDialog, kDetails);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(gView.DetailsExpanded, 1);
  EXPECT_EQ(kit::test::FieldText(kOptionDialog, kDetails), "&Hide Details <<");
  EXPECT_GT(kit::test::DialogWidth(kOptionDialog), foldedWidth);

  kit::test::PressButton(kOptionDialog, kDetails);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(gView.DetailsExpanded, 0);
  EXPECT_EQ(kit::test::FieldText(kOptionDialog, kDetails), "&Display Details >>");
  EXPECT_EQ(kit::test::DialogWidth(kOptionDialog), foldedWidth);
}

}  // namespace
