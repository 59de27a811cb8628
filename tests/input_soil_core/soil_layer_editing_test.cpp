#include "input/core/soil_layer_editing.h"

#include <gtest/gtest.h>

#include "input/core/soil_model_choice.h"
#include "project/core/soil_correlations.h"
#include "project/core/units.h"

namespace {

SoilLayerTable Layers(int n) {
  SoilLayerTable s;
  s.LayerNo = n;
  for (int i = 1; i <= n; ++i) {
    s.LayerName[i] = "L" + std::to_string(i);
    s.LayerThk[i] = i;
    s.LayerType[i] = kCohesiveSoil;
    s.NSFFlag[i] = i % 2;
    s.DowndragForce[i] = 10.0 * i;
    s.LayerParams(5, i) = 100.0 + i;
  }
  return s;
}

struct DefaultsCase {
  bool inserted;
  int units;
  int pile;
  double thk, weight, strength, alpha, maxFs, maxFb;
  int model;
};

TEST(SoilLayerEditing, NewLayerDefaultsInBothUnitSystems) {
  // Added and inserted layers differ only in name and colour; wrong
  // English values would give a new layer another soil than the SI one, and
  // other limits than the defaults would be shown as the defaults.
  const DefaultsCase cases[] = {
      {false, kUnitsSI, 1, 10.0, 18.0, 35.0, 0.5, 3000.0, 900000.0, 121},
      {true, kUnitsSI, 1, 10.0, 18.0, 35.0, 0.5, 3000.0, 900000.0, 121},
      {false, kUnitsSI, 2, 10.0, 18.0, 35.0, 0.55, 3000.0, 900000.0, 221},
      {true, kUnitsEnglish, 2, 32.81, 114.59, 730.99, 0.55, 62656.30, 18796890.79, 221},
      {false, kUnitsEnglish, 1, 32.81, 114.59, 730.99, 0.5, 62656.30, 18796890.79, 121},
  };
  for (const DefaultsCase& c : cases) {
    SoilLayerTable s = Layers(1);
    int k = 0;
    if (c.inserted) {
      ASSERT_TRUE(InsertLayer(s, 1, c.pile, c.units));
      k = 1;
      EXPECT_EQ(s.LayerName[k].str(), "New Layer Inserted");
      EXPECT_EQ(s.LayerColour[k], RgbColour(224, 244, 246));
    } else {
      s.LayerNo = 2;
      ASSERT_TRUE(SetAddedLayerDefaults(s, 2, c.pile, c.units));
      k = 2;
      EXPECT_EQ(s.LayerName[k].str(), "New Layer");
    }
    EXPECT_EQ(s.LayerNo, 2);
    EXPECT_NEAR(s.LayerThk[k], c.thk, 0.005);
    EXPECT_NEAR(s.LayerParams(1, k), c.weight, 0.005);
    EXPECT_NEAR(s.LayerParams(2, k), c.strength, 0.005);
    EXPECT_DOUBLE_EQ(s.LayerParams(3, k), c.alpha);
    for (int slot = 4; slot <= 8; ++slot) EXPECT_EQ(s.LayerParams(slot, k), 0.0);
    EXPECT_NEAR(s.MaxFs[k], c.maxFs, 0.005);
    EXPECT_NEAR(s.MaxFb[k], c.maxFb, 0.005);
    EXPECT_EQ(s.AnalysisModel[k], c.model);
    EXPECT_EQ(s.LayerType[k], kCohesiveSoil);
    EXPECT_EQ(s.StrengthInput[k], kDirectStrength);
    EXPECT_EQ(s.LayerWaterState[k], 1);
    EXPECT_EQ(s.NSFFlag[k], 0);
    EXPECT_EQ(s.DefaultMaxResistance[k] + s.DefaultPYPara[k] + s.TZCurveOption[k], 3);
  }
}

TEST(SoilLayerEditing, PaletteRepeatsEveryTenLayers) {
  // Layer 11 must not run off the ten colours.
  const std::pair<int, int> cases[] = {{1, RgbColour(224, 244, 246)},
                                       {2, RgbColour(236, 232, 156)},
                                       {10, RgbColour(252, 90, 241)},
                                       {11, RgbColour(224, 244, 246)},
                                       {50, RgbColour(252, 90, 241)}};
  for (auto [n, colour] : cases) EXPECT_EQ(LayerPaletteColour(n), colour) << n;
}

TEST(SoilLayerEditing, InsertAndDeleteMoveEveryField) {
  // A field left behind would give a layer its neighbour's downdrag or
  // parameters after an insert or delete.
  SoilLayerTable s = Layers(4);
  ASSERT_TRUE(DeleteLayer(s, 2));
  EXPECT_EQ(s.LayerNo, 3);
  EXPECT_EQ(s.LayerName[2].str(), "L3");
  EXPECT_EQ(s.NSFFlag[2], 1);
  EXPECT_DOUBLE_EQ(s.DowndragForce[2], 30.0);
  EXPECT_DOUBLE_EQ(s.LayerParams(5, 2), 103.0);
  ASSERT_TRUE(InsertLayer(s, 1, 1, kUnitsSI));
  EXPECT_EQ(s.LayerNo, 4);
  EXPECT_EQ(s.LayerName[2].str(), "L1");
  EXPECT_EQ(s.LayerName[4].str(), "L4");
  EXPECT_DOUBLE_EQ(s.DowndragForce[4], 40.0);
  ASSERT_TRUE(InsertLayer(s, 5, 1, kUnitsSI));  // after the last: nothing moves
  EXPECT_EQ(s.LayerName[4].str(), "L4");
  EXPECT_EQ(s.LayerName[5].str(), "New Layer Inserted");
}

TEST(SoilLayerEditing, NothingIsWrittenOutsideTheTable) {
  // A full table, a position out of range or the last remaining layer must
  // leave the table as it was (entry 51 and entry 0 do not exist).
  SoilLayerTable full = Layers(kMaxLayers);
  const SoilLayerTable before = full;
  EXPECT_FALSE(InsertLayer(full, 1, 1, kUnitsSI));
  EXPECT_FALSE(InsertLayer(full, kMaxLayers + 1, 1, kUnitsSI));
  EXPECT_FALSE(SetAddedLayerDefaults(full, kMaxLayers + 1, 1, kUnitsSI));
  EXPECT_FALSE(SetAddedLayerDefaults(full, 0, 1, kUnitsSI));
  EXPECT_TRUE(full.LayerName == before.LayerName && full.LayerNo == before.LayerNo);

  SoilLayerTable s = Layers(3);
  const SoilLayerTable three = s;
  const int bad[] = {0, -1, 4, 51};
  for (int k : bad) {
    EXPECT_FALSE(DeleteLayer(s, k)) << k;
    EXPECT_FALSE(InsertLayer(s, k == 4 ? 5 : k, 1, kUnitsSI)) << k;
  }
  EXPECT_EQ(s.LayerNo, 3);
  EXPECT_TRUE(s.LayerName == three.LayerName);
  SoilLayerTable one = Layers(1);
  EXPECT_FALSE(DeleteLayer(one, 1));
  EXPECT_EQ(one.LayerNo, 1);
  EXPECT_EQ(ExistingLayer(s, 0), 1);
  EXPECT_EQ(ExistingLayer(s, 9), 3);
  EXPECT_EQ(ExistingLayer(SoilLayerTable{}, 1), 0);
}

TEST(SoilLayerEditing, ListEntriesAlignNamesFromLayerTen) {
  // Names of layers 9 and 10 start in one column.
  SoilLayerTable s = Layers(12);
  s.LayerName[3] = std::string(200, 'x');
  const auto e = LayerListEntries(s);
  ASSERT_EQ(e.size(), 12u);
  EXPECT_EQ(e[0], "1     L1");
  EXPECT_EQ(e[8], "9     L9");
  EXPECT_EQ(e[9], "10   L10");
  EXPECT_EQ(e[2].size(), 128u);
}

struct LabelCase {
  int type, kind, units;
  const char* strength;
  const char* increment;
};

TEST(SoilLayerEditing, StrengthUnitLabels) {
  // Labels must match the units the values are stored in; the rock increment
  // is stored in lbs/ft^2 per ft in English units.
  const LabelCase cases[] = {
      {kCohesiveSoil, 1, kUnitsSI, "(kPa)", "(kPa/m)"},
      {kCohesiveSoil, 1, kUnitsEnglish, "(lbs/ft^2)", "(lbs/ft^2/ft)"},
      {kCohesionlessSoil, 1, kUnitsEnglish, "(deg)", nullptr},
      {kRock, 1, kUnitsSI, "(MPa)", "(MPa/m)"},
      {kRock, 1, kUnitsEnglish, "(lbs/in^2)", "(lbs/ft^2/ft)"},
      {kCohesionlessSoil, 3, kUnitsEnglish, "(lbs/in^2)", "(lbs/in^2/ft)"},
      {kRock, 2, kUnitsSI, "(Blow Counts)", nullptr},
  };
  for (const LabelCase& c : cases) {
    const StrengthLabels l = StrengthLabelsFor(c.type, c.kind, c.units);
    EXPECT_STREQ(l.strengthUnit, c.strength);
    if (c.increment == nullptr)
      EXPECT_EQ(l.incrementUnit, nullptr);
    else
      EXPECT_STREQ(l.incrementUnit, c.increment);
  }
}

TEST(SoilLayerEditing, SoilTypeChangeDefaults) {
  // A changed soil type starts from its own defaults; a layer with downdrag
  // gets no resistance limits.
  SoilLayerTable s = Layers(2);
  s.NSFFlag[1] = 0;
  s.NSFFlag[2] = 1;
  ASSERT_TRUE(SetSoilTypeDefaults(s, 1, kRock, kBoredPile, kUnitsSI));
  EXPECT_EQ(s.AnalysisModel[1], 241);
  EXPECT_NEAR(s.LayerParams(6, 1), 480754.6, 0.05);
  EXPECT_DOUBLE_EQ(s.MaxFs[1], 3000.0);
  ASSERT_TRUE(SetSoilTypeDefaults(s, 2, kCohesionlessSoil, kDrivenPile, kUnitsEnglish));
  EXPECT_EQ(s.AnalysisModel[2], 131);
  EXPECT_DOUBLE_EQ(s.LayerParams(2, 2), 30.0);
  EXPECT_DOUBLE_EQ(s.MaxFs[2], 0.0);
  EXPECT_EQ(s.DefaultMaxResistance[2], 0);
  SoilLayerTable before = s;
  EXPECT_FALSE(SetSoilTypeDefaults(s, 1, kRock, kDrivenPile, kUnitsSI));
  EXPECT_TRUE(s.LayerParams == before.LayerParams);
}

struct ResetCase {
  int type, kind, pile, units;
  double strength;
  int model, typeAfter;
  double slot2, slot3, slot4;
};

TEST(SoilLayerEditing, PileTypeChangeTakesStrengthByItsKind) {
  // A blow count or a cone resistance taken as a friction angle or shear
  // strength would give absurd parameters; SPT layers keep their constants.
  const ResetCase cases[] = {
      // driven sand, direct 35 deg: beta tan 30, the page's Nq 40 (no step
      // table's 20)
      {kCohesionlessSoil, 1, kDrivenPile, kUnitsSI, 35, 131, 3, 35, 0.57735, 40},
      // driven sand, cone 10 MPa: 38.67 deg, not 10 deg
      {kCohesionlessSoil, 3, kDrivenPile, kUnitsSI, 10, 131, 3, 10, 0.66616,
       ApiSandNq(FrictionAngleFromCone(10000.0))},
      // bored clay, cone 6 MPa: su 300 kPa -> alpha 0.4
      {kCohesiveSoil, 3, kBoredPile, kUnitsSI, 6, 221, 2, 6, 0.4, 0},
      // bored clay, English su 522.1 psf = 25 kPa -> 0.55
      {kCohesiveSoil, 1, kBoredPile, kUnitsEnglish, 522.135855272427, 221, 2, 522.135855272427,
       0.55, 0},
      // SPT layers move to the SPT model of the new pile, constants kept
      {kCohesionlessSoil, 2, kBoredPile, kUnitsSI, 25, 230, 3, 25, 7, 8},
      {kCohesiveSoil, 2, kDrivenPile, kUnitsSI, 12, 120, 2, 12, 7, 8},
      {kRock, 2, kDrivenPile, kUnitsSI, 40, 120, 2, 40, 7, 8},
      // rock under a driven pile becomes clay of 500 kPa
      {kRock, 3, kDrivenPile, kUnitsSI, 5, 121, 2, 500, 0.5, 0},
      {kRock, 1, kBoredPile, kUnitsSI, 5, 241, 4, 5, 0.63, 0.5},
  };
  for (const ResetCase& c : cases) {
    SoilLayerTable s = Layers(1);
    s.NSFFlag[1] = 0;
    s.LayerType[1] = c.type;
    s.StrengthInput[1] = c.kind;
    s.LayerParams(2, 1) = c.strength;
    s.LayerParams(3, 1) = 7;
    s.LayerParams(4, 1) = 8;
    ResetLayerForPileType(s, 1, c.pile, c.units);
    EXPECT_EQ(s.AnalysisModel[1], c.model) << c.type << "/" << c.kind;
    EXPECT_EQ(s.LayerType[1], c.typeAfter);
    EXPECT_NEAR(s.LayerParams(2, 1), c.slot2, 1e-9);
    EXPECT_NEAR(s.LayerParams(3, 1), c.slot3, 1e-4) << c.type << "/" << c.kind;
    EXPECT_NEAR(s.LayerParams(4, 1), c.slot4, 1e-9);
  }
  SoilLayerTable nullLayer = Layers(1);
  nullLayer.LayerType[1] = kNullMaterial;
  nullLayer.AnalysisModel[1] = 150;
  ResetLayerForPileType(nullLayer, 1, kBoredPile, kUnitsSI);
  EXPECT_EQ(nullLayer.AnalysisModel[1], 150);
}

}  // namespace

