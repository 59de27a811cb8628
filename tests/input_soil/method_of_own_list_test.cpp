// A layer that leaves SPT-N input takes a method of its own soil type's
// list: the SPT-based layer has no method page, so the page could still
// hold another layer's method (read back as an entry of this layer's list)
// or none at all (the read found no model and dropped the new input).
#include <gtest/gtest.h>

#include <string>

#include "base/core/command_ids.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/analysis_models.h"
#include "support/program_fixture.h"

namespace {

using namespace soil_ids;

constexpr int kPileTypeCombo = kPilePageTypeCombo, kPileApply = kPilePageApplyButton,
              kSoilOk = soil_ids::kOkButton, kCloseBox = 2;

class MethodOfOwnList : public ProgramTest {
 protected:
  // A new project (layer 1 sand, layer 2 rock under a bored pile), the
  // pile made `pileType`.
  void NewProjectWithPile(int pileType) {
    StartWithNewProject();
    if (gProject.Pile.PileType != pileType) {
      Choose(kPileInputPage, kPileTypeCombo, pileType);
      Press(kPileInputPage, kPileApply);
    }
    ASSERT_EQ(gProject.Pile.PileType, pileType);
  }
  // The entry picked in the layer list.
  static int PickedLayer() {
    kit::WDialogSelect(kDialog);
    int k = 0;
    kit::WDialogGetMenu(kLayerList, k);
    return k;
  }
  // The soil layer dialog on layer k.
  static void OpenLayer(int k) {
    Menu(cmd::SoilLayers);
    ASSERT_TRUE(kit::test::DialogVisible(kDialog));
    if (PickedLayer() != k) Choose(kDialog, kLayerList, k);
    ASSERT_EQ(PickedLayer(), k);
  }
  static void PickInput(int radio) {
    kit::test::ClickCheck(kBasicPage, radio);
    ASSERT_FALSE(Continue().exited);
  }
  static void ToSptAndOk(int k) {
    OpenLayer(k);
    PickInput(kSptRadio);
    Press(kDialog, kSoilOk);
    ASSERT_FALSE(kit::test::DialogVisible(kDialog));
    ASSERT_EQ(gProject.Soil.StrengthInput[k], kSptN);
  }
  static std::string ShownMethod() { return kit::test::FieldText(kMethodPage, kMethodCombo); }
};

TEST_F(MethodOfOwnList, ALayerLeavingSptTakesTheFirstMethodOfItsListNotAnotherLayers) {
  // Driven pile: layer 1 (API sand) to SPT-N; layer 2 (clay) given USACE
  // clay; layer 1 to CPT came back as 133, USACE sand, a method never
  // chosen for it: the page still held layer 2's second entry.
  NewProjectWithPile(kDrivenPile);
  ASSERT_EQ(gProject.Soil.AnalysisModel[1], kApiSand);
  ASSERT_EQ(gProject.Soil.LayerType[2], kCohesiveSoil);
  ToSptAndOk(1);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], kSptDrivenSand);

  OpenLayer(2);
  Choose(kMethodPage, kMethodCombo, 2);
  Press(kDialog, kSoilOk);
  ASSERT_EQ(gProject.Soil.AnalysisModel[2], kUsaceClay);

  OpenLayer(1);
  PickInput(kCptRadio);
  // The page is this layer's, with its own list.
  EXPECT_EQ(ShownMethod(), "API Method");
  EXPECT_EQ(kit::test::FieldEntries(kMethodPage, kMethodCombo).size(), 6u);
  kit::test::TypeField(kBasicPage, kStrength, "12.5");
  Press(kDialog, kSoilOk);
  ASSERT_FALSE(kit::test::DialogVisible(kDialog));
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], kApiSand);
  EXPECT_EQ(gProject.Soil.StrengthInput[1], kCpt);
  EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 12.5);
  EXPECT_EQ(gProject.Soil.AnalysisModel[2], kUsaceClay);
}

TEST_F(MethodOfOwnList, ALayerBackFromSptInTheSameShowingKeepsTheMethodItHad) {
  // SPT-N picked and left again before the layer was read: the method it
  // holds is of its list and stays, whichever input it leaves for.
  NewProjectWithPile(kDrivenPile);
  OpenLayer(1);
  Choose(kMethodPage, kMethodCombo, 4);  // Fugro
  Press(kDialog, kSoilOk);
  ASSERT_EQ(gProject.Soil.AnalysisModel[1], kFugroSand);
  for (const int radio : {kCptRadio, kDirectRadio}) {
    SCOPED_TRACE(radio);
    OpenLayer(1);
    PickInput(kSptRadio);
    PickInput(radio);
    EXPECT_EQ(ShownMethod(), "Fugro Method");
    Press(kDialog, kSoilOk);
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], kFugroSand);
  }
}

TEST_F(MethodOfOwnList, ACptChoiceOnAReopenedFileIsStoredNotDropped) {
  // Layer 1 to SPT-N, saved, the program started again on the file, layer 1
  // opened first: the page was never filled, the read found no model, and
  // the CPT choice and the typed qc were dropped without a word.
  struct Case {
    int pileType;
    int radio;
    const char* typed;
    int model;  // the first method of the layer's list
    int input;
  } const cases[] = {
      {kDrivenPile, kCptRadio, "8", kApiSand, kCpt},
      {kBoredPile, kCptRadio, "8", kFhwaSand, kCpt},
      {kBoredPile, kDirectRadio, "33", kFhwaSand, kDirectStrength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pileType) + " " + std::to_string(c.radio));
    FreshProgram();
    NewProjectWithPile(c.pileType);
    ToSptAndOk(1);
    Menu(cmd::Save);
    const std::string path = InputFileName;
    ASSERT_FALSE(path.empty());

    FreshProgram();
    ASSERT_FALSE(Start({path}).exited);
    ASSERT_EQ(gProject.Soil.StrengthInput[1], kSptN);
    ASSERT_EQ(gView.CurrentLayer, 1);
    Menu(cmd::SoilLayers);
    ASSERT_EQ(PickedLayer(), 1);
    const std::size_t shown = kit::test::MessageBoxes().size();
    PickInput(c.radio);
    kit::test::TypeField(kBasicPage, kStrength, c.typed);
    Press(kDialog, kSoilOk);
    ASSERT_FALSE(kit::test::DialogVisible(kDialog));
    EXPECT_EQ(kit::test::MessageBoxes().size(), shown);
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], c.model);
    EXPECT_EQ(gProject.Soil.StrengthInput[1], c.input);
    EXPECT_EQ(gProject.Soil.LayerParams(2, 1), std::stod(c.typed));
  }
}

}  // namespace
