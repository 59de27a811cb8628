// The design-code, options and small input dialogs, each opened from its
// command, edited and closed through the running program.
#include <string>

#include "input/core/design_code_ids.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input_fixture.h"
#include "kit/test_seam.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "support/unit_words.h"

namespace {

// Each code's dialog: its defaults on choosing the code, what OK and the
// close box take back, and that choosing the code again keeps the loads
// accepted before.
TEST_F(InputLoop, EveryDesignCodeDialogOpensReadsAndCloses) {
  struct Case {
    int command, dialog, ok, code;
    int defaultField;
    const char* defaultText;
  };
  const Case cases[] = {
      {cmd::Aashto, 169, 1304, kAashto, 1417, "0.50"},
      {cmd::Ec7Uk, 164, 1413, kEc7UkAnnex, 1421, "1.60"},
      {cmd::Ec7Others, 167, 1306, kEc7Others, 1422, "1.40"},
      {cmd::As2159, 170, 1303, kAs2159, 1415, "0.50"},
      {cmd::Ec7Singapore, 176, 1387, kEc7Singapore, 1414, "1.30"},
      {cmd::Ec7Malaysia, 192, 1488, kEc7Malaysia, 1414, "1.43"},
      {cmd::WorkingLoad, 168, 1305, kWorkingLoad, 1415, "3.00"},
  };
  gProject.Pile.PileType = kDrivenPile;
  gProject.Design.ExplicitSLS = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    Menu(c.command);
    ASSERT_TRUE(kit::test::DialogVisible(c.dialog));
    EXPECT_EQ(gProject.Design.DesignCode, c.code);
    EXPECT_EQ(kit::test::MenuState(c.command, 2), 1);
    EXPECT_EQ(kit::test::FieldText(c.dialog, c.defaultField), c.defaultText);
    EXPECT_EQ(kit::test::FieldText(c.dialog, 1423), "0.00");
    Shot(c.dialog, "design_code_" + std::to_string(c.dialog));

    ArmChangeCheck();
    Type(c.dialog, 1423, "450");
    Press(c.dialog, c.ok);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
    EXPECT_DOUBLE_EQ(gProject.Design.FactoredLoad[2], 450.0);
    EXPECT_TRUE(ChangeSeen());

    Menu(c.command);  // the same code again keeps what was accepted
    EXPECT_EQ(kit::test::FieldText(c.dialog, 1423), "450.00");
    EXPECT_EQ(kit::test::FieldText(c.dialog, c.defaultField), c.defaultText);
    Type(c.dialog, 1424, "120");
    Press(c.dialog, 2);
    EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
    EXPECT_DOUBLE_EQ(gProject.Design.FactoredLoad[1], 120.0);
  }
}

// Each load row states its unit once, in the label before its field, in
// both unit systems.
TEST_F(InputLoop, DesignCodeLoadRowsStateTheirUnitOnce) {
  struct Case {
    int command, dialog;
    const char* word;
  };
  const Case cases[] = {
      {cmd::WorkingLoad, 168, "Working Load"},  {cmd::Aashto, 169, "Factored Load"},
      {cmd::Ec7Uk, 164, "Factored Load"},       {cmd::Ec7Others, 167, "Factored Load"},
      {cmd::As2159, 170, "Factored Load"},      {cmd::Ec7Singapore, 176, "Factored Load"},
      {cmd::Ec7Malaysia, 192, "Factored Load"},
  };
  for (const int units : {kUnitsSI, kUnitsEnglish}) {
    gProject.Options.UnitSystem = units;
    const std::string unit = units == kUnitsSI ? "(kN)" : "(tons)";
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.dialog) + (units == kUnitsSI ? " SI" : " English"));
      Menu(c.command);
      ASSERT_TRUE(kit::test::DialogVisible(c.dialog));
      EXPECT_EQ(kit::test::FieldText(c.dialog, 1005),
                std::string(c.word) + " - Compression " + unit);
      EXPECT_EQ(kit::test::FieldText(c.dialog, 1019), std::string(c.word) + " - Tension " + unit);
      for (const std::string& row : RowsWithDoubledUnits(kit::test::PlacedLabels(c.dialog)))
        ADD_FAILURE() << row;
      Press(c.dialog, 2);
    }
  }
}

