// Design factors of the seven codes and the result-plot titles.
#include "input/core/design_factors.h"

#include <gtest/gtest.h>

#include "input/core/options_rules.h"

namespace {

DesignSettings Marked() {
  DesignSettings d;
  for (int k = 1; k <= 8; ++k) d.ResistanceFactor[k] = 9.0;
  for (int k = 1; k <= 4; ++k) d.FactoredLoad[k] = 99.0;
  d.ModelFactor = 7.0;
  d.ExplicitSLS = 1;
  return d;
}

// Wrong defaults change every design resistance the program reports.
TEST(DesignCodeDefaults, EveryCodeSetsItsOwnSlotsAndKeepsTheOthers) {
  struct Case {
    int code, pileType, sls;
    double r[8];
    double model;
    double loads[4];
  };
  const Case cases[] = {
      {kWorkingLoad, 1, 1, {1.5, 2.5, 3.0, 2.5, 9, 9, 9, 9}, 7.0, {0, 0, 99, 99}},
      {kAashto, 1, 1, {0.5, 0.5, 0.5, 0.5, 9, 9, 9, 9}, 7.0, {0, 0, 99, 99}},
      {kAs2159, 2, 1, {0.5, 0.5, 0.5, 0.5, 9, 9, 9, 9}, 7.0, {0, 0, 99, 99}},
      {kEc7Others, 1, 1, {1.3, 1.6, 1.3, 1.3, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7UkAnnex, 1, 1, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3}, 1.4, {0, 0, 0, 0}},
      {kEc7UkAnnex, 2, 1, {1.0, 1.3, 1.25, 1.15, 1.3, 1.6, 1.6, 1.5}, 1.4, {0, 0, 0, 0}},
      {kEc7Singapore, 1, 1, {1.3, 1.7, 1.5, 1.5, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Singapore, 1, 0, {1.5, 2.0, 1.7, 1.7, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Singapore, 2, 1, {1.4, 1.7, 1.7, 1.7, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Singapore, 2, 0, {1.6, 2.0, 2.0, 2.0, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Malaysia, 1, 1, {1.43, 1.87, 1.65, 1.65, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Malaysia, 1, 0, {1.65, 2.2, 1.87, 1.87, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Malaysia, 2, 1, {1.54, 1.87, 1.87, 1.87, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
      {kEc7Malaysia, 2, 0, {1.76, 2.2, 2.2, 2.2, 9, 9, 9, 9}, 1.4, {0, 0, 99, 99}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "code " << c.code << " pile " << c.pileType << " sls " << c.sls);
    DesignSettings d = Marked();
    d.ExplicitSLS = c.sls;
    SetDesignCodeDefaults(d, c.code, c.pileType);
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(d.ResistanceFactor[k], c.r[k - 1]) << k;
    EXPECT_DOUBLE_EQ(d.ModelFactor, c.model);
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(d.FactoredLoad[k], c.loads[k - 1]) << k;
  }
}

// Each field of a code's dialog must carry the slot the design uses: with
// AS 2159 the second field is the tension factor, and the UK annex's
// combination-2 fields are not in slot order.
TEST(DesignCodeForms, FieldsCarryTheirSlots) {
  struct Case {
    int code, field;
    FactorSlot slot;
    int index;
  };
  const Case cases[] = {
      {kAs2159, 1415, FactorSlot::Resistance, 2},
      {kWorkingLoad, 1415, FactorSlot::Resistance, 3},
      {kEc7UkAnnex, 1418, FactorSlot::Resistance, 5},
      {kEc7UkAnnex, 1419, FactorSlot::Resistance, 7},
      {kEc7UkAnnex, 1420, FactorSlot::Resistance, 8},
      {kEc7UkAnnex, 1421, FactorSlot::Resistance, 6},
      {kEc7UkAnnex, 1425, FactorSlot::Load, 4},
      {kEc7UkAnnex, 1426, FactorSlot::Load, 3},
      {kAashto, 1417, FactorSlot::Resistance, 2},
      {kEc7Malaysia, 1422, FactorSlot::Model, 0},
      {kEc7Others, 1423, FactorSlot::Load, 2},
      {kEc7Others, 1424, FactorSlot::Load, 1},
  };
  for (const Case& c : cases) {
    const DesignCodeForm* form = DesignCodeFormOf(c.code);
    ASSERT_NE(form, nullptr);
    bool found = false;
    for (const FactorField& f : form->fields) {
      if (f.field != c.field) continue;
      found = true;
      EXPECT_EQ(f.slot, c.slot) << c.code << " " << c.field;
      EXPECT_EQ(f.index, c.index) << c.code << " " << c.field;
    }
    EXPECT_TRUE(found) << c.code << " " << c.field;
  }
  EXPECT_EQ(DesignCodeFormOf(0), nullptr);
  EXPECT_EQ(DesignCodeFormOf(8), nullptr);
}

// The plot titles name the quantity shown; a title of another code makes
// the plot lie about what it shows.
TEST(ResultPlotTitles, PerCode) {
  struct Case {
    int code;
    std::size_t n;
    int k;
    const char* title;
  };
  const Case cases[] = {
      {kWorkingLoad, 11, 8, "Allowable Pile Capacity - Qa=min(Qa1,Qa2)"},
      {kAashto, 11, 2, "Nominal Total Side Resistance - Rsn"},
      {kEc7UkAnnex, 12, 12, "Design Tension Resistance for DA1-C2 - Rtd"},
      {kEc7Others, 11, 6, "Total Design Shaft Resistance for DA1 - Rsd"},
      {kEc7Singapore, 11, 10, "Total Characteristic Tension Resistance for DA1 - Rtk"},
      {kEc7Malaysia, 11, 9, "Combined Plot - Design Resistance for DA1"},
      {kAs2159, 11, 4, "The Design Ultimate Geotechnical Strength - Rd,ug"},
  };
  for (const Case& c : cases) {
    const auto titles = ResultPlotTitles(c.code);
    ASSERT_EQ(titles.size(), c.n) << c.code;
    EXPECT_EQ(titles[static_cast<std::size_t>(c.k - 1)], c.title) << c.code;
  }
  EXPECT_TRUE(ResultPlotTitles(0).empty());
  EXPECT_EQ(ResultPlotEntry(3, "X"), "3    X");
  EXPECT_EQ(ResultPlotEntry(12, "Y"), "12  Y");
}

// The downdrag read: a layer newly ticked for negative skin friction
// carries no resistance; unticking restores defaults only where they were
// cleared, and never on a null layer, whose maxima the soil layer dialog
// clears (accepting both dialogs unchanged would otherwise change the
// layer each time).
TEST(DowndragRead, ClearsAndRestoresTheLayerMaxima) {
  struct Case {
    int type, ticked, units;
    double maxFs, maxFb, force;
    double expFs, expFb, expForce;
    int expDefault;
  };
  const Case cases[] = {
      {kCohesiveSoil, 1, kUnitsSI, 120, 5000, 35, 0, 0, 35, 0},
      {kCohesiveSoil, 0, kUnitsSI, 0, 0, 35, 3000, 900000, 0, 1},
      {kRock, 0, kUnitsEnglish, 0, 0, 35, 62656.30263269123, 18796890.789807368, 0, 1},
      {kCohesionlessSoil, 0, kUnitsSI, 120, 5000, 35, 120, 5000, 0, 7},  // never cleared: kept
      {kCohesiveSoil, 0, kUnitsSI, 120, 0, 35, 120, 900000, 0, 1},
      {kNullMaterial, 0, kUnitsSI, 0, 0, 35, 0, 0, 0, 7},
      {kNullMaterial, 1, kUnitsEnglish, 0, 0, 35, 0, 0, 35, 0},
  };
  for (const Case& c : cases) {
    SoilLayerTable s;
    s.LayerType[2] = c.type;
    s.MaxFs[2] = c.maxFs;
    s.MaxFb[2] = c.maxFb;
    s.DefaultMaxResistance[2] = 7;
    s.NSFFlag[2] = c.ticked == 1 ? 0 : 1;  // the user changed the tick
    StoreDowndrag(s, 2, c.ticked, c.force, c.units);
    EXPECT_EQ(s.NSFFlag[2], c.ticked);
    EXPECT_DOUBLE_EQ(s.MaxFs[2], c.expFs);
    EXPECT_DOUBLE_EQ(s.MaxFb[2], c.expFb);
    EXPECT_DOUBLE_EQ(s.DowndragForce[2], c.expForce);
    EXPECT_EQ(s.DefaultMaxResistance[2], c.expDefault == 0 ? 0 : c.expDefault);
  }
}

// A tick accepted as it was shown changes nothing but a ticked layer's
// force: no limit comes back or goes, and a force stored under a clear box
// (a file may hold one) stays as the file holds it.
TEST(DowndragRead, ATickLeftAsItWasKeepsTheLayer) {
  struct Case {
    int nsf, type;
    double maxFs, maxFb, stored, typed, expForce;
  };
  const Case cases[] = {
      {0, kCohesiveSoil, 0, 0, 500, 0, 500},        // cleared limits stay cleared
      {0, kNullMaterial, 3000, 900000, 5, 0, 5},    // a null layer's limits stay
      {1, kCohesionlessSoil, 3000, 900000, 35, 35, 35},  // limits kept beside the force
      {1, kRock, 0, 0, 35, 40, 40},                 // a typed force is taken
  };
  for (const Case& c : cases) {
    SoilLayerTable s;
    s.LayerType[2] = c.type;
    s.NSFFlag[2] = c.nsf;
    s.MaxFs[2] = c.maxFs;
    s.MaxFb[2] = c.maxFb;
    s.DowndragForce[2] = c.stored;
    s.DefaultMaxResistance[2] = 7;
    StoreDowndrag(s, 2, c.nsf, c.typed, kUnitsSI);
    EXPECT_EQ(s.NSFFlag[2], c.nsf);
    EXPECT_EQ(s.MaxFs[2], c.maxFs);
    EXPECT_EQ(s.MaxFb[2], c.maxFb);
    EXPECT_EQ(s.DefaultMaxResistance[2], 7);
    EXPECT_EQ(s.DowndragForce[2], c.expForce);
  }
}

// A plug setting on a solid section would reduce a shaft that has no inside.
TEST(PlugSetting, OnlyOpenSteelSectionsKeepTheUnpluggedFactor) {
  struct Case {
    int section, radio;
    double typed;
    int expPlug;
    double expFactor;
  };
  const Case cases[] = {{kPipeSection, 2, 0.8, 2, 0.8},
                        {kHSection, 2, 0.6, 2, 0.6},
                        {kPipeSection, 1, 0.8, 1, 1.0},
                        {kCircular, 2, 0.8, 1, 1.0},
                        {kUserDefinedSection, 2, 0.5, 1, 1.0}};
  for (const Case& c : cases) {
    AnalysisOptions o;
    StorePlugSetting(o, c.section, c.radio, c.typed);
    EXPECT_EQ(o.PlugCondition, c.expPlug) << c.section;
    EXPECT_DOUBLE_EQ(o.InternalShaftFactor, c.expFactor) << c.section;
  }
}

}  // namespace
