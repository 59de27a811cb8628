// The alternative driven-sand USACE page: the live USACE page in every
// field but the captions of its four curve buttons, and read back by the
// soil layer dialog's own read routine.
#include <string>
#include <vector>

#include "input/core/soil_model_choice.h"
#include "input/core/soil_suggestions.h"
#include "input/soil_layer_ids.h"
#include "soil_fixture.h"

namespace soiltest {
namespace {

constexpr int kTzGroup = soil_ids::kTzGroup, kQwGroup = soil_ids::kQwGroup;
constexpr int kTzFirst = soil_ids::kTzMethodRadio, kTzSecond = soil_ids::kTzUserRadio,
              kQwFirst = soil_ids::kQwMethodRadio, kQwSecond = soil_ids::kQwUserRadio;
constexpr int kBeta = 1276, kNq = 1277, kMaxFs = soil_ids::kMaxFs, kMaxFb = soil_ids::kMaxFb;
constexpr int kDefaultParams = soil_ids::kDefaultParams, kDefaultMax = soil_ids::kDefaultMax;

// Every control of the page but the four curve buttons' captions.
const int kCompared[] = {1102, 1286, 1037, 1262, 1276, 1284, 1263, 1277, 1285, 1264, 1278,
                         1265, 1272, 1279, 1273, 1274, 1280, 1275, 1009, 1039, 1028, 1281,
                         1287, 1040, 1297, 1282, 1298, 1299, 1283, 1300, 1266, 1267};

struct Shown {
  std::vector<std::string> texts;
  std::vector<int> states, values;
};

Shown PageAsShown() {
  Shown s;
  for (int id : kCompared) {
    s.texts.push_back(kit::test::FieldText(kAdvanced, id));
    s.states.push_back(kit::test::FieldState(kAdvanced, id));
  }
  for (int id : {kTzFirst, kTzSecond, kQwFirst, kQwSecond}) {
    s.states.push_back(kit::test::FieldState(kAdvanced, id));
    s.values.push_back(kit::test::FieldValue(kAdvanced, id));
  }
  s.values.push_back(kit::test::FieldValue(kAdvanced, kDefaultParams));
  s.values.push_back(kit::test::FieldValue(kAdvanced, kDefaultMax));
  return s;
}

class UsaceAlternativePageTest : public SoilDialogTest {
 protected:
  void SetUp() override {
    SoilDialogTest::SetUp();
    ApplyNewProjectDefaults(gProject, "01/01/2026");
    kit::WDialogLoad(kDialog);
  }
  // Layer 1 as driven USACE sand with the given choices.
  void UsaceLayer(int defaults, int tz, int qw, int units, int settlement) {
    gProject.Options.UnitSystem = units;
    gProject.Options.SettlementMethod = settlement;
    gProject.Pile.PileType = kDrivenPile;
    SoilLayerTable& s = gProject.Soil;
    s.LayerType[1] = kCohesionlessSoil;
    s.AnalysisModel[1] = kUsaceSand;
    s.StrengthInput[1] = kDirectStrength;
    s.LayerParams(2, 1) = 33.5;
    s.LayerParams(3, 1) = 0.625;
    s.LayerParams(4, 1) = 42.5;
    s.DefaultPYPara[1] = defaults;
    s.DefaultMaxResistance[1] = defaults;
    s.TZCurveOption[1] = tz;
    s.QWCurveOption[1] = qw;
    // Ticked, the limits are the defaults, as the program stores them.
    s.MaxFs[1] = defaults == 1 ? DefaultMaxShaft(units) : 1234.5;
    s.MaxFb[1] = defaults == 1 ? DefaultMaxBase(units) : 56789.5;
    gView.CurrentLayer = 1;
  }
};

TEST_F(UsaceAlternativePageTest, SameAsTheLivePageButTheCurveCaptions) {
  // A copy of the live fill would drift from it; a caption left from the
  // live page would name the wrong curve.
  const struct {
    int defaults, tz, qw, units, settlement;
  } cases[] = {{0, 1, 1, kUnitsSI, kLoadTransferMethod},
               {1, 2, 2, kUnitsSI, kLoadTransferMethod},
               {0, 2, 1, kUnitsEnglish, kLoadTransferMethod},
               {1, 1, 1, kUnitsSI, kFlemingMethod}};
  for (const auto& c : cases) {
    UsaceLayer(c.defaults, c.tz, c.qw, c.units, c.settlement);
    ShowSoilLayerDialog();
    const Shown live = PageAsShown();
    const std::string tzLive = kit::test::FieldText(kAdvanced, kTzFirst);
    EXPECT_EQ(tzLive, "Coyle and Sulaiman (1967)");

    // The proposals the live page showed stand in for the defaults.
    double betaDefault = 0, nqDefault = 0;
    kit::WDialogSelect(kAdvanced);
    kit::WDialogGetDouble(kBeta, betaDefault);
    kit::WDialogGetDouble(kNq, nqDefault);
    if (c.defaults == 0) betaDefault = 0.5, nqDefault = 30.0;
    const SoilLayerTable& s = gProject.Soil;
    FillMethodPageDrivenSandUsaceAlt(kDrivenPile, c.defaults, c.defaults, s.LayerParams(3, 1),
                                     s.LayerParams(4, 1), betaDefault, nqDefault, s.MaxFs[1],
                                     s.MaxFb[1], c.tz, c.qw, c.units, c.settlement);
    const Shown alt = PageAsShown();
    for (std::size_t i = 0; i < live.texts.size(); ++i) {
      EXPECT_EQ(alt.texts[i], live.texts[i]) << "control " << kCompared[i];
      EXPECT_EQ(alt.states[i], live.states[i]) << "control " << kCompared[i];
    }
    EXPECT_EQ(alt.states, live.states);
    EXPECT_EQ(alt.values, live.values);
    if (c.settlement == kFlemingMethod) {
      for (int id : {kTzGroup, kQwGroup, kTzFirst, kTzSecond, kQwFirst, kQwSecond})
        EXPECT_EQ(kit::test::FieldState(kAdvanced, id), kit::kHidden) << id;
      continue;
    }
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kTzFirst), "API (2002)");
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kTzSecond), "Coyle and Reese (1966)");
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kQwFirst), "API (2002)");
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kQwSecond), "Vijayvergiya and Mosher (1984)");
    // A second choice selects the hidden button: no visible one is on.
    EXPECT_EQ(kit::test::FieldState(kAdvanced, kTzSecond), kit::kHidden);
    EXPECT_EQ(kit::test::FieldValue(kAdvanced, kTzFirst), c.tz == 1 ? 1 : 0);
    EXPECT_EQ(kit::test::FieldValue(kAdvanced, kQwFirst), c.qw == 1 ? 1 : 0);
  }
}

