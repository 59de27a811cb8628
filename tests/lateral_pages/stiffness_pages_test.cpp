// The bending-stiffness pages in the running program: the mode on dialog
// 134, the segments of dialog 137 with their buttons, list and sketch.
#include <string>

#include "lateral/core/beam/beam_input.h"
#include "pages_fixture.h"
#include "project/core/section_properties.h"
#include "project/core/units.h"
#include "project/unit_switch.h"

namespace {

using namespace lateral_page_ids;
using kit::test::FieldState;
using kit::test::FieldText;

// Pixel of a user point of the segment sketch, whose units the plot leaves
// on its field.
void SketchPixel(double x, double y, int& px, int& py) {
  kit::WDialogSelect(kStiffnessInputDialog);
  kit::IGrSelect(kit::TargetControl, kSegmentSketch);
  kit::test::UserToPixel(x, y, px, py);
}

class StiffnessPagesTest : public LateralPagesTest {
 protected:
  void SetUp() override {
    LateralPagesTest::SetUp();
    gProject.Pile.SectionType = kCircular;
    gProject.Pile.SectionDim[1] = 0.6;
  }
  double SectionEI() const {
    return gProject.Options.PileModulus * SectionProperties(kCircular, 0.6, 0, 0, 0).secondMoment;
  }
};

TEST_F(StiffnessPagesTest, ModeRadiosSwitchTheirFieldsAndLinearTakesTheSectionStiffness) {
  gProject.Pile.BendingStiffnessMode = 1;
  ShowBendingStiffnessOption();
  EXPECT_EQ(gView.ActiveDialogState, 23);
  EXPECT_EQ(kit::test::FieldValue(kAdvancedStiffnessDialog, kNonLinearStiffnessRadio), 1);
  EXPECT_EQ(FieldState(kAdvancedStiffnessDialog, kLinearSegmentsButton), kit::kHidden);
  kit::test::ClickCheck(kAdvancedStiffnessDialog, kAdvancedStiffnessRadio);
  Run();
  EXPECT_EQ(gProject.Pile.BendingStiffnessMode, 0);
  EXPECT_EQ(FieldState(kAdvancedStiffnessDialog, kLinearSegmentsButton), kit::kEnabled);
  EXPECT_EQ(FieldState(kAdvancedStiffnessDialog, kNonLinearSegmentsButton), kit::kHidden);
  for (int k = 1; k <= kMaxSegments; ++k) EXPECT_DOUBLE_EQ(gProject.Pile.SegmentEI[k], SectionEI());
  kit::test::ClickCheck(kAdvancedStiffnessDialog, kNonLinearStiffnessRadio);
  Run();
  EXPECT_EQ(gProject.Pile.BendingStiffnessMode, 1);
  kit::test::PressButton(kAdvancedStiffnessDialog, 2);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(kAdvancedStiffnessDialog));
  EXPECT_EQ(gProject.Pile.BendingStiffnessMode, 1);
}

TEST_F(StiffnessPagesTest, ClosingWithoutSegmentsKeepsThePileLength) {
  // Wrong: with no segment the reader wrote entry 0 and set the pile
  // length to 0.
  ShowBendingStiffnessInput();
  kit::test::ProcessPending();
  kit::test::PressButton(kStiffnessInputDialog, 2);
  Run();
  EXPECT_EQ(gProject.Options.PL, 20);
  EXPECT_EQ(gProject.Pile.SegmentNo, 0);
}