// The annex dialogs show their model factor only; the other annexes' dialog
// takes one from the user.
TEST_F(InputLoop, ModelFactorIsEditableOnlyUnderTheOtherAnnexes) {
  struct Case {
    int command, dialog, ok;
    bool editable;
  };
  const Case cases[] = {
      {cmd::Ec7Uk, 164, 1413, false},
      {cmd::Ec7Others, 167, 1306, true},
      {cmd::Ec7Singapore, 176, 1387, false},
      {cmd::Ec7Malaysia, 192, 1488, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    Menu(c.command);
    ASSERT_TRUE(kit::test::DialogVisible(c.dialog));
    EXPECT_EQ(kit::test::FieldState(c.dialog, 1422) == 2, !c.editable);
    // Wrong: a read-only factor field was as white as a field to type in.
    const int editableBox = kit::test::FieldBoxColour(c.dialog, 1423);
    EXPECT_EQ(kit::test::FieldBoxColour(c.dialog, 1422) == editableBox, c.editable);
    if (!c.editable) {
      EXPECT_NE(kit::test::FieldBoxColour(c.dialog, 1414), editableBox);
    }
    Press(c.dialog, c.ok);
  }
  Menu(cmd::Ec7Others);
  Type(kEc7OthersDialog, 1422, "1.25");
  Press(kEc7OthersDialog, 1306);
  EXPECT_FALSE(kit::test::DialogVisible(kEc7OthersDialog));
  EXPECT_DOUBLE_EQ(gProject.Design.ModelFactor, 1.25);
}

// A factor of zero would divide the capacity into an unbounded one, and any
// factor of safety below 1 lifts the allowable capacity above the ultimate:
// it is refused with a message and the factor kept; 1 is taken.
TEST_F(InputLoop, DesignFactorNearZeroIsRefused) {
  for (const char* typed : {"0", "0.004", "0.5"}) {
    SCOPED_TRACE(typed);
    const std::size_t shown = kit::test::MessageBoxes().size();
    gProject.Design.DesignCode = kAashto;
    Menu(cmd::WorkingLoad);
    Type(kWorkingLoadDialog, 1414, typed);
    Type(kWorkingLoadDialog, 1416, "2.2");
    Press(kWorkingLoadDialog, 1305);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    EXPECT_NE(kit::test::MessageBoxes().back().text.find("must be from 1 to 100"),
              std::string::npos)
        << kit::test::MessageBoxes().back().text;
    EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[1], 1.5);
    EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[4], 2.2);
    EXPECT_EQ(kit::test::FieldText(kWorkingLoadDialog, 1414), "1.50");
  }
  gProject.Design.DesignCode = kAashto;
  Menu(cmd::WorkingLoad);
  Type(kWorkingLoadDialog, 1414, "1");
  Press(kWorkingLoadDialog, 1305);
  EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[1], 1.0);
}

// AASHTO and AS 2159 multiply by their factors: zero is taken there; a
// negative factor, or one above 1 that would lift the design resistance
// above the ultimate, is refused.
TEST_F(InputLoop, ZeroFactorIsTakenWhereFactorsMultiply) {
  for (int command : {cmd::Aashto, cmd::As2159}) {
    SCOPED_TRACE(command);
    Menu(command);
    const int dialog = command == cmd::Aashto ? 169 : 170;
    const int ok = command == cmd::Aashto ? 1304 : 1303;
    ASSERT_TRUE(kit::test::DialogVisible(dialog));
    const std::size_t shown = kit::test::MessageBoxes().size();
    Type(dialog, 1414, "0");
    Press(dialog, ok);
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown);
    EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[1], 0.0);
    EXPECT_FALSE(kit::test::DialogVisible(dialog));

    for (const char* typed : {"-0.5", "5"}) {
      SCOPED_TRACE(typed);
      const std::size_t before = kit::test::MessageBoxes().size();
      Menu(command);
      Type(dialog, 1414, typed);
      Press(dialog, ok);
      ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
      // The field's rule refuses it, naming the range.
      EXPECT_NE(kit::test::MessageBoxes().back().text.find("must be from 0 to 1."),
                std::string::npos)
          << kit::test::MessageBoxes().back().text;
      EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[1], 0.0);
      Press(dialog, 2);
    }
  }
}

