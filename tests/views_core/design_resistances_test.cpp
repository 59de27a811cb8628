#include "views/core/design_resistances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "input/core/design_factors.h"

namespace {

DesignSettings Factors(int code, double modelFactor, std::initializer_list<double> rf) {
  DesignSettings d;
  d.DesignCode = code;
  d.ModelFactor = modelFactor;
  int slot = 1;
  for (double f : rf) d.ResistanceFactor[slot++] = f;
  return d;
}

// Driven-pile factors of the EC7 UK annex: RF1..RF8, model factor 1.4.
const DesignSettings kUk = Factors(kEc7UkAnnex, 1.4, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3});
// Working load: Fs = Fb = 2, Fst = 2.5, uplift 3.
const DesignSettings kWl = Factors(kWorkingLoad, 0.0, {2.0, 3.0, 2.0, 2.5});
const DesignSettings kAash = Factors(kAashto, 0.0, {0.45, 0.35, 0.4});
// AS 2159 after its compression factor was changed to 0.6; the slot the
// other multiplying code keeps its base factor in holds 0.5, which no
// dialog shows and AS 2159 never reads.
const DesignSettings kAs = Factors(kAs2159, 0.0, {0.6, 0.5, 0.5});
DesignSettings Ec7(int code) { return Factors(code, 1.4, {1.25, 2.0, 1.6}); }

struct QuantityCase {
  const char* name;
  DesignSettings design;
  double Qs, Qb;
  int k;
  double expected;
};

const QuantityCase kCases[] = {
    // EC7 UK annex DA1, Qs = 1400 and Qb = 700.
    {"UK C1", kUk, 1400, 700, 6, 1500.0},
    {"UK C2", kUk, 1400, 700, 7, 1400 / 1.82 + 700 / 1.82},
    {"UK smaller of C1, C2", kUk, 1400, 700, 8, 2100 / 1.82},
    {"UK tension C1", kUk, 1400, 700, 11, 1400 / 1.82},
    {"UK tension C2", kUk, 1400, 700, 12, 625.0},
    {"UK characteristic shaft", kUk, 1400, 700, 2, 1000.0},
    {"UK characteristic base", kUk, 1400, 700, 3, 500.0},
    {"UK characteristic total", kUk, 1400, 700, 4, 1500.0},
    {"UK characteristic tension", kUk, 1400, 700, 10, 1000.0},
    {"UK zero-length pile tension", kUk, 0, 700, 12, 0.0},
    {"UK zero-length pile C1 is its base part", kUk, 0, 700, 6, 500.0},
    // Working load, Qs = 1000 and Qb = 500.
    {"WL Qa1", kWl, 1000, 500, 6, 600.0},
    {"WL Qa2", kWl, 1000, 500, 7, 750.0},
    {"WL smaller of Qa1, Qa2", kWl, 1000, 500, 8, 600.0},
    {"WL Qt-a", kWl, 1000, 500, 11, 1000.0 / 3.0},
    {"WL ultimate shaft", kWl, 1000, 500, 2, 1000.0},
    {"WL ultimate base", kWl, 1000, 500, 3, 500.0},
    {"WL ultimate total", kWl, 1000, 500, 4, 1500.0},
    {"WL ultimate uplift", kWl, 1000, 500, 10, 1000.0},
    {"WL zero-length pile Qa2 is its base part", kWl, 0, 500, 7, 250.0},
    // AASHTO multiplies each component by its own factor.
    {"AASHTO factored side", kAash, 1000, 500, 6, 450.0},
    {"AASHTO factored base", kAash, 1000, 500, 7, 200.0},
    {"AASHTO factored axial", kAash, 1000, 500, 8, 650.0},
    {"AASHTO factored uplift", kAash, 1000, 500, 11, 350.0},
    {"AASHTO nominal axial", kAash, 1000, 500, 4, 1500.0},
    {"AASHTO nominal uplift", kAash, 1000, 500, 10, 1000.0},
    // AS 2159: the compression factor the dialog shows reduces the whole
    // geotechnical strength, Rd,g = 0.6 (1000 + 500) = 900 (the hidden
    // slot's 0.5 on the base gave 0.6 1000 + 0.5 500 = 850).
    {"AS 2159 design strength", kAs, 1000, 500, 8, 900.0},
    {"AS 2159 factored base", kAs, 1000, 500, 7, 300.0},
    {"AS 2159 factored shaft", kAs, 1000, 500, 6, 600.0},
    {"AS 2159 uplift", kAs, 1000, 500, 11, 500.0},
    {"AS 2159 ultimate total", kAs, 1000, 500, 4, 1500.0},
    // EC7 other annexes, Singapore and Malaysia share one set of rules.
    {"EC7 others design shaft", Ec7(kEc7Others), 1400, 700, 6, 800.0},
    {"EC7 others design base", Ec7(kEc7Others), 1400, 700, 7, 312.5},
    {"EC7 others design total", Ec7(kEc7Others), 1400, 700, 8, 1112.5},
    {"EC7 others design tension", Ec7(kEc7Others), 1400, 700, 11, 500.0},
    {"EC7 others characteristic total", Ec7(kEc7Others), 1400, 700, 4, 1500.0},
    {"Singapore design total", Ec7(kEc7Singapore), 1400, 700, 8, 1112.5},
    {"Singapore characteristic tension", Ec7(kEc7Singapore), 1400, 700, 10, 1000.0},
    {"Malaysia design total", Ec7(kEc7Malaysia), 1400, 700, 8, 1112.5},
    {"Malaysia design tension", Ec7(kEc7Malaysia), 1400, 700, 11, 500.0},
    // What no code defines is 0: combined plots, k beyond the code's list.
    {"combined plot 5", kWl, 1000, 500, 5, 0.0},
    {"combined plot 9", kUk, 1400, 700, 9, 0.0},
    {"no 12th quantity outside the UK annex", Ec7(kEc7Others), 1400, 700, 12, 0.0},
    {"k = 0", kWl, 1000, 500, 0, 0.0},
    {"unknown design code", Factors(8, 1.0, {1, 1, 1, 1}), 1000, 500, 8, 0.0},
};

