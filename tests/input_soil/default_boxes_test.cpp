// Every path that gives a layer its defaults (a new project, a change of
// pile type, of soil type or of method, an inserted or added layer) stores
// under each ticked default box what that box gives when it is ticked
// again, for every method; and a parameter the method works out at each
// depth under a ticked box is shown so, not as a number the run ignores.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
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

// A method's defaults worked out by hand from the published correlations,
// not by the routine that sets them: the layer is brought to the method on
// the real pages, every default box is cleared, its fields are given other
// values, the box is ticked again and the dialog accepted.
struct WorkedCase {
  const char* what;
  std::vector<int> piles;
  bool english;
  int layer;
  int soilType;          // chosen first (0: the layer's own)
  int input;             // strength input radio clicked (0: the layer's own)
  const char* strength;  // typed on the Basic page (nullptr: the layer's own)
  int method;            // method entry on the Advanced page
  int model;
  double params[5];  // slots 3 to 7
};

constexpr double kFs = 3000.0, kFb = 900000.0;  // "Maximum Resistance (Default)", kPa

// The new project: a bored pile in an FHWA sand of 35 degrees (layer 1, top
// at 0 m) over a general rock of qu 5 MPa (layer 2, top at 15 m). A driven
// pile makes the sand API sand and the rock a clay of su 500 kPa.
const WorkedCase kWorkedCases[] = {
    // Driven clay: API and USACE alpha 0.5; ICP YSR 2, St 5, phi-f 25; the
    // user-defined fs and fb start at the limits.
    {"API clay", {D}, false, 2, 0, 0, nullptr, 1, kApiClay, {0.5}},
    {"USACE clay", {D}, false, 2, 0, 0, nullptr, 2, kUsaceClay, {0.5}},
    {"ICP clay", {D}, false, 2, 0, 0, nullptr, 3, kIcpClay, {2.0, 5.0, 25.0}},
    {"user driven clay", {D}, false, 2, 0, 0, nullptr, 4, kUserDrivenClay, {kFs, kFb}},
    // phi 33: beta = tan(33 - 5) = 0.531709; API Nq = 20 + 4 (33 - 30) = 32.
    {"API sand 33 deg", {D}, false, 1, 0, 0, "33", 1, kApiSand, {0.5317094316614788, 32.0}},
    // qc 10 MPa: x = 10000 / 101.3 = 98.717, phi = 35 + 0.0625 (x - 40) =
    // 38.66979; beta = tan(33.66979) = 0.666156; Nq = 40 + 2 (phi - 35) =
    // 47.33959.
    {"API sand cone 10 MPa",
     {D},
     false,
     1,
     0,
     soil_ids::kCptRadio,
     "10",
     1,
     kApiSand,
     {0.6661556523940692, 47.3395853899309}},
    // USACE Nq at 33 deg: the parabola through the chart's (32.45, 30),
    // (34.94, 40), (36.38, 50) = 31.41378.
    {"USACE sand 33 deg",
     {D},
     false,
     1,
     0,
     0,
     "33",
     2,
     kUsaceSand,
     {0.5317094316614788, 31.413776394807392}},
    // ICP, Fugro and UWA sand: phi-cv 29.
    {"ICP sand", {D}, false, 1, 0, 0, nullptr, 3, kIcpSand, {29.0}},
    {"Fugro sand", {D}, false, 1, 0, 0, nullptr, 4, kFugroSand, {29.0}},
    {"UWA sand", {D}, false, 1, 0, 0, nullptr, 5, kUwaSand, {29.0}},
    {"user driven sand", {D}, false, 1, 0, 0, nullptr, 6, kUserDrivenSand, {kFs, kFb}},
    // su 180 kPa: v = 180 / 101.3 = 1.77690, alpha = 0.55 - 0.1 (v - 1.5) =
    // 0.522310.
    {"FHWA clay su 180", {}, false, 1, Clay, 0, "180", 1, kFhwaClay, {0.522309970384995}},
    // User-defined bored clay: fs 50, fb 1000.
    {"user bored clay", {}, false, 1, Clay, 0, nullptr, 2, kUserBoredClay, {50.0, 1000.0}},
    // Top at z = 15 m: sand 1.5 - 0.245 sqrt(15) = 0.551119; gravelly sand
    // 2.0 - 0.15 15^0.75 = 0.856701; gravel 3.4 exp(-0.085 15) = 0.950065.
    {"FHWA sand at 15 m", {}, false, 2, Sand, 0, nullptr, 1, kFhwaSand, {0.5511190801791829}},
    {"FHWA gravelly sand at 15 m",
     {},
     false,
     2,
     Sand,
     0,
     nullptr,
     2,
     kFhwaGravellySand,
     {0.8567013166521169}},
    {"FHWA gravel at 15 m", {}, false, 2, Sand, 0, nullptr, 3, kFhwaGravel, {0.9500652919527848}},
    // phi 35: s = sin 35 = 0.573576, N = 10^((35 - 27.5) / 9.2) = 6.53458;
    // K0 = min((1 + s) / (1 - s) = 3.690, (1 - s) (15.195 N / 43.09)^s =
    // 0.688314); K/K0 1, n 0.47, m 0.8.
    {"rational beta 35 deg",
     {},
     false,
     1,
     0,
     0,
     nullptr,
     4,
     kRationalBeta,
     {0.6883138607842092, 1.0, 0.47, 0.8}},
    {"user bored sand", {}, false, 1, 0, 0, nullptr, 5, kUserBoredSand, {kFs, kFb}},
    // qu 20 MPa: Er-m = 215000 sqrt(20) = 961509.23 kPa; alpha 0.63, beta
    // 0.5, Ncr 2.5, Mu-m 0.25.
    {"general rock qu 20",
     {},
     false,
     2,
     0,
     0,
     "20",
     1,
     kGeneralRock,
     {0.63, 0.5, 2.5, 961509.2303249097, 0.25}},
    // User-defined rock: fs 500, fb 7500, Er-m as above, Mu-m 0.25.
    {"user rock qu 20",
     {},
     false,
     2,
     0,
     0,
     "20",
     2,
     kUserRock,
     {500.0, 7500.0, 961509.2303249097, 0.25}},
    // English: qu 2900.7547515 lbs/in^2 = 20.000 MPa; Er-m = 961509.23 kPa
    // = 139455.12 lbs/in^2.
    {"general rock English",
     {},
     true,
     2,
     0,
     0,
     "2900.7547515",
     1,
     kGeneralRock,
     {0.63, 0.5, 2.5, 139455.1234, 0.25}},
};

