#include <gtest/gtest.h>

#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/soil_correlations.h"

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
  EXPECT_EQ(p.Soil.AnalysisModel[2], 241);
}

TEST(NewProjectDefaults, EachLayerHoldsWhatItsTickedBoxesGive) {
  // The new project's layers held a rock modulus of 480000 kPa and a beta of
  // 1.2f under ticked default boxes that give 480754.6 (215000 sqrt 5) and
  // 1.2 when ticked again: its own layers said "default" another way.
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "05/03/2021");
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.Soil.DefaultPYPara[k], 1);
    EXPECT_EQ(p.Soil.DefaultMaxResistance[k], 1);
    EXPECT_EQ(p.Soil.DefaultStrength[k], 1);
    EXPECT_EQ(p.Soil.MaxFs[k], DefaultMaxShaft(kUnitsSI));
    EXPECT_EQ(p.Soil.MaxFb[k], DefaultMaxBase(kUnitsSI));
    EXPECT_EQ(p.Soil.LayerParams(8, k), 0.0);
  }
  EXPECT_EQ(p.Soil.LayerParams(2, 1), 35.0);
  EXPECT_EQ(p.Soil.LayerParams(3, 1), FhwaSandBeta(0.0));
  EXPECT_EQ(p.Soil.LayerParams(3, 1), 1.2);
  const double rock[] = {20.0, 5.0, 0.63, 0.5, 2.5, RockMassModulus(5.0, kUnitsSI), 0.25, 0.0};
  for (int slot = 1; slot <= kLayerParamSlots; ++slot)
    EXPECT_EQ(p.Soil.LayerParams(slot, 2), rock[slot - 1]) << slot;
  EXPECT_NEAR(p.Soil.LayerParams(6, 2), 480754.6, 0.05);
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
