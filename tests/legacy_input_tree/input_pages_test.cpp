// The pages only the input tree opens (pile length, top connection, the
// Loads dialog with the pile-head load page), driven through the program's
// own loop on a new project: what each page shows, what reading it back
// stores, what its buttons and close box do, and its sketch.
#include "lateral/core/pages/input_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "legacy/core/input_tree/pile_length_sketch.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "shell/compare.h"
#include "tree_fixture.h"

namespace {

using namespace input_tree_ids;
using namespace lateral_page_ids;
using kit::test::Picture;

constexpr int kClose = TreeProgram::kCloseBox;
constexpr int kProfileView = 3;

int Rgb(int r, int g, int b) { return kit::KitRgb(r, g, b); }
const int kGrey = Rgb(60, 60, 60);  // palette 208: outlines and lines
const int kRed = Rgb(131, 0, 0);    // palette 32: arrow heads, force text
const int kBlue = Rgb(0, 0, 131);   // palette 160: "Pile Head"
const int kWhite = Rgb(255, 255, 255);

class NavPages : public TreeProgram {
 protected:
  void SetUp() override {
    TreeProgram::SetUp();
    StartWithTree(true);
  }

  static void Post(int type, int win, int value1) {
    kit::Event e;
    e.type = type;
    e.win = win;
    e.value1 = value1;
    kit::test::QueueEvent(e);
    Continue();
  }
  static std::string Text(int dialog, int field) { return kit::test::FieldText(dialog, field); }

  // Some values that differ from every default, so that a page showing or
  // storing the wrong one is seen.
  // Results on show that belong to another input than the one in memory,
  // so that a change check lets them go whatever a page changed.
  static void ResultsOfAnotherInput() {
    const auto title = gProject.Info.ProjectTitle;
    gProject.Info.ProjectTitle = "The input the results were run for";
    ResultsBelongToInput();
    gProject.Info.ProjectTitle = title;
    gResults.Capacity.ResultsShown = 1;
  }
  static void DistinctProject() {
    gProject.Info.ProjectTitle = "Quay wall 7";
    gProject.Options.PL = 31.25;
    gProject.Pile.GroundSurfaceLevel = -1.5;
    gProject.Loads.AxialLoad = 750;
    gProject.Loads.ShearForce = 12.5;
    gProject.Loads.HeadMoment = -30;
    gProject.Loads.LoadingType = kUplift;
    gProject.Soil.PMultiplier[1] = 0.75;
    gLateral.HeadCondition = kPartiallyRestrainedHead;
    gLateral.RotationalSpring = 4321.5;
    gLateral.LoadTypeOption = kOptionTable;  // cyclic
    gLateral.CyclicLoadCount = 7;
    gLateral.DistributedLoadOption = kOptionTable;
    gLateral.DistributedLoadCount = 2;
    gLateral.DistributedLoadNode[1] = 3;
    gLateral.DistributedLoadNode[2] = 5;
    gLateral.DistributedShear[3] = 20.5;
    gLateral.DistributedMoment[3] = -4;
    gLateral.DistributedShear[5] = -8.25;
    gLateral.DistributedDisplacement[5] = 1.5;
    gLateral.GroupEffectOption = kOptionTable;
  }
  // The stored part of the project, the head loads the file leaves out,
  // the p-multipliers and the lateral input: whatever a page could write.
  static std::string Stored(const ProjectDataSet& p) {
    return SerializeProjectFile(p, gView.SelectedResultPlot, gResults);
  }
  // What the file leaves out, as text (rows of nodes without loads left
  // out).
  static std::string Unsaved(const ProjectDataSet& p, const LateralInput& l) {
    std::ostringstream s;
    s << std::setprecision(17) << "shear " << p.Loads.ShearForce << " moment " << p.Loads.HeadMoment
      << "\np";
    for (int i = 1; i <= kMaxLayers; ++i) s << ' ' << p.Soil.PMultiplier[i];
    s << "\nhead " << l.HeadCondition << ' ' << l.RotationalSpring << " cyclic " << l.LoadTypeOption
      << ' ' << l.CyclicLoadCount << " distributed " << l.DistributedLoadOption << ' '
      << l.DistributedLoadCount << " group " << l.GroupEffectOption;
    for (int k = 1; k <= kMaxLateralNodes; ++k) {
      if (l.DistributedLoadNode[k] == 0 && l.DistributedShear[k] == 0 &&
          l.DistributedMoment[k] == 0 && l.DistributedDisplacement[k] == 0)
        continue;
      s << "\n"
        << k << ' ' << l.DistributedLoadNode[k] << ' ' << l.DistributedShear[k] << ' '
        << l.DistributedMoment[k] << ' ' << l.DistributedDisplacement[k];
    }
    return s.str();
  }

