#include <gtest/gtest.h>

#include "project/core/project_data.h"

namespace {

// A wrong default changes every new project the engineer starts from.
TEST(NewProjectDefaults, FillsTheTwoLayerBoredPileProject) {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "05/03/2021");
  EXPECT_EQ(p.Info.ProjectDate.str(), "05/03/2021");
  EXPECT_EQ(p.Soil.LayerNo, 2);
  EXPECT_EQ(p.Design.DesignCode, 5);
  EXPECT_EQ(p.Options.UnitSystem, 1);
  EXPECT_EQ(p.Pile.PileType, 2);
  EXPECT_EQ(p.Pile.SectionType, 1);
  EXPECT_EQ(p.Pile.SectionDim[1], 0.6000000238418579);
  EXPECT_EQ(p.Pile.SectionDim[3], 0.05000000074505806);
  EXPECT_EQ(p.Loads.AxialLoad, 2500.0);
  EXPECT_EQ(p.Loads.LoadingType, 1);
  EXPECT_NEAR(p.Pile.PilePerimeter, 1.884956, 1e-6);
  EXPECT_NEAR(p.Pile.ToeArea, 0.2827433, 1e-7);
  EXPECT_EQ(p.Soil.LayerColour[1], 224 + 256 * 244 + 65536 * 246);
  EXPECT_EQ(p.Soil.LayerParams(3, 1), 1.2000000476837158);
  EXPECT_EQ(p.Soil.LayerParams(6, 2), 480000.0);
  EXPECT_EQ(p.Soil.AnalysisModel[2], 241);
}

TEST(NewProjectDefaults, KeepsLayersBeyondTheSecond) {
  // Defaults touch only what they set: entry 3 survives for the caller.
  ProjectDataSet p;
  p.Soil.LayerThk[3] = 7.5;
  ApplyNewProjectDefaults(p, "01/01/2020");
  EXPECT_EQ(p.Soil.LayerThk[3], 7.5);
}

TEST(FixedText, CutsAtItsWidthAndIgnoresTrailingBlanks) {
  FixedText<64> t = std::string(70, 'x');
  EXPECT_EQ(t.str().size(), 64u);
  FixedText<8> a = "ab", b = "ab    ";
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.raw(), "ab      ");
}

}  // namespace
