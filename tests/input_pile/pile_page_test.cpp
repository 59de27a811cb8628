// The pile input page and its section sketches on the running program.
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input_fixture.h"
#include "project/project_ids.h"
#include "support/shown_values.h"

namespace {

constexpr int kFaint = 0xF0F0F0;
constexpr int kPipeWall = 0xFFCACA;
constexpr int kBlack = 0;

// What the field-change handler runs on a new choice in the section combo.
void ChooseSection() {
  OnSectionTypeChanged();
  SetPileSectionLabels();
}

// The page of a driven pile, as opening such a project shows it.
void ShowDrivenPile() {
  gProject.Pile.PileType = kDrivenPile;
  FillPileSectionDialog();
  SetPileSectionLabels();
}

// Apply must take what the page shows into the project, correct an inside
// diameter that leaves no wall, keep the loading type 1 or 2, redraw the
// sketch of the chosen section and mark the project as changed.
TEST_F(InputLoop, ApplyOnThePileInputPageStoresThePage) {
  ShowDrivenPile();
  ArmChangeCheck();
  kit::test::ChooseEntry(kPileInputPage, 1308, 5);  // Pipe Section
  Continue();
  ChooseSection();
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[2], 0.52);  // the new section's defaults
  Type(kPileInputPage, 1061, "0.6");
  Type(kPileInputPage, 1063, "0.6");
  Type(kPileInputPage, 1084, "14.5");
  kit::test::ChooseEntry(kPileInputPage, kPilePageLoadingCombo, 2);
  Type(kPileInputPage, 1083, "820");
  Press(kPileInputPage, 1246);

  EXPECT_EQ(gProject.Pile.SectionType, kPipeSection);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], 0.6);
  EXPECT_NEAR(gProject.Pile.SectionDim[2], 0.57, 1e-12);
  EXPECT_DOUBLE_EQ(gProject.Pile.PileDiameter, 0.6);
  EXPECT_DOUBLE_EQ(gProject.Pile.SettlementPileLength, 14.5);
  EXPECT_EQ(gProject.Loads.LoadingType, kUplift);
  EXPECT_DOUBLE_EQ(gProject.Loads.AxialLoad, 820.0);
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1063), "0.570");
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1355), "Outside Diameter, D1 (m)");
  EXPECT_TRUE(ChangeSeen());
  EXPECT_EQ(SketchAt(17, 0), kPipeWall);  // inside the wall ring
  EXPECT_EQ(SketchAt(0, -8), kFaint);     // the bore
}

// A user-defined section lost the perimeter and area typed into it on Apply;
// what is applied must be what is shown afterwards and what the analysis
// takes as perimeter and toe area.
TEST_F(InputLoop, UserDefinedSectionKeepsTheTypedPerimeterAndArea) {
  ShowDrivenPile();
  kit::test::ChooseEntry(kPileInputPage, 1308, 6);
  Press(kPileInputPage, 1246);
  ASSERT_EQ(gProject.Pile.SectionType, kUserDefinedSection);
  Type(kPileInputPage, 1061, "2.5");
  Type(kPileInputPage, 1063, "0.4");
  Press(kPileInputPage, 1246);
  EXPECT_DOUBLE_EQ(gProject.Pile.PilePerimeter, 2.5);
  EXPECT_DOUBLE_EQ(gProject.Pile.ToeArea, 0.4);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[2], 2.5);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[3], 0.4);
  EXPECT_NEAR(gProject.Pile.SectionDim[1], 2.5 / 3.1415926, 1e-12);
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1061), "2.500");
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1063), "0.400");
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1355), "Pile Perimeter, Ls (m)");
}

