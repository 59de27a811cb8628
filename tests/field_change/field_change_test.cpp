#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "field_change_fixture.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/grids.h"
#include "kit/test_seam.h"
#include "lateral/lateral_ids.h"
#include "project/core/edit_places.h"
#include "project/project_ids.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace {

constexpr int kPileTypeCombo = kPilePageTypeCombo;
constexpr int kLoadingCombo = kPilePageLoadingCombo;
constexpr int kDiameterField = kSectionDimFields[0];
constexpr int kPileLengthField = kSettlementPileLengthField;
constexpr int kWidthField = kSectionDimFields[1];
constexpr int kMaxDefaultCheck = soil_ids::kDefaultMax;
constexpr int kMaxFsField = soil_ids::kMaxFs;
constexpr int kMaxFbField = soil_ids::kMaxFb;
constexpr int kStrengthValue = soil_ids::kStrength;
constexpr int kStrengthUnit = soil_ids::kStrengthUnit;
constexpr int kIncrementLabel = soil_ids::kIncrementCaption;
constexpr int kSptMaxEndBearing = soil_ids::kSptMaxFb;
constexpr int kDowndragGrid = kDowndragGridControl;
constexpr int kResultPlotCombo = 1177;
constexpr int kReductionField = kInternalShaftFactorField;

TEST_F(FieldChangeTest, PileTypeChangeOffersThatTypesSectionsAndKeepsDimensions) {
  // Wrong: a bored pile would keep the driven pile's six sections (or an H
  // section's extra fields), the stored dimensions would be overwritten, or
  // choosing the type already set would rebuild the page.
  struct Case {
    int code, fromType, fromSection, chosen;
    int sections;         // entries of the section combo afterwards
    int sectionType;      // SectionType afterwards
    int widthFieldState;  // the H section's second dimension field
  };
  const Case cases[] = {
      {kEc7UkAnnex, kDrivenPile, kHSection, kBoredPile, 3, kCircular, kit::kHidden},
      {kEc7Malaysia, kBoredPile, kRectangular, kDrivenPile, 6, kCircular, kit::kHidden},
      {kWorkingLoad, kDrivenPile, kHSection, kBoredPile, 3, kCircular, kit::kHidden},
      {kEc7UkAnnex, kDrivenPile, kHSection, kDrivenPile, 1, kHSection, kit::kEnabled},  // unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromType << " -> " << c.chosen);
    StartNewProject();
    gProject.Pile.PileType = c.fromType;
    gProject.Pile.SectionType = c.fromSection;
    gProject.Pile.SectionDim[1] = 0.75;
    gProject.Pile.SectionDim[2] = 0.42;
    gProject.Options.PL = 31.5;
    gProject.Design.DesignCode = c.code;
    for (int i = 1; i <= 8; ++i) gProject.Design.ResistanceFactor[i] = 9.0;
    // The annex codes take the new pile type's set; the others keep theirs.
    DesignSettings expectedFactors = gProject.Design;
    if (c.chosen != c.fromType) ApplyAnnexFactors(expectedFactors, c.chosen);
    kit::WDialogSelect(kPileInputPage);
    kit::WDialogPutMenu(kSectionCombo, {"Marker"}, 1, 1);
    kit::WDialogFieldState(kWidthField, kit::kEnabled);
    kit::test::ChooseEntry(kPileInputPage, kPileTypeCombo, c.chosen);
    Run();
    EXPECT_EQ(gProject.Pile.PileType, c.chosen);
    EXPECT_EQ(gProject.Pile.SectionType, c.sectionType);
    EXPECT_EQ(kit::test::FieldEntries(kPileInputPage, kSectionCombo).size(),
              static_cast<size_t>(c.sections));
    EXPECT_EQ(kit::test::FieldState(kPileInputPage, kWidthField), c.widthFieldState);
    EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], 0.75);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[i], expectedFactors.ResistanceFactor[i])
          << "factor " << i;
    }
    EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[2], 0.42);
    if (c.chosen != c.fromType) {
      EXPECT_EQ(kit::test::FieldText(kPileInputPage, kSectionCombo), "Circular");
      EXPECT_DOUBLE_EQ(FieldNumber(kPileInputPage, kDiameterField), 0.75);
      EXPECT_DOUBLE_EQ(FieldNumber(kPileInputPage, kPileLengthField), 31.5);
    }
  }
}