  // The profile view painted over, so that a redraw is seen.
  static void PaintOverProfile() {
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    kit::IGrArea(0, 0, 1, 1);
    kit::IGrUnits(0, 0, 1, 1);
    kit::KitColourMode(24);
    kit::IGrColourN(Rgb(0, 255, 0));
    kit::KitFillStyle(4);
    kit::IGrRectangle(0, 0, 1, 1);
  }
  static bool ProfilePaintedOver() {
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    const Picture p = kit::test::CurrentPicture();
    return p.at(2, p.height / 2) == Rgb(0, 255, 0);
  }
};

// --- what the tree shows -----------------------------------------------------

TEST_F(NavPages, TheTreeOpensEachPageFilledFromTheProject) {
  // Fails when an item opens the wrong page, forgets its dialog state, shows
  // a field in the wrong format or leaves the radio buttons as the resource
  // has them.
  DistinctProject();

  Choose(kPileLengthItem);
  EXPECT_EQ(gView.ActiveDialogState, kStatePileLength);
  EXPECT_TRUE(kit::test::DialogVisible(kPileLengthDialog));
  EXPECT_EQ(kit::test::DialogShowModeOf(kPileLengthDialog), kit::kSemiModeless);
  EXPECT_EQ(Text(kPileLengthDialog, kPileLengthField), "31.25");
  EXPECT_EQ(Text(kPileLengthDialog, kGroundSurfaceField), "-1.50");
  Screenshot(kPileLengthDialog, "133.png");

  Choose(kTopConnectionsItem);
  EXPECT_EQ(gView.ActiveDialogState, kStateTopConnection);
  EXPECT_TRUE(kit::test::DialogVisible(kTopConnectionDialog));
  EXPECT_EQ(kit::test::FieldValue(kTopConnectionDialog, kPartialHeadRadio), 1);
  EXPECT_EQ(kit::test::FieldValue(kTopConnectionDialog, kFreeHeadRadio), 0);
  EXPECT_EQ(kit::test::FieldState(kTopConnectionDialog, kRotationalSpringField), kit::kEnabled);
  EXPECT_EQ(kit::test::FieldState(kTopConnectionDialog, kRotationalSpringLabel), kit::kEnabled);
  EXPECT_EQ(Text(kTopConnectionDialog, kRotationalSpringField), "4321.5");
  Screenshot(kTopConnectionDialog, "135.png");

  Choose(kGeneralLoadsItem);
  EXPECT_EQ(gView.ActiveDialogState, kStatePileHeadLoad);
  EXPECT_TRUE(kit::test::DialogVisible(kLoadsDialog));
  kit::WDialogSelect(kLoadsDialog);
  EXPECT_EQ(kit::WDialogGetTab(kLoadsTab), kPileHeadLoadDialog);
  EXPECT_EQ(Text(kPileHeadLoadDialog, kAxialLoadField), "750.00");
  EXPECT_EQ(Text(kPileHeadLoadDialog, kShearForceField), "12.5");
  EXPECT_EQ(Text(kPileHeadLoadDialog, kHeadMomentField), "-30");
  EXPECT_EQ(kit::test::FieldValue(kPileHeadLoadDialog, kTensionRadio), 1);
  EXPECT_EQ(kit::test::FieldValue(kPileHeadLoadDialog, kCompressionRadio), 0);
  Screenshot(kLoadsDialog, "110.png");

  // The lateral load pages, each in front on the same Loads dialog.
  const struct {
    int item, state, page;
  } loadPages[] = {
      {kCyclicLoadsItem, kStateCyclicLoad, kCyclicLoadDialog},
      {kDistributedLoadsItem, kStateDistributedLoadOption, kDistributedLoadOptionDialog},
      {kGroupEffectsItem, kStateGroupEffect, kGroupEffectOptionDialog}};
  for (const auto& c : loadPages) {
    SCOPED_TRACE(c.page);
    Choose(c.item);
    EXPECT_EQ(gView.ActiveDialogState, c.state);
    kit::WDialogSelect(kLoadsDialog);
    EXPECT_EQ(kit::WDialogGetTab(kLoadsTab), c.page);
    EXPECT_TRUE(kit::test::DialogVisible(c.page));
    EXPECT_EQ(kit::test::DialogShowModeOf(c.page), kit::kSemiModeless);
    Screenshot(kLoadsDialog, "110-" + std::to_string(c.page) + ".png");
  }
  EXPECT_EQ(kit::test::FieldValue(kCyclicLoadDialog, kCyclicLoadRadio), 1);
  EXPECT_EQ(Text(kCyclicLoadDialog, kCycleField), "7");
  EXPECT_EQ(kit::test::FieldValue(kDistributedLoadOptionDialog, kManualDistributedLoadRadio), 1);
  EXPECT_EQ(kit::test::FieldState(kDistributedLoadOptionDialog, kDefineDistributedLoadButton),
            kit::kEnabled);
  const int t = kDistributedLoadTableDialog, g = kDistributedLoadGrid;
  ASSERT_EQ(kit::test::GridRowCount(t, g), 2);
  EXPECT_EQ(kit::test::GridCellText(t, g, kShearColumn, 1), "20.50");
  EXPECT_EQ(kit::test::GridCellText(t, g, kDisplacementColumn, 2), "1.50");
  EXPECT_EQ(kit::test::FieldValue(kGroupEffectOptionDialog, kManualGroupEffectRadio), 1);
  EXPECT_EQ(kit::test::FieldState(kGroupEffectOptionDialog, kDefinePMultiplierButton),
            kit::kEnabled);
  EXPECT_EQ(kit::test::GridCellText(kPMultiplierDialog, kPMultiplierGrid, kMultiplierColumn, 1),
            "0.750");
}

TEST_F(NavPages, EveryPageKeepsItsButtonsOnSmallScreens) {
  // Fails when a page (or the Loads dialog around its page) is cut so that
  // its Apply or OK button lies outside the window.
  struct Case {
    int item, window, buttonsOf;
    int buttons;
  };
  const Case cases[] = {{kPileLengthItem, kPileLengthDialog, kPileLengthDialog, 2},
                        {kTopConnectionsItem, kTopConnectionDialog, kTopConnectionDialog, 1},
                        {kGeneralLoadsItem, kLoadsDialog, kPileHeadLoadDialog, 2},
                        // OK only: "Define..." is hidden without manual settings.
                        {kCyclicLoadsItem, kLoadsDialog, kCyclicLoadDialog, 1},
                        {kDistributedLoadsItem, kLoadsDialog, kDistributedLoadOptionDialog, 1},
                        {kGroupEffectsItem, kLoadsDialog, kGroupEffectOptionDialog, 1}};
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    kit::test::SetScreenSize(width, height);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.buttonsOf) + " at " + std::to_string(width));
      Choose(c.item);
      const auto buttons = kit::test::ButtonsOnScreen(c.buttonsOf);
      EXPECT_EQ(static_cast<int>(buttons.size()), c.buttons);
      for (const auto& b : buttons) EXPECT_TRUE(b.insideWindow) << b.id;
      Screenshot(c.window, std::to_string(c.window) + "-" + std::to_string(c.buttonsOf) + "-" +
                               std::to_string(width) + ".png");
      Press(c.window, kClose);
    }
  }
}

