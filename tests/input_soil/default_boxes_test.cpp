// Every path that gives a layer its defaults (a new project, a change of
// pile type, of soil type or of method, an inserted or added layer) stores
// under each ticked default box what that box gives when it is ticked
// again, for every method; and a parameter the method works out at each
// depth under a ticked box is shown so, not as a number the run ignores.
#include <string>
#include <vector>

#include "project/core/analysis_models.h"
#include "project/core/project_file_format.h"
#include "project/core/value_rules.h"
#include "soil_fixture.h"

namespace {

using namespace soiltest;
using soil_ids::kDefaultIncrement;
using soil_ids::kDefaultMax;
using soil_ids::kDefaultParams;
using soil_ids::kRowEdits;
using soil_ids::kRowUnits;
using soil_ids::kTab;

enum Path { kNewProject, kPileTypeChange, kSoilTypeChange, kMethodChange, kInsertLayer, kAddLayer };

struct DefaultsCase {
  const char* what;
  Path path;
  std::vector<int> piles;  // pile types chosen in turn after the new project
  int layer;               // the layer the path acts on (insert: before it)
  int soilType;            // soil type chosen (kSoilTypeChange, or before a method)
  int method;              // method entry chosen (kMethodChange)
  int model;               // the model the layer then carries
};

constexpr int D = kDrivenPile, B = kBoredPile;
constexpr int Clay = kCohesiveSoil, Sand = kCohesionlessSoil, Rock = kRock;

// The new project holds an FHWA sand of 35 degrees over a general rock,
// each 15 m thick, under a bored pile.
const DefaultsCase kCases[] = {
    {"new project sand", kNewProject, {}, 1, 0, 0, kFhwaSand},
    {"new project rock", kNewProject, {}, 2, 0, 0, kGeneralRock},
    {"pile type driven sand", kPileTypeChange, {D}, 1, 0, 0, kApiSand},
    {"pile type driven clay from rock", kPileTypeChange, {D}, 2, 0, 0, kApiClay},
    {"pile type bored again sand", kPileTypeChange, {D, B}, 1, 0, 0, kFhwaSand},
    {"pile type bored again clay", kPileTypeChange, {D, B}, 2, 0, 0, kFhwaClay},
    {"soil type bored clay", kSoilTypeChange, {}, 1, Clay, 0, kFhwaClay},
    {"soil type bored sand deep", kSoilTypeChange, {}, 2, Sand, 0, kFhwaSand},
    {"soil type bored rock", kSoilTypeChange, {}, 1, Rock, 0, kGeneralRock},
    {"soil type driven clay", kSoilTypeChange, {D}, 1, Clay, 0, kApiClay},
    {"soil type driven sand deep", kSoilTypeChange, {D}, 2, Sand, 0, kApiSand},
    {"insert bored", kInsertLayer, {}, 1, 0, 0, kFhwaClay},
    {"insert driven", kInsertLayer, {D}, 2, 0, 0, kApiClay},
    {"add bored", kAddLayer, {}, 0, 0, 0, kFhwaClay},
    {"add driven", kAddLayer, {D}, 0, 0, 0, kApiClay},
    {"method driven clay API", kMethodChange, {D}, 2, 0, 1, kApiClay},
    {"method driven clay USACE", kMethodChange, {D}, 2, 0, 2, kUsaceClay},
    {"method driven clay ICP", kMethodChange, {D}, 2, 0, 3, kIcpClay},
    {"method driven clay user", kMethodChange, {D}, 2, 0, 4, kUserDrivenClay},
    {"method driven sand API", kMethodChange, {D}, 1, 0, 1, kApiSand},
    {"method driven sand USACE", kMethodChange, {D}, 1, 0, 2, kUsaceSand},
    {"method driven sand ICP", kMethodChange, {D}, 1, 0, 3, kIcpSand},
    {"method driven sand Fugro", kMethodChange, {D}, 1, 0, 4, kFugroSand},
    {"method driven sand UWA", kMethodChange, {D}, 1, 0, 5, kUwaSand},
    {"method driven sand user", kMethodChange, {D}, 1, 0, 6, kUserDrivenSand},
    {"method bored clay FHWA", kMethodChange, {}, 1, Clay, 1, kFhwaClay},
    {"method bored clay user", kMethodChange, {}, 1, Clay, 2, kUserBoredClay},
    {"method bored sand FHWA deep", kMethodChange, {}, 2, Sand, 1, kFhwaSand},
    {"method bored gravelly sand deep", kMethodChange, {}, 2, Sand, 2, kFhwaGravellySand},
    {"method bored gravel deep", kMethodChange, {}, 2, Sand, 3, kFhwaGravel},
    {"method bored rational beta", kMethodChange, {}, 1, 0, 4, kRationalBeta},
    {"method bored sand user", kMethodChange, {}, 1, 0, 5, kUserBoredSand},
    {"method bored rock general", kMethodChange, {}, 2, 0, 1, kGeneralRock},
    {"method bored rock user", kMethodChange, {}, 2, 0, 2, kUserRock},
};

class PathTest : public SoilDialogTest {
 protected:
  static std::string Record() {
    return SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
  }
  void Pick(int layer) {
    kit::test::ChooseEntry(kDialog, kList, layer);
    Continue();
  }
  void ShowPage(int page) {
    kit::test::SelectTab(kDialog, kTab, page);
    Continue();
  }
  // Clears a shown default box and ticks it again.
  void TickAgain(int page, int box) {
    if (kit::test::FieldState(page, box) == kit::kHidden) return;
    ASSERT_EQ(kit::test::FieldValue(page, box), 1) << "box " << box;
    kit::test::ClickCheck(page, box);
    Continue();
    ASSERT_EQ(kit::test::FieldValue(page, box), 0) << "box " << box;
    kit::test::ClickCheck(page, box);
    Continue();
  }
  // Runs the case's path; returns the layer it gave its defaults.
  int RunPath(const DefaultsCase& c) {
    StartNewProject();
    for (int pile : c.piles) {
      kit::test::AnswerMessageBoxes({1});  // the rock layer made clay is named
      kit::test::ChooseEntry(kPileInputPage, 1124, pile);
      Continue();
      EXPECT_EQ(gProject.Pile.PileType, pile);
    }
    OpenFromMenu();
    int k = c.layer;
    if (c.path == kAddLayer) {
      Press(kAdd);
      k = gProject.Soil.LayerNo;
    } else {
      Pick(c.layer);
      if (c.path == kInsertLayer) Press(kInsert);
    }
    if (c.soilType != 0) {
      kit::test::ChooseEntry(kDialog, kTypeCombo, c.soilType);
      Continue();
    }
    if (c.method != 0) {
      ShowPage(kAdvanced);
      kit::test::ChooseEntry(kAdvanced, kMethodCombo, c.method);
      Continue();
    }
    Press(kOk);
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
    return k;
  }
};

class DefaultBoxes : public PathTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DefaultBoxes, ATickedBoxHoldsWhatItGivesWhenTickedAgain) {
  // A path that stored its own default (a step table's Nq of 20 where the
  // page gives 40 for 35 degrees, fixed FHWA betas where the page follows
  // the depth, a rock modulus of 480000 where the page gives 480754.6)
  // leaves a ticked box holding a value the page never gives: ticking it
  // again changes the layer and the run.
  const DefaultsCase& c = GetParam();
  SCOPED_TRACE(c.what);
  const int k = RunPath(c);
  ASSERT_EQ(gProject.Soil.AnalysisModel[k], c.model);
  const SoilLayerTable stored = gProject.Soil;
  const std::string before = Record();