TEST_F(StiffnessPagesTest, SegmentsAreAddedEditedAndKeptAcrossTheListSelection) {
  ShowBendingStiffnessOption();
  kit::test::PressButton(kAdvancedStiffnessDialog, kLinearSegmentsButton);
  Run();
  EXPECT_EQ(gView.ActiveDialogState, 26);
  const int d = kStiffnessInputDialog;
  ASSERT_TRUE(kit::test::DialogVisible(d));
  EXPECT_TRUE(kit::test::FieldEntries(d, kSegmentList).empty());
  EXPECT_EQ(FieldState(d, kDeleteSegmentButton), kit::kDisabled);
  EXPECT_EQ(FieldState(d, kAddSegmentButton), kit::kEnabled);

  kit::test::PressButton(d, kAddSegmentButton);
  Run();
  ASSERT_EQ(gProject.Pile.SegmentNo, 1);
  kit::test::TypeField(d, kSegmentLengthField, "10");
  kit::test::PressButton(d, kDefaultStiffnessButton);
  Run();
  EXPECT_NEAR(std::stod(FieldText(d, kElasticStiffnessField)), SectionEI(), 0.01);
  kit::test::TypeField(d, kElasticStiffnessField, "500000");
  kit::test::PressButton(d, kAddSegmentButton);
  Run();
  // The second segment starts as a copy of the first.
  ASSERT_EQ(gProject.Pile.SegmentNo, 2);
  EXPECT_EQ(gProject.Pile.SegmentLength[1], 10);
  EXPECT_EQ(gProject.Pile.SegmentLength[2], 10);
  EXPECT_EQ(gProject.Pile.SegmentEI[2], 500000);
  EXPECT_EQ(FieldState(d, kDeleteSegmentButton), kit::kEnabled);
  EXPECT_EQ(FieldText(d, kSegmentList), " 2");

  // Wrong: the typed length of segment 2 was lost when the list moved on.
  kit::test::TypeField(d, kSegmentLengthField, "6");
  kit::test::TypeField(d, kElasticStiffnessField, "200000");
  kit::test::ChooseEntry(d, kSegmentList, 1);
  Run();
  EXPECT_EQ(gProject.Pile.SegmentLength[2], 6);
  EXPECT_EQ(gProject.Pile.SegmentEI[2], 200000);
  EXPECT_EQ(FieldText(d, kSegmentLengthField), "10.00");
  EXPECT_EQ(FieldText(d, kElasticStiffnessField), "500000.00");
  EXPECT_EQ(FieldText(d, kStiffnessHeading), "Elastic Bending Stiffness");
  EXPECT_EQ(FieldText(d, kElasticStiffnessUnit), "(kN.m^2)");
  EXPECT_EQ(FieldState(d, kPlasticMomentField), kit::kHidden);

  // The sketch: 16 m drawn from y = 10 down to -10; segment 1 (shown,
  // hatched) above y = -2.5, segment 2 in its own colour below.
  kit::test::ProcessPending();
  const kit::test::Picture pic = FieldPicture(d, kSegmentSketch);
  ASSERT_GT(pic.width, 100);
  int px = 0, py = 0;
  SketchPixel(0, -6, px, py);
  EXPECT_EQ(pic.at(px, py), Rgb(30, 228, 246));
  SketchPixel(0, 4, px, py);
  EXPECT_TRUE(ColourNear(pic, px, py, Rgb(97, 245, 139), 3));
  SketchPixel(0, 4, px, py);
  EXPECT_NE(pic.at(px, py), Rgb(30, 228, 246));
  Shot("bending_stiffness_input", d);

  // Closing reads the shown segment and makes the segments the pile.
  kit::test::TypeField(d, kSegmentLengthField, "12");
  kit::test::PressButton(d, 2);
  Run();
  EXPECT_FALSE(kit::test::DialogVisible(d));
  EXPECT_EQ(gView.ActiveDialogState, 23);
  EXPECT_EQ(gProject.Pile.SegmentLength[1], 12);
  EXPECT_EQ(gProject.Options.PL, 18);
}

TEST_F(StiffnessPagesTest, DeleteAndTheTenSegmentLimitFollowTheButtons) {
  PileData& pile = gProject.Pile;
  pile.BendingStiffnessMode = 1;
  pile.SegmentNo = 3;
  for (int k = 1; k <= 3; ++k) {
    pile.SegmentLength[k] = k;
    pile.SegmentEI[k] = 100.0 * k;
  }
  ShowBendingStiffnessInput();
  const int d = kStiffnessInputDialog;
  EXPECT_EQ(FieldText(d, kStiffnessHeading), "Nonlinear Bending Stiffness");
  EXPECT_EQ(FieldText(d, kPlasticMomentField), "100.00");
  EXPECT_EQ(FieldState(d, kElasticStiffnessField), kit::kHidden);
  kit::test::ChooseEntry(d, kSegmentList, 2);
  kit::test::PressButton(d, kDeleteSegmentButton);
  Run();
  ASSERT_EQ(pile.SegmentNo, 2);
  EXPECT_EQ(pile.SegmentLength[2], 3);
  EXPECT_EQ(pile.SegmentEI[2], 300);
  EXPECT_EQ(FieldText(d, kSegmentList), " 2");
  EXPECT_EQ(FieldText(d, kPlasticMomentField), "300.00");

  for (int i = 0; i < 9; ++i) kit::test::PressButton(d, kAddSegmentButton);
  Run();
  EXPECT_EQ(pile.SegmentNo, 10);
  EXPECT_EQ(FieldState(d, kAddSegmentButton), kit::kDisabled);
  EXPECT_EQ(kit::test::FieldEntries(d, kSegmentList).size(), 10u);
  kit::test::PressButton(d, kDeleteSegmentButton);
  Run();
  EXPECT_EQ(pile.SegmentNo, 9);
  EXPECT_EQ(FieldState(d, kAddSegmentButton), kit::kEnabled);
}

