// The soil layer dialog driven through the real program: menu, tool bar,
// double click, buttons, and what the project and the picture do after.
#include <optional>

#include "soil_fixture.h"

namespace soiltest {
namespace {

TEST_F(SoilDialogTest, OpensFromMenuAndToolBarOnTheCurrentLayer) {
  // Either command must open the dialog on a layer that exists, with its
  // name, list and method shown.
  StartNewProject();
  const int commands[] = {40007, 40111};
  for (int command : commands) {
    gView.CurrentLayer = 7;  // beyond the table: the last layer is shown
    OpenFromMenu(command);
    EXPECT_EQ(gView.ActiveDialogState, 31) << command;
    EXPECT_EQ(kit::test::FieldText(kDialog, kName), "General Rock - Bored Pile");
    EXPECT_EQ(kit::test::FieldEntries(kDialog, kList).size(), 2u);
    EXPECT_EQ(kit::test::FieldText(kDialog, kList), "2     General Rock - Bored Pile");
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "General Rock");
    EXPECT_EQ(kit::test::FieldText(kBasic, 1258), "(MPa)");
    kit::test::PressButton(kDialog, 2);
    Continue();
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
  }
}

TEST_F(SoilDialogTest, DoubleClickOnALayerOpensThatLayer) {
  // A double click must open the layer under the mouse, not the one shown
  // last.
  StartNewProject();
  int px = 0, py = 0;
  LayerPixel(2, px, py);
  kit::test::DoubleClickAt(kProfileWindow, px, py);
  Continue();
  ASSERT_TRUE(kit::test::DialogVisible(kDialog));
  EXPECT_EQ(gView.CurrentLayer, 2);
  EXPECT_EQ(kit::test::FieldText(kDialog, kName), "General Rock - Bored Pile");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1262), "Empirical Factor for Shaft Resistance, Alpha");
}

TEST_F(SoilDialogTest, MethodAndTypeChangesReachTheProjectAndThePicture) {
  // Apply and OK must store the method and soil type picked, and the
  // picture must follow (a null layer is drawn white).
  StartNewProject();
  OpenFromMenu();
  kit::test::ChooseEntry(kDialog, kList, 1);
  Continue();
  gView.CurrentLayer = 1;
  ShowSoilLayer(1);
  kit::test::ChooseEntry(kAdvanced, kMethodCombo, 4);  // rational beta
  kit::test::TypeField(kDialog, kName, "Dense sand");
  Press(kApply);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 234);
  EXPECT_EQ(gProject.Soil.LayerName[1].str(), "Dense sand");
  EXPECT_EQ(kit::test::FieldText(kDialog, kList), "1     Dense sand");
  EXPECT_TRUE(kit::test::DialogVisible(kDialog));

  kit::test::AnswerColourDialog(RgbColour(10, 120, 200));
  Press(kColour);
  kit::test::ChooseEntry(kDialog, kTypeCombo, 1);  // null material
  Press(kOk);
  EXPECT_FALSE(kit::test::DialogVisible(kDialog));
  EXPECT_EQ(gProject.Soil.LayerType[1], kNullMaterial);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 150);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(1, 1), 10.0);
  EXPECT_EQ(ColourOfLayer(1), RgbColour(255, 255, 255));

  // A colour given to a soil layer shows in its band.
  OpenFromMenu();
  kit::test::ChooseEntry(kDialog, kList, 2);
  Continue();
  gView.CurrentLayer = 2;
  ShowSoilLayer(2);
  kit::test::AnswerColourDialog(RgbColour(10, 120, 200));
  Press(kColour);
  Press(kOk);
  EXPECT_EQ(gProject.Soil.LayerColour[2], RgbColour(10, 120, 200));
  EXPECT_EQ(ColourOfLayer(2), RgbColour(10, 120, 200));
}