TEST_F(NavPages, TopConnectionShowsTheSpringOnlyForAPartiallyRestrainedHead) {
  // A free or rigid head hides the spring and keeps its old text; a
  // condition the page has no button for leaves the page as it was.
  struct Case {
    int condition;
    int checked;  // radio button checked afterwards
    int springState;
  };
  const Case cases[] = {{kPartiallyRestrainedHead, kPartialHeadRadio, kit::kEnabled},
                        {kFreeHead, kFreeHeadRadio, kit::kHidden},
                        {kRigidHead, kRigidHeadRadio, kit::kHidden},
                        {7, kRigidHeadRadio, kit::kHidden}};
  gLateral.RotationalSpring = 250;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    gLateral.HeadCondition = c.condition;
    Choose(kTopConnectionsItem);
    EXPECT_EQ(kit::test::FieldValue(kTopConnectionDialog, c.checked), 1);
    EXPECT_EQ(kit::test::FieldState(kTopConnectionDialog, kRotationalSpringField), c.springState);
    EXPECT_EQ(Text(kTopConnectionDialog, kRotationalSpringField), "250");
  }
}

// --- reading back --------------------------------------------------------------

TEST_F(NavPages, ClosingAPageStoresExactlyItsFieldsThenChecksAndRedraws) {
  // Fails when a page stores a field it does not show, misses one it
  // shows, or its close skips the change check or the redraw.
  struct Case {
    const char* name;
    int item;
    int closeDialog;
    std::function<void()> edit;
    std::function<void(ProjectDataSet&, LateralInput&)> expect;
    // The pile input page sits in its pane and has no close box; the soil
    // summary's close runs no change check.
    enum { kCheckedClose, kUncheckedClose, kNoCloseBox } close = kCheckedClose;
  };
  const auto noEdit = [] {};
  const auto noChange = [](ProjectDataSet&, LateralInput&) {};
  const auto cycles = [](int n) {
    return [n](ProjectDataSet&, LateralInput& l) {
      l.LoadTypeOption = kOptionTable;
      l.CyclicLoadCount = n;
    };
  };
  const Case cases[] = {
      // Every page of the tree, closed as it was filled: nothing changes
      // (the live pages among them read back what they show).
      {"project title", kProjectTitleItem, kProjectPropertiesDialog, noEdit, noChange},
      {"analysis settings", kAnalysisSettingsItem, kOptionDialog, noEdit, noChange},
      {"pile section", kPileSectionItem, kPileInputPage, noEdit, noChange, Case::kNoCloseBox},
      {"pile length unchanged", kPileLengthItem, kPileLengthDialog, noEdit, noChange},
      {"top connection unchanged", kTopConnectionsItem, kTopConnectionDialog, noEdit, noChange},
      {"input summary", kInputSummaryItem, kSoilSummaryDialog, noEdit, noChange,
       Case::kUncheckedClose},
      {"general loads unchanged", kGeneralLoadsItem, kLoadsDialog, noEdit, noChange},
      {"cyclic loads unchanged", kCyclicLoadsItem, kLoadsDialog, noEdit, noChange},
      {"distributed loads unchanged", kDistributedLoadsItem, kLoadsDialog, noEdit, noChange},
      {"group effects unchanged", kGroupEffectsItem, kLoadsDialog, noEdit, noChange},
      // Edits, each stored in its own fields only.
      {"project title typed", kProjectTitleItem, kProjectPropertiesDialog,
       [] { kit::test::TypeField(kProjectPropertiesDialog, 1153, "Jetty 2"); },
       [](ProjectDataSet& p, LateralInput&) { p.Info.ProjectTitle = "Jetty 2"; }},
      {"pile length", kPileLengthItem, kPileLengthDialog,
       [] {
         kit::test::TypeField(kPileLengthDialog, kPileLengthField, "18.5");
         kit::test::TypeField(kPileLengthDialog, kGroundSurfaceField, "2.25");
       },
       [](ProjectDataSet& p, LateralInput&) {
         p.Options.PL = 18.5;
         p.Pile.GroundSurfaceLevel = 2.25;
       }},
      {"rigid head", kTopConnectionsItem, kTopConnectionDialog,
       [] { kit::test::ClickCheck(kTopConnectionDialog, kRigidHeadRadio); },
       [](ProjectDataSet&, LateralInput& l) {
         l.HeadCondition = kRigidHead;
         l.RotationalSpring = 0;
       }},
      {"spring", kTopConnectionsItem, kTopConnectionDialog,
       [] { kit::test::TypeField(kTopConnectionDialog, kRotationalSpringField, "80.5"); },
       [](ProjectDataSet&, LateralInput& l) { l.RotationalSpring = 80.5; }},
      {"head loads", kGeneralLoadsItem, kLoadsDialog,
       [] {
         kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "900");
         kit::test::TypeField(kPileHeadLoadDialog, kShearForceField, "-4.5");
         kit::test::TypeField(kPileHeadLoadDialog, kHeadMomentField, "60");
         kit::test::ClickCheck(kPileHeadLoadDialog, kCompressionRadio);
       },
       [](ProjectDataSet& p, LateralInput&) {
         p.Loads.AxialLoad = 900;
         p.Loads.ShearForce = -4.5;
         p.Loads.HeadMoment = 60;
         p.Loads.LoadingType = kCompression;
       }},
      {"cycle count", kCyclicLoadsItem, kLoadsDialog,
       [] { kit::test::TypeField(kCyclicLoadDialog, kCycleField, "12"); }, cycles(12)},
      {"static load", kCyclicLoadsItem, kLoadsDialog,
       [] { kit::test::ClickCheck(kCyclicLoadDialog, kStaticLoadRadio); },
       [](ProjectDataSet&, LateralInput& l) {
         l.LoadTypeOption = kOptionDefault;
         l.CyclicLoadCount = 0;
       }},
      {"no distributed loads", kDistributedLoadsItem, kLoadsDialog,
       [] { kit::test::ClickCheck(kDistributedLoadOptionDialog, kNoDistributedLoadRadio); },
       [](ProjectDataSet&, LateralInput& l) {
         l.DistributedLoadOption = kOptionDefault;
         ClearDistributedLoadTable(l);
       }},
      {"no group effects", kGroupEffectsItem, kLoadsDialog,
       [] { kit::test::ClickCheck(kGroupEffectOptionDialog, kNoGroupEffectRadio); },
       [](ProjectDataSet&, LateralInput& l) { l.GroupEffectOption = kOptionDefault; }},
      // Edits on three pages of the Loads dialog, one close for all.
      {"three load pages", kGeneralLoadsItem, kLoadsDialog,
       [] {
         kit::test::TypeField(kPileHeadLoadDialog, kShearForceField, "7.25");
         kit::test::SelectTab(kLoadsDialog, kLoadsTab, kCyclicLoadDialog);
         Continue();
         kit::test::TypeField(kCyclicLoadDialog, kCycleField, "30");
         kit::test::SelectTab(kLoadsDialog, kLoadsTab, kGroupEffectOptionDialog);
         Continue();
         kit::test::ClickCheck(kGroupEffectOptionDialog, kNoGroupEffectRadio);
       },
       [](ProjectDataSet& p, LateralInput& l) {
         p.Loads.ShearForce = 7.25;
         l.CyclicLoadCount = 30;
         l.GroupEffectOption = kOptionDefault;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistinctProject();
    Choose(c.item);
    ProjectDataSet expected = gProject;
    LateralInput expectedLateral = gLateral;
    c.expect(expected, expectedLateral);
    c.edit();
    ResultsOfAnotherInput();
    PaintOverProfile();
    EXPECT_TRUE(kit::test::DialogVisible(c.closeDialog));
    if (c.close != Case::kNoCloseBox) {
      Press(c.closeDialog, kClose);
      EXPECT_FALSE(kit::test::DialogVisible(c.closeDialog));
    }
    EXPECT_TRUE(Stored(gProject) == Stored(expected));
    EXPECT_EQ(Unsaved(gProject, gLateral), Unsaved(expected, expectedLateral));
    if (c.close != Case::kCheckedClose) continue;
    // The change check hid the results (the project differs from their
    // input in any case), and the main view was drawn again.
    EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
    EXPECT_FALSE(ProfilePaintedOver());
  }
}

TEST_F(NavPages, EachCloseBoxReadsThePageThatSentIt) {
  // With two pages open, closing the one opened first must read and hide
  // that page, not the one whose state was set last.
  DistinctProject();
  Choose(kPileLengthItem);
  kit::test::TypeField(kPileLengthDialog, kPileLengthField, "19");
  Choose(kTopConnectionsItem);
  kit::test::ClickCheck(kTopConnectionDialog, kRigidHeadRadio);
  Press(kPileLengthDialog, kClose);
  EXPECT_EQ(gProject.Options.PL, 19.0);
  EXPECT_FALSE(kit::test::DialogVisible(kPileLengthDialog));
  EXPECT_TRUE(kit::test::DialogVisible(kTopConnectionDialog));
  EXPECT_EQ(gLateral.HeadCondition, kPartiallyRestrainedHead);
  Press(kTopConnectionDialog, kClose);
  EXPECT_EQ(gLateral.HeadCondition, kRigidHead);
  EXPECT_FALSE(kit::test::DialogVisible(kTopConnectionDialog));

  // The Loads dialog closed after the pile-length page was opened reads
  // its load page; the pile-length page stays open and unread.
  Choose(kGeneralLoadsItem);
  kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "820");
  Choose(kPileLengthItem);
  kit::test::TypeField(kPileLengthDialog, kPileLengthField, "21");
  Press(kLoadsDialog, kClose);
  EXPECT_EQ(gProject.Loads.AxialLoad, 820.0);
  EXPECT_EQ(gProject.Options.PL, 19.0);
  EXPECT_TRUE(kit::test::DialogVisible(kPileLengthDialog));
  EXPECT_FALSE(kit::test::DialogVisible(kLoadsDialog));
  Press(kPileLengthDialog, kClose);
  EXPECT_EQ(gProject.Options.PL, 21.0);
}