TEST(DesignQuantity, MatchesTheFormulaOfEveryCode) {
  // A wrong formula, factor slot or order of factors shows as a wrong design
  // resistance on the summary, the plots and the tables.
  for (const QuantityCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(DesignQuantity(c.design, c.k, {7.0, c.Qs, c.Qb, c.Qs}), c.expected,
                1e-9 * (1.0 + std::fabs(c.expected)));
  }
}

TEST(DesignQuantity, As2159ReducesTheWholeStrengthOfTheNewProjectByTheFactorChosen) {
  // The new project under AS 2159 with the compression factor set to 0.4:
  // at the toe Qs = 9642.3 kN and Qb = 3534.3 kN, so Rd,g = 0.4 x (9642.3 +
  // 3534.3) = 5270.6 kN. With the base taking the 0.5 the code's choice
  // left in a slot no dialog shows, it read 5624.1 kN, 6.7 % more.
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  SetDesignCodeDefaults(p->Design, kAs2159, p->Pile.PileType);
  p->Design.DesignCode = kAs2159;
  p->Design.ResistanceFactor[1] = 0.4;
  auto r = std::make_unique<ResultDataSet>();
  ASSERT_EQ(ComputeRunResults(*p, *r).checkCode, 0);
  const int toe = p->Options.NumIncrements + 1;
  EXPECT_NEAR(r->Capacity.ShaftCapacity[toe], 9642.3, 0.05);
  EXPECT_NEAR(r->Capacity.BaseCapacity[toe], 3534.3, 0.05);
  EXPECT_NEAR(DesignQuantityAtNode(p->Design, r->Capacity, 8, toe), 5270.6, 0.05);
  EXPECT_NEAR(DesignQuantityAtNode(p->Design, r->Capacity, 7, toe), 0.4 * 3534.3, 0.05);
}