TEST_F(FieldChangeTest, LoadingTypeIsStoredAsThePageReadsIt) {
  // Wrong: uplift would be stored as a number that the page's own read, the
  // file and the drawing do not know, or an empty choice would change it.
  struct Case {
    int entry;     // 0: the combo holds no choice
    int expected;  // LoadingType afterwards
  };
  const Case cases[] = {{2, kUplift}, {1, kCompression}, {0, kCompression}};
  StartNewProject();
  gProject.Loads.LoadingType = kUplift;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    if (c.entry == 0) {
      kit::WDialogSelect(kPileInputPage);
      kit::WDialogPutOption(kLoadingCombo, 0);
      PostFieldChange(kPileInputPage, kLoadingCombo);
    } else {
      kit::test::ChooseEntry(kPileInputPage, kLoadingCombo, c.entry);
    }
    Run();
    EXPECT_EQ(gProject.Loads.LoadingType, c.expected);
  }
}

TEST_F(FieldChangeTest, ChangedInputHidesResultsThatNoLongerBelongToIt) {
  // Wrong: a new loading type would leave the old run's results on show as
  // if they were for the changed project.
  StartNewProject();
  gResults.Capacity.ResultsShown = 1;
  kit::test::ChooseEntry(kPileInputPage, kLoadingCombo, 2);
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
}

TEST_F(FieldChangeTest, FieldWithoutAChoiceChangesNothing) {
  // Wrong: an empty list or combo would be taken as entry 0 and store it,
  // read a layer that does not exist, or write outside the layer table.
  StartNewProject();
  const int layers = gProject.Soil.LayerNo;
  ASSERT_GE(layers, 2);
  gView.CurrentLayer = 2;
  gView.SelectedResultPlot = 5;
  gProject.Soil.DefaultMaxResistance[1] = 0;
  gProject.Soil.DefaultMaxResistance[2] = 0;
  const int pileType = gProject.Pile.PileType;
  ShowLayerList(0);
  Show(kDisplayOptionsDialog);
  kit::WDialogSelect(kDisplayOptionsDialog);
  kit::WDialogPutOption(kResultPlotCombo, 0);
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogPutOption(kPileTypeCombo, 0);
  kit::WDialogSelect(soil_ids::kMethodPage);
  kit::WDialogPutCheckBox(kMaxDefaultCheck, 1);
  const struct {
    int dialog, field;
  } changes[] = {{soil_ids::kDialog, soil_ids::kLayerList},
                 {soil_ids::kDialog, 1006},
                 {soil_ids::kMethodPage, kMaxDefaultCheck},
                 {kDisplayOptionsDialog, kResultPlotCombo},
                 {kPileInputPage, kPileTypeCombo}};
  Run();  // the dialogs settle on the screen first
  kit::WDialogSelect(soil_ids::kDialog);
  kit::WDialogPutOption(soil_ids::kLayerList, 0);
  gView.CurrentLayer = 2;
  for (const auto& c : changes) PostFieldChange(c.dialog, c.field);
  Run();
  EXPECT_EQ(gView.CurrentLayer, 2);
  EXPECT_EQ(gView.SelectedResultPlot, 5);
  EXPECT_EQ(gProject.Soil.DefaultMaxResistance[1], 0);
  EXPECT_EQ(gProject.Soil.DefaultMaxResistance[2], 0);
  EXPECT_EQ(gProject.Pile.PileType, pileType);
  EXPECT_EQ(gProject.Soil.LayerNo, layers);
}

