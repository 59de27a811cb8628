// The cyclic-load, distributed-load and group-effect pages in the running
// program: opened as the dormant routines open them, filled from the
// lateral input, acted on as a user would and read back by the loop's
// close handling and the pages' own buttons.
#include <cmath>
#include <string>

#include "base/pile_head_load_ids.h"
#include "kit/test_seam.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "pages_fixture.h"

namespace {

using namespace lateral_page_ids;
using kit::test::FieldState;
using kit::test::FieldValue;

TEST_F(LateralPagesTest, ReadersLeaveTheInputAloneWhenTheirPageIsNotLoaded) {
  // Wrong: reading a page that was never loaded would find no radio
  // checked and store the second choice (cyclic, manual) with empty fields.
  // The project's set-up loads the Loads dialog, which holds the option
  // pages: it goes first.
  kit::WDialogSelect(input_tree_ids::kLoadsDialog);
  kit::WDialogUnload();
  ASSERT_FALSE(kit::test::DialogLoaded(kCyclicLoadDialog));
  ReadCyclicLoadDialog();
  ReadDistributedLoadDialog();
  ReadGroupEffectDialog();
  ReadLoadPages();
  EXPECT_EQ(gLateral.LoadTypeOption, kOptionDefault);
  EXPECT_EQ(gLateral.CyclicLoadCount, 2);
  EXPECT_EQ(gLateral.DistributedLoadOption, kOptionDefault);
  EXPECT_EQ(gLateral.GroupEffectOption, kOptionDefault);
  EXPECT_EQ(gProject.Soil.PMultiplier[1], 1.0);
}

// Pixel of a user point of the distributed-load diagram, whose units the
// plot leaves on its field.
void DiagramPixel(double x, double y, int& px, int& py) {
  kit::WDialogSelect(kDistributedLoadTableDialog);
  kit::IGrSelect(kit::TargetControl, kDistributedLoadPlot);
  kit::test::UserToPixel(x, y, px, py);
}

TEST_F(LateralPagesTest, NoDistributedLoadsClearsTheTable) {
  gLateral.DistributedLoadOption = kOptionTable;
  gLateral.DistributedLoadCount = 2;
  gLateral.DistributedLoadNode[1] = 3;
  gLateral.DistributedLoadNode[2] = 5;
  gLateral.DistributedShear[5] = 60;
  ShowDistributedLoadOption();
  EXPECT_EQ(kit::test::GridRowCount(kDistributedLoadTableDialog, kDistributedLoadGrid), 2);
  kit::test::ClickCheck(kDistributedLoadOptionDialog, kNoDistributedLoadRadio);
  kit::test::PressButton(kDistributedLoadOptionDialog, 2);
  Run();
  EXPECT_EQ(gLateral.DistributedLoadOption, kOptionDefault);
  EXPECT_EQ(gLateral.DistributedLoadCount, 1);
  EXPECT_EQ(gLateral.DistributedLoadNode[1], 1);
  EXPECT_EQ(gLateral.DistributedShear[5], 0);
}

TEST_F(LateralPagesTest, DiagramDrawsANullLayerWhiteAndSurvivesNoPileLength) {
  gProject.Soil.LayerType[2] = 1;
  ShowDistributedLoadTable();
  PlotDistributedLoads();
  kit::test::ProcessPending();
  const kit::test::Picture pic = FieldPicture(kDistributedLoadTableDialog, kDistributedLoadPlot);
  int px = 0, py = 0;
  DiagramPixel(-3.5, -1, px, py);
  EXPECT_EQ(pic.at(px, py), Rgb(255, 255, 255));
  EXPECT_EQ(gProject.Soil.LayerColour[2], Rgb(255, 255, 255));

  for (double length : {0.0, -5.0, std::nan("")}) {
    gProject.Options.PL = length;
    PlotDistributedLoads();
    const kit::test::Picture empty =
        FieldPicture(kDistributedLoadTableDialog, kDistributedLoadPlot);
    EXPECT_EQ(CountColour(empty, kit::KitPaletteColour(160)), 0) << length;
  }
}

TEST_F(LateralPagesTest, CyclicPageShowsTheStoredChoiceAndReadsItBack) {
  // At start the page shows a static load (its cycle field hidden).
  ShowCyclicLoadOption();
  EXPECT_EQ(gView.ActiveDialogState, 42);
  EXPECT_TRUE(kit::test::DialogVisible(kCyclicLoadDialog));
  EXPECT_EQ(FieldValue(kCyclicLoadDialog, kStaticLoadRadio), 1);
  EXPECT_EQ(FieldState(kCyclicLoadDialog, kCycleField), kit::kHidden);

  kit::test::ClickCheck(kCyclicLoadDialog, kCyclicLoadRadio);
  kit::test::PressButton(kCyclicLoadDialog, 2);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(kCyclicLoadDialog));
  EXPECT_EQ(gLateral.LoadTypeOption, kOptionTable);
  EXPECT_EQ(gLateral.CyclicLoadCount, 2);

