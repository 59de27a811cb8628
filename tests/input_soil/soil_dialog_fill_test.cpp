// Filling the soil layer dialog from a layer and reading it back, on the
// real dialog resources, without the event loop.
#include <cmath>

#include "input/core/soil_method_pages.h"
#include "input/core/soil_model_choice.h"
#include "input/soil_layer_ids.h"
#include "project/core/units.h"
#include "soil_fixture.h"

namespace soiltest {
namespace {

class SoilFillTest : public SoilDialogTest {
 protected:
  void SetUp() override {
    SoilDialogTest::SetUp();
    ApplyNewProjectDefaults(gProject, "01/01/2026");
    gProject.Options.SettlementMethod = kLoadTransferMethod;
    kit::WDialogLoad(kDialog);
  }
  // Layer 1 as a layer of `model` with values each page shows exactly.
  void MakeLayer(int pileType, int layerType, int model, int kind) {
    gProject.Pile.PileType = pileType;
    SoilLayerTable& s = gProject.Soil;
    s.LayerType[1] = layerType;
    s.AnalysisModel[1] = model;
    s.StrengthInput[1] = kind;
    s.DefaultPYPara[1] = 0;
    s.DefaultMaxResistance[1] = 0;
    s.DefaultStrength[1] = 0;
    s.TZCurveOption[1] = 2;
    s.QWCurveOption[1] = 1;
    s.MaxFs[1] = 1234.5;
    s.MaxFb[1] = 56789.5;
    s.LayerParams(1, 1) = 18.5;
    s.LayerParams(2, 1) = layerType == kCohesionlessSoil && kind == 1 ? 33.5 : 12.0;
    s.LayerParams(8, 1) = kind == kSptN ? 0.0 : 1.5;
  }
  void SetParams(double a, double b, double c, double d, double e) {
    const double v[] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i) gProject.Soil.LayerParams(i + 3, 1) = v[i];
  }
};

struct RoundTrip {
  int pile, type, model;
  double p[5];
};

TEST_F(SoilFillTest, EveryMethodPageReadsBackItsLayer) {
  // Showing a layer and reading it back unchanged must give the same model,
  // parameters, limits and curve options: a wrong row, format or slot in
  // any page configuration would alter the layer on every OK.
  const RoundTrip cases[] = {
      {1, 2, 121, {0.55, 0, 0, 0, 0}},
      {1, 2, 123, {0.75, 0, 0, 0, 0}},
      {1, 2, 124, {2.5, 5.5, 25.5, 0, 0}},
      {1, 2, 200, {1500.5, 45000.5, 0, 0, 0}},
      {1, 3, 131, {0.625, 20.5, 0, 0, 0}},
      {1, 3, 133, {0.5, 40.5, 0, 0, 0}},
      {1, 3, 134, {29.5, 0, 0, 0, 0}},
      {1, 3, 135, {29.0, 0, 0, 0, 0}},
      {1, 3, 136, {28.5, 0, 0, 0, 0}},
      {1, 3, 300, {100.5, 2000.5, 0, 0, 0}},
      {2, 2, 221, {0.45, 0, 0, 0, 0}},
      {2, 2, 250, {50.5, 1000.5, 0, 0, 0}},
      {2, 3, 231, {1.125, 0, 0, 0, 0}},
      {2, 3, 232, {1.5, 0, 0, 0, 0}},
      {2, 3, 233, {2.75, 0, 0, 0, 0}},
      {2, 3, 234, {0.688, 0.9, 0.47, 0.8, 0}},
      {2, 3, 350, {75.5, 3000.5, 0, 0, 0}},
      {2, 4, 241, {0.63, 0.5, 2.5, 480754.6, 0.25}},
      {2, 4, 400, {500.5, 7500.5, 123456.5, 0.3, 0}},
  };
  for (const RoundTrip& c : cases) {
    // A clay layer with an increment shown before must not lend it to the
    // next layer, whose increment field is hidden.
    MakeLayer(1, kCohesiveSoil, 121, kDirectStrength);
    gProject.Soil.LayerParams(8, 1) = 7.5;
    ShowSoilLayerDialog();
    MakeLayer(c.pile, c.type, c.model, kDirectStrength);
    SetParams(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4]);
    gProject.Soil.LayerParams(7, 1) = c.model == 241 ? 0.25 : 9.0;  // stale beyond the page
    if (c.model == 241 || c.model == 400) gProject.Soil.LayerParams(2, 1) = 5.0;
    const SoilLayerTable before = gProject.Soil;
    gView.CurrentLayer = 1;
    ShowSoilLayerDialog();
    ReadSoilLayerDialog(1);
    const SoilLayerTable& s = gProject.Soil;
    EXPECT_EQ(s.AnalysisModel[1], c.model);
    const int n = MethodParameterCount(c.model);
    for (int i = 1; i <= 5; ++i) {
      // Slot 7 of the Fugro sand is the t-z curve's friction
      // angle, which the run reads and no page shows: the layer keeps it.
      const bool tzAngle = i == 5 && c.model == 135;
      const double want = i <= n ? c.p[i - 1] : tzAngle ? 9.0 : 0.0;
      EXPECT_NEAR(s.LayerParams(i + 2, 1), want, 1e-9) << c.model << " parameter " << i;
    }
    EXPECT_NEAR(s.LayerParams(2, 1), before.LayerParams(2, 1), 1e-9) << c.model;
    EXPECT_NEAR(s.LayerParams(1, 1), 18.5, 1e-9);
    EXPECT_NEAR(s.LayerParams(8, 1), 1.5, 1e-9) << c.model;
    EXPECT_NEAR(s.MaxFs[1], 1234.5, 1e-9) << c.model;
    EXPECT_NEAR(s.MaxFb[1], 56789.5, 1e-9) << c.model;
    EXPECT_EQ(s.TZCurveOption[1], 2) << c.model;
    EXPECT_EQ(s.QWCurveOption[1], 1) << c.model;
    EXPECT_EQ(s.DefaultPYPara[1], 0) << c.model;
  }
}

