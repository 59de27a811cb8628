#include "soil_fixture.h"

namespace soiltest {
namespace {

struct ShotCase {
  const char* name;
  int layer;
  int page;
  int units;
};

TEST_F(SoilDialogTest, PicturesOfBothPages) {
  // Each page must come up drawn, with the layer's values in place; the
  // pictures are written for a person to look at.
  StartNewProject();
  const ShotCase cases[] = {{"soil_basic_sand.png", 1, kBasic, kUnitsSI},
                            {"soil_advanced_sand.png", 1, kAdvanced, kUnitsSI},
                            {"soil_basic_rock.png", 2, kBasic, kUnitsSI},
                            {"soil_advanced_rock.png", 2, kAdvanced, kUnitsSI}};
  OpenFromMenu();
  for (const ShotCase& c : cases) {
    kit::test::ChooseEntry(kDialog, kList, c.layer);
    Continue();
    gView.CurrentLayer = c.layer;
    ShowSoilLayerDialog();
    kit::WDialogSelect(kDialog);
    kit::WDialogSetTab(1001, c.page);
    kit::test::ProcessPending();
    const std::string path = ShotPath(c.name);
    ASSERT_TRUE(kit::test::GrabDialog(kDialog, path)) << c.name;
    EXPECT_TRUE(fs::exists(path));
  }
}

TEST_F(SoilDialogTest, PicturesOfSptAndEnglishLayers) {
  // The SPT-N fields and the English unit labels must fit their places.
  StartNewProject();
  gProject.Soil.StrengthInput[1] = kSptN;
  gProject.Soil.AnalysisModel[1] = 230;
  gProject.Soil.LayerParams(2, 1) = 25;
  gProject.Soil.LayerParams(3, 1) = 2.5;
  gProject.Soil.LayerParams(4, 1) = 2.0;
  gProject.Soil.LayerParams(5, 1) = 200.0;
  OpenFromMenu();
  gView.CurrentLayer = 1;
  ShowSoilLayerDialog();
  kit::test::ProcessPending();
  ASSERT_TRUE(kit::test::GrabDialog(kDialog, ShotPath("soil_basic_spt.png")));
  EXPECT_EQ(kit::test::FieldText(kBasic, 1443), "25");

  gProject.Options.UnitSystem = kUnitsEnglish;
  gProject.Soil.AnalysisModel[2] = 400;
  const double userRock[] = {10442.7, 156640.8, 69728.4, 0.25};
  for (int i = 0; i < 4; ++i) gProject.Soil.LayerParams(i + 3, 2) = userRock[i];
  gView.CurrentLayer = 2;
  ShowSoilLayerDialog();
  kit::WDialogSelect(kDialog);
  kit::WDialogSetTab(1001, kAdvanced);
  kit::test::ProcessPending();
  ASSERT_TRUE(kit::test::GrabDialog(kDialog, ShotPath("soil_advanced_user_rock_english.png")));
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1265), "(lbs/in^2)");

  gProject.Soil.LayerType[2] = kCohesiveSoil;
  gProject.Soil.AnalysisModel[2] = 221;
  gProject.Soil.LayerParams(2, 2) = 522.1;
  gProject.Soil.DefaultStrength[2] = 0;
  gProject.Soil.LayerParams(8, 2) = 12.5;
  ShowSoilLayerDialog();
  kit::WDialogSelect(kDialog);
  kit::WDialogSetTab(1001, kBasic);
  kit::test::ProcessPending();
  ASSERT_TRUE(kit::test::GrabDialog(kDialog, ShotPath("soil_basic_clay_english.png")));
  EXPECT_EQ(kit::test::FieldText(kBasic, 1259), "(lbs/ft^2/ft)");
}

}  // namespace
}  // namespace soiltest