// The SLS check box switches the annex set; a stale set gives the wrong
// design resistance.
TEST_F(InputLoop, SlsCheckBoxSwitchesTheMalaysiaSet) {
  gProject.Pile.PileType = kDrivenPile;
  gProject.Design.ExplicitSLS = 1;
  Menu(cmd::Ec7Malaysia);
  EXPECT_EQ(kit::test::FieldValue(kEc7MalaysiaDialog, 1489), 1);
  const double shaft[] = {1.65, 1.43};
  for (double expected : shaft) {
    kit::test::ClickCheck(kEc7MalaysiaDialog, 1489);
    Continue();
    SetMalaysiaAnnexFactors();  // what the field-change handler runs
    EXPECT_DOUBLE_EQ(gProject.Design.ResistanceFactor[1], expected);
  }
  EXPECT_EQ(kit::test::FieldText(kEc7MalaysiaDialog, 1414), "1.43");
  EXPECT_EQ(gProject.Design.ExplicitSLS, 1);
  Shot(kEc7MalaysiaDialog, "design_code_malaysia");
}

// Options: the details toggle widens and narrows the dialog, Apply brings
// it back to the narrow form, counts beyond the result arrays are refused
// by name (the stored ones kept), and OK's choice of Fleming's method opens
// its menu item.
TEST_F(InputLoop, OptionsDialogWidthsLimitsAndMethod) {
  Menu(cmd::AnalysisOption);
  ASSERT_TRUE(kit::test::DialogVisible(kOptionDialog));
  const int narrow = kit::test::DialogWidth(kOptionDialog);
  Shot(kOptionDialog, "options_narrow");
  Press(kOptionDialog, 1368);
  const int wide = kit::test::DialogWidth(kOptionDialog);
  EXPECT_GT(wide, narrow * 2);
  EXPECT_EQ(kit::test::FieldText(kOptionDialog, 1368), "&Hide Details <<");
  Shot(kOptionDialog, "options_wide");

  ArmChangeCheck();
  Type(kOptionDialog, 1174, "1000");
  Type(kOptionDialog, 1029, "500");
  const std::size_t messages = kit::test::MessageBoxes().size();
  Press(kOptionDialog, kOptionApplyButton);
  EXPECT_EQ(gProject.Options.NumIncrements, 100);
  EXPECT_EQ(gProject.Options.PileLNE, 100);
  ASSERT_EQ(kit::test::MessageBoxes().size(), messages + 2);
  const std::string both =
      kit::test::MessageBoxes()[messages].text + kit::test::MessageBoxes()[messages + 1].text;
  EXPECT_NE(both.find("Number of increments must be from 10 to 300."), std::string::npos) << both;
  EXPECT_NE(both.find("must be from 30 to 200."), std::string::npos) << both;
  EXPECT_EQ(kit::test::DialogWidth(kOptionDialog), narrow);
  EXPECT_EQ(kit::test::FieldText(kOptionDialog, 1368), "&Display Details >>");
  EXPECT_FALSE(ChangeSeen());  // nothing was taken

  kit::test::ChooseEntry(kOptionDialog, 1254, 2);
  Continue();
  Press(kOptionDialog, kOptionOkButton);
  EXPECT_FALSE(kit::test::DialogVisible(kOptionDialog));
  EXPECT_EQ(gProject.Options.SettlementMethod, kFlemingMethod);
  EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1);
}

