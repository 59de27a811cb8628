// The small older routines: a wrong factor set, title order or formula
// would go unnoticed, since nothing in the program calls them.
#include "legacy/core/misc/small_routines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "legacy/core/text_project/small_project_routines.h"

namespace {

TEST(SmallRoutines, BromsMomentAndRockModulus) {
  EXPECT_NEAR(BromsCohesionlessMoment(18, 30, 0.5, 100, 50, 3), -14.5, 1e-9);
  // The unit weight and the diameter enter only as their product.
  EXPECT_NEAR(BromsCohesionlessMoment(0.5, 30, 18, 100, 50, 3), -14.5, 1e-9);
  EXPECT_DOUBLE_EQ(RockMassModulusFromStrength(4.0), 430000.0);
  EXPECT_DOUBLE_EQ(RockMassModulusFromStrength(-1.0), 0.0);  // no root of a negative strength
}

DesignSettings Marked(int code) {
  DesignSettings d;
  d.DesignCode = code;
  for (int k = 1; k <= 8; ++k) d.ResistanceFactor[k] = 9.0;
  for (int k = 1; k <= 4; ++k) d.FactoredLoad[k] = 7.0;
  d.ModelFactor = 8.0;
  return d;
}

TEST(SetDesignFactorsByCode, BuiltInSetsByCodeAndPileType) {
  struct Case {
    int code;
    int pileType;
    double factors[8];  // slots 1..8 after the call
    double model;
    int loadsCleared;  // FactoredLoad 1..n set to 0
  };
  const Case cases[] = {
      {1, 2, {1.5, 2.5, 3.0, 2.5, 9, 9, 9, 9}, 8.0, 2},
      {2, 1, {0.5, 0.5, 0.5, 0.5, 9, 9, 9, 9}, 8.0, 2},
      {3, 1, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3}, 1.4, 4},
      {3, 2, {1.0, 1.3, 1.25, 1.15, 1.3, 1.6, 1.6, 1.5}, 1.4, 4},
      {3, 3, {1.0, 1.3, 1.1, 1.1, 1.3, 1.6, 1.45, 1.4}, 1.4, 4},
      {3, 0, {9, 9, 9, 9, 9, 9, 9, 9}, 8.0, 4},
      {4, 1, {1.0, 1.0, 1.0, 1.0, 9, 9, 9, 9}, 1.4, 2},
      {5, 2, {0.5, 0.5, 0.5, 0.5, 9, 9, 9, 9}, 8.0, 2},
      {6, 1, {9, 9, 9, 9, 9, 9, 9, 9}, 8.0, 0},
      {7, 2, {9, 9, 9, 9, 9, 9, 9, 9}, 8.0, 0},
  };
  for (const Case& c : cases) {
    DesignSettings d = Marked(c.code);
    SetDesignFactorsByCode(d, c.pileType);
    for (int k = 1; k <= 8; ++k) {
      EXPECT_DOUBLE_EQ(d.ResistanceFactor[k], c.factors[k - 1])
          << "code " << c.code << " pile " << c.pileType << " slot " << k;
    }
    EXPECT_DOUBLE_EQ(d.ModelFactor, c.model) << "code " << c.code;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_DOUBLE_EQ(d.FactoredLoad[k], k <= c.loadsCleared ? 0.0 : 7.0)
          << "code " << c.code << " load " << k;
    }
  }
}

TEST(ProjectTitlesText, FiveTextsInTheirOrderWithoutTheClient) {
  ProjectInfo info;
  info.JobNumber = "J-1";
  info.ProjectDate = "14/12/2026";
  info.DesignEngineer = "Engineer";
  info.ProjectDescription = "Description";
  info.ClientName = "Client";
  const std::string text = ProjectTitlesText(info);
  ASSERT_EQ(text.size(), 320u);
  EXPECT_EQ(text.substr(0, 64), std::string(64, ' '));  // a blank title still takes 64
  EXPECT_EQ(text.substr(64, 3), "J-1");
  EXPECT_EQ(text.substr(128, 10), "14/12/2026");
  EXPECT_EQ(text.substr(192, 8), "Engineer");
  EXPECT_EQ(text.substr(256, 11), "Description");
  EXPECT_EQ(text.find("Client"), std::string::npos);
}

}  // namespace
