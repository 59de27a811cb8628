#include "project/core/section_properties.h"

#include <gtest/gtest.h>

namespace {

struct SectionCase {
  const char* name;
  int type;
  double d1, d2, d3, d4;
  double perimeter, grossArea, steelArea, secondMoment;
};

// A wrong formula or constant for any section type shows here as a wrong
// capacity, self-weight or stiffness everywhere downstream.
const SectionCase kCases[] = {
    {"circular", 1, 0.6, 0, 0, 0, 1.884956, 0.2827433, 0.2827433, 0.006361725},
    {"octagonal", 3, 0.6, 0, 0, 0, 1.988225, 0.2982338, 0.2982338, 0.00708912},
    {"pipe", 5, 0.6, 0.55, 0, 0, 1.884956, 0.2827433, 0.04516039, 0.001869923},
    {"H", 4, 0.3, 0.3, 0.01, 0.015, 1.2, 0.09, 0.0117, 0.0001993275},
    {"rectangular", 2, 0.4, 0.5, 0, 0, 1.8, 0.2, 0.2, 0.4 * 0.125 / 12},
    {"user-defined", 6, 1.0, 3.3, 0.7, 0.02, 3.3, 0.7, 0.7, 0.02},
};

TEST(SectionProperties, MatchesHandValuesForEverySectionType) {
  for (const SectionCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const SectionProps s = SectionProperties(c.type, c.d1, c.d2, c.d3, c.d4);
    EXPECT_NEAR(s.perimeter, c.perimeter, 1e-6 * c.perimeter);
    EXPECT_NEAR(s.grossArea, c.grossArea, 1e-6 * c.grossArea);
    EXPECT_NEAR(s.steelArea, c.steelArea, 1e-6 * c.steelArea);
    EXPECT_NEAR(s.secondMoment, c.secondMoment, 1e-6 * c.secondMoment);
  }
}

TEST(SectionProperties, UnknownTypeLeavesOutputsUnchanged) {
  // An out-of-range type must not zero what the caller already holds.
  const SectionProps before{1.0, 2.0, 3.0, 4.0};
  for (int type : {0, 7, -1}) {
    const SectionProps s = SectionProperties(type, 0.6, 0.5, 0.05, 0.05, before);
    EXPECT_EQ(s.perimeter, 1.0);
    EXPECT_EQ(s.grossArea, 2.0);
    EXPECT_EQ(s.steelArea, 3.0);
    EXPECT_EQ(s.secondMoment, 4.0);
  }
}

}  // namespace
