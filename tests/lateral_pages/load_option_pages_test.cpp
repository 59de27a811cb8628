// The cyclic-load, distributed-load and group-effect pages in the running
// program: opened as the dormant routines open them, filled from the
// lateral input, acted on as a user would and read back by the loop's
// close handling and the pages' own buttons.
#include <cmath>
#include <string>

#include "kit/grids.h"
#include "pages_fixture.h"

namespace {

using namespace lateral_page_ids;
using kit::test::FieldState;
using kit::test::FieldValue;

TEST_F(LateralPagesTest, ReadersLeaveTheInputAloneWhenTheirPageIsNotLoaded) {
  // Wrong: reading a page that was never loaded would find no radio
  // checked and store the second choice (cyclic, manual) with empty fields.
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

}  // namespace