// The page must show each stored section with the fields, labels and
// sketch of that section, bored piles offering only three sections.
TEST_F(InputLoop, FillShowsEverySectionWithItsFieldsAndSketch) {
  struct Case {
    int pileType, section;
    const char* comboText;
    int fields;
    const char* label1;
    double px, py;
    int colour;      // at (px, py) of the sketch
    double dims[4];  // what the shown dimension fields hold
  };
  // A user-defined section shows its perimeter and toe area: those typed
  // (dimensions 2 and 3), or a bored pile's H section's own.
  const Case cases[] = {
      {kDrivenPile, kCircular, "Circular", 1, "Diameter, D (m)", 0, -2.5, kFaint, {0.5}},
      {kDrivenPile, kRectangular, "Rectangular", 2, "Width, B (m)", -12.5, 0, kBlack, {0.5, 0.6}},
      {kDrivenPile, kOctagonal, "Octagonal", 1, "Diameter, D (m)", 18, 0, kBlack, {0.5}},
      {kDrivenPile,
       kHSection,
       "H Section",
       4,
       "Width, B (m)",
       0,
       -14,
       kFaint,
       {0.5, 0.6, 0.05, 0.05}},
      {kDrivenPile,
       kPipeSection,
       "Pipe Section",
       2,
       "Outside Diameter, D1 (m)",
       -17,
       0,
       kPipeWall,
       {0.5, 0.6}},
      {kDrivenPile,
       kUserDefinedSection,
       "User Defined",
       2,
       "Pile Perimeter, Ls (m)",
       19,
       0,
       kBlack,
       {0.6, 0.05}},
      {kBoredPile,
       kHSection,
       "User Defined",
       2,
       "Pile Perimeter, Ls (m)",
       19,
       0,
       kBlack,
       {2.2, 0.3}},
  };
  const int dimFields[] = {1061, 1063, 1064, 1067};
  const char* names[] = {"", "circular", "rectangular", "octagonal", "h_section", "pipe", "user"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comboText);
    gProject.Pile.PileType = c.pileType;
    gProject.Pile.SectionType = c.section;
    gProject.Pile.SectionDim[1] = 0.5;
    gProject.Pile.SectionDim[2] = 0.6;
    gProject.Pile.SectionDim[3] = 0.05;
    gProject.Pile.SectionDim[4] = 0.05;
    FillPileSectionDialog();
    SetPileSectionLabels();
    EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1308), c.comboText);
    EXPECT_EQ(kit::test::FieldEntries(kPileInputPage, 1308).size(),
              c.pileType == kBoredPile ? 3u : 6u);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(kit::test::FieldState(kPileInputPage, dimFields[k]), k < c.fields ? 1 : 3) << k;
      if (k < c.fields) {
        EXPECT_TRUE(ShowsNumber(kit::test::FieldText(kPileInputPage, dimFields[k]), c.dims[k]))
            << k;
      }
    }
    EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1355), c.label1);
    EXPECT_TRUE(SketchHasNear(c.px, c.py, c.colour));
    if (c.pileType == kBoredPile) {
      EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1061), "2.200");  // the H section's 2 (B + H)
      EXPECT_EQ(gProject.Pile.SectionType, kHSection);                 // until the page is read
    }
    if (c.pileType == kDrivenPile) Shot(kPileInputPage, std::string("page_") + names[c.section]);
  }
}

// In English units the section is in inches and the pile length in feet;
// applying a page the user did not touch must not round the converted
// values to the digits the fields show.
TEST_F(InputLoop, EnglishUnitsKeepTheConvertedSectionInFull) {
  ShowDrivenPile();
  // The load's label names the quantity and its unit, without a stray comma.
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1366), "Axial Force (kN)");
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1380), "Pile Length, L (ft)");
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1366), "Axial Force (tons)");
  const double d = gProject.Pile.SectionDim[1];
  const double length = gProject.Pile.SettlementPileLength;
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1355), "Diameter, D (in)");
  Press(kPileInputPage, 1246);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], d);
  EXPECT_DOUBLE_EQ(gProject.Pile.SettlementPileLength, length);

  kit::test::ChooseEntry(kPileInputPage, 1308, 4);  // H Section
  Continue();
  ChooseSection();
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[3], 1.9685039370078743);
  EXPECT_EQ(kit::test::FieldText(kPileInputPage, 1386), "Flange Thickness, T (in)");
  Press(kPileInputPage, 1246);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], 19.68503937007874);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[3], 1.9685039370078743);
}

// A pile length that is not a number or an empty dimension field must not
// wipe the stored values.
TEST_F(InputLoop, EmptyFieldsKeepTheStoredValues) {
  const double length = gProject.Pile.SettlementPileLength;
  const double d = gProject.Pile.SectionDim[1];
  Type(kPileInputPage, 1084, "");
  Type(kPileInputPage, 1061, "abc");
  Press(kPileInputPage, 1246);
  EXPECT_DOUBLE_EQ(gProject.Pile.SettlementPileLength, length);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], d);
}

}  // namespace