TEST_F(FieldChangeTest, LayerListShowsTheChosenLayer) {
  // Wrong: the dialog would go on naming the layer shown before, so the
  // next read would store the fields into the wrong layer.
  StartNewProject();
  gView.CurrentLayer = 1;
  ShowLayerList(1);
  kit::test::ChooseEntry(soil_ids::kDialog, soil_ids::kLayerList, 2);
  Run();
  EXPECT_EQ(gView.CurrentLayer, 2);
}

TEST_F(FieldChangeTest, MaximumResistanceDefaultShowsTheRightLimits) {
  // Wrong: the limits shown would be those of the other unit system, a
  // layer with downdrag would show the defaults instead of its own limits,
  // or the fields would stay editable while the defaults apply.
  struct Case {
    int units, nsf, tick;  // tick: the check box ends checked
    const char* fs;
    const char* fb;
    int state, flag;
  };
  const Case cases[] = {
      {kUnitsSI, 0, 1, "3000.0", "900000.0", kit::kReadOnly, 1},
      {kUnitsEnglish, 0, 1, "62656.3", "18796890.8", kit::kReadOnly, 1},
      {kUnitsSI, 1, 1, "123.4", "5678.9", kit::kReadOnly, 1},
      {kUnitsSI, 0, 0, "3000.0", "900000.0", kit::kEnabled, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "units " << c.units << " nsf " << c.nsf << " tick " << c.tick);
    StartNewProject();
    gProject.Options.UnitSystem = c.units;
    gProject.Soil.NSFFlag[2] = c.nsf;
    gProject.Soil.MaxFs[2] = 123.4;
    gProject.Soil.MaxFb[2] = 5678.9;
    gProject.Soil.DefaultMaxResistance[1] = 0;
    gProject.Soil.DefaultMaxResistance[2] = 1 - c.tick;
    ShowLayerList(2);
    kit::WDialogSetTab(soil_ids::kTab, soil_ids::kMethodPage);
    kit::WDialogSelect(soil_ids::kMethodPage);
    kit::WDialogPutCheckBox(kMaxDefaultCheck, 1 - c.tick);
    kit::test::ClickCheck(soil_ids::kMethodPage, kMaxDefaultCheck);
    Run();
    EXPECT_EQ(kit::test::FieldText(soil_ids::kMethodPage, kMaxFsField), c.fs);
    EXPECT_EQ(kit::test::FieldText(soil_ids::kMethodPage, kMaxFbField), c.fb);
    EXPECT_EQ(kit::test::FieldState(soil_ids::kMethodPage, kMaxFsField), c.state);
    EXPECT_EQ(kit::test::FieldState(soil_ids::kMethodPage, kMaxFbField), c.state);
    EXPECT_EQ(gProject.Soil.DefaultMaxResistance[2], c.flag);
    EXPECT_EQ(gProject.Soil.DefaultMaxResistance[1], 0);
  }
}