TEST_F(NavPages, TheLoadsDialogReadsBackOnlyPagesThatShowTheProject) {
  // A page of the Loads dialog that the program has not filled since the
  // dialog was shown holds the resource's texts: reading it would store
  // them over the project (a pile-head load of 500, the distributed loads
  // cleared). The cyclic page shown by its own routine is read alone.
  DistinctProject();
  ShowCyclicLoadOption();
  kit::WDialogSelect(kLoadsDialog);
  EXPECT_EQ(kit::WDialogGetTab(kLoadsTab), kCyclicLoadDialog);
  kit::test::TypeField(kCyclicLoadDialog, kCycleField, "9");
  ProjectDataSet expected = gProject;
  LateralInput expectedLateral = gLateral;
  expectedLateral.CyclicLoadCount = 9;
  Press(kLoadsDialog, kClose);
  EXPECT_FALSE(kit::test::DialogVisible(kLoadsDialog));
  EXPECT_TRUE(Stored(gProject) == Stored(expected));
  EXPECT_EQ(Unsaved(gProject, gLateral), Unsaved(expected, expectedLateral));

  // The tree's item on the shown dialog fills its own page only: what was
  // typed on the cyclic page stays, and both are read back.
  ShowCyclicLoadOption();
  kit::test::TypeField(kCyclicLoadDialog, kCycleField, "14");
  Choose(kGeneralLoadsItem);
  EXPECT_EQ(Text(kPileHeadLoadDialog, kAxialLoadField), "750.00");
  kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "880");
  EXPECT_EQ(Text(kCyclicLoadDialog, kCycleField), "14");
  expected.Loads.AxialLoad = 880;
  expectedLateral.CyclicLoadCount = 14;
  Press(kLoadsDialog, kClose);
  EXPECT_TRUE(Stored(gProject) == Stored(expected));
  EXPECT_EQ(Unsaved(gProject, gLateral), Unsaved(expected, expectedLateral));
}