class WorkedDefaults : public PathTest, public ::testing::WithParamInterface<WorkedCase> {
 protected:
  // Clears a shown box, types `other` into every field it then frees, and
  // ticks it again.
  void ClearRetypeTick(int page, int box, std::initializer_list<int> fields, const char* other) {
    if (kit::test::FieldState(page, box) == kit::kHidden) return;
    if (kit::test::FieldValue(page, box) == 1) {
      kit::test::ClickCheck(page, box);
      Continue();
    }
    ASSERT_EQ(kit::test::FieldValue(page, box), 0) << "box " << box;
    for (int f : fields)
      if (kit::test::FieldState(page, f) == kit::kEnabled) kit::test::TypeField(page, f, other);
    kit::test::ClickCheck(page, box);
    Continue();
    ASSERT_EQ(kit::test::FieldValue(page, box), 1) << "box " << box;
  }
};

TEST_P(WorkedDefaults, ATickedBoxGivesTheValuesWorkedOutByHand) {
  // Ticking a box again ran the very routine that had set the value, so a
  // wrong default in that routine held on every path and passed.
  const WorkedCase& c = GetParam();
  SCOPED_TRACE(c.what);
  StartNewProject();
  if (c.english) {
    kit::test::QueueMenu(cmd::EnglishUnits);
    Continue();
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  }
  for (int pile : c.piles) {
    kit::test::AnswerMessageBoxes({1});  // the rock layer made clay is named
    kit::test::ChooseEntry(kPileInputPage, 1124, pile);
    Continue();
  }
  OpenFromMenu();
  Pick(c.layer);
  if (c.soilType != 0) {
    kit::test::ChooseEntry(kDialog, kTypeCombo, c.soilType);
    Continue();
  }
  ShowPage(kBasic);
  if (c.input != 0) {
    kit::test::ClickCheck(kBasic, c.input);
    Continue();
  }
  if (c.strength != nullptr) kit::test::TypeField(kBasic, soil_ids::kStrength, c.strength);
  ShowPage(kAdvanced);
  kit::test::ChooseEntry(kAdvanced, kMethodCombo, c.method);
  Continue();
  ClearRetypeTick(kAdvanced, kDefaultParams,
                  {kRowEdits[0], kRowEdits[1], kRowEdits[2], kRowEdits[3], kRowEdits[4]}, "0.777");
  ClearRetypeTick(kAdvanced, kDefaultMax, {soil_ids::kMaxFs, soil_ids::kMaxFb}, "1234");
  ShowPage(kBasic);
  ClearRetypeTick(kBasic, kDefaultIncrement, {soil_ids::kIncrement}, "3.3");
  const std::size_t shown = kit::test::MessageBoxes().size();
  Press(kOk);
  ASSERT_EQ(kit::test::MessageBoxes().size(), shown) << kit::test::MessageBoxes().back().text;
  ASSERT_FALSE(kit::test::DialogVisible(kDialog));

  const SoilLayerTable& s = gProject.Soil;
  const int k = c.layer;
  ASSERT_EQ(s.AnalysisModel[k], c.model);
  for (int i = 0; i < 5; ++i) {
    const double want = c.params[i];
    EXPECT_NEAR(s.LayerParams(i + 3, k), want,
                1e-9 * std::max(1.0, std::abs(want)) + (c.english ? 1e-4 : 0.0))
        << "slot " << i + 3;
  }
  EXPECT_EQ(s.LayerParams(8, k), 0.0) << "the increment";
  // 3000 kPa = 62656.303 lbs/ft^2, 900000 kPa = 18796890.79 lbs/ft^2.
  EXPECT_NEAR(s.MaxFs[k], c.english ? 62656.30263 : kFs, 1e-4);
  EXPECT_NEAR(s.MaxFb[k], c.english ? 18796890.78981 : kFb, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, WorkedDefaults, ::testing::ValuesIn(kWorkedCases),
                         [](const ::testing::TestParamInfo<WorkedCase>& i) {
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