TEST_F(FieldChangeTest, StrengthInputSetsUnitsAndTheAdvancedPage) {
  // Wrong: SPT-N would leave the advanced page open for parameters it does
  // not use, or a strength would be labelled with another soil's unit.
  struct Case {
    int radio, soilType, units;
    const char* unit;
    int advancedTab, sptMax, value;
    const char* incrementLabel;  // nullptr: not looked at
  };
  const Case cases[] = {
      {1074, kCohesiveSoil, kUnitsSI, "(kPa)", kit::kEnabled, kit::kHidden, kit::kEnabled, nullptr},
      {1074, kCohesiveSoil, kUnitsEnglish, "(lbs/ft^2)", kit::kEnabled, kit::kHidden, kit::kEnabled,
       nullptr},
      {1074, kCohesionlessSoil, kUnitsSI, "(deg)", kit::kEnabled, kit::kHidden, kit::kEnabled,
       nullptr},
      {1074, kRock, kUnitsSI, "(MPa)", kit::kEnabled, kit::kHidden, kit::kEnabled,
       "Strength increment with layer depth,UCS-inc"},
      {1256, kCohesiveSoil, kUnitsSI, "(Blow Counts)", kit::kDisabled, kit::kEnabled, kit::kHidden,
       nullptr},
      {1290, kCohesiveSoil, kUnitsEnglish, "(lbs/in^2)", kit::kEnabled, kit::kHidden, kit::kEnabled,
       "Qc increment with layer depth,Qc-inc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radio " << c.radio << " type " << c.soilType);
    StartNewProject();
    gProject.Options.UnitSystem = c.units;
    ShowLayerList(1);
    kit::WDialogSelect(soil_ids::kDialog);
    kit::WDialogPutOption(1006, c.soilType);
    kit::WDialogTabState(soil_ids::kTab, soil_ids::kMethodPage,
                         c.advancedTab == kit::kEnabled ? kit::kDisabled : kit::kEnabled);
    kit::WDialogSelect(soil_ids::kBasicPage);
    kit::WDialogPutRadioButton(c.radio == 1074 ? 1290 : 1074);
    kit::test::ClickCheck(soil_ids::kBasicPage, c.radio);
    Run();
    EXPECT_EQ(kit::test::FieldText(soil_ids::kBasicPage, kStrengthUnit), c.unit);
    if (c.advancedTab == kit::kDisabled) {
      kit::test::SelectTab(soil_ids::kDialog, soil_ids::kTab, soil_ids::kMethodPage);
      EXPECT_NE(kit::WDialogGetTab(soil_ids::kTab), soil_ids::kMethodPage);
    }
    EXPECT_EQ(kit::test::FieldState(soil_ids::kBasicPage, kSptMaxEndBearing), c.sptMax);
    EXPECT_EQ(kit::test::FieldState(soil_ids::kBasicPage, kStrengthValue), c.value);
    if (c.incrementLabel) {
      EXPECT_EQ(kit::test::FieldText(soil_ids::kBasicPage, kIncrementLabel), c.incrementLabel);
    }
  }
}

TEST_F(FieldChangeTest, EachStrengthInputKindStartsFromItsOwnValues) {
  // Wrong: SPT-N input showed six empty fields, and a switch of kind carried
  // the number across (a friction angle of 35 became a cone resistance of
  // 35 MPa). The layer's own kind shows its stored values again.
  StartNewProject();
  ASSERT_EQ(gProject.Pile.PileType, kBoredPile);
  ASSERT_EQ(gProject.Soil.LayerType[1], kCohesionlessSoil);
  ASSERT_EQ(gProject.Soil.StrengthInput[1], kDirectStrength);
  const double stored = gProject.Soil.LayerParams(2, 1);
  ShowLayerList(1);
  kit::WDialogPutOption(1006, kCohesionlessSoil);
  kit::test::ClickCheck(soil_ids::kBasicPage, 1256);
  Run();
  EXPECT_EQ(kit::test::FieldText(soil_ids::kBasicPage, 1443), "10");
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, 1444), 0.0);
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, 1432), 1.0);
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, 1438), 120.0);
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, 1445), 3000.0);
  EXPECT_GT(FieldNumber(soil_ids::kBasicPage, kSptMaxEndBearing), 0.0);
  kit::test::ClickCheck(soil_ids::kBasicPage, 1290);
  Run();
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, kStrengthValue), 5.0);
  kit::test::ClickCheck(soil_ids::kBasicPage, 1074);
  Run();
  EXPECT_DOUBLE_EQ(FieldNumber(soil_ids::kBasicPage, kStrengthValue), stored);
}