TEST_F(SoilDialogTest, AddUpToFiftyThenDeleteBackToOne) {
  // The table holds 50 layers: Add and Insert must be off at 50, Delete
  // off at 1, and nothing may be written beyond either end.
  StartNewProject();
  OpenFromMenu();
  for (int n = 3; n <= kMaxLayers; ++n) {
    kit::test::PressButton(kDialog, kAdd);
  }
  Continue();
  ASSERT_EQ(gProject.Soil.LayerNo, kMaxLayers);
  EXPECT_EQ(kit::test::FieldState(kDialog, kAdd), 0);
  EXPECT_EQ(kit::test::FieldState(kDialog, kInsert), 0);
  EXPECT_EQ(kit::test::FieldState(kDialog, kDelete), 1);
  EXPECT_EQ(gProject.Soil.LayerColour[11], RgbColour(224, 244, 246));
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFs[50], 3000.0);
  EXPECT_EQ(gView.CurrentLayer, 50);
  EXPECT_EQ(kit::test::FieldText(kDialog, kList), "50   New Layer");
  Press(kAdd);
  Press(kInsert);
  EXPECT_EQ(gProject.Soil.LayerNo, kMaxLayers);

  // Closing and opening again keeps Add off: the fill sets the buttons.
  kit::test::PressButton(kDialog, 2);
  Continue();
  OpenFromMenu();
  EXPECT_EQ(kit::test::FieldState(kDialog, kAdd), 0);

  for (int n = kMaxLayers; n >= 2; --n) kit::test::PressButton(kDialog, kDelete);
  Continue();
  EXPECT_EQ(gProject.Soil.LayerNo, 1);
  EXPECT_EQ(kit::test::FieldState(kDialog, kDelete), 0);
  EXPECT_EQ(kit::test::FieldState(kDialog, kAdd), 1);
  EXPECT_EQ(kit::test::FieldEntries(kDialog, kList).size(), 1u);
  Press(kDelete);
  EXPECT_EQ(gProject.Soil.LayerNo, 1);
  EXPECT_EQ(gView.CurrentLayer, 1);
}

TEST_F(SoilDialogTest, InsertPutsANewLayerBeforeThePickedOne) {
  // Insert must open room at the picked layer, show the new layer and keep
  // the others in order.
  StartNewProject();
  OpenFromMenu();
  kit::test::ChooseEntry(kDialog, kList, 2);
  Continue();
  Press(kInsert);
  ASSERT_EQ(gProject.Soil.LayerNo, 3);
  EXPECT_EQ(gProject.Soil.LayerName[2].str(), "New Layer Inserted");
  EXPECT_EQ(gProject.Soil.LayerName[3].str(), "General Rock - Bored Pile");
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFb[2], 900000.0);
  EXPECT_EQ(kit::test::FieldText(kDialog, kName), "New Layer Inserted");
  EXPECT_EQ(kit::test::FieldText(kDialog, kList), "2     New Layer Inserted");
  EXPECT_EQ(gView.CurrentLayer, 2);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "FHWA Method");
}

}  // namespace
}  // namespace soiltest

namespace soiltest {
namespace {

TEST_F(SoilDialogTest, ChoicesInTheDialogActAtOnceThroughTheLoop) {
  // Picking a layer, a soil type and a method must show that layer, give it
  // the new type's defaults and fill the new method's page, so Apply stores
  // what the engineer saw.
  StartNewProject();
  OpenFromMenu();
  kit::test::ChooseEntry(kDialog, kList, 1);
  Continue();
  EXPECT_EQ(kit::test::FieldText(kDialog, kName), "FHWA Sand - Bored Pile");
  kit::test::ChooseEntry(kDialog, kTypeCombo, 2);  // cohesive soil
  Continue();
  EXPECT_EQ(gProject.Soil.LayerType[1], kCohesiveSoil);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 221);
  EXPECT_EQ(kit::test::FieldText(kBasic, 1258), "(kPa)");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "FHWA Method");
  kit::test::ChooseEntry(kAdvanced, kMethodCombo, 2);  // user defined
  Continue();
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1276), "50.0");
  Press(kApply);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 250);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(3, 1), 50.0);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(4, 1), 1000.0);

  kit::test::ChooseEntry(kDialog, kList, 2);
  Continue();
  EXPECT_EQ(gView.CurrentLayer, 2);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "General Rock");
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 250);  // layer 1 kept as applied
}

}  // namespace
}  // namespace soiltest