  OpenFromMenu();
  Pick(k);
  ShowPage(kAdvanced);
  TickAgain(kAdvanced, kDefaultParams);
  TickAgain(kAdvanced, kDefaultMax);
  ShowPage(kBasic);
  TickAgain(kBasic, kDefaultIncrement);
  Press(kOk);
  ASSERT_FALSE(kit::test::DialogVisible(kDialog));

  const SoilLayerTable& now = gProject.Soil;
  for (int slot = 1; slot <= kLayerParamSlots; ++slot)
    EXPECT_EQ(now.LayerParams(slot, k), stored.LayerParams(slot, k)) << "slot " << slot;
  EXPECT_EQ(now.MaxFs[k], stored.MaxFs[k]);
  EXPECT_EQ(now.MaxFb[k], stored.MaxFb[k]);
  EXPECT_EQ(now.DefaultPYPara[k], stored.DefaultPYPara[k]);
  EXPECT_EQ(now.DefaultMaxResistance[k], stored.DefaultMaxResistance[k]);
  EXPECT_EQ(now.DefaultStrength[k], stored.DefaultStrength[k]);
  EXPECT_TRUE(Record() == before);
}

INSTANTIATE_TEST_SUITE_P(EveryPathAndMethod, DefaultBoxes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DefaultsCase>& i) {
                           std::string name = i.param.what;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

struct ShownCase {
  const char* what;
  std::vector<int> piles;
  int layer, soilType, method, model;
  bool workedOut;  // the run works parameter 1 out at each depth under the box
};

const ShownCase kShownCases[] = {
    {"API clay", {D}, 2, 0, 1, kApiClay, true},
    {"USACE clay", {D}, 2, 0, 2, kUsaceClay, true},
    {"ICP clay", {D}, 2, 0, 3, kIcpClay, false},
    {"API sand", {D}, 1, 0, 1, kApiSand, true},
    {"USACE sand", {D}, 1, 0, 2, kUsaceSand, true},
    {"ICP sand", {D}, 1, 0, 3, kIcpSand, false},
    {"UWA sand", {D}, 1, 0, 5, kUwaSand, false},
    {"FHWA clay", {}, 1, Clay, 1, kFhwaClay, true},
    {"FHWA sand", {}, 1, 0, 1, kFhwaSand, true},
    {"FHWA gravelly sand", {}, 1, 0, 2, kFhwaGravellySand, true},
    {"FHWA gravel", {}, 1, 0, 3, kFhwaGravel, true},
    {"rational beta", {}, 1, 0, 4, kRationalBeta, true},
    {"general rock", {}, 2, 0, 1, kGeneralRock, false},
};

class ShownValues : public PathTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(ShownValues, ATickedBoxShowsWhatTheRunUses) {
  // An API clay layer under a ticked box showed "Alpha 0.500" while the run
  // works alpha out from su / sigma'v at each node (0.63 to 0.70 in a job
  // checked by hand): the page stated a number the run does not use.
  const ShownCase& sc = GetParam();
  SCOPED_TRACE(sc.what);
  const DefaultsCase c{sc.what,     kMethodChange, sc.piles, sc.layer,
                       sc.soilType, sc.method,     sc.model};
  const int k = RunPath(c);
  ASSERT_EQ(gProject.Soil.AnalysisModel[k], sc.model);
  const std::string before = Record();
  OpenFromMenu();
  Pick(k);
  ShowPage(kAdvanced);
  ASSERT_EQ(kit::test::FieldValue(kAdvanced, kDefaultParams), 1);
  const std::string stated = kit::test::FieldText(kAdvanced, kRowUnits[0]);
  if (sc.workedOut) {
    EXPECT_EQ(kit::test::FieldState(kAdvanced, kRowEdits[0]), kit::kHidden);
    EXPECT_EQ(stated, "at each depth");
    EXPECT_NE(kit::test::FieldState(kAdvanced, kRowUnits[0]), kit::kHidden);
  } else {
    EXPECT_EQ(kit::test::FieldState(kAdvanced, kRowEdits[0]), kit::kReadOnly);
    EXPECT_NE(stated, "at each depth");
  }
  // Cleared, the value the user takes over is shown to be edited.
  kit::test::ClickCheck(kAdvanced, kDefaultParams);
  Continue();
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kRowEdits[0]), kit::kEnabled);
  EXPECT_NE(kit::test::FieldText(kAdvanced, kRowUnits[0]), "at each depth");
  EXPECT_FALSE(kit::test::FieldText(kAdvanced, kRowEdits[0]).empty());
  // Ticked again, the page states it as before; an OK keeps the layer.
  kit::test::ClickCheck(kAdvanced, kDefaultParams);
  Continue();
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kRowUnits[0]), stated);
  Press(kOk);
  EXPECT_TRUE(Record() == before);
}

INSTANTIATE_TEST_SUITE_P(EveryMethodWithADefaultBox, ShownValues, ::testing::ValuesIn(kShownCases),
                         [](const ::testing::TestParamInfo<ShownCase>& i) {
                           std::string name = i.param.what;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
