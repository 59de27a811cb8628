// The result dialogs of a pile whose top stands below the ground surface:
// each node's level and layer taken from the ground, the soil bands of a
// toe on the last layer's bottom, and the numbers of the depth axis.
#include <sstream>
#include <string>
#include <vector>

#include "curves_fixture.h"
#include "project/core/analysis_models.h"
#include "input/input_ids.h"
#include "project/core/edit_places.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

namespace {

constexpr int kNodeGrid = kTzNodeGrid;

class PileTopDatum : public CurvesTest {
 protected:
  // The new project with its pile top `top` m below a ground surface at
  // `ground` m, its pile lengths `length` m, in SI or English units,
  // analysed, the report closed.
  void Analysed(double ground, double top, double length, bool english) {
    FreshProgram();
    StartWithNewProject();
    ASSERT_FALSE(HasFatalFailure());
    ProjectDataSet& p = gProject;
    p.Pile.GroundSurfaceLevel = ground;
    p.Pile.DBGS = top;
    p.Options.PL = length;
    // The settlement pile's length as the user types it on the pile page,
    // which the run reads.
    std::ostringstream typed;
    typed << length;
    kit::test::TypeField(kPileInputPage, kSettlementPileLengthField, typed.str());
    Press(kPileInputPage, kPilePageApplyButton);
    ASSERT_EQ(p.Pile.SettlementPileLength, length);
    if (english) {
      kit::test::AnswerMessageBoxes({1, 1});
      Menu(cmd::EnglishUnits);
      ASSERT_EQ(p.Options.UnitSystem, kUnitsEnglish);
    }
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  }
  // How many pixels of the picture are in a layer's colour.
  static int LayerPixels(const kit::test::Picture& pic, int layer) {
    return CountColour(pic, gProject.Soil.LayerColour[layer]);
  }
};

TEST_F(PileTopDatum, TzNodeRowsGiveEachNodesLevelAndLayerFromTheGround) {
  // Wrong: with the pile top 2 m down, node 1 read the ground's level
  // ("0.00" for -2.00, "100.00" for 98.00) and every row took the colour
  // and curve family of the layer 2 m above the node.
  for (bool english : {false, true}) {
    for (double ground : {0.0, 100.0}) {
      SCOPED_TRACE(std::string(english ? "English" : "SI") + ", ground " + std::to_string(ground));
      Analysed(ground, 2.0, 25.0, english);
      ASSERT_FALSE(HasFatalFailure());
      const ProjectDataSet& p = gProject;
      ASSERT_NE(p.Soil.LayerColour[1], p.Soil.LayerColour[2]);
      Menu(cmd::TzCurvePlot);
      const int n = p.Options.PileLNE;
      int secondLayerRows = 0;
      for (int r = 1; r <= n + 1; ++r) {
        SCOPED_TRACE("node " + std::to_string(r));
        const double depth = (r - 1) * p.Pile.SettlementPileLength / n;
        const double belowGround = p.Pile.DBGS + depth;
        // A node on the boundary (15 m down) lies in the lower layer.
        const int layer = belowGround < p.Soil.LayerThk[1] * (1 - 1e-9) ? 1 : 2;
        secondLayerRows += layer == 2 && depth < p.Soil.LayerThk[1];
        EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, kNodeGrid, 3, r),
                  Fixed(depth, "(F10.2)"));
        EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, kNodeGrid, 4, r),
                  Fixed(p.Pile.GroundSurfaceLevel - belowGround, "(F10.2)"));
        EXPECT_EQ(kit::test::GridCellBackground(kTzCurvesDialog, kNodeGrid, 2, r),
                  p.Soil.LayerColour[layer]);
        EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, kNodeGrid, 6, r),
                  TzCurveFamilyText(p.Soil.AnalysisModel[layer]));
      }
      // The rows that a level taken from the pile top would colour wrongly.
      EXPECT_GT(secondLayerRows, 0);
      EXPECT_EQ(kit::test::GridCellText(kTzCurvesDialog, kNodeGrid, 4, 1),
                Fixed(p.Pile.GroundSurfaceLevel - p.Pile.DBGS, "(F10.2)"));
      Press(kTzCurvesDialog, 1199);
    }
  }
}

TEST_F(PileTopDatum, BandsOfAToeOnTheLastLayersBottomInEnglishUnits) {
  // Wrong: the new project with its top 5.9 m down and Lmax = L = 24.1 m
  // (the toe on the bottom of the last layer), switched to English units,
  // drew no soil band at all in the capacity plot and the load
  // distribution: the bands compared the toe with the layers' bottom
  // exactly, where the conversion had moved it by a rounding.
  for (bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "SI");
    Analysed(0.0, 5.9, 24.1, english);
    ASSERT_FALSE(HasFatalFailure());

    Menu(cmd::AnalysisResults);
    ASSERT_GT(gView.ResultsPlotBitmap, 0);
    kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
    const kit::test::Picture capacity = kit::test::CurrentPicture();
    ASSERT_GT(capacity.width, 100);
    // Layer 1 from the top to 9.1 m along the pile, layer 2 the 15 m below.
    EXPECT_GT(LayerPixels(capacity, 1), capacity.width * capacity.height / 50);
    EXPECT_GT(LayerPixels(capacity, 2), capacity.width * capacity.height / 20);

    Menu(cmd::LoadDistribution);
    const kit::test::Picture distribution = FieldPicture(kLoadTransferPlotPage, kLoadTransferPlot);
    ASSERT_GT(distribution.width, 100);
    EXPECT_GT(LayerPixels(distribution, 1), distribution.width * distribution.height / 50);
    EXPECT_GT(LayerPixels(distribution, 2), distribution.width * distribution.height / 20);
  }
}

TEST_F(PileTopDatum, TheLoadDistributionsDepthAxisNeverReadsMinusZero) {
  // Wrong: the depth axis of the load distribution read "-0.0" at the pile
  // head: a depth of zero below the head written as a negative number.
  for (bool english : {false, true}) {
    for (double length : {25.0, 20.0}) {
      SCOPED_TRACE(std::string(english ? "English" : "SI") + ", pile " + std::to_string(length));
      Analysed(0.0, 0.0, length, english);
      ASSERT_FALSE(HasFatalFailure());
      Menu(cmd::LoadDistribution);
      kit::WDialogSelect(kLoadTransferPlotPage);
      kit::IGrSelect(kit::TargetControl, kLoadTransferPlot);
      int px = 0, headRow = 0;
      kit::test::UserToPixel(0, 0, px, headRow);
      bool headNumbered = false;
      for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
        std::string s = t.text;
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        EXPECT_FALSE(!s.empty() && s[0] == '-' && s.find_first_of("123456789") == std::string::npos)
            << "\"" << t.text << "\"";
        // The depth number at the pile head, left of the frame.
        if (t.right <= px && t.top <= headRow && t.bottom >= headRow && s == "0.0")
          headNumbered = true;
      }
      EXPECT_TRUE(headNumbered) << "no \"0.0\" at the pile head";
    }
  }
}

}  // namespace
