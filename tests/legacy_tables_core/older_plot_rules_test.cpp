// The older load-settlement and t-z plots' ranges, tick ladders, colours,
// markers and texts, alone.
#include "legacy/core/tables_plots/older_plot_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "results/core/curve_rules.h"
#include "results/core/plot_scales.h"

namespace {

TEST(OlderPlotTicks, TheStepsOfTheWorkedExamples) {
  // Steps off the ladders put ticks and labels where the plots do not.
  const struct {
    double (*step)(double);
    double span;
    double expected;
  } cases[] = {
      // Load-settlement x: Kx = span / 50.
      {LoadSettlementTickStepX, 30.0, 0.75},      // Kx 0.6
      {LoadSettlementTickStepX, 0.15, 0.0025},    // Kx 0.003
      {LoadSettlementTickStepX, 3.5, 0.075},      // Kx 0.07
      {LoadSettlementTickStepX, 185.0, 3.0},      // Kx 3.7: whole divisions
      {LoadSettlementTickStepX, 1.0, 0.01},       // Kx 0.02, a band of its own
      {LoadSettlementTickStepX, 0.004, 0.00005},  // Kx below 0.0001
      // Load-settlement y (the q-w plot's ladder): Ky = span / 50.
      {QwTickStepY, 5500.0, 150.0},    // Ky 110
      {QwTickStepY, 32500.0, 750.0},   // Ky 650: 750, not 650
      {QwTickStepY, 51234.0, 1020.0},  // Ky 1024.7: 5 x trunc(span / 250)
      // t-z x (the q-w plot's ladder) and y.
      {QwTickStepX, 25.0, 0.75},        // Kx 0.5
      {QwTickStepX, 300.0, 5.0},        // Kx 6: never above 5
      {TzCurvesTickStepY, 66.0, 2.5},   // Ky 1.32
      {TzCurvesTickStepY, 3.0, 0.1},    // Ky 0.06: below the load plot's 2.5
      {TzCurvesTickStepY, 10.0, 0.25},  // Ky 0.2
      {TzCurvesTickStepY, 40.0, 0.75},  // Ky 0.8
      {TzCurvesTickStepY, 32500.0, 750.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.step(c.span), c.expected) << c.span;
}

TEST(OlderPlotTicks, TypicalLoadSettlementRunCountsItsTicks) {
  // 50 points, 0..5000 kN against 0..30 mm.
  std::vector<float> x, y;
  for (int k = 0; k < 50; ++k) x.push_back(30.0f * k / 49), y.push_back(5000.0f * k / 49);
  const OlderPlotRange r = LoadSettlementRange(x.data(), y.data(), 50);
  ASSERT_TRUE(r.hasPoints);
  EXPECT_FLOAT_EQ(r.yTop, 5500.0f);
  const double g = LoadSettlementTickStepX(r.xMax - r.xMin), d = QwTickStepY(r.yTop - r.yMin);
  EXPECT_EQ(TickCount(r.xMax - r.xMin, g), 40);
  EXPECT_EQ(TickCount(r.xMax - r.xMin, 5 * g), 8);
  EXPECT_EQ(TickCount(r.xMax - r.xMin, 10 * g), 4);
  EXPECT_EQ(TickCount(r.yTop - r.yMin, d), 36);
  EXPECT_EQ(TickCount(r.yTop - r.yMin, 5 * d) + 1, 8);
  EXPECT_EQ(TickCount(r.yTop - r.yMin, 10 * d) + 1, 4);
}

TEST(OlderPlotRange, NoPointsZeroWidthAndLoadsByMagnitude) {
  // With no point the +-3.4e38 start values overflowed the tick counts; a
  // range of no width divided by zero.
  const OlderPlotRange none = LoadSettlementRange(nullptr, nullptr, 0);
  EXPECT_FALSE(none.hasPoints);
  EXPECT_LT(none.xMin, none.xMax);
  EXPECT_LT(none.yMin, none.yTop);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bx[] = {nan, 1.0f}, by[] = {2.0f, nan};
  EXPECT_FALSE(LoadSettlementRange(bx, by, 2).hasPoints);

  const float x[] = {4.0f, 4.0f, 4.0f}, y[] = {-100.0f, 300.0f, -500.0f};
  const OlderPlotRange r = LoadSettlementRange(x, y, 3);
  EXPECT_TRUE(r.hasPoints);
  EXPECT_FLOAT_EQ(r.xMin, 4.0f);
  EXPECT_FLOAT_EQ(r.xMax, 5.0f);
  EXPECT_FLOAT_EQ(r.yMin, 100.0f);
  EXPECT_FLOAT_EQ(r.yTop, 550.0f);
  EXPECT_GT(TickCount(r.xMax - r.xMin, LoadSettlementTickStepX(r.xMax - r.xMin)), 0);

  // All loads zero: the y range runs to 50.
  const float zero[] = {0.0f, 0.0f}, xs[] = {0.0f, 2.0f};
  EXPECT_FLOAT_EQ(LoadSettlementRange(xs, zero, 2).yTop, 50.0f);

  // The t-z plot ranges displacements by magnitude as well.
  const float tx[] = {-8.0f, 2.0f}, ty[] = {-30.0f, 10.0f};
  const OlderPlotRange tz = TzCurvesRange(tx, ty, 2);
  EXPECT_FLOAT_EQ(tz.xMin, 2.0f);
  EXPECT_FLOAT_EQ(tz.xMax, 8.0f);
  EXPECT_FLOAT_EQ(tz.yTop, 33.0f);
}

TEST(OlderPlotCurves, ColoursMarkersAndLabelFormats) {
  const struct {
    int k, colour, marker;
  } cases[] = {{1, 16, 3},   {10, 160, 12}, {13, 208, 15}, {15, 240, 17}, {16, 17, 18},
               {31, 17, 33}, {32, 18, 34},  {38, 18, 40},  {39, 18, 3},   {99, 22, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(OlderTzCurveColour(c.k), c.colour) << c.k;
    EXPECT_EQ(OlderTzCurveMarker(c.k), c.marker) << c.k;
  }
  EXPECT_EQ(LoadSettlementXLabelFormat(9998.9), "(F6.1)");
  EXPECT_EQ(LoadSettlementXLabelFormat(9999.0), "(ES11.3)");
  EXPECT_EQ(TzCurvesXLabelFormat(12345.0), "(F6.2)");
}

TEST(OlderPlotTexts, CarriageReturnsBreakLines) {
  // A carriage return drawn inside one line showed as a stray glyph.
  EXPECT_EQ(TextLines("one"), (std::vector<std::string>{"one"}));
  EXPECT_EQ(TextLines("a\rb\r\nc\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(TextLines("(Load = 2500.0 kN\r and Settlement = 7.1 mm)"),
            (std::vector<std::string>{"(Load = 2500.0 kN", " and Settlement = 7.1 mm)"}));
  EXPECT_EQ(LoadSettlementSubtitle("12.0", "0.47", kUnitsEnglish),
            "(Load = 12.0 tons\r and Settlement = 0.47 inch)");
  EXPECT_EQ(LoadSettlementTitle(kCompression), "Axial Force vs Settlement for Pile Head");
  EXPECT_EQ(LoadSettlementTitle(kUplift), "Axial Tension vs Uplift for Pile Head");
  EXPECT_EQ(WorkingLoadText(2500.0), "2500.0");
}

TEST(OlderPlotTexts, CapacityBlockByLoadingAndUnits) {
  auto s = std::make_unique<SettlementResults>();
  s->ShaftUltimate = 3210.44;
  s->BaseUltimate = 1500.0;
  s->PileWeight = 210.5;
  EXPECT_EQ(CapacityBlockText(*s, kCompression, kUnitsSI),
            "Ultimate Shaft Resistance (kN)             =     3210.4\r"
            "Ultimate End Bearing Resistance (kN)  =     1500.0\r"
            "Ultimate Axial Pile Capacity (kN)           =     4710.4");
  EXPECT_EQ(CapacityBlockText(*s, kUplift, kUnitsEnglish),
            "Ultimate Shaft Resistance (tons)             =     3210.4\r"
            "                         Pile Weight (tons)            =      210.5\r"
            "Ultimate Axial Pile Capacity (tons)           =     3420.9");
}

// The labels of the capacity block, as the plot's layout gives them.
constexpr const char* kShaftSI = "Ultimate Shaft Resistance (kN)             = ";
constexpr const char* kBaseSI = "Ultimate End Bearing Resistance (kN)  = ";
constexpr const char* kWeightSI = "                         Pile Weight (kN)            = ";
constexpr const char* kCapacitySI = "Ultimate Axial Pile Capacity (kN)           = ";
constexpr const char* kShaftEnglish = "Ultimate Shaft Resistance (tons)             = ";
constexpr const char* kBaseEnglish = "Ultimate End Bearing Resistance (tons)  = ";
constexpr const char* kWeightEnglish = "                         Pile Weight (tons)            = ";
constexpr const char* kCapacityEnglish = "Ultimate Axial Pile Capacity (tons)           = ";

TEST(OlderPlotTexts, CapacityBlockInEveryLoadingAndUnitSystem) {
  // Wrong: a label of one unit system or loading type, the second line
  // chosen by the wrong loading type, the capacity summed from the wrong
  // parts, or the numbers not right-aligned in ten columns to one decimal
  // of their single-precision values.
  auto s = std::make_unique<SettlementResults>();
  s->ShaftUltimate = 1234.56;
  s->BaseUltimate = 987.04;
  s->PileWeight = 55.55;  // 55.5499992 in single precision
  const std::string shaft = "    1234.6", base = "     987.0", weight = "      55.5";
  const std::string compression = "    2221.6", uplift = "    1290.1";
  struct Case {
    int loading, units;
    std::string want;
  };
  const Case cases[] = {
      {kCompression, kUnitsSI,
       kShaftSI + shaft + "\r" + kBaseSI + base + "\r" + kCapacitySI + compression},
      {kUplift, kUnitsSI,
       kShaftSI + shaft + "\r" + kWeightSI + weight + "\r" + kCapacitySI + uplift},
      {kCompression, kUnitsEnglish,
       kShaftEnglish + shaft + "\r" + kBaseEnglish + base + "\r" + kCapacityEnglish + compression},
      {kUplift, kUnitsEnglish,
       kShaftEnglish + shaft + "\r" + kWeightEnglish + weight + "\r" + kCapacityEnglish + uplift},
      // Any loading type other than compression is uplift.
      {0, kUnitsSI, kShaftSI + shaft + "\r" + kWeightSI + weight + "\r" + kCapacitySI + uplift},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CapacityBlockText(*s, c.loading, c.units), c.want) << c.loading << " " << c.units;
}

TEST(OlderPlotTexts, TitleAndSubtitleWithTheirNumbers) {
  // Wrong: the title of the other loading type, the subtitle's units or
  // words of the other unit system, or the load and settlement numbers in
  // other formats than F8.1 and F5.1 / F6.2 / ES11.3 without their blanks.
  EXPECT_EQ(LoadSettlementTitle(0), "Axial Tension vs Uplift for Pile Head");
  struct Case {
    double load, top;
    int units;
    const char* want;
  };
  const Case cases[] = {
      {2500.0, 0.0071, kUnitsSI, "(Load = 2500.0 kN\r and Settlement = 7.1 mm)"},
      {123456.78, 0.0123, kUnitsSI, "(Load = 123456.8 kN\r and Settlement = 12.3 mm)"},
      // Up to 9999 mm the fixed-point form holds the whole settlement;
      // from there on the exponent form.
      {800.0, 1.2, kUnitsSI, "(Load = 800.0 kN\r and Settlement = 1200.0 mm)"},
      {800.0, 12.0, kUnitsSI, "(Load = 800.0 kN\r and Settlement = 1.200E+04 mm)"},
      {12.0, 0.47, kUnitsEnglish, "(Load = 12.0 tons\r and Settlement = 0.47 inch)"},
      {12.0, 12.0, kUnitsEnglish, "(Load = 12.0 tons\r and Settlement = 1.200E+01 inch)"},
      // A load too wide for F8.1: the exponent form.
      {1.0e7, 0.5, kUnitsEnglish, "(Load = 1.00E+07 tons\r and Settlement = 0.50 inch)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadSettlementSubtitle(WorkingLoadText(c.load), PileTopSettlementText(c.top, c.units),
                                     c.units),
              c.want)
        << c.load << " " << c.top;
  }
}

TEST(OlderPlotTexts, NodeLabelsKeepTheirLeadingBlanks) {
  // Wrong: a label would lose the blanks that set its digits right of the
  // curve's end, or a node past 999 would show digits that do not fit I3
  // (the toolkit writes ten asterisks then).
  const std::pair<int, const char*> cases[] = {
      {7, "  7"}, {42, " 42"}, {999, "999"}, {1000, "**********"}, {0, "  0"}};
  for (const auto& [node, label] : cases) EXPECT_EQ(OlderTzNodeLabel(node), label) << node;
}

}  // namespace
