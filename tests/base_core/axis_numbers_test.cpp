// How many decimals an axis's numbers take so that each states its tick.
#include "base/core/axis_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/edit_descriptor.h"

namespace {

TEST(AxisNumbers, EachNumberStatesItsTicksValue) {
  // Wrong: ticks 0.75 apart numbered "0.8", "1.5", "2.2", "3.0" (two of them
  // 0.05 off), or a plain step given more decimals than it needs.
  struct Case {
    const char* name;
    std::vector<double> ticks;
    const char* format;
    const char* expected;
  } const cases[] = {
      {"step 0.75 in", {0, 0.75, 1.5, 2.25, 3.0}, "(F6.1)", "(F7.2)"},
      {"steps of a single-precision 0.075",
       {0, 10 * 0.075f, 20 * 0.075f, 30 * 0.075f},
       "(F6.1)",
       "(F7.2)"},
      {"step 7.5 mm", {0, 7.5, 15, 22.5}, "(F6.1)", "(F6.1)"},
      {"step 0.0075", {0, 0.0075, 0.015}, "(F6.1)", "(F9.4)"},
      {"whole steps", {0, 250, 500}, "(F9.1)", "(F9.1)"},
      {"a foot from a single-precision start", {12.345f, 262.345f}, "(F9.1)", "(F11.3)"},
      {"exponent form stays", {0.75}, "(ES11.3)", "(ES11.3)"},
      {"noise beyond the last decimal", {1e-12, 0.5}, "(F6.1)", "(F6.1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string format = FixedFormatStating(c.format, c.ticks);
    EXPECT_EQ(format, c.expected);
    // Read back, every number is its tick's value.
    if (format[1] == 'F') {
      for (double t : c.ticks) {
        const std::string shown = FormatEditDescriptor(t, format);
        EXPECT_NEAR(std::stod(shown), t, 1e-6 * std::max(1.0, std::abs(t))) << shown;
      }
    }
  }
}

TEST(AxisNumbers, DecimalsNeverFallBelowTheAskedNorRunAway) {
  // Wrong: a plot asking for two decimals would get fewer, or a value no
  // decimals can state (a third) would ask for endless ones.
  EXPECT_EQ(DecimalsStating(std::vector<double>{0, 1, 2}, 2), 2);
  EXPECT_EQ(DecimalsStating(std::vector<double>{0, 0.25}, 1), 2);
  EXPECT_EQ(DecimalsStating(std::vector<double>{1.0 / 3}, 0), kMostAxisDecimals);
  EXPECT_EQ(DecimalsStating(std::vector<double>{}, 1), 1);
}

TEST(AxisNumberText, ZeroReadsWithoutASign) {
  // Wrong: the elevation scale read "-0" at the ground surface: a level
  // that rounds to zero kept the minus of its sign bit or of its rounding.
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {-0.0, "(F8.1)", "0.0"},     {-0.0, "(F8.0)", "0."},      {-1e-15, "(F8.1)", "0.0"},
      {-0.04, "(F6.1)", "0.0"},    {-0.04, "(F6.2)", "-0.04"},  {-0.05, "(F6.1)", "-0.1"},
      {-2.0, "(F8.0)", "-2."},     {3.25, "(F11.2)", "3.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " " + c.format);
    EXPECT_EQ(AxisNumberText(c.value, c.format), c.text);
    EXPECT_EQ(AxisTickValue(c.value, c.format) == 0.0,
              std::string(c.text).find_first_of("123456789") == std::string::npos);
  }
}

}  // namespace
