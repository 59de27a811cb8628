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

}  // namespace
}  // namespace soiltest