TEST_F(NavPages, DistributedLoadsItemFillsTheTableWhateverTheOption) {
  // The tree fills the table even with no distributed loads chosen, and
  // leaves the stored rows alone (the page's own Show routine clears them).
  DistinctProject();
  gLateral.DistributedLoadOption = kOptionDefault;
  Choose(kDistributedLoadsItem);
  EXPECT_EQ(kit::test::FieldValue(kDistributedLoadOptionDialog, kNoDistributedLoadRadio), 1);
  EXPECT_EQ(kit::test::FieldState(kDistributedLoadOptionDialog, kDefineDistributedLoadButton),
            kit::kHidden);
  EXPECT_EQ(kit::test::GridRowCount(kDistributedLoadTableDialog, kDistributedLoadGrid), 2);
  EXPECT_EQ(gLateral.DistributedLoadCount, 2);
  EXPECT_EQ(gLateral.DistributedShear[5], -8.25);
}

TEST_F(NavPages, AnOkOnAnyPageOfTheLoadsDialogReadsEveryPage) {
  // Each page's OK closes the whole Loads dialog, so what was typed on
  // another page must be stored too, not dropped with the hidden dialog.
  // The OK buttons leave the loading type as stored, as the pile-head load
  // page's OK always has.
  const struct {
    int page, button;
  } oks[] = {{kPileHeadLoadDialog, kPileHeadLoadOkButton},
             {kCyclicLoadDialog, kCyclicOkButton},
             {kDistributedLoadOptionDialog, kDistributedOkButton},
             {kGroupEffectOptionDialog, kGroupOkButton}};
  for (const auto& ok : oks) {
    SCOPED_TRACE(ok.button);
    DistinctProject();
    Choose(kGeneralLoadsItem);
    ProjectDataSet expected = gProject;
    LateralInput expectedLateral = gLateral;
    kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "880");
    kit::test::ClickCheck(kPileHeadLoadDialog, kCompressionRadio);
    expected.Loads.AxialLoad = 880;
    kit::test::SelectTab(kLoadsDialog, kLoadsTab, kCyclicLoadDialog);
    Continue();
    kit::test::TypeField(kCyclicLoadDialog, kCycleField, "11");
    expectedLateral.CyclicLoadCount = 11;
    kit::test::SelectTab(kLoadsDialog, kLoadsTab, ok.page);
    Continue();
    ResultsOfAnotherInput();
    Press(ok.page, ok.button);
    EXPECT_FALSE(kit::test::DialogVisible(kLoadsDialog));
    EXPECT_TRUE(Stored(gProject) == Stored(expected));
    EXPECT_EQ(Unsaved(gProject, gLateral), Unsaved(expected, expectedLateral));
    EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
  }
}

TEST_F(NavPages, ARefusedValueKeepsItsPageOpenOnTheFieldAndStoresNothing) {
  // Wrong: the Loads dialog and the pile-length page told of a refused
  // value, then closed and stored whatever else was typed, where every other
  // input dialog stays open on the refused field with nothing stored. A
  // refusal on a page behind another tab brings that page to the front.
  struct Case {
    const char* what;
    int item;    // opens the page
    int dialog;  // where the field lies
    int field;
    const char* typed;
    int front;   // the page in front when the button is pressed
    int window;  // the dialog whose button is pressed
    int button;
    const char* message;  // how the message begins
  } cases[] = {
      {"head load, OK", kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "200000",
       kPileHeadLoadDialog, kPileHeadLoadDialog, kPileHeadLoadOkButton,
       "Axial force, (kN) must be from 0 to 100000."},
      {"head load, close box", kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "-1",
       kPileHeadLoadDialog, kLoadsDialog, kClose, "Axial force, (kN) must be from 0 to 100000."},
      {"head load, Apply", kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "",
       kPileHeadLoadDialog, kPileHeadLoadDialog, kPileHeadLoadApplyButton,
       "Axial force, (kN) must be from 0 to 100000."},
      {"head load, cyclic page's OK", kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField,
       "1e6", kCyclicLoadDialog, kCyclicLoadDialog, kCyclicOkButton,
       "Axial force, (kN) must be from 0 to 100000."},
      {"head load, group page's close box", kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField,
       "x", kGroupEffectOptionDialog, kLoadsDialog, kClose,
       "Axial force, (kN) must be from 0 to 100000."},
      {"pile length, OK", kPileLengthItem, kPileLengthDialog, kPileLengthField, "-3",
       kPileLengthDialog, kPileLengthDialog, kPileLengthOkButton,
       "Pile Length, L (m) must be from 0 to 5000."},
      {"pile length, close box", kPileLengthItem, kPileLengthDialog, kPileLengthField, "6000",
       kPileLengthDialog, kPileLengthDialog, kClose, "Pile Length, L (m) must be from 0 to 5000."},
      {"pile top level, Apply", kPileLengthItem, kPileLengthDialog, kGroundSurfaceField, "1e5",
       kPileLengthDialog, kPileLengthDialog, kPileLengthApplyButton,
       "Pile Top Level (m) must be from -10000 to 10000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DistinctProject();
    // Saved, so that the change check a close box runs finds nothing new.
    kit::test::AnswerFileDialog(Path("Distinct.WQN"));
    Menu(cmd::SaveAs);
    gResults.Capacity.ResultsShown = 1;
    Choose(c.item);
    const std::string before = Text(c.dialog, c.field);
    const std::string stored = Stored(gProject);
    const std::string unsaved = Unsaved(gProject, gLateral);
    // A value the other pages take, typed too, is not stored either.
    if (c.item == kGeneralLoadsItem) {
      kit::test::SelectTab(kLoadsDialog, kLoadsTab, kCyclicLoadDialog);
      Continue();
      kit::test::TypeField(kCyclicLoadDialog, kCycleField, "11");
      kit::test::TypeField(kPileHeadLoadDialog, kShearForceField, "99");
    } else if (c.field != kPileLengthField) {
      kit::test::TypeField(kPileLengthDialog, kPileLengthField, "44");
    }
    if (c.item == kGeneralLoadsItem) {
      kit::test::SelectTab(kLoadsDialog, kLoadsTab, c.front);
      Continue();
    }
    kit::test::TypeField(c.dialog, c.field, c.typed);
    const std::size_t shown = kit::test::MessageBoxes().size();
    Press(c.window, c.button);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    const std::string message = kit::test::MessageBoxes().back().text;
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog));
    EXPECT_EQ(Text(c.dialog, c.field), before);
    EXPECT_TRUE(kit::test::FieldSelected(c.dialog, c.field));
    if (c.item == kGeneralLoadsItem) {
      kit::WDialogSelect(kLoadsDialog);
      EXPECT_EQ(kit::WDialogGetTab(kLoadsTab), c.dialog);
    }
    EXPECT_TRUE(Stored(gProject) == stored);
    EXPECT_EQ(Unsaved(gProject, gLateral), unsaved);
    EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
    // Closed again as shown, the dialog takes what the other fields hold.
    Press(c.dialog, kClose);
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 1) << kit::test::MessageBoxes().back().text;
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
    if (c.item == kGeneralLoadsItem) {
      EXPECT_EQ(gLateral.CyclicLoadCount, 11);
      EXPECT_EQ(gProject.Loads.ShearForce, 99.0);
    } else if (c.field != kPileLengthField) {
      EXPECT_EQ(gProject.Options.PL, 44.0);
    }
  }
}