  // Cyclic now: the field shows the count and takes a new one; OK closes.
  ShowCyclicLoadOption();
  EXPECT_EQ(FieldState(kCyclicLoadDialog, kCycleField), kit::kEnabled);
  EXPECT_EQ(kit::test::FieldText(kCyclicLoadDialog, kCycleField), "2");
  kit::test::TypeField(kCyclicLoadDialog, kCycleField, "15");
  kit::test::PressButton(kCyclicLoadDialog, kCyclicOkButton);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(kCyclicLoadDialog));
  EXPECT_EQ(gLateral.CyclicLoadCount, 15);

  // Empty, negative, huge and wrong texts; a count below the field's range
  // is refused, not taken as its bound.
  struct Case {
    const char* typed;
    int count;
  };
  const Case cases[] = {
      {"", 15}, {"-4", 15}, {"1e30", 15}, {"abc", 15}, {"2147483647", 2147483647}};
  for (const Case& c : cases) {
    gLateral.CyclicLoadCount = 15;
    ShowCyclicLoadOption();
    kit::test::TypeField(kCyclicLoadDialog, kCycleField, c.typed);
    kit::test::PressButton(kCyclicLoadDialog, 2);
    Run();
    EXPECT_EQ(gLateral.CyclicLoadCount, c.count) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(gLateral.LoadTypeOption, kOptionTable);
  }

  // Back to static: no cycles, the field hidden again on the next showing.
  ShowCyclicLoadOption();
  kit::test::ClickCheck(kCyclicLoadDialog, kStaticLoadRadio);
  kit::test::PressButton(kCyclicLoadDialog, 2);
  Run();
  EXPECT_EQ(gLateral.LoadTypeOption, kOptionDefault);
  EXPECT_EQ(gLateral.CyclicLoadCount, 0);
}