TEST_F(FieldChangeTest, ADrivenPileNamesTheRockLayersItTurnedIntoClay) {
  // Wrong: a bored pile changed to a driven one turned a rock layer into
  // clay of 500 kPa without a word.
  StartNewProject();
  ASSERT_EQ(gProject.Pile.PileType, kBoredPile);
  ASSERT_EQ(gProject.Soil.LayerType[2], kRock);
  const std::size_t before = kit::test::MessageBoxes().size();
  kit::test::ChooseEntry(kPileInputPage, kPileTypeCombo, kDrivenPile);
  Run();
  EXPECT_EQ(gProject.Soil.LayerType[2], kCohesiveSoil);
  ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
  const std::string text = kit::test::MessageBoxes().back().text;
  EXPECT_NE(text.find("layer 2 is now cohesive soil"), std::string::npos) << text;
  EXPECT_NE(text.find("500 kPa"), std::string::npos) << text;
  // Back to a bored pile nothing turns: no word.
  kit::test::ChooseEntry(kPileInputPage, kPileTypeCombo, kBoredPile);
  Run();
  EXPECT_EQ(kit::test::MessageBoxes().size(), before + 1);
}

TEST_F(FieldChangeTest, DefaultCheckBoxesFreezeTheirIncrementAtZero) {
  // Wrong: a default increment would stay editable, or keep a typed value
  // that the read would then store although the default applies.
  struct Case {
    int page, check, increment;
  };
  const Case cases[] = {{soil_ids::kBasicPage, 1008, 1289}, {soil_ids::kMethodPage, 1009, 1281}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    StartNewProject();
    ShowLayerList(1);
    kit::WDialogSetTab(soil_ids::kTab, c.page);
    kit::WDialogSelect(c.page);
    kit::WDialogFieldState(c.check, kit::kEnabled);  // whatever the layer's method shows
    kit::WDialogFieldState(c.increment, kit::kEnabled);
    kit::WDialogPutCheckBox(c.check, 0);
    kit::WDialogPutDouble(c.increment, 7.5);
    kit::test::ClickCheck(c.page, c.check);
    Run();
    EXPECT_EQ(kit::test::FieldState(c.page, c.increment), kit::kReadOnly);
    EXPECT_DOUBLE_EQ(FieldNumber(c.page, c.increment), 0.0);
    kit::test::ClickCheck(c.page, c.check);
    Run();
    EXPECT_EQ(kit::test::FieldState(c.page, c.increment), kit::kEnabled);
  }
}

TEST_F(FieldChangeTest, PlugConditionShowsTheReductionFactorOnlyWhenUnplugged) {
  // Wrong: the plugged condition would leave a factor on show that it does
  // not use, or unplugged would show a stale factor instead of 0.8.
  StartNewProject();
  gProject.Pile.SectionType = kPipeSection;
  kit::test::QueueMenu(cmd::AnalysisOption);
  Run();
  ASSERT_TRUE(kit::test::DialogVisible(kOptionDialog));
  kit::WDialogSelect(kOptionDialog);
  kit::WDialogPutDouble(kReductionField, 0.35);
  kit::test::ClickCheck(kOptionDialog, 1312);
  Run();
  EXPECT_EQ(kit::test::FieldState(kOptionDialog, kReductionField), kit::kEnabled);
  EXPECT_DOUBLE_EQ(FieldNumber(kOptionDialog, kReductionField), 0.8);
  kit::test::ClickCheck(kOptionDialog, 1311);
  Run();
  EXPECT_EQ(kit::test::FieldState(kOptionDialog, kReductionField), kit::kHidden);
}

