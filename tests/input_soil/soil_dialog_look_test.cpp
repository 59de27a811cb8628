/*
 * Screenshot checks of the soil layer dialog. Each case sets up layer data in the project, shows
 * the dialog on a page, selects the page through tab control 1001 and saves a picture to ShotPath.
 * It then checks that no label is cut and that each edit field is fully visible and shows the
 * stored table value. ExpectLabelsWhole and ExpectShown report through non-fatal failures, so one
 * picture can list every fault it has. After each change to the table the second test calls
 * ShowSoilLayerDialog again, so the refill shows the new values.
 */
#include "input/soil_layer_ids.h"
#include "soil_fixture.h"
#include "support/shown_values.h"

namespace soiltest {
namespace {

// One picture to take: the file name, the 1-based layer row of the soil table, and the page to
// select.
struct ShotCase {
  const char* name;
  int layer;
  int page;
  int units;
};

// Every label of a page shown whole, named when one is cut.
void ExpectLabelsWhole(int page) {
  // Each cut label gets its own non-fatal failure, so every clipped text on the page is named
  // rather than only the first.
  for (const std::string& text : kit::test::CutLabels(page))
    ADD_FAILURE() << "page " << page << " cuts its label \"" << text << "\"";
}

// An edit field in view and holding `value` to the digits it shows.
void ExpectShown(int page, int field, double value) {
  EXPECT_TRUE(kit::test::FieldSeenWhole(page, field)) << "field " << field;
  EXPECT_TRUE(ShowsNumber(kit::test::FieldText(page, field), value)) << "field " << field;
}

TEST_F(SoilDialogTest, PicturesOfBothPages) {
  // Each page must come up drawn, with the layer's values in place; the
  // pictures are written for a person to look at.
  StartNewProject();
  const ShotCase cases[] = {{"soil_basic_sand.png", 1, kBasic, kUnitsSI},
                            {"soil_advanced_sand.png", 1, kAdvanced, kUnitsSI},
                            {"soil_basic_rock.png", 2, kBasic, kUnitsSI},
                            {"soil_advanced_rock.png", 2, kAdvanced, kUnitsSI}};
  OpenFromMenu();
  const SoilLayerTable& s = gProject.Soil;
  for (const ShotCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Picking the list entry and then setting CurrentLayer before showing the dialog makes sure
    // the fill reads layer c.layer and not the one shown last.
    kit::test::ChooseEntry(kDialog, kList, c.layer);
    Continue();
    gView.CurrentLayer = c.layer;
    ShowSoilLayerDialog();
    kit::WDialogSelect(kDialog);
    kit::WDialogSetTab(1001, c.page);
    kit::test::ProcessPending();
    ASSERT_TRUE(kit::test::GrabDialog(kDialog, ShotPath(c.name)));

    const int k = c.layer;
    ASSERT_TRUE(kit::test::DialogVisible(c.page));
    EXPECT_EQ(kit::test::FieldText(kDialog, kName), s.LayerName[k].str());
    // List entries are numbered from layer 1, but FieldEntries is a 0-based vector, so layer 2 is
    // entry 1.
    EXPECT_EQ(kit::test::FieldText(kDialog, kList), kit::test::FieldEntries(kDialog, kList)[k - 1]);
    ExpectLabelsWhole(kDialog);
    ExpectLabelsWhole(c.page);
    if (c.page == kBasic) {
      ExpectShown(kBasic, soil_ids::kThickness, s.LayerThk[k]);
      ExpectShown(kBasic, soil_ids::kUnitWeight, s.LayerParams(1, k));
      ExpectShown(kBasic, soil_ids::kStrength, s.LayerParams(2, k));
      continue;
    }
    // The method's rows: every parameter the page shows is the layer's.
    int rows = 0;
    // Row i of the method page shows table slot i+3, so row 0 is slot 3 and row 4 is slot 7; the
    // two slots below that belong to the basic page.
    for (int i = 0; i < 5; ++i) {
      // A hidden edit counts as a row only if its units label is visible and reads "at each
      // depth". Otherwise the row is unused by the method.
      if (kit::test::FieldState(kAdvanced, soil_ids::kRowEdits[i]) == kit::kHidden) {
        // A parameter worked out at each depth under the ticked box is
        // stated so in place of its number.
        if (kit::test::FieldText(kAdvanced, soil_ids::kRowUnits[i]) == "at each depth" &&
            kit::test::FieldState(kAdvanced, soil_ids::kRowUnits[i]) != kit::kHidden)
          ++rows;
        continue;
      }
      ++rows;
      ExpectShown(kAdvanced, soil_ids::kRowEdits[i], s.LayerParams(i + 3, k));
    }
    // Each method must show or state at least one parameter, so a page left blank fails here.
    EXPECT_GT(rows, 0);
    ExpectShown(kAdvanced, soil_ids::kMaxFs, s.MaxFs[k]);
    ExpectShown(kAdvanced, soil_ids::kMaxFb, s.MaxFb[k]);
  }
}

TEST_F(SoilDialogTest, PicturesOfSptAndEnglishLayers) {
  // The SPT-N fields and the English unit labels must fit their places.
  StartNewProject();
  // Layer 1 is made an SPT-N layer with model 230. N goes in slot 2 and alpha, beta and Kb go in
  // slots 3 to 5, which the basic page shows in place of the strength fields.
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
  EXPECT_EQ(kit::test::FieldText(kBasic, soil_ids::kSptCount), "25");
  EXPECT_TRUE(kit::test::FieldSeenWhole(kBasic, soil_ids::kSptCount));
  ExpectShown(kBasic, soil_ids::kSptAlpha, 2.5);
  ExpectShown(kBasic, soil_ids::kSptBeta, 2.0);
  ExpectShown(kBasic, soil_ids::kSptKb, 200.0);
  ExpectShown(kBasic, soil_ids::kSptMaxFs, gProject.Soil.MaxFs[1]);
  ExpectShown(kBasic, soil_ids::kSptMaxFb, gProject.Soil.MaxFb[1]);
  ExpectLabelsWhole(kBasic);

  // Layer 2 becomes a user-defined rock (model 400) under English units. Its four values in slots
  // 3 to 6 must appear unchanged in rows 0 to 3.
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
  ExpectLabelsWhole(kAdvanced);
  for (int i = 0; i < 4; ++i) {
    ExpectShown(kAdvanced, soil_ids::kRowEdits[i], userRock[i]);
    EXPECT_TRUE(kit::test::FieldSeenWhole(kAdvanced, soil_ids::kRowLabels[i])) << i;
  }

  // Layer 2 is now cohesive, model 221, with DefaultStrength set to 0. The basic page must then
  // show the typed strength and the increment held in slot 8.
  gProject.Soil.LayerType[2] = kCohesiveSoil;
  gProject.Soil.AnalysisModel[2] = 221;
  gProject.Soil.LayerParams(2, 2) = 522.1;
  gProject.Soil.DefaultStrength[2] = 0;
  gProject.Soil.LayerParams(8, 2) = 12.5;
  // The dialog is shown again without being closed, so the values come from a refill of the
  // changed table.
  ShowSoilLayerDialog();
  kit::WDialogSelect(kDialog);
  kit::WDialogSetTab(1001, kBasic);
  kit::test::ProcessPending();
  ASSERT_TRUE(kit::test::GrabDialog(kDialog, ShotPath("soil_basic_clay_english.png")));
  EXPECT_EQ(kit::test::FieldText(kBasic, 1259), "(lbs/ft^2/ft)");
  ExpectLabelsWhole(kBasic);
  ExpectShown(kBasic, soil_ids::kStrength, 522.1);
  ExpectShown(kBasic, soil_ids::kIncrement, 12.5);
  for (int unit : {soil_ids::kStrengthUnit, soil_ids::kIncrementUnit, soil_ids::kUnitWeightUnit,
                   soil_ids::kThicknessUnit})
    EXPECT_TRUE(kit::test::FieldSeenWhole(kBasic, unit)) << "unit " << unit;
}

}  // namespace
}  // namespace soiltest