TEST_F(LateralPagesTest, DistributedLoadTableIsEditedThroughItsButtonsAndDrawn) {
  ShowDistributedLoadOption();
  EXPECT_EQ(gView.ActiveDialogState, 43);
  EXPECT_EQ(FieldValue(kDistributedLoadOptionDialog, kNoDistributedLoadRadio), 1);
  EXPECT_EQ(FieldState(kDistributedLoadOptionDialog, kDefineDistributedLoadButton), kit::kHidden);
  kit::test::ClickCheck(kDistributedLoadOptionDialog, kManualDistributedLoadRadio);
  kit::test::PressButton(kDistributedLoadOptionDialog, kDistributedOkButton);
  Run();
  EXPECT_EQ(gLateral.DistributedLoadOption, kOptionTable);
  EXPECT_EQ(gLateral.DistributedLoadCount, 1);

  // Manual settings: Define opens the table in its own state.
  ShowDistributedLoadOption();
  ASSERT_EQ(FieldState(kDistributedLoadOptionDialog, kDefineDistributedLoadButton), kit::kEnabled);
  kit::test::PressButton(kDistributedLoadOptionDialog, kDefineDistributedLoadButton);
  Run();
  EXPECT_EQ(gView.ActiveDialogState, 45);
  ASSERT_TRUE(kit::test::DialogVisible(kDistributedLoadTableDialog));
  const int t = kDistributedLoadTableDialog, g = kDistributedLoadGrid;
  EXPECT_EQ(kit::test::GridRowCount(t, g), 1);
  EXPECT_EQ(FieldState(t, kDeleteLoadRowButton), kit::kDisabled);

  // Two more rows (nodes 2 and 3); row 3 moved to node 7, row 2 loaded.
  kit::test::PressButton(t, kAddLoadRowButton);
  kit::test::PressButton(t, kAddLoadRowButton);
  Run();
  ASSERT_EQ(kit::test::GridRowCount(t, g), 3);
  EXPECT_EQ(gLateral.DistributedLoadNode[3], 3);
  EXPECT_EQ(FieldState(t, kDeleteLoadRowButton), kit::kEnabled);
  EXPECT_EQ(kit::test::GridCellText(t, g, kDepthColumn, 3), "4.00");
  kit::test::UserChooseGridOption(t, g, kNodeColumn, 3, 7);
  kit::test::UserTypeGridCell(t, g, kShearColumn, 2, "25");
  kit::test::UserTypeGridCell(t, g, kMomentColumn, 2, "-5");
  kit::test::UserTypeGridCell(t, g, kShearColumn, 3, "-12.5");
  kit::test::UserTypeGridCell(t, g, kDisplacementColumn, 3, "nan");
  kit::test::UserTypeGridCell(t, g, kDisplacementColumn, 2, "8");
  kit::test::PressButton(t, kApplyLoadTableButton);
  Run();
  ASSERT_EQ(gLateral.DistributedLoadCount, 3);
  EXPECT_EQ(gLateral.DistributedLoadNode[3], 7);
  EXPECT_EQ(gLateral.DistributedShear[2], 25);
  EXPECT_EQ(gLateral.DistributedMoment[2], -5);
  EXPECT_EQ(gLateral.DistributedShear[7], -12.5);
  EXPECT_EQ(gLateral.DistributedDisplacement[7], 0);  // "nan" keeps the stored value
  EXPECT_EQ(gLateral.DistributedDisplacement[2], 8);
  EXPECT_EQ(kit::test::GridCellText(t, g, kDepthColumn, 3), "12.00");

  // The diagram: h = 10, node k at y = 10 - 2 (k - 1). Node 2 carries the
  // largest shear, an arrow 3 long from the left; node 7's points in from
  // the right; the layers' colours beside the pile.
  kit::test::ProcessPending();
  const kit::test::Picture pic = FieldPicture(t, kDistributedLoadPlot);
  ASSERT_GT(pic.width, 100);
  const int arrow = kit::KitPaletteColour(160);
  int px = 0, py = 0;
  DiagramPixel(-1.5, 8, px, py);
  EXPECT_TRUE(ColourNear(pic, px, py, arrow)) << "node 2 arrow at " << px << "," << py;
  DiagramPixel(0.75, -2, px, py);
  EXPECT_TRUE(ColourNear(pic, px, py, arrow)) << "node 7 arrow";
  DiagramPixel(-1.5, -2, px, py);
  EXPECT_FALSE(ColourNear(pic, px, py, arrow, 1)) << "node 7's arrow comes from the right";
  DiagramPixel(-3.5, 9, px, py);
  EXPECT_EQ(pic.at(px, py), Rgb(200, 160, 90));
  DiagramPixel(-3.5, -1, px, py);
  EXPECT_EQ(pic.at(px, py), Rgb(120, 170, 230));
  DiagramPixel(-3.5, -9, px, py);
  EXPECT_EQ(pic.at(px, py), Rgb(90, 200, 120));
  Shot("distributed_load_table", t);

  // Deleting row 1 (node 1) leaves nodes 2 and 7 with their values.
  kit::test::SetGridCurrentCell(t, g, kShearColumn, 1);
  kit::test::PressButton(t, kDeleteLoadRowButton);
  Run();
  ASSERT_EQ(gLateral.DistributedLoadCount, 2);
  EXPECT_EQ(gLateral.DistributedLoadNode[1], 2);
  EXPECT_EQ(gLateral.DistributedLoadNode[2], 7);
  EXPECT_EQ(kit::test::GridRowCount(t, g), 2);
  EXPECT_EQ(kit::test::GridCellText(t, g, kShearColumn, 1), "25.00");

  // The close box goes back to the option page's state and reads both.
  kit::test::PressButton(t, 2);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(t));
  EXPECT_EQ(gView.ActiveDialogState, 43);
  EXPECT_EQ(gLateral.DistributedShear[7], -12.5);
  EXPECT_TRUE(Trace().find("DY = ") != std::string::npos);

  // And the four load pages build the load vector from those rows.
  // The pile-head load page, which the project loads with the others, holds
  // the shear the pages read.
  gProject.Loads.ShearForce = 40;
  ASSERT_TRUE(kit::test::DialogLoaded(kPileHeadLoadDialog));
  kit::test::TypeField(kPileHeadLoadDialog, kShearForceField, "40");
  ReadLoadPages();
  EXPECT_EQ(gLateral.NodeLoadVector[1], 40);
  EXPECT_EQ(gLateral.NodeLoadVector[3], 25);
  EXPECT_EQ(gLateral.NodeLoadVector[4], -5);
  EXPECT_EQ(gLateral.NodeLoadVector[13], -12.5);
}