TEST_F(FieldChangeTest, DowndragTickShowsAndClearsTheLayersForce) {
  // Wrong: an unticked layer would keep an editable downdrag force (read
  // back later as downdrag), or the flag would not reach the project.
  StartNewProject();
  gProject.Soil.LayerNo = 3;
  Show(kDowndragDialog);
  for (int row = 1; row <= 3; ++row) {
    kit::WGridPutCellCheckBox(kDowndragGrid, 1, row, 1);
    kit::WGridPutCellDouble(kDowndragGrid, 6, row, 40.0);
  }
  kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGrid, 1, 2);
  Run();
  EXPECT_EQ(gProject.Soil.NSFFlag[1], 1);
  EXPECT_EQ(gProject.Soil.NSFFlag[2], 0);
  EXPECT_EQ(kit::test::GridCellText(kDowndragDialog, kDowndragGrid, 5, 2), "  No");
  EXPECT_EQ(kit::test::GridCellState(kDowndragDialog, kDowndragGrid, 6, 2), kit::kReadOnly);
  double force = -1;
  kit::WDialogSelect(kDowndragDialog);
  kit::WGridGetCellDouble(kDowndragGrid, 6, 2, force);
  EXPECT_DOUBLE_EQ(force, 0.0);
  kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGrid, 1, 2);
  Run();
  EXPECT_EQ(gProject.Soil.NSFFlag[2], 1);
  EXPECT_EQ(kit::test::GridCellText(kDowndragDialog, kDowndragGrid, 5, 2), "  Yes");
  EXPECT_EQ(kit::test::GridCellState(kDowndragDialog, kDowndragGrid, 6, 2), kit::kEnabled);
}

TEST_F(FieldChangeTest, ResultPlotChoiceIsKept) {
  // Wrong: the results view would go on drawing the quantity chosen before.
  StartNewProject();
  gResults.Capacity.ResultsShown = 1;  // the choice is offered only beside results
  kit::test::QueueMenu(cmd::DisplaySettingsButton);
  Run();
  ASSERT_TRUE(kit::test::DialogVisible(kDisplayOptionsDialog));
  kit::test::ChooseEntry(kDisplayOptionsDialog, kResultPlotCombo, 4);
  Run();
  EXPECT_EQ(gView.SelectedResultPlot, 4);
}

TEST_F(FieldChangeTest, BendingStiffnessChoiceSetsModeAndSegmentStiffness) {
  // Wrong: the linear choice would leave segment stiffnesses that do not
  // belong to the pile's section and modulus.
  StartNewProject();
  gProject.Options.PileModulus = 2.0e7;
  Show(kAdvancedStiffnessDialog);
  kit::test::ClickCheck(kAdvancedStiffnessDialog, 1088);
  Run();
  EXPECT_EQ(gProject.Pile.BendingStiffnessMode, 1);
  EXPECT_EQ(kit::test::FieldState(kAdvancedStiffnessDialog, 1161), kit::kHidden);
  kit::test::ClickCheck(kAdvancedStiffnessDialog, 1077);
  Run();
  EXPECT_EQ(gProject.Pile.BendingStiffnessMode, 0);
  EXPECT_GT(gProject.Pile.SecondMoment, 0.0);
  for (int i = 1; i <= kMaxSegments; ++i) {
    EXPECT_DOUBLE_EQ(gProject.Pile.SegmentEI[i], 2.0e7 * gProject.Pile.SecondMoment);
  }
}

TEST_F(FieldChangeTest, ShortPileToolMethodReachesTheTool) {
  // Wrong: the tool's method combo would not relabel its strength input, so
  // the user would type an undrained strength under a friction-angle label.
  StartNewProject();
  kit::test::QueueMenu(cmd::Brennock);
  Run();
  ASSERT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  kit::test::ChooseEntry(short_pile_ids::kShortPileDialog, 1043, 2);
  Run();
  EXPECT_EQ(kit::test::FieldText(short_pile_ids::kShortPileDialog, 1204),
            "Undrained Shear Strength, Su");
}

TEST_F(FieldChangeTest, RunButtonStartsTheAnalysisOnlyFromThePileInputPage) {
  // Wrong: the same button id on the dormant grid version of the pile page
  // would start the live analysis.
  struct Case {
    int dialog;
    bool runs;
  };
  const Case cases[] = {{154, false}, {kPileInputPage, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    StartNewProject();
    gView.ActiveDialogState = static_cast<DialogStateKind>(10);
    kit::test::QueueEvent(kit::Event{kit::PushButtonEvent, c.dialog, kPilePageRunButton, 0, 0, 0});
    Run();
    EXPECT_EQ(gView.ActiveDialogState == 50, c.runs);  // the run's progress dialog
  }
}

}  // namespace