TEST_F(StiffnessPagesTest, SegmentFieldsEmptyNegativeOrWrongKeepTheStoredSegment) {
  PileData& pile = gProject.Pile;
  pile.SegmentNo = 2;
  pile.SegmentLength[1] = 10;
  pile.SegmentLength[2] = 5;
  pile.SegmentEI[1] = 4e5;
  ShowBendingStiffnessInput();
  const int d = kStiffnessInputDialog;
  struct Case {
    const char* length;
    const char* ei;
    double storedLength;
    double storedEi;
  };
  const Case cases[] = {{"", "", 10, 4e5},
                        // a negative EI is outside the field's range: refused
                        {"-4", "-100", 10, 4e5},
                        {"1e400", "abc", 10, 4e5},
                        {"12", "3e5", 12, 3e5}};
  for (const Case& c : cases) {
    kit::test::TypeField(d, kSegmentLengthField, c.length);
    kit::test::TypeField(d, kElasticStiffnessField, c.ei);
    ReadBendingStiffnessDialog();
    EXPECT_EQ(pile.SegmentLength[1], c.storedLength) << c.length;
    EXPECT_EQ(pile.SegmentEI[1], c.storedEi) << c.ei;
    EXPECT_EQ(gProject.Options.PL, c.storedLength + 5) << c.length;
  }
}

// Wrong: an English project's page labelled its segments "(m)" and
// "(kN.m^2)", and "linear again" wrote E x I in lbs.in^2 into segments the
// run read as kN.m^2 (a head deflection of 9.72 mm against 51.47 mm). The
// segments are held, shown and set in the project's units, and the run
// takes them in SI.
TEST_F(StiffnessPagesTest, AnEnglishProjectShowsAndSetsItsSegmentsInItsOwnUnits) {
  PileData& pile = gProject.Pile;
  pile.SecondMoment = SectionProperties(kCircular, 0.6, 0, 0, 0).secondMoment;
  const double siEI = SectionEI();
  pile.SegmentNo = 1;
  pile.SegmentLength[1] = 20;
  pile.SegmentEI[1] = siEI;
  SwitchProjectToEnglish();
  EXPECT_NEAR(pile.SegmentLength[1], 20 * kLengthToEnglish, 1e-12);
  EXPECT_NEAR(pile.SegmentEI[1], siEI * kBendingStiffnessToEnglish, 1e-6 * siEI);

  pile.BendingStiffnessMode = 1;
  ShowBendingStiffnessOption();
  kit::test::ClickCheck(kAdvancedStiffnessDialog, kAdvancedStiffnessRadio);
  Run();
  ASSERT_EQ(pile.BendingStiffnessMode, 0);
  const double englishEI = gProject.Options.PileModulus * pile.SecondMoment;
  EXPECT_EQ(pile.SegmentEI[1], englishEI);
  LateralBeamInput in;
  LateralBeamInputFromProject(gProject, gLateral, in);
  EXPECT_NEAR(in.SegmentEI[1], siEI, 1e-9 * siEI);
  EXPECT_NEAR(in.SegmentLength[1], 20, 1e-12);

  ShowBendingStiffnessInput();
  const int d = kStiffnessInputDialog;
  // The sketch names the segment's stiffness, some 1e10 lbs.in^2, as a
  // number: a fixed field of ten drew it as asterisks.
  kit::WDialogSelect(d);
  kit::IGrSelect(kit::TargetControl, kSegmentSketch);
  bool named = false;
  for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
    EXPECT_EQ(t.text.find('*'), std::string::npos) << t.text;
    named = named || t.text.find("E+10") != std::string::npos;
  }
  EXPECT_TRUE(named) << "no stiffness in the sketch";
  EXPECT_EQ(FieldText(d, kSegmentLengthUnit), "(ft)");
  EXPECT_EQ(FieldText(d, kElasticStiffnessUnit), "(lbs.in^2)");
  pile.BendingStiffnessMode = 1;
  ShowBendingStiffnessFields(1);
  EXPECT_EQ(FieldText(d, kPlasticMomentUnit), "(lbs.in)");
  // A plastic moment is taken within its rule, in the project's units:
  // 100 lbs.in is below its 0.1 kN.m.
  kit::test::TypeField(d, kPlasticMomentField, "100");
  ReadBendingStiffnessDialog();
  EXPECT_EQ(pile.SegmentEI[1], englishEI);
  kit::test::TypeField(d, kPlasticMomentField, "5000");
  ReadBendingStiffnessDialog();
  EXPECT_EQ(pile.SegmentEI[1], 5000);
}

}  // namespace