TEST(RockLayersMadeClay, NamesEveryLayerInItsUnits) {
  // Wrong: the user would not learn which layers changed, or read the
  // strength in the other unit system.
  EXPECT_EQ(RockLayersMadeClayText({}, kUnitsSI), "");
  const std::string one = RockLayersMadeClayText({3}, kUnitsSI);
  EXPECT_NE(one.find("layer 3 is now cohesive soil"), std::string::npos) << one;
  EXPECT_NE(one.find("500 kPa"), std::string::npos) << one;
  const std::string three = RockLayersMadeClayText({2, 5, 9}, kUnitsEnglish);
  EXPECT_NE(three.find("layers 2, 5 and 9 are now"), std::string::npos) << three;
  EXPECT_NE(three.find("10442.7 lbs/ft^2"), std::string::npos) << three;
}

TEST(StrengthInputDefaults, EachKindStartsFromItsOwnValues) {
  // Wrong: a kind would start from another kind's number, or from nothing.
  struct Case {
    int type, kind, pile, units;
    double strength;
    int blows;
    double beta, kb;
  };
  const Case cases[] = {
      {kCohesiveSoil, kDirectStrength, kBoredPile, kUnitsSI, 25.0, 0, 0, 0},
      {kCohesionlessSoil, kDirectStrength, kDrivenPile, kUnitsSI, 30.0, 0, 0, 0},
      {kRock, kDirectStrength, kBoredPile, kUnitsSI, 5.0, 0, 0, 0},
      {kCohesiveSoil, kCpt, kBoredPile, kUnitsSI, 0.5, 0, 0, 0},
      {kCohesionlessSoil, kCpt, kBoredPile, kUnitsEnglish, 5.0 * 145.03773757567412, 0, 0, 0},
      {kCohesionlessSoil, kSptN, kDrivenPile, kUnitsSI, 0, 10, 2.0, 400.0},
      {kCohesionlessSoil, kSptN, kBoredPile, kUnitsSI, 0, 10, 1.0, 120.0},
      {kCohesiveSoil, kSptN, kDrivenPile, kUnitsEnglish, 0, 10, 2.0 / 0.04788025903135139,
       45.0 / 0.04788025903135139},
      {kRock, kSptN, kBoredPile, kUnitsSI, 0, 50, 1.0, 200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.kind << " " << c.pile << " " << c.units);
    const StrengthInputStart d = StrengthInputDefaults(c.type, c.kind, c.pile, c.units);
    EXPECT_NEAR(d.strength, c.strength, 1e-9);
    EXPECT_EQ(d.blowCount, c.blows);
    EXPECT_NEAR(d.beta, c.beta, 1e-9);
    EXPECT_NEAR(d.kb, c.kb, 1e-9);
    EXPECT_EQ(d.maxFs > 0, c.kind == kSptN);
  }
}