TEST_F(SoilFillTest, SptLayersKeepWhatTheirPageDoesNotShow) {
  // SPT-N input yields the SPT model of the soil type and keeps slots 6 to 8
  // and the default flags.
  const int cases[][3] = {{1, 2, 120}, {1, 3, 130}, {2, 2, 220}, {2, 3, 230}, {2, 4, 240}};
  for (const auto& c : cases) {
    MakeLayer(c[0], c[1], 1, kSptN);
    SetParams(12.5, 3.5, 40.5, 7, 8);
    gProject.Soil.LayerParams(2, 1) = 23;
    gProject.Soil.LayerParams(8, 1) = 9;
    gProject.Soil.TZCurveOption[1] = 2;
    ShowSoilLayerDialog();
    ReadSoilLayerDialog(1);
    const SoilLayerTable& s = gProject.Soil;
    EXPECT_EQ(s.AnalysisModel[1], c[2]);
    EXPECT_DOUBLE_EQ(s.LayerParams(2, 1), 23.0);
    EXPECT_DOUBLE_EQ(s.LayerParams(3, 1), 12.5);
    EXPECT_DOUBLE_EQ(s.LayerParams(5, 1), 40.5);
    EXPECT_DOUBLE_EQ(s.LayerParams(6, 1), 7.0);
    EXPECT_DOUBLE_EQ(s.LayerParams(8, 1), 9.0);
    EXPECT_DOUBLE_EQ(s.MaxFs[1], 1234.5);
    EXPECT_EQ(s.TZCurveOption[1], 1);
    EXPECT_EQ(kit::test::FieldState(kBasic, 1288), 3);
    EXPECT_EQ(kit::test::FieldState(kBasic, 1443), 1);
  }
}

TEST_F(SoilFillTest, NullLayersByWaterState) {
  // A null layer put on the other side of the water table reads back as
  // 100 with nothing, or 150 with what water weighs below the water table,
  // in the project's units (an English layer of 10 lbs/ft^3 left the soil
  // above it with a negative effective weight). Read back untouched it
  // keeps what it holds.
  constexpr int kBelowWater = soil_ids::kBelowWater;
  const int waters[] = {0, 1};
  for (int w : waters) {
    MakeLayer(2, kNullMaterial, w == 1 ? 100 : 150, 0);
    gProject.Soil.LayerWaterState[1] = 1 - w;
    gProject.Options.UnitSystem = w == 1 ? kUnitsEnglish : kUnitsSI;
    ShowSoilLayerDialog();
    ReadSoilLayerDialog(1);
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], w == 1 ? 100 : 150);
    EXPECT_EQ(gProject.Soil.LayerParams(1, 1), 18.5);
    EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 12.0);
    EXPECT_EQ(gProject.Soil.TZCurveOption[1], 2);

    kit::WDialogSelect(kBasic);
    kit::WDialogPutCheckBox(kBelowWater, w);
    ReadSoilLayerDialog(1);
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], w == 1 ? 150 : 100);
    EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(1, 1), w == 1 ? 10.0 * kUnitWeightToEnglish : 0.0);
    EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(2, 1), 0.0);
    EXPECT_EQ(gProject.Soil.TZCurveOption[1], 0);
  }
}

struct StateCase {
  int pile, type, kind, units;
  int strength, increment, spt;  // states of 1288, 1289, 1443
  const char* unit;
  const char* incrementUnit;
  int soilTypes;
};