TEST_F(UsaceAlternativePageTest, FillsAndReadsBackThroughTheLayerDialog) {
  UsaceLayer(0, 1, 2, kUnitsSI, kLoadTransferMethod);
  ShowSoilLayerDialog();
  FillMethodPageDrivenSandUsaceAlt(kDrivenPile, 0, 0, 0.875, 55.5, 0.4, 20.0, 2100.5, 45000.5, 2, 1,
                                   kUnitsSI, kLoadTransferMethod);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1102), "USACE Method");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kBeta), "0.875");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kNq), "55.5");
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kBeta), kit::kEnabled);
  ReadSoilLayerDialog(1);
  const SoilLayerTable& s = gProject.Soil;
  EXPECT_EQ(s.AnalysisModel[1], kUsaceSand);
  EXPECT_NEAR(s.LayerParams(3, 1), 0.875, 1e-12);
  EXPECT_NEAR(s.LayerParams(4, 1), 55.5, 1e-12);
  EXPECT_NEAR(s.MaxFs[1], 2100.5, 1e-9);
  EXPECT_NEAR(s.MaxFb[1], 45000.5, 1e-9);
  EXPECT_EQ(s.TZCurveOption[1], 2);
  EXPECT_EQ(s.QWCurveOption[1], 1);

  // With the defaults in force Beta and Nq show them and cannot be edited;
  // the maxima are the defaults, read-only.
  FillMethodPageDrivenSandUsaceAlt(kDrivenPile, 1, 1, 0.875, 55.5, 0.4, 20.0, 2100.5, 45000.5, 1, 1,
                                   kUnitsSI, kLoadTransferMethod);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kBeta), "0.400");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kNq), "20.0");
  // The run works the USACE beta out itself under the ticked box: the page
  // states so instead of the number.
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kBeta), kit::kHidden);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, soil_ids::kRowUnits[0]), "at each depth");
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kNq), kit::kReadOnly);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kMaxFs), kit::kReadOnly);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMaxFs), "3000.0");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMaxFb), "900000.0");
}

}  // namespace
}  // namespace soiltest