TEST_F(NavPages, TopConnectionOkActsAsItsCloseBox) {
  // The page's only button reads the page, hides it and runs the change
  // check, as its close box does.
  Choose(kTopConnectionsItem);
  kit::test::ClickCheck(kTopConnectionDialog, kRigidHeadRadio);
  gResults.Capacity.ResultsShown = 1;
  gProject.Options.PL += 1;  // the input differs from the one its results belong to
  Press(kTopConnectionDialog, kTopConnectionOkButton);
  EXPECT_EQ(gLateral.HeadCondition, kRigidHead);
  EXPECT_FALSE(kit::test::DialogVisible(kTopConnectionDialog));
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
}

TEST_F(NavPages, AnUnchangedPageKeepsTheResultsShown) {
  // The change check compares with the file: closing the pile-length page
  // unchanged (its rounded texts read back) must not hide the results.
  gProject.Options.PL = 25.123456;  // shown as 25.12
  Choose(kPileLengthItem);
  Press(kPileLengthDialog, kPileLengthApplyButton);  // stores and saves nothing new
  EXPECT_EQ(gProject.Options.PL, 25.123456);
}

TEST_F(NavPages, AnUpliftProjectStaysUpliftThroughTheLoadPage) {
  // Opening and closing the pile-head load page of an uplift project must
  // not turn it into a compression one.
  gProject.Loads.LoadingType = kUplift;
  Choose(kGeneralLoadsItem);
  Press(kLoadsDialog, kClose);
  EXPECT_EQ(gProject.Loads.LoadingType, kUplift);
  gProject.Loads.LoadingType = kCompression;
  Choose(kGeneralLoadsItem);
  EXPECT_EQ(kit::test::FieldValue(kPileHeadLoadDialog, kCompressionRadio), 1);
  Press(kLoadsDialog, kClose);
  EXPECT_EQ(gProject.Loads.LoadingType, kCompression);
}

TEST_F(NavPages, FieldsThatCannotBeTakenKeepTheStoredValueAndSaySo) {
  // An emptied field, text that is no number and a value outside the
  // field's rule (for the pile length the maximum pile length's, 0 to
  // 5000 m, as the analysis options take it) keep the stored value, put it
  // back into the field and tell the user; a good value is taken silently.
  struct FieldCase {
    int item, dialog, field;
    const char* typed;
    bool taken;
    double expected;  // stored value afterwards
    const char* shownAfter;
  };
  const FieldCase cases[] = {
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "", false, 31.25, "31.25"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "abc", false, 31.25, "31.25"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "-3", false, 31.25, "31.25"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "nan", false, 31.25, "31.25"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "5000.01", false, 31.25, "31.25"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "0.75", true, 0.75, "0.75"},
      // The page took 0.5 to 200 m and refused zero, where the rule of the
      // maximum pile length takes 0 to 5000 m.
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "0", true, 0, "0.00"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "250", true, 250, "250.00"},
      {kPileLengthItem, kPileLengthDialog, kPileLengthField, "5000", true, 5000, "5000.00"},
      {kPileLengthItem, kPileLengthDialog, kGroundSurfaceField, "", false, -1.5, "-1.50"},
      // The ground level follows its rule: -10000 to 10000 m.
      {kPileLengthItem, kPileLengthDialog, kGroundSurfaceField, "10001", false, -1.5, "-1.50"},
      {kPileLengthItem, kPileLengthDialog, kGroundSurfaceField, "-10000", true, -10000, ""},
      // Apply hides the moment field for good: this case comes first.
      {kGeneralLoadsItem, kPileHeadLoadDialog, kHeadMomentField, "x", false, -30, "-30"},
      {kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "", false, 750, "750.00"},
      // The axial force keeps the rule of the pile input page's: 0 to 1e5 kN.
      {kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "200000", false, 750, "750.00"},
      {kGeneralLoadsItem, kPileHeadLoadDialog, kAxialLoadField, "0", true, 0, "0.00"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " '" + c.typed + "'");
    DistinctProject();
    Choose(c.item);
    kit::test::TypeField(c.dialog, c.field, c.typed);
    const std::size_t messagesBefore = kit::test::MessageBoxes().size();
    // Apply reads the page and leaves it open.
    Press(c.dialog,
          c.dialog == kPileLengthDialog ? kPileLengthApplyButton : kPileHeadLoadApplyButton);
    const double stored = c.field == kPileLengthField      ? gProject.Options.PL
                          : c.field == kGroundSurfaceField ? gProject.Pile.GroundSurfaceLevel
                          : c.field == kAxialLoadField     ? gProject.Loads.AxialLoad
                                                           : gProject.Loads.HeadMoment;
    EXPECT_EQ(stored, c.expected);
    EXPECT_EQ(kit::test::MessageBoxes().size(), messagesBefore + (c.taken ? 0 : 1));
    if (c.field != kAxialLoadField && c.field != kPileLengthField)
      continue;  // Apply rewrites these
    EXPECT_EQ(Text(c.dialog, c.field), c.shownAfter);
  }
}