TEST_F(SoilFillTest, BasicPageStatesAndUnitsBySoilTypeAndInput) {
  // Fields and unit labels must follow the soil type and strength input;
  // a wrong unit would have the engineer enter values in another unit.
  const StateCase cases[] = {
      {1, kCohesiveSoil, 1, kUnitsSI, 1, 1, 3, "(kPa)", "(kPa/m)", 3},
      {1, kCohesiveSoil, 2, kUnitsSI, 3, 3, 1, nullptr, nullptr, 3},
      {1, kCohesionlessSoil, 1, kUnitsEnglish, 1, 3, 3, "(deg)", nullptr, 3},
      {1, kCohesionlessSoil, 3, kUnitsEnglish, 1, 1, 3, "(lbs/in^2)", "(lbs/in^2/ft)", 3},
      {2, kRock, 1, kUnitsEnglish, 1, 1, 3, "(lbs/in^2)", "(lbs/ft^2/ft)", 4},
      {2, kRock, 3, kUnitsSI, 1, 1, 3, "(MPa)", "(MPa/m)", 4},
      {2, kNullMaterial, 0, kUnitsSI, 3, 3, 3, nullptr, nullptr, 4},
      {2, kCohesiveSoil, 1, kUnitsEnglish, 1, 1, 3, "(lbs/ft^2)", "(lbs/ft^2/ft)", 4},
  };
  for (const StateCase& c : cases) {
    MakeLayer(c.pile, c.type, 0, c.kind);
    gProject.Options.UnitSystem = c.units;
    ShowSoilLayerDialog();
    EXPECT_EQ(kit::test::FieldState(kBasic, 1288), c.strength) << c.type << "/" << c.kind;
    EXPECT_EQ(kit::test::FieldState(kBasic, 1289), c.increment) << c.type << "/" << c.kind;
    EXPECT_EQ(kit::test::FieldState(kBasic, 1443), c.spt) << c.type << "/" << c.kind;
    if (c.unit) {
      EXPECT_EQ(kit::test::FieldText(kBasic, 1258), c.unit);
    }
    if (c.incrementUnit) {
      EXPECT_EQ(kit::test::FieldText(kBasic, 1259), c.incrementUnit);
    }
    EXPECT_EQ(kit::test::FieldText(kBasic, 1367), c.units == kUnitsSI ? "(m)" : "(ft)");
    EXPECT_EQ(kit::test::FieldEntries(kDialog, kTypeCombo).size(),
              static_cast<std::size_t>(c.soilTypes));
  }
}

TEST_F(SoilFillTest, FullTableDisablesAddAndInsertOnEveryFill) {
  // Opening the dialog on a full table must not leave Add or Insert on;
  // a single layer cannot be deleted.
  const int counts[][4] = {{1, 1, 1, 0}, {2, 1, 1, 1}, {49, 1, 1, 1}, {50, 0, 0, 1}};
  for (const auto& c : counts) {
    gProject.Soil.LayerNo = c[0];
    for (int i = 1; i <= c[0]; ++i) gProject.Soil.LayerType[i] = kCohesiveSoil;
    gView.CurrentLayer = c[0];
    ShowSoilLayerDialog();
    EXPECT_EQ(kit::test::FieldState(kDialog, kAdd), c[1]) << c[0];
    EXPECT_EQ(kit::test::FieldState(kDialog, kInsert), c[2]) << c[0];
    EXPECT_EQ(kit::test::FieldState(kDialog, kDelete), c[3]) << c[0];
  }
}

TEST_F(SoilFillTest, PageDetailsByLayer) {
  // English user-defined rows are in lbs/ft^2; Fleming's method shows no
  // curve options; a layer with downdrag has no maximum-resistance input;
  // a ticked default box shows the layer's own values read-only, and the
  // proposals once another strength stands on the Basic page.
  MakeLayer(1, kCohesiveSoil, 200, 1);
  gProject.Options.UnitSystem = kUnitsEnglish;
  ShowSoilLayerDialog();
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1284), "(lbs/ft^2)");
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1286), 3);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1287), 3);

  MakeLayer(1, kCohesionlessSoil, 131, 1);
  gProject.Options.UnitSystem = kUnitsSI;
  gProject.Options.SettlementMethod = kFlemingMethod;
  gProject.Soil.NSFFlag[1] = 1;
  gProject.Soil.DefaultPYPara[1] = 1;
  SetParams(0.5, 30.0, 0, 0, 0);
  ShowSoilLayerDialog();
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1266), 3);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1270), 3);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1287), 3);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1282), 3);
  // The run works the API sand's beta out at each depth under the ticked
  // box: the page says so; the number travels hidden with the page.
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1276), 3);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1284), "at each depth");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1276), "0.500");
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1277), 2);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1277), "30.0");
  ReadSoilLayerDialog(1);
  EXPECT_EQ(gProject.Soil.LayerParams(3, 1), 0.5);
  EXPECT_EQ(gProject.Soil.LayerParams(4, 1), 30.0);

  kit::WDialogSelect(kBasic);
  kit::WDialogPutDouble(1288, 36.0);
  ShowLayerMethodPage();
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1276), 3);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1276), "0.601");  // 36 degrees: tan(31)
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1277), "42.0");
}

