// The grid pile page 154, and every lateral page on a small screen.
#include <string>

#include "kit/test_seam.h"
#include "pages_fixture.h"

namespace {

using namespace lateral_page_ids;

TEST_F(LateralPagesTest, GridPilePageShowsThePileAndSectionType) {
  struct Case {
    int pileType;
    int sectionType;
    const char* pile;
    const char* section;
  };
  const Case cases[] = {{1, 1, "Driven Piles", "Circular Section"},
                        {2, 3, "Bored Piles", "Octagonal Section"},
                        {0, 6, "Bored Piles", "User-Defined Section"}};
  for (const Case& c : cases) {
    gProject.Pile.PileType = c.pileType;
    gProject.Pile.SectionType = c.sectionType;
    FillGridPilePage();
    EXPECT_EQ(kit::test::GridCellText(kGridPilePage, kPileTypeGrid, 1, 1), "Pile Type");
    EXPECT_EQ(kit::test::GridCellText(kGridPilePage, kPileTypeGrid, 2, 1), c.pile);
    EXPECT_EQ(kit::test::GridCellText(kGridPilePage, kSectionTypeGrid, 1, 1), "Section Type");
    EXPECT_EQ(kit::test::GridCellText(kGridPilePage, kSectionTypeGrid, 2, 1), c.section);
  }
  EXPECT_EQ(kit::test::GridCellForeground(kGridPilePage, kPileTypeGrid, 1, 1), Rgb(0, 0, 255));
  EXPECT_EQ(kit::test::GridCellBackground(kGridPilePage, kSectionTypeGrid, 1, 1),
            Rgb(255, 255, 255));
}

TEST_F(LateralPagesTest, EveryPageKeepsItsButtonsOnASmallScreen) {
  struct Screen {
    int width, height;
  };
  for (const Screen s : {Screen{1024, 768}, Screen{1280, 720}}) {
    kit::test::SetScreenSize(s.width, s.height);
    for (int dialog : {112, 123, 125, 127, 131, 134, 137, 154}) {
      SCOPED_TRACE("dialog " + std::to_string(dialog));
      kit::WDialogLoad(dialog);
      kit::WDialogSelect(dialog);
      kit::WDialogShow();
      kit::test::ProcessPending();
      const kit::test::ScreenRect f = kit::test::DialogFrameOnScreen(dialog);
      EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.width <= s.width && f.y + f.height <= s.height);
      for (const auto& b : kit::test::ButtonsOnScreen(dialog)) {
        EXPECT_TRUE(b.insideWindow) << "button " << b.id;
      }
      Shot("page_" + std::to_string(dialog) + "_" + std::to_string(s.width), dialog);
      kit::WDialogSelect(dialog);
      kit::WDialogHide();
    }
  }
}

TEST_F(LateralPagesTest, GridPilePageButtonsDoNotActForTheLivePilePage) {
  // Wrong: the page's Run and Apply bear the live pile page's numbers and
  // would run the analysis or read the live page.
  FillGridPilePage();
  kit::WDialogSelect(kGridPilePage);
  kit::WDialogShow(0, 0, 0, kit::kModeless);
  // Results on show for a project that differs from its file: the live
  // page's Apply would hide them, its Run would run the analysis anew.
  gResults.Capacity.ResultsShown = 1;
  gResults.Capacity.ResultsValid = 1;
  gProject.Info.ProjectTitle = "Not the title on file";
  const std::string traceBefore = Trace();
  kit::test::PressButton(kGridPilePage, kGridPileRunButton);
  kit::test::PressButton(kGridPilePage, kGridPileApplyButton);
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(Trace(), traceBefore);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(LateralPagesTest, ProjectSetUpLoadsTheTablePagesHiddenAndTheLoopDrawsTheDiagram) {
  for (int dialog : {kDistributedLoadTableDialog, kPMultiplierDialog, kStiffnessInputDialog}) {
    EXPECT_TRUE(kit::test::DialogLoaded(dialog)) << dialog;
    EXPECT_FALSE(kit::test::DialogVisible(dialog)) << dialog;
  }
  // Showing the table makes the loop draw its diagram: the pile in its
  // colour down the middle.
  ShowDistributedLoadTable();
  Run();
  const kit::test::Picture pic = FieldPicture(kDistributedLoadTableDialog, kDistributedLoadPlot);
  EXPECT_GT(CountColour(pic, kit::KitPaletteColour(160)), 100);
}

}  // namespace