TEST_F(NavPages, ThePileLengthPageTakesItsRulesInTheProjectsUnits) {
  // The page's fields are the maximum pile length (0 to 5000 m) and the
  // ground level (-10000 to 10000 m): in feet they take what those rules
  // take in feet, as the analysis and display options do.
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  const struct {
    int field;
    const char* typed;
    bool taken;
  } cases[] = {{kPileLengthField, "16000", true},
               {kPileLengthField, "16500", false},
               {kGroundSurfaceField, "-32000", true},
               {kGroundSurfaceField, "33000", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Choose(kPileLengthItem);
    const double pl = gProject.Options.PL;
    const double level = gProject.Pile.GroundSurfaceLevel;
    const std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::TypeField(kPileLengthDialog, c.field, c.typed);
    Press(kPileLengthDialog, kPileLengthOkButton);
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown + (c.taken ? 0 : 1));
    EXPECT_EQ(kit::test::DialogVisible(kPileLengthDialog), !c.taken);
    const double stored =
        c.field == kPileLengthField ? gProject.Options.PL : gProject.Pile.GroundSurfaceLevel;
    const double before = c.field == kPileLengthField ? pl : level;
    EXPECT_EQ(stored, c.taken ? std::stod(c.typed) : before);
    if (!c.taken) Press(kPileLengthDialog, kClose);
  }
}

TEST_F(NavPages, AnUnusableSpringKeepsTheWholeTopConnection) {
  // A partially restrained head without a spring it can take keeps both
  // the condition and the spring stored before.
  gLateral.HeadCondition = kPartiallyRestrainedHead;
  gLateral.RotationalSpring = 55;
  for (const char* typed : {"", "0", "-1", "spring"}) {
    SCOPED_TRACE(typed);
    Choose(kTopConnectionsItem);
    kit::test::TypeField(kTopConnectionDialog, kRotationalSpringField, typed);
    Press(kTopConnectionDialog, kClose);
    EXPECT_EQ(gLateral.HeadCondition, kPartiallyRestrainedHead);
    EXPECT_EQ(gLateral.RotationalSpring, 55.0);
    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    EXPECT_NE(kit::test::MessageBoxes().back().text.find("Rotational Spring"), std::string::npos);
  }
}

// --- buttons of the pages ----------------------------------------------------------

TEST_F(NavPages, PileLengthApplyKeepsThePageAndItsFullValue) {
  // Apply stores the page, shows the values in the fields' formats and
  // keeps the page open; closing it afterwards must not cut the stored
  // length to the two decimals the field shows.
  Choose(kPileLengthItem);
  kit::test::TypeField(kPileLengthDialog, kPileLengthField, "12.3456");
  gResults.Capacity.ResultsShown = 1;
  Press(kPileLengthDialog, kPileLengthApplyButton);
  EXPECT_EQ(gProject.Options.PL, 12.3456);
  EXPECT_EQ(Text(kPileLengthDialog, kPileLengthField), "12.35");
  EXPECT_TRUE(kit::test::DialogVisible(kPileLengthDialog));
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
  Press(kPileLengthDialog, kClose);
  EXPECT_EQ(gProject.Options.PL, 12.3456);

  Choose(kPileLengthItem);
  kit::test::TypeField(kPileLengthDialog, kGroundSurfaceField, "-0.5");
  Press(kPileLengthDialog, kPileLengthOkButton);
  EXPECT_FALSE(kit::test::DialogVisible(kPileLengthDialog));
  EXPECT_EQ(gProject.Pile.GroundSurfaceLevel, -0.5);
}

TEST_F(NavPages, PileHeadLoadApplyAndOk) {
  // Apply reads the three loads, hides the lateral fields and shows the
  // stored loading; OK reads the loads and hides the Loads dialog.
  DistinctProject();
  Choose(kGeneralLoadsItem);
  kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "640.556");
  kit::test::ClickCheck(kPileHeadLoadDialog, kCompressionRadio);
  Press(kPileHeadLoadDialog, kPileHeadLoadApplyButton);
  EXPECT_EQ(gProject.Loads.AxialLoad, 640.556);
  EXPECT_EQ(Text(kPileHeadLoadDialog, kAxialLoadField), "640.56");
  for (int field : {kShearForceField, kHeadMomentField, kShearForceLabel, kHeadMomentLabel,
                    kPileHeadLoadNotes}) {
    EXPECT_EQ(kit::test::FieldState(kPileHeadLoadDialog, field), kit::kHidden) << field;
  }
  // Apply does not store the radio buttons; it shows the stored loading.
  EXPECT_EQ(gProject.Loads.LoadingType, kUplift);
  EXPECT_EQ(kit::test::FieldValue(kPileHeadLoadDialog, kTensionRadio), 1);
  EXPECT_TRUE(kit::test::DialogVisible(kLoadsDialog));

  kit::test::TypeField(kPileHeadLoadDialog, kAxialLoadField, "100");
  Press(kPileHeadLoadDialog, kPileHeadLoadOkButton);
  EXPECT_EQ(gProject.Loads.AxialLoad, 100.0);
  EXPECT_FALSE(kit::test::DialogVisible(kLoadsDialog));
}