TEST_F(SoilFillTest, FieldChangesOfTheDialog) {
  // The dialog's selection fields: a new soil type gives the layer its
  // defaults and page, a new method fills its proposals, unticking the
  // default box frees the tied rows, SPT-N input turns the page's fields.
  gView.CurrentLayer = 1;
  ShowSoilLayerDialog();  // bored pile, layer 1 FHWA sand
  kit::WDialogSelect(kDialog);
  kit::WDialogPutOption(kTypeCombo, 2);
  ASSERT_TRUE(OnSoilLayerFieldChanged(kTypeCombo));
  EXPECT_EQ(gProject.Soil.LayerType[1], kCohesiveSoil);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 221);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(2, 1), 25.0);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(3, 1), 0.55);
  EXPECT_DOUBLE_EQ(gProject.Soil.MaxFs[1], 3000.0);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "FHWA Method");

  kit::WDialogSelect(kAdvanced);
  kit::WDialogPutOption(kMethodCombo, 2);
  ASSERT_TRUE(OnSoilLayerFieldChanged(kMethodCombo));
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1276), "50.0");
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1277), "1000.0");

  kit::WDialogSelect(kAdvanced);
  kit::WDialogPutOption(kMethodCombo, 1);
  OnSoilLayerFieldChanged(kMethodCombo);
  // FHWA clay's alpha is worked out from su at each depth under the box.
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1276), 3);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1284), "at each depth");
  kit::WDialogPutCheckBox(1286, 0);
  OnSoilLayerFieldChanged(1286);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, 1276), 1);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, 1284), "");

  kit::WDialogSelect(kBasic);
  kit::WDialogPutRadioButton(1256);
  OnSoilLayerFieldChanged(1256);
  EXPECT_EQ(kit::test::FieldState(kBasic, 1288), 3);
  EXPECT_EQ(kit::test::FieldState(kBasic, 1445), 1);
  EXPECT_EQ(kit::test::FieldText(kBasic, 1258), "(Blow Counts)");
  EXPECT_FALSE(OnSoilLayerFieldChanged(1124));

  // Back from SPT-N to cone input on an SPT layer: the page offers the
  // first method of the soil type, not the page of the layer shown before.
  gProject.Soil.StrengthInput[1] = kSptN;
  gProject.Soil.AnalysisModel[1] = 220;
  kit::WDialogSelect(kAdvanced);
  kit::WDialogPutMenu(kMethodCombo, {"General Rock", "User Defined"}, 2, 2);
  kit::WDialogSelect(kBasic);
  kit::WDialogPutRadioButton(1290);
  OnSoilLayerFieldChanged(1290);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "FHWA Method");
  EXPECT_EQ(kit::test::FieldText(kBasic, 1259), "(MPa/m)");
}

TEST_F(SoilFillTest, PileTypeChangeShowsTheCurrentLayerAgain) {
  // After a pile-type change every layer has its new method and the dialog
  // shows the current layer's own page, so reading it changes nothing.
  gView.CurrentLayer = 1;
  gProject.Soil.StrengthInput[1] = kCpt;
  gProject.Soil.LayerParams(2, 1) = 10.0;  // qc in MPa
  ShowSoilLayerDialog();
  gProject.Pile.PileType = kDrivenPile;
  ResetSoilLayerPages();
  const SoilLayerTable& s = gProject.Soil;
  EXPECT_EQ(s.AnalysisModel[1], 131);
  EXPECT_NEAR(s.LayerParams(3, 1), std::tan((38.67 - 5.0) * 3.14159265358979 / 180.0), 2e-4);
  EXPECT_EQ(s.LayerType[2], kCohesiveSoil);
  EXPECT_EQ(s.AnalysisModel[2], 121);
  EXPECT_DOUBLE_EQ(s.LayerParams(2, 2), 500.0);
  EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), "API Method");
  const SoilLayerTable before = gProject.Soil;
  ReadSoilLayerDialog(1);
  EXPECT_EQ(gProject.Soil.AnalysisModel[1], 131);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(2, 1), before.LayerParams(2, 1));
}

}  // namespace
}  // namespace soiltest
