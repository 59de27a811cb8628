// The bending-stiffness pages in the running program: the mode on dialog
// 134, the segments of dialog 137 with their buttons, list and sketch.
#include <string>

#include "pages_fixture.h"
#include "project/core/section_properties.h"

namespace {

using namespace lateral_page_ids;
using kit::test::FieldState;
using kit::test::FieldText;

// Pixel of a user point of the segment sketch, whose units the plot leaves
// on its field.
[[maybe_unused]] void SketchPixel(double x, double y, int& px, int& py) {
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

}  // namespace