TEST_F(LateralPagesTest, AddStopsOnceARowNamesTheToe) {
  // Wrong: an append that reached the toe left Add enabled, and the next
  // one named the toe a second time, its loads counted twice.
  gLateral.DistributedLoadOption = kOptionTable;
  gLateral.DistributedLoadCount = 1;
  gLateral.DistributedLoadNode[1] = 9;  // two nodes above the toe, node 11
  ShowDistributedLoadOption();
  kit::test::PressButton(kDistributedLoadOptionDialog, kDefineDistributedLoadButton);
  Run();
  const int t = kDistributedLoadTableDialog, g = kDistributedLoadGrid;
  ASSERT_TRUE(kit::test::DialogVisible(t));
  ASSERT_EQ(FieldState(t, kAddLoadRowButton), kit::kEnabled);
  kit::test::PressButton(t, kAddLoadRowButton);
  Run();
  EXPECT_EQ(gLateral.DistributedLoadNode[2], 10);
  EXPECT_EQ(FieldState(t, kAddLoadRowButton), kit::kEnabled);
  kit::test::PressButton(t, kAddLoadRowButton);
  Run();
  ASSERT_EQ(gLateral.DistributedLoadCount, 3);
  EXPECT_EQ(gLateral.DistributedLoadNode[3], 11);
  EXPECT_EQ(FieldState(t, kAddLoadRowButton), kit::kDisabled);
  kit::test::PressButton(t, kAddLoadRowButton);
  Run();
  EXPECT_EQ(gLateral.DistributedLoadCount, 3);
  EXPECT_EQ(kit::test::GridRowCount(t, g), 3);
  // Opened again on a table that ends at the toe, Add stays off.
  kit::test::PressButton(t, 2);
  Run();
  ShowDistributedLoadOption();
  kit::test::PressButton(kDistributedLoadOptionDialog, kDefineDistributedLoadButton);
  Run();
  EXPECT_EQ(FieldState(t, kAddLoadRowButton), kit::kDisabled);
  EXPECT_EQ(FieldState(t, kDeleteLoadRowButton), kit::kEnabled);
}