TEST(DesignQuantity, UnitShaftResistanceAndUltimatesDependOnNoResistanceFactor) {
  // Quantity 1 passed through a factor, or an ultimate scaled by a resistance
  // factor, would misstate what the analysis computed.
  for (int code = 1; code <= 7; ++code) {
    SCOPED_TRACE(code);
    DesignSettings a = Factors(code, 1.0, {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.1});
    DesignSettings b = Factors(code, 1.0, {3, 4, 5, 6, 7, 8, 9, 11});
    for (int k : {1, 2, 3, 4, 10})
      EXPECT_EQ(DesignQuantity(a, k, {42.0, 1000, 500, 800}),
                DesignQuantity(b, k, {42.0, 1000, 500, 800}));
    EXPECT_EQ(DesignQuantity(a, 1, {42.0, 1000, 500, 800}), 42.0);
  }
}

TEST(DesignQuantity, EachQuantityIsOfThePileInItsOwnDirection) {
  // Wrong: an uplift resistance made of the pile pushed in (or a
  // compression value of the pile pulled out), which for the methods whose
  // shaft law differs between the two states a capacity the pile does not
  // have. Every quantity of every code must read only its own direction's
  // shaft: the compression quantities Qs, the uplift ones Qt.
  const DesignSettings codes[] = {
      kWl, kAash, kUk, Ec7(kEc7Others), kAs, Ec7(kEc7Singapore), Ec7(kEc7Malaysia)};
  for (const DesignSettings& d : codes) {
    for (int k = 1; k <= DesignQuantityCount(d.DesignCode); ++k) {
      SCOPED_TRACE(testing::Message() << "code " << d.DesignCode << " quantity " << k);
      const bool uplift = k >= 10;
      const double both = DesignQuantity(d, k, {7.0, 1400, 700, 900});
      const double own = uplift ? 900 : 1400;
      EXPECT_EQ(both, DesignQuantity(d, k, {7.0, own, 700, own}));
    }
    const SummaryValues v = DesignSummaryValues(d, {0.0, 1400, 700, 900});
    const SummaryValues pushed = DesignSummaryValues(d, {0.0, 1400, 700, 1400});
    const SummaryValues pulled = DesignSummaryValues(d, {0.0, 900, 700, 900});
    EXPECT_EQ(v.A1, pushed.A1);
    EXPECT_EQ(v.A2, pushed.A2);
    EXPECT_EQ(v.U1, pulled.U1);
    EXPECT_EQ(v.U2, pulled.U2);
  }
}

TEST(DesignQuantity, ZeroFactorGivesAnInfiniteValueNotACrash) {
  // A factor of zero entered after a run must not stop the program drawing.
  const DesignSettings d = Factors(kWorkingLoad, 0.0, {2.0, 3.0, 2.0, 0.0});
  EXPECT_TRUE(std::isinf(DesignQuantity(d, 6, {0.0, 1000, 500, 1000})));
}

TEST(DesignQuantity, AtNodeReadsThatNodeAndRefusesNodesOutsideTheArrays) {
  // Reading the wrong node shifts every curve by one increment; a node
  // outside 1..301 must not stop the program.
  static CapacityResults r;
  r.ShaftCapacity[41] = 1000, r.BaseCapacity[41] = 500, r.UnitShaftResult[41] = 33;
  r.UpliftShaftCapacity[41] = 900;
  EXPECT_DOUBLE_EQ(DesignQuantityAtNode(kWl, r, 6, 41), 600.0);
  EXPECT_DOUBLE_EQ(DesignQuantityAtNode(kWl, r, 1, 41), 33.0);
  EXPECT_DOUBLE_EQ(DesignQuantityAtNode(kWl, r, 11, 41), 300.0);
  EXPECT_EQ(DesignQuantityAtNode(kWl, r, 6, 0), 0.0);
  EXPECT_EQ(DesignQuantityAtNode(kWl, r, 6, kMaxNodes + 1), 0.0);
}

struct SummaryCase {
  const char* name;
  DesignSettings design;
  double Qs, Qb;
  SummaryValues expected;
};