// --- sketches ----------------------------------------------------------------------

class Sketch : public NavPages {
 protected:
  // The picture of a graphics field, probed at user points of the units
  // the sketch used.
  struct Probe {
    Picture pic;
    double left, bottom, right, top;
    int at(double x, double y) const {
      const int px = static_cast<int>(std::lround((x - left) / (right - left) * (pic.width - 1)));
      const int py = static_cast<int>(std::lround((top - y) / (top - bottom) * (pic.height - 1)));
      return pic.at(px, py);
    }
    int count(double x1, double y1, double x2, double y2, int colour) const {
      int n = 0;
      for (double y = y1; y <= y2; y += (top - bottom) / pic.height)
        for (double x = x1; x <= x2; x += (right - left) / pic.width)
          if (at(x, y) == colour) ++n;
      return n;
    }
  };
  static Probe Field(int dialog, int field, double l, double b, double r, double t) {
    kit::WDialogSelect(dialog);
    kit::IGrSelect(kit::TargetControl, field);
    return Probe{kit::test::CurrentPicture(), l, b, r, t};
  }
  static Probe HeadLoadSketch() {
    return Field(kPileHeadLoadDialog, kPileHeadLoadSketch, -20, -20, 20, 20);
  }
  static Probe LengthSketch() {
    return Field(kPileLengthDialog, kPileLengthSketch, -20, -20, 20, 25);
  }
};

TEST_F(Sketch, PileHeadArrowPointsOntoTheHeadForCompressionAndAwayForTension) {
  gProject.Loads.LoadingType = kCompression;
  Choose(kGeneralLoadsItem);
  Probe p = HeadLoadSketch();
  EXPECT_EQ(p.at(0, 5.6), kRed);    // arrow head on the pile head
  EXPECT_EQ(p.at(0, 16.8), kGrey);  // shaft up to the top
  EXPECT_EQ(p.at(3, -5), Rgb(212, 212, 212));
  EXPECT_EQ(p.at(-5.5, -5), kGrey);  // pile side
  EXPECT_EQ(p.at(12, -12), kWhite);
  EXPECT_GT(p.count(-4, -1, 4, 1, kBlue), 20);    // "Pile Head"
  EXPECT_GT(p.count(-6, 17.2, 6, 19, kRed), 20);  // "Axial Force (+)"

  // Tension drawn when the page shows it: a redraw of the field follows
  // the radio buttons.
  kit::test::ClickCheck(kPileHeadLoadDialog, kTensionRadio);
  Post(kit::RedrawControlEvent, kPileHeadLoadDialog, kPileHeadLoadSketch);
  p = HeadLoadSketch();
  EXPECT_EQ(p.at(0, 16.8), kRed);  // arrow head away from the pile
  EXPECT_EQ(p.at(0, 5.6), kGrey);  // shaft down to the head
  Screenshot(kLoadsDialog, "110-tension.png");
}

TEST_F(Sketch, PileLengthSketchOnLevelGround) {
  Choose(kPileLengthItem);
  const double g = kSketchGroundLevel;
  Probe p = LengthSketch();
  EXPECT_EQ(p.at(5, 0), Rgb(236, 232, 156));      // ground
  EXPECT_EQ(p.at(5, g + 3), kWhite);              // air above it
  EXPECT_EQ(p.at(0.3, 0), Rgb(170, 170, 255));    // pile in the ground
  EXPECT_EQ(p.at(0.3, 14), Rgb(170, 170, 255));   // and its free length
  EXPECT_EQ(p.at(0.3, -16), Rgb(236, 232, 156));  // below its toe
  EXPECT_EQ(p.at(11, g + 4), kGrey);              // free length dimensioned on the right
  EXPECT_EQ(p.at(-11, 0), kGrey);                 // whole length on the left
  EXPECT_EQ(p.at(11, 0), Rgb(236, 232, 156));
  EXPECT_EQ(p.at(0, 18.3), kRed);                          // arrow head above the pile head
  EXPECT_GT(p.count(13.5, 9.5, 17.5, 16.875, kGrey), 20);  // the free-length label
  EXPECT_LT(p.count(-17.5, 9.5, -13.5, 16.875, kGrey), 5);
  // The field shows the bitmap that opening the project made at its size.
  ASSERT_GT(gView.PileLengthBitmap, 0);
  EXPECT_EQ(kit::KitBitmapInfo(gView.PileLengthBitmap, 1), p.pic.width);
  EXPECT_EQ(kit::KitBitmapInfo(gView.PileLengthBitmap, 2), p.pic.height);
  kit::IGrSelect(kit::TargetBitmap, gView.PileLengthBitmap);
  EXPECT_EQ(kit::test::CurrentPicture().rgb, p.pic.rgb);

  // A redraw request draws it again.
  kit::WDialogSelect(kPileLengthDialog);
  kit::IGrSelect(kit::TargetControl, kPileLengthSketch);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitClearArea();
  Post(kit::RedrawControlEvent, kPileLengthDialog, kPileLengthSketch);
  EXPECT_EQ(LengthSketch().pic.rgb, p.pic.rgb);
}

TEST_F(Sketch, ANegativeSurfaceAngleSwapsTheSides) {
  gProject.Pile.SurfaceAngle = -5;
  Choose(kPileLengthItem);
  Probe p = LengthSketch();
  EXPECT_EQ(p.at(11, 0), kGrey);  // whole length now on the right
  EXPECT_EQ(p.at(-11, 0), Rgb(236, 232, 156));
  EXPECT_GT(p.count(-17.5, 9.5, -13.5, 16.875, kGrey), 20);  // label on the left
  EXPECT_LT(p.count(13.5, 10.5, 17.5, 16.875, kGrey), 5);
  Screenshot(kPileLengthDialog, "133-negative.png");
}

}  // namespace
