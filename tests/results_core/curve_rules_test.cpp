// Rules of the result curves that need no picture: their texts, the t-z
// curve families and the curve styles.
#include "results/core/curve_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace {

struct SettlementCase {
  double stored;
  int units;
  const char* text;
};

TEST(CurveRules, PileTopSettlementText) {
  // Settlements from one to ten metres must not turn into asterisks, and
  // larger ones take the exponent form; so must a heave (a negative
  // settlement under uplift) of any size, which the plain form cut to
  // asterisks from -10 m on.
  for (const SettlementCase& c :
       {SettlementCase{0.0125, kUnitsSI, "12.5"}, SettlementCase{2.5, kUnitsSI, "2500.0"},
        SettlementCase{10.0, kUnitsSI, "1.000E+04"}, SettlementCase{0.5, kUnitsEnglish, "0.50"},
        SettlementCase{12.0, kUnitsEnglish, "1.200E+01"},
        SettlementCase{-0.0125, kUnitsSI, "-12.5"}, SettlementCase{-9.0, kUnitsSI, "-9000.0"},
        SettlementCase{-10.0, kUnitsSI, "-1.000E+04"},
        SettlementCase{-1.0e12, kUnitsSI, "-1.000E+15"},
        SettlementCase{-5.0, kUnitsEnglish, "-5.00"},
        SettlementCase{-120.0, kUnitsEnglish, "-1.200E+02"}})
    EXPECT_EQ(PileTopSettlementText(c.stored, c.units), c.text) << c.stored;
}

TEST(CurveRules, TzCurveFamilies) {
  // The grid must name the curve the analysis used for the layer, for
  // every code of its family.
  struct Family {
    int model;
    const char* text;
  };
  for (const Family& f :
       {Family{100, "Null Material above Water"}, Family{150, "Null Material under Water"},
        Family{120, "API Clay - Driven Pile"}, Family{131, "API Sand - Driven Pile"},
        Family{200, "Coyle and Reese (1966) Clay - Driven Pile"},
        Family{135, "Mosher (1984) Sand - Driven Pile"},
        Family{136, "Mosher (1984) Sand - Driven Pile"},
        Family{220, "O'Neill and Reese (1999) Clay - Bored Pile"},
        Family{234, "O'Neill and Reese (1999) Sand - Bored Pile"},
        Family{240, "O'Neill and Hassan (1994) Rock - Bored Pile"}, Family{999, ""}})
    EXPECT_EQ(TzCurveFamilyText(f.model), f.text) << f.model;
}

struct SummaryCase {
  int loading;
  int method;
  int units;
  const char* capacityLine;
  const char* methodLine;
};

TEST(CurveRules, LoadSettlementSummaryFollowsLoadingMethodAndUnits) {
  // In uplift the base cannot resist and the pile's weight does; the
  // method line and the force unit must say what the run used.
  const auto owner = std::make_unique<SettlementResults>();
  SettlementResults& s = *owner;
  s.ShaftUltimate = 100.0;
  s.BaseUltimate = 50.0;
  s.PileWeight = 7.5;
  for (const SummaryCase& c :
       {SummaryCase{kCompression, kLoadTransferMethod, kUnitsSI,
                    "Ultimate Axial Pile Capacity (kN)           =      150.0",
                    "Settlement Analysis Method                    = Load transfer approach"},
        SummaryCase{kUplift, kLoadTransferMethod, kUnitsSI,
                    "Ultimate Axial Pile Capacity (kN)           =      107.5",
                    "Settlement Analysis Method                    = Load transfer approach"},
        SummaryCase{kCompression, kFlemingMethod, kUnitsEnglish,
                    "Ultimate Axial Pile Capacity (tons)           =      150.0",
                    "Settlement Analysis Method                    = Fleming's Method"}}) {
    const auto lines = LoadSettlementSummaryLines(s, c.loading, c.method, c.units);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], c.capacityLine);
    EXPECT_EQ(lines[4], c.methodLine);
  }
  EXPECT_EQ(LoadSettlementSummaryLines(s, kCompression, kLoadTransferMethod, kUnitsSI)[1],
            "Pile Weight (kN)                                     =        7.5");
}

TEST(CurveRules, TzCurveStylesRepeat) {
  // Colours repeat every 25 curves and markers every 13 up to curve 104;
  // beyond, every curve carries the first marker.
  struct Style {
    int k, colour, marker;
  };
  for (const Style& s :
       {Style{1, 160, 3}, Style{2, 45, 4}, Style{14, 150, 3}, Style{25, 35, 32}, Style{26, 160, 33},
        Style{104, 75, 33}, Style{105, 95, 3}, Style{301, 160, 3}}) {
    EXPECT_EQ(TzCurveColour(s.k), s.colour) << s.k;
    EXPECT_EQ(TzCurveMarker(s.k), s.marker) << s.k;
  }
}

}  // namespace