TEST(DesignSummaryValues, ShowsTheCodesValuesAndNoSmallerOf) {
  // The summary must list both allowable capacities and both DA1
  // combinations, never the smaller-of value, and only the uplift of the
  // other codes.
  const SummaryCase cases[] = {
      {"working load", kWl, 1000, 500, {600, 750, 1000.0 / 3.0, 0, true, false}},
      {"AASHTO", kAash, 1000, 500, {650, 0, 350, 0, false, false}},
      {"UK annex", kUk, 1400, 700, {1500, 2100 / 1.82, 1400 / 1.82, 625, true, true}},
      {"EC7 others", Ec7(kEc7Others), 1400, 700, {1112.5, 0, 500, 0, false, false}},
      // Rd,g = 0.6 (1000 + 500) = 900; uplift 0.5 * 1000.
      {"AS 2159", kAs, 1000, 500, {900, 0, 500, 0, false, false}},
      {"Singapore", Ec7(kEc7Singapore), 1400, 700, {1112.5, 0, 500, 0, false, false}},
      {"Malaysia", Ec7(kEc7Malaysia), 1400, 700, {1112.5, 0, 500, 0, false, false}},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SummaryValues v = DesignSummaryValues(c.design, {0.0, c.Qs, c.Qb, c.Qs});
    EXPECT_NEAR(v.A1, c.expected.A1, 1e-9 * c.expected.A1);
    EXPECT_NEAR(v.A2, c.expected.A2, 1e-9 * (1 + c.expected.A2));
    EXPECT_NEAR(v.U1, c.expected.U1, 1e-9 * c.expected.U1);
    EXPECT_NEAR(v.U2, c.expected.U2, 1e-9 * (1 + c.expected.U2));
    EXPECT_EQ(v.hasA2, c.expected.hasA2);
    EXPECT_EQ(v.hasU2, c.expected.hasU2);
  }
}

TEST(DesignQuantityTitle, EveryCodeTitlesEachOfItsQuantities) {
  // A missing or misplaced title names the wrong quantity above its curve.
  struct TitleCase {
    int code, count;
    int k;
    const char* title;
  } const cases[] = {
      {kWorkingLoad, 11, 6, "Allowable Pile Capacity - Qa1=(Qs+Qb)/Ft"},
      {kAashto, 11, 8, "Factored Axial Resistance - Rr"},
      {kEc7UkAnnex, 12, 12, "Design Tension Resistance for DA1-C2 - Rtd"},
      {kEc7Others, 11, 11, "Design Tension Resistance for DA1 - Rtd"},
      {kAs2159, 11, 4, "The Design Ultimate Geotechnical Strength - Rd,ug"},
      {kEc7Singapore, 11, 6, "Total Design Shaft Resistance for DA1 - Rsd"},
      {kEc7Malaysia, 11, 1, "Unit Shaft Resistance - qsk"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(DesignQuantityCount(c.code), c.count);
    EXPECT_EQ(DesignQuantityTitle(c.code, c.k), c.title);
    for (int k = 1; k <= c.count; ++k) EXPECT_FALSE(DesignQuantityTitle(c.code, k).empty()) << k;
    EXPECT_TRUE(DesignQuantityTitle(c.code, c.count + 1).empty());
  }
  EXPECT_EQ(DesignQuantityCount(0), 0);
  EXPECT_TRUE(DesignQuantityTitle(0, 1).empty());
}

TEST(DesignQuantityTitle, ResultsViewDiffersOnlyInTitle9OfWorkingLoadAndAs2159) {
  // The results view's own combined-plot titles must not leak into the
  // display options' table, nor differ anywhere else.
  for (int code = 1; code <= 7; ++code) {
    for (int k = 1; k <= DesignQuantityCount(code); ++k) {
      const bool differs = k == 9 && (code == kWorkingLoad || code == kAs2159);
      EXPECT_EQ(DesignQuantityTitle(code, k, TitleTable::ResultsView) !=
                    DesignQuantityTitle(code, k, TitleTable::DisplayOptions),
                differs)
          << code << " " << k;
    }
  }
  EXPECT_EQ(DesignQuantityTitle(kWorkingLoad, 9, TitleTable::ResultsView),
            "Combined Plot - Allowable Pile Capacity");
  EXPECT_EQ(DesignQuantityTitle(kAs2159, 9, TitleTable::ResultsView),
            "Combined Plot - Design Geotechnical Strength");
}

}  // namespace
