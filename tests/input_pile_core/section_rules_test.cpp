// Rules of the pile input page, checked without a dialog.
#include "input/core/section_rules.h"

#include <gtest/gtest.h>

namespace {

// A wrong mapping shows a bored pile's section as another one, or stores an
// octagon when the user chose "User Defined".
TEST(SectionCombo, EntriesMapBothWaysForDrivenAndBoredPiles) {
  struct Case {
    int pileType, sectionType, entry, readBack;
  };
  const Case cases[] = {
      {kDrivenPile, kCircular, 1, kCircular},
      {kDrivenPile, kRectangular, 2, kRectangular},
      {kDrivenPile, kOctagonal, 3, kOctagonal},
      {kDrivenPile, kHSection, 4, kHSection},
      {kDrivenPile, kPipeSection, 5, kPipeSection},
      {kDrivenPile, kUserDefinedSection, 6, 6},
      {kBoredPile, kCircular, 1, kCircular},
      {kBoredPile, kRectangular, 2, kRectangular},
      {kBoredPile, kOctagonal, 3, kUserDefinedSection},
      {kBoredPile, kHSection, 3, 6},
      {kBoredPile, kPipeSection, 3, 6},
      {kBoredPile, kUserDefinedSection, 3, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pile " << c.pileType << " section " << c.sectionType);
    EXPECT_EQ(SectionComboEntry(c.pileType, c.sectionType), c.entry);
    EXPECT_EQ(SectionTypeOfEntry(c.pileType, c.entry), c.readBack);
  }
  EXPECT_EQ(SectionComboEntries(kDrivenPile), 6);
  EXPECT_EQ(SectionComboEntries(kBoredPile), 3);
  EXPECT_EQ(SectionTypeOfEntry(kBoredPile, 4), 0);
  EXPECT_EQ(SectionTypeOfEntry(kDrivenPile, 0), 0);
}

// Wrong defaults give a new section a size the engineer never chose, and
// English units must hold the same lengths in inches.
TEST(SectionDefaults, PerSectionTypeInSIAndEnglish) {
  struct Case {
    int type;
    double d[4];
  };
  const Case si[] = {
      {1, {0.6, 0, 0, 0}},    {2, {0.5, 0.6, 0, 0}},
      {3, {0.6, 0, 0, 0}},    {4, {0.5, 0.6, 0.05, 0.05}},
      {5, {0.6, 0.52, 0, 0}}, {6, {0.6, 1.8849555921538759, 0.28274333882308139, 0}}};
  const Case english[] = {
      {1, {23.62204724409449, 0, 0, 0}},
      {2, {19.68503937007874, 23.62204724409449, 0, 0}},
      {3, {23.62204724409449, 0, 0, 0}},
      {4, {19.68503937007874, 23.62204724409449, 1.9685039370078743, 1.9685039370078743}},
      {5, {23.62204724409449, 20.472440944881892, 0, 0}},
      {6, {23.62204724409449, 74.21085008479826, 438.2530516818795, 0}}};
  for (const auto& [units, table] : {std::pair{kUnitsSI, si}, std::pair{kUnitsEnglish, english}}) {
    for (int k = 0; k < 6; ++k) {
      const Case& c = table[k];
      SCOPED_TRACE(testing::Message() << "units " << units << " type " << c.type);
      const Arr1<double, 4> d = DefaultSectionDimensions(c.type, units);
      for (int j = 1; j <= 4; ++j) EXPECT_NEAR(d[j], c.d[j - 1], 1e-9 * (1 + c.d[j - 1]));
    }
  }
}

// The read must keep a pipe's wall, store user-defined sections by their
// perimeter and area, and not keep dimensions the section does not use.
TEST(SectionRead, TypedDimensionsAreStoredByTheSectionRules) {
  struct Case {
    int type;
    double typed[4];
    double stored[4];
  };
  const Case cases[] = {
      {kCircular, {0.8, 1, 2, 3}, {0.8, 0, 0, 0}},
      {kRectangular, {0.4, 0.7, 2, 3}, {0.4, 0.7, 0, 0}},
      {kOctagonal, {0.9, 1, 2, 3}, {0.9, 0, 0, 0}},
      {kHSection, {0.3, 0.4, 0.02, 0.03}, {0.3, 0.4, 0.02, 0.03}},
      {kPipeSection, {0.6, 0.6, 1, 1}, {0.6, 0.57, 0, 0}},  // D2 = D1
      {kPipeSection, {0.6, 0.7, 0, 0}, {0.6, 0.57, 0, 0}},  // D2 > D1
      {kPipeSection, {0.6, 0.5, 0, 0}, {0.6, 0.5, 0, 0}},
      {kUserDefinedSection, {2.0, 0.3, 7, 7}, {2.0 / 3.1415926, 2.0, 0.3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    Arr1<double, 4> typed;
    for (int j = 1; j <= 4; ++j) typed[j] = c.typed[j - 1];
    const Arr1<double, 4> d = StoredSectionDimensions(c.type, typed);
    for (int j = 1; j <= 4; ++j) EXPECT_NEAR(d[j], c.stored[j - 1], 1e-12);
  }
}

// Labels that name the wrong dimension or unit mislead the input.
TEST(SectionLabels, FollowTheSectionAndTheUnitSystem) {
  EXPECT_EQ(SectionDimensionLabels(kHSection, kUnitsSI)[3], "Flange Thickness, T (m)");
  EXPECT_EQ(SectionDimensionLabels(kUserDefinedSection, kUnitsSI)[1], "Toe Area, Ab (m^2)");
  EXPECT_EQ(SectionDimensionLabels(kUserDefinedSection, kUnitsEnglish)[1], "Toe Area, Ab (in^2)");
  EXPECT_EQ(SectionDimensionLabels(kPipeSection, kUnitsEnglish)[0], "Outside Diameter, D1 (in)");
  EXPECT_EQ(SectionDimensionLabels(kOctagonal, kUnitsSI)[1], "");
  const int shown[] = {0, 1, 2, 1, 4, 2, 2, 0};
  for (int t = 0; t <= 7; ++t) EXPECT_EQ(SectionDimensionFieldCount(t), shown[t]) << t;
}

// A loading type other than 1 or 2 would be read as neither compression nor
// uplift by the analysis.
TEST(LoadingType, IsAlwaysCompressionOrUplift) {
  struct Case {
    int entry, stored, expected;
  };
  const Case cases[] = {{1, 2, 1}, {2, 1, 2}, {0, 1, 1}, {0, 2, 2}, {0, 0, 2}, {0, 7, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(LoadingTypeOfEntry(c.entry, c.stored), c.expected) << c.entry << " " << c.stored;
}

}  // namespace