// A solid section has no plug: whatever was stored, the read keeps no
// internal-shaft reduction.
TEST_F(InputLoop, SolidSectionsStoreThePluggedCondition) {
  gProject.Pile.SectionType = kCircular;
  gProject.Options.PlugCondition = kUnplugged;
  gProject.Options.InternalShaftFactor = 0.7;
  Menu(cmd::AnalysisOption);
  EXPECT_EQ(kit::test::FieldState(kOptionDialog, 1311), 2);
  EXPECT_EQ(kit::test::FieldState(kOptionDialog, 1314), 3);
  Press(kOptionDialog, 2);
  EXPECT_EQ(gProject.Options.PlugCondition, kPlugged);
  EXPECT_DOUBLE_EQ(gProject.Options.InternalShaftFactor, 1.0);
}

// Fleming's parameters: a base stiffness of zero is refused, a good one
// taken; the item is reachable once the method is chosen.
TEST_F(InputLoop, FlemingDialogRefusesZeroStiffness) {
  Menu(cmd::AnalysisOption);
  kit::test::ChooseEntry(kOptionDialog, 1254, 2);
  Continue();
  Press(kOptionDialog, kOptionOkButton);
  Menu(cmd::Fleming);
  ASSERT_TRUE(kit::test::DialogVisible(kFlemingDialog));
  const double eb = gProject.Options.FlemingEb;
  Type(kFlemingDialog, 1485, "0");
  Type(kFlemingDialog, 1484, "0.75");
  Press(kFlemingDialog, kFlemingApplyButton);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_DOUBLE_EQ(gProject.Options.FlemingEb, eb);
  EXPECT_DOUBLE_EQ(gProject.Options.FlemingKe, 0.75);
  Type(kFlemingDialog, 1485, "8000");
  Press(kFlemingDialog, kFlemingOkButton);
  EXPECT_DOUBLE_EQ(gProject.Options.FlemingEb, 8000.0);
  EXPECT_FALSE(kit::test::DialogVisible(kFlemingDialog));
}

// Project properties: a title longer than its stored field is limited in
// the field itself, so what the user sees is what is kept.
TEST_F(InputLoop, ProjectPropertiesKeepSixtyFourCharacters) {
  Menu(cmd::ProjectProperties);
  ASSERT_TRUE(kit::test::DialogVisible(kProjectPropertiesDialog));
  const std::string longTitle(100, 'T');
  Type(kProjectPropertiesDialog, 1153, longTitle);
  EXPECT_EQ(kit::test::FieldText(kProjectPropertiesDialog, 1153).size(), 64u);
  Type(kProjectPropertiesDialog, 1155, "Harbour board");
  ArmChangeCheck();
  Press(kProjectPropertiesDialog, 1347);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), std::string(64, 'T'));
  EXPECT_EQ(gProject.Info.ClientName.str(), "Harbour board");
  EXPECT_FALSE(kit::test::DialogVisible(kProjectPropertiesDialog));
  EXPECT_TRUE(ChangeSeen());
}

// Pile top: Apply and the close box both take the depth.
TEST_F(InputLoop, PileTopPositionAppliesAndCloses) {
  Menu(cmd::PileTopPosition);
  ASSERT_TRUE(kit::test::DialogVisible(kPileTopDialog));
  Type(kPileTopDialog, 1408, "2.5");
  Press(kPileTopDialog, kPileTopApplyButton);
  EXPECT_DOUBLE_EQ(gProject.Pile.DBGS, 2.5);
  EXPECT_TRUE(kit::test::DialogVisible(kPileTopDialog));
  Type(kPileTopDialog, 1408, "3");
  Press(kPileTopDialog, 2);
  EXPECT_DOUBLE_EQ(gProject.Pile.DBGS, 3.0);
  EXPECT_FALSE(kit::test::DialogVisible(kPileTopDialog));
}

