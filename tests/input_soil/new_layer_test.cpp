// A layer inserted or added in the soil layer dialog is what its pages show
// it to be: its ticked "Maximum Resistance (Default)" holds the same limits
// as every other layer's, the new project's included, in either unit
// system and under either pile.
#include <string>

#include "base/core/command_ids.h"
#include "project/core/new_layer.h"
#include "project/core/project_file_format.h"
#include "soil_fixture.h"

namespace {

using namespace soiltest;
using soil_ids::kMaxFb;
using soil_ids::kRowEdits;
using soil_ids::kTab;

struct NewLayerCase {
  const char* what;
  int units;
  int pile;
  const char* alpha;  // the adhesion factor the method page shows
  const char* maxFs;  // the limits it shows under the ticked box
  const char* maxFb;
};

const NewLayerCase kNewLayerCases[] = {
    {"SI, bored", kUnitsSI, kBoredPile, "0.550", "3000.0", "900000.0"},
    {"SI, driven", kUnitsSI, kDrivenPile, "0.500", "3000.0", "900000.0"},
    {"English, bored", kUnitsEnglish, kBoredPile, "0.550", "62656.3", "18796890.8"},
    {"English, driven", kUnitsEnglish, kDrivenPile, "0.500", "62656.3", "18796890.8"},
};

class NewLayers : public SoilDialogTest, public ::testing::WithParamInterface<int> {
 protected:
  static std::string Record() {
    return SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
  }
};

TEST_P(NewLayers, AnInsertedAndAnAddedLayerAreWhatTheirPagesShow) {
  // An inserted layer held limits of 1000 and 90000 kPa under a ticked
  // "Maximum Resistance (Default)", which the layers of a new project and
  // added layers hold as 3000 and 900000: "Default" meant two things.
  const NewLayerCase& c = kNewLayerCases[GetParam()];
  SCOPED_TRACE(c.what);
  StartNewProject();
  if (c.pile == kDrivenPile) {
    kit::test::AnswerMessageBoxes({1});  // the rock layer made clay is named
    kit::test::ChooseEntry(kPileInputPage, 1124, 1);
    Continue();
    ASSERT_EQ(gProject.Pile.PileType, kDrivenPile);
  }
  if (c.units == kUnitsEnglish) {
    kit::test::QueueMenu(cmd::EnglishUnits);
    Continue();
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  }
  OpenFromMenu();
  Press(kInsert);  // before layer 1
  Press(kAdd);     // after the last
  const SoilLayerTable& s = gProject.Soil;
  ASSERT_EQ(s.LayerNo, 4);
  ASSERT_EQ(s.LayerName[1].str(), "New Layer Inserted");
  ASSERT_EQ(s.LayerName[4].str(), "New Layer");
  for (int k : {1, 4}) {
    SCOPED_TRACE("layer " + std::to_string(k));
    EXPECT_EQ(s.DefaultMaxResistance[k], 1);
    EXPECT_EQ(s.MaxFs[k], DefaultMaxShaft(c.units));
    EXPECT_EQ(s.MaxFb[k], DefaultMaxBase(c.units));
  }
  // The new project's own layers hold the same defaults (in English units
  // as the unit switch made them).
  if (c.units == kUnitsSI && c.pile == kBoredPile) {
    EXPECT_EQ(s.MaxFs[2], s.MaxFs[1]);
    EXPECT_EQ(s.MaxFb[3], s.MaxFb[4]);
  }

  // Each new layer's pages show what it holds, and an untouched OK keeps
  // the project as it is, bit for bit.
  const std::size_t messages = kit::test::MessageBoxes().size();
  for (int k : {1, 4}) {
    SCOPED_TRACE("layer " + std::to_string(k));
    OpenFromMenu();
    kit::test::ChooseEntry(kDialog, kList, k);
    Continue();
    const std::string before = Record();
    kit::test::SelectTab(kDialog, kTab, kAdvanced);
    Continue();
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kRowEdits[0]), c.alpha);
    EXPECT_EQ(kit::test::FieldText(kAdvanced, soil_ids::kMaxFs), c.maxFs);
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kMaxFb), c.maxFb);
    EXPECT_EQ(kit::test::FieldState(kAdvanced, soil_ids::kMaxFs), kit::kReadOnly);
    kit::test::SelectTab(kDialog, kTab, kBasic);
    Continue();
    Press(kOk);
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
    EXPECT_TRUE(Record() == before);
  }
  EXPECT_EQ(kit::test::MessageBoxes().size(), messages);
}

INSTANTIATE_TEST_SUITE_P(EachUnitSystemAndPile, NewLayers, ::testing::Range(0, 4));

}  // namespace
