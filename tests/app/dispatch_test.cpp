#include <string>
#include <vector>

#include "app_fixture.h"
#include "base/window_ids.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/test_seam.h"
#include "project/project_ids.h"

namespace {

void Post(int type, int win, int value1, int value2 = 0, double x = 0, double y = 0) {
  kit::Event e;
  e.type = type;
  e.win = win;
  e.value1 = value1;
  e.value2 = value2;
  e.x = x;
  e.y = y;
  kit::test::QueueEvent(e);
}

int UsedBitmapSlots() {
  int used = 0;
  for (int slot = 1; slot <= kit::kBitmapSlots; ++slot) {
    if (kit::KitBitmapInfo(slot, 1) != 0) ++used;
  }
  return used;
}

TEST_F(AppTest, DoubleClickOpensWhatWasHit) {
  // Wrong: a double click on a layer would not open that layer, or one on
  // the pile would open results that are not valid.
  struct Case {
    double x, y;
    int resultsValid;
    int state;  // dialog state after the double click
    int layer;  // CurrentLayer after it
  };
  const Case cases[] = {
      {14.0, -22.0, 0, 31, 2},  // the second layer of the new project
      {14.0, -5.0, 0, 31, 1},
      {0.0, -10.0, 0, 58, 1},  // the pile, no valid results: pile input summary
      {0.0, -10.0, 1, 51, 1},  // the pile, valid results: results by pile length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " valid " << c.resultsValid);
    FreshToolkit();
    StartWithNewProject();
    gView.ActiveDialogState = static_cast<DialogStateKind>(10);
    gView.CurrentLayer = 1;
    gResults.Capacity.ResultsValid = c.resultsValid;
    Post(kit::DoubleClickEvent, kProfileView, 1, 0, c.x, c.y);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(gView.ActiveDialogState, c.state);
    EXPECT_EQ(gView.CurrentLayer, c.layer);
  }
}

TEST_F(AppTest, DoubleClickElsewhereOpensNothing) {
  // Wrong: a double click outside the profile view, or on an empty spot of
  // it, would open a dialog.
  StartWithNewProject();
  gView.ActiveDialogState = static_cast<DialogStateKind>(10);
  Post(kit::DoubleClickEvent, kInputPane, 1, 0, 0.0, -10.0);
  Post(kit::DoubleClickEvent, kProfileView, 1, 0, 1.0e6, 1.0e6);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(gView.ActiveDialogState, 10);
}

TEST_F(AppTest, LeavingALayerPageWithoutASelectedLayerAsksForOne) {
  // Wrong: changing tab with no layer selected would read layer 0 (outside
  // the table) instead of telling the user.
  ASSERT_FALSE(Start().exited);
  gProject.Soil.LayerNo = 2;
  kit::WDialogLoad(soil_ids::kDialog);
  kit::WDialogSelect(soil_ids::kDialog);
  kit::WDialogPutMenu(soil_ids::kLayerList, {"Sand", "Clay"}, 2, 0);
  kit::test::AnswerMessageBoxes({1, 1});
  Post(kit::TabChangedEvent, soil_ids::kDialog, soil_ids::kTab, soil_ids::kBasicPage);
  Post(kit::TabChangedEvent, soil_ids::kDialog, soil_ids::kTab, soil_ids::kMethodPage);
  Post(kit::TabChangedEvent, soil_ids::kDialog, soil_ids::kTab, 178);  // no handler
  ASSERT_FALSE(Continue().exited);
  const auto& shown = kit::test::MessageBoxes();
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& m : shown) {
    EXPECT_EQ(m.title, "Soil Layer Number Missing");
    EXPECT_EQ(m.text, "Soil layer number shall be supplied");
    EXPECT_EQ(m.icon, 4);
  }
}

TEST_F(AppTest, ProfileBitmapIsReplacedNotPiledUp) {
  // Wrong: every redraw of the profile control would take another bitmap
  // slot until none is left, or the bitmap would not match the control.
  ASSERT_FALSE(Start().exited);
  kit::WDialogLoad(kProfileBitmapDialog);
  kit::WDialogSelect(kProfileBitmapDialog);
  const int width = kit::KitFieldInfo(kProfileBitmapControl, 3);
  const int height = kit::KitFieldInfo(kProfileBitmapControl, 4);
  const int usedBefore = UsedBitmapSlots();
  for (int i = 0; i < 2 * kit::kBitmapSlots; ++i) {
    Post(i % 2 ? kit::ControlResizedEvent : kit::RedrawControlEvent, kProfileBitmapDialog,
         kProfileBitmapControl);
  }
  ASSERT_FALSE(Continue().exited);
  ASSERT_GT(gView.ProfileBitmap, 0);
  EXPECT_EQ(kit::KitBitmapInfo(gView.ProfileBitmap, 1), width);
  EXPECT_EQ(kit::KitBitmapInfo(gView.ProfileBitmap, 2), height);
  EXPECT_EQ(UsedBitmapSlots(), usedBefore + 1);
}

TEST_F(AppTest, SectionSketchFollowsTheComboByPileType) {
  // Wrong: a bored pile's third section (user-defined) would be sketched as
  // an octagon, or an entry the pile type does not offer would wipe the
  // sketch drawn last.
  struct Case {
    int pileType, entry, before, after;
  };
  const Case cases[] = {
      {kDrivenPile, 4, 1, 4}, {kDrivenPile, 6, 1, 6}, {kBoredPile, 2, 1, 2},
      {kBoredPile, 3, 1, 6},  {kBoredPile, 4, 2, 2},  {kBoredPile, 0, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pileType << " entry " << c.entry);
    FreshToolkit();
    ASSERT_FALSE(Start().exited);
    gProject.Pile.PileType = c.pileType;
    gView.SketchSectionType = c.before;
    kit::WDialogLoad(kPileInputPage);
    kit::WDialogSelect(kPileInputPage);
    kit::WDialogPutOption(kSectionCombo, c.entry);
    Post(kit::RedrawControlEvent, kPileInputPage, kSectionSketch);
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(gView.SketchSectionType, c.after);
  }
}

}  // namespace