namespace {

TEST(SoilLayerEditing, ALayerMovesWithEveryFieldItHas) {
  // Wrong: a field left out of the copy stays behind when a layer is
  // inserted above or deleted, and the moved layer takes its neighbour's.
  // Every field of the table's layers is given its own value in layer 3.
  SoilLayerTable s = Layers(8);
  const int from = 3, to = 7;
  s.LayerName[from] = "Moved";
  s.LayerColour[from] = 11;
  s.LayerThk[from] = 12.5;
  s.LayerType[from] = kRock;
  s.LayerWaterState[from] = 1;
  s.StrengthInput[from] = kCpt;
  s.AnalysisModel[from] = 241;
  for (int k = 1; k <= kLayerParamSlots; ++k) s.LayerParams(k, from) = 20.0 + k;
  s.MaxFs[from] = 31;
  s.MaxFb[from] = 32;
  s.DefaultMaxResistance[from] = 2;
  s.DefaultStrength[from] = 3;
  s.DefaultStiffness[from] = 4;
  s.DefaultPYPara[from] = 5;
  s.TZCurveOption[from] = 2;
  s.QWCurveOption[from] = 2;
  s.NSFFlag[from] = 1;
  s.DowndragForce[from] = 33;
  s.PMultiplier[from] = 0.7;
  CopyLayer(s, from, to);
  EXPECT_EQ(s.LayerName[to].str(), "Moved");
  EXPECT_EQ(s.LayerColour[to], 11);
  EXPECT_EQ(s.LayerThk[to], 12.5);
  EXPECT_EQ(s.LayerType[to], kRock);
  EXPECT_EQ(s.LayerWaterState[to], 1);
  EXPECT_EQ(s.StrengthInput[to], kCpt);
  EXPECT_EQ(s.AnalysisModel[to], 241);
  for (int k = 1; k <= kLayerParamSlots; ++k) EXPECT_EQ(s.LayerParams(k, to), 20.0 + k) << k;
  EXPECT_EQ(s.MaxFs[to], 31);
  EXPECT_EQ(s.MaxFb[to], 32);
  EXPECT_EQ(s.DefaultMaxResistance[to], 2);
  EXPECT_EQ(s.DefaultStrength[to], 3);
  EXPECT_EQ(s.DefaultStiffness[to], 4);
  EXPECT_EQ(s.DefaultPYPara[to], 5);
  EXPECT_EQ(s.TZCurveOption[to], 2);
  EXPECT_EQ(s.QWCurveOption[to], 2);
  EXPECT_EQ(s.NSFFlag[to], 1);
  EXPECT_EQ(s.DowndragForce[to], 33);
  EXPECT_EQ(s.PMultiplier[to], 0.7);
  // The layers between keep their own.
  EXPECT_EQ(s.LayerName[from + 1].str(), "L4");
  // A copy onto itself or outside the table changes nothing.
  const SoilLayerTable before = s;
  CopyLayer(s, from, from);
  CopyLayer(s, from, kMaxLayers + 1);
  CopyLayer(s, 0, to);
  EXPECT_TRUE(s.LayerName == before.LayerName);
  EXPECT_EQ(s.PMultiplier, before.PMultiplier);
}

}  // namespace