// Downdrag: a ticked layer carries its force and loses its resistance;
// unticked again, its maxima come back as defaults.
TEST_F(InputLoop, DowndragTicksClearAndRestoreTheLayer) {
  gProject.Soil.MaxFs[1] = 150.0;
  gProject.Soil.MaxFb[1] = 4000.0;
  Menu(cmd::Downdrag);
  ASSERT_TRUE(kit::test::DialogVisible(kDowndragDialog));
  EXPECT_EQ(kit::test::GridRowCount(kDowndragDialog, 1404), gProject.Soil.LayerNo);
  EXPECT_EQ(kit::test::GridCellText(kDowndragDialog, 1404, 5, 1), "  No");
  // Every heading reads whole ("Thickness (m)" was cut to "hickness (m").
  for (int column = 1; column <= kit::test::GridColumnCount(kDowndragDialog, 1404); ++column)
    EXPECT_TRUE(kit::test::GridHeadingShownWhole(kDowndragDialog, 1404, column))
        << "column " << column;
  kit::test::UserToggleGridCheckBox(kDowndragDialog, 1404, 1, 1);
  Continue();
  Press(kDowndragDialog, kDowndragOkButton);
  EXPECT_EQ(gProject.Soil.NSFFlag[1], 1);
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFs[1], 0.0);
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFb[1], 0.0);

  Menu(cmd::Downdrag);
  kit::test::UserTypeGridCell(kDowndragDialog, 1404, 6, 1, "35");
  Press(kDowndragDialog, kDowndragOkButton);
  EXPECT_DOUBLE_EQ(gProject.Soil.DowndragForce[1], 35.0);

  Menu(cmd::Downdrag);
  kit::test::UserToggleGridCheckBox(kDowndragDialog, 1404, 1, 1);
  Continue();
  Press(kDowndragDialog, kDowndragOkButton);
  EXPECT_EQ(gProject.Soil.NSFFlag[1], 0);
  EXPECT_DOUBLE_EQ(gProject.Soil.DowndragForce[1], 0.0);
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFs[1], 3000.0);
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFb[1], 900000.0);
  EXPECT_EQ(gProject.Soil.DefaultMaxResistance[1], 1);
}

// Display options: the ten flags follow the boxes, and the results combo
// lists the code's titles (twelve under the UK annex) even while hidden.
TEST_F(InputLoop, DisplayOptionsFollowTheBoxesAndTheCode) {
  gProject.Design.DesignCode = kEc7UkAnnex;
  Menu(cmd::DisplaySettingsButton);
  ASSERT_TRUE(kit::test::DialogVisible(kDisplayOptionsDialog));
  EXPECT_EQ(kit::test::FieldEntries(kDisplayOptionsDialog, 1177).size(), 12u);
  EXPECT_EQ(kit::test::FieldState(kDisplayOptionsDialog, 1177), 3);
  EXPECT_EQ(gView.PlotTitle[12].str(), "Design Tension Resistance for DA1-C2 - Rtd");
  kit::test::ClickCheck(kDisplayOptionsDialog, 1399);
  Type(kDisplayOptionsDialog, 1192, "4.25");
  Press(kDisplayOptionsDialog, kDisplayOptionsOkButton);
  EXPECT_EQ(gView.DisplayOptions.SoilLayerInfo, 0);
  EXPECT_EQ(gView.DisplayOptions.WaterTableInfo, 1);
  EXPECT_DOUBLE_EQ(gProject.Pile.GroundSurfaceLevel, 4.25);
  EXPECT_FALSE(kit::test::DialogVisible(kDisplayOptionsDialog));
}

}  // namespace

namespace {

// Opening the options of a new project and closing them untouched must not
// make the project differ from its file: that would hide the results of a
// run as if the input had changed.
TEST_F(InputLoop, UntouchedOptionsLeaveTheProjectAsSaved) {
  ASSERT_EQ(gProject.Options.PlugCondition, kPlugged);
  const double factor = gProject.Options.InternalShaftFactor;
  Menu(cmd::AnalysisOption);
  Press(kOptionDialog, 2);
  EXPECT_DOUBLE_EQ(gProject.Options.InternalShaftFactor, factor);
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);
}

}  // namespace