TEST_F(LateralPagesTest, GroupEffectTableTakesItsMultipliersByLayer) {
  ShowGroupEffectOption();
  EXPECT_EQ(gView.ActiveDialogState, 44);
  EXPECT_EQ(FieldValue(kGroupEffectOptionDialog, kNoGroupEffectRadio), 1);
  EXPECT_EQ(FieldState(kGroupEffectOptionDialog, kDefinePMultiplierButton), kit::kHidden);
  kit::test::ClickCheck(kGroupEffectOptionDialog, kManualGroupEffectRadio);
  kit::test::PressButton(kGroupEffectOptionDialog, kGroupOkButton);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(kGroupEffectOptionDialog));
  EXPECT_EQ(gLateral.GroupEffectOption, kOptionTable);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(gProject.Soil.PMultiplier[i], 1.0);

  ShowGroupEffectOption();
  kit::test::PressButton(kGroupEffectOptionDialog, kDefinePMultiplierButton);
  Run();
  EXPECT_EQ(gView.ActiveDialogState, 46);
  const int t = kPMultiplierDialog, g = kPMultiplierGrid;
  ASSERT_TRUE(kit::test::DialogVisible(t));
  ASSERT_EQ(kit::test::GridRowCount(t, g), 3);
  EXPECT_EQ(kit::test::GridCellText(t, g, kLayerColumn, 2), "2");
  EXPECT_EQ(kit::test::GridCellBackground(t, g, kLayerColumn, 2), Rgb(120, 170, 230));
  EXPECT_TRUE(Trace().find("Color = ") != std::string::npos);
  kit::test::UserTypeGridCell(t, g, kMultiplierColumn, 1, "nan");
  kit::test::UserTypeGridCell(t, g, kMultiplierColumn, 2, "0.8");
  kit::test::UserTypeGridCell(t, g, kMultiplierColumn, 3, "-1");
  Shot("p_multipliers", t);
  kit::test::PressButton(t, 2);
  Run();
  EXPECT_EQ(gView.ActiveDialogState, 44);
  EXPECT_EQ(gProject.Soil.PMultiplier[1], 1.0);
  EXPECT_EQ(gProject.Soil.PMultiplier[2], 0.8);
  EXPECT_EQ(gProject.Soil.PMultiplier[3], 1.0);

  // "No Group Effects" keeps the multipliers.
  kit::test::ClickCheck(kGroupEffectOptionDialog, kNoGroupEffectRadio);
  kit::test::PressButton(kGroupEffectOptionDialog, 2);
  Run();
  EXPECT_EQ(gLateral.GroupEffectOption, kOptionDefault);
  EXPECT_EQ(gProject.Soil.PMultiplier[2], 0.8);
}

TEST_F(LateralPagesTest, ClosingAnInputPageHidesResultsThatNoLongerMatch) {
  gResults.Capacity.ResultsShown = 1;
  gResults.Capacity.ResultsValid = 1;
  gProject.Loads.AxialLoad += 1;  // differs from the file now
  ShowCyclicLoadOption();
  kit::test::PressButton(kCyclicLoadDialog, kCyclicOkButton);
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
}

TEST_F(LateralPagesTest, TableCellsEmptyHugeOrWrongKeepTheTableSound) {
  // Wrong: an empty or wrong cell storing 0 or NaN over the node's load, or
  // a load beyond single precision drawing an infinite arrow.
  gLateral.DistributedLoadOption = kOptionTable;
  gLateral.DistributedLoadCount = 3;
  for (int i = 1; i <= 3; ++i) {
    gLateral.DistributedLoadNode[i] = i + 1;
    gLateral.DistributedShear[i + 1] = 10.0 * i;
    gLateral.DistributedMoment[i + 1] = -1.0 * i;
  }
  ShowDistributedLoadTable();
  const int t = kDistributedLoadTableDialog, g = kDistributedLoadGrid;
  struct Case {
    int row;
    const char* shear;
    const char* moment;
    double storedShear;
    double storedMoment;
  };
  const Case cases[] = {
      {1, "", "abc", 10, -1}, {2, "1e300", "-1e300", 1e300, -1e300}, {3, "-7.5", "inf", -7.5, -3}};
  for (const Case& c : cases) {
    kit::test::UserTypeGridCell(t, g, kShearColumn, c.row, c.shear);
    kit::test::UserTypeGridCell(t, g, kMomentColumn, c.row, c.moment);
  }
  kit::test::PressButton(t, kApplyLoadTableButton);
  Run();
  ASSERT_EQ(gLateral.DistributedLoadCount, 3);
  for (const Case& c : cases) {
    const int node = c.row + 1;
    EXPECT_EQ(gLateral.DistributedShear[node], c.storedShear) << "row " << c.row;
    EXPECT_EQ(gLateral.DistributedMoment[node], c.storedMoment) << "row " << c.row;
  }
  ReadLoadPages();
  for (int i = 1; i <= 2 * kMaxLateralNodes; ++i)
    ASSERT_TRUE(std::isfinite(gLateral.NodeLoadVector[i]));
  EXPECT_TRUE(kit::test::DialogVisible(t));
}

}  // namespace
