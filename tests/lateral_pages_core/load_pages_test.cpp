// The loads the lateral load pages build, checked against a table worked
// out by hand, and what the page readers keep of empty, negative, huge and
// misplaced input.
#include "lateral/core/pages/load_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "lateral/core/lateral_input.h"
#include "lateral/core/pages/input_pages.h"
#include "project/core/project_data.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct LoadPagesTest : ::testing::Test {
  ProjectDataSet project;
  LateralInput lat;
  void SetUp() override {
    project.Options.NumIncrements = 10;  // nodes 1..11
    project.Options.PL = 10;
    project.Soil.LayerNo = 3;
  }
};

TEST_F(LoadPagesTest, LoadVectorMatchesTheHandMadeTable) {
  // Wrong: a row without a node writing slot 0, a row beyond the toe, a
  // node named twice adding twice, or a slot an earlier table left behind
  // adding its old load.
  lat.DistributedShear[7] = 1000;  // left by an earlier table
  lat.DistributedMoment[7] = 300;
  LoadPagesReading pages;
  pages.axialLoad = 500;
  pages.shearForce = 100;
  pages.headMoment = 50;
  pages.cyclicPosition = 2;
  pages.cycles = 20;
  pages.distributedPosition = 2;
  pages.rows = {{3, 10, 2, 1.5}, {1, 5, 1, 0}, {0, 99, 99, 99}, {3, 20, 4, 2.5}, {12, 77, 77, 77}};
  pages.groupPosition = 1;

  ReadLoadPages(pages, project, lat);

  // By hand: node 1 = head (100, 50) + row (5, 1); node 3 = the later of
  // its two rows (20, 4); node 7 adds nothing; the displacement column is
  // not read here.
  struct Entry {
    int index;
    double value;
  };
  const Entry expected[] = {{1, 105}, {2, 51}, {5, 20}, {6, 4}};
  for (int i = 1; i <= 2 * kMaxLateralNodes; ++i) {
    double want = 0;
    for (const Entry& e : expected)
      if (e.index == i) want = e.value;
    EXPECT_EQ(lat.NodeLoadVector[i], want) << "entry " << i;
  }
  EXPECT_EQ(lat.NodeAxialForce[1], 500);
  for (int k = 2; k <= kMaxLateralNodes; ++k) ASSERT_EQ(lat.NodeAxialForce[k], 0);
  EXPECT_EQ(project.Loads.AxialLoad, 500);
  EXPECT_EQ(project.Loads.ShearForce, 100);
  EXPECT_EQ(project.Loads.HeadMoment, 50);
  EXPECT_EQ(lat.LoadTypeOption, kOptionTable);
  EXPECT_EQ(lat.CyclicLoadCount, 20);
  EXPECT_EQ(lat.DistributedLoadOption, kOptionTable);
  ASSERT_EQ(lat.DistributedLoadCount, 3);
  EXPECT_EQ(lat.DistributedLoadNode[1], 1);
  EXPECT_EQ(lat.DistributedLoadNode[2], 3);
  EXPECT_EQ(lat.DistributedLoadNode[3], 3);
  EXPECT_EQ(lat.DistributedDisplacement[3], 0);
  EXPECT_EQ(lat.GroupEffectOption, kOptionDefault);
}

TEST_F(LoadPagesTest, NoDistributedLoadsLeavesTheTableAndLoadsOnlyTheHead) {
  lat.DistributedLoadOption = kOptionTable;
  lat.DistributedLoadCount = 2;
  lat.DistributedLoadNode[1] = 2;
  lat.DistributedLoadNode[2] = 4;
  lat.DistributedShear[2] = 30;
  lat.NodeLoadVector[9] = 123;  // from the previous call
  LoadPagesReading pages;
  pages.shearForce = -40;
  pages.headMoment = 15;
  pages.cyclicPosition = 1;
  pages.distributedPosition = 1;
  pages.rows = {{5, 1, 1, 1}};  // not read
  pages.groupPosition = 1;
  ReadLoadPages(pages, project, lat);
  EXPECT_EQ(lat.NodeLoadVector[1], -40);
  EXPECT_EQ(lat.NodeLoadVector[2], 15);
  for (int i = 3; i <= 2 * kMaxLateralNodes; ++i) ASSERT_EQ(lat.NodeLoadVector[i], 0) << i;
  EXPECT_EQ(lat.DistributedLoadOption, kOptionDefault);
  EXPECT_EQ(lat.DistributedLoadCount, 2);
  EXPECT_EQ(lat.DistributedShear[2], 30);
  EXPECT_EQ(lat.LoadTypeOption, kOptionDefault);
  EXPECT_EQ(lat.CyclicLoadCount, 0);
}

TEST_F(LoadPagesTest, EmptyNegativeAndHugeFieldsKeepTheInputSound) {
  // Wrong: an empty field storing the toolkit's empty value, a NaN or an
  // infinity reaching the loads, a negative p-multiplier, or a cyclic load
  // without cycles (the logarithm of zero in the p-y curves).
  project.Loads.AxialLoad = 250;
  project.Loads.ShearForce = 60;
  project.Soil.PMultiplier[2] = 0.7;
  LoadPagesReading pages;
  pages.axialLoad = std::nullopt;
  pages.shearForce = kNaN;
  pages.headMoment = 1e300;
  pages.cyclicPosition = 0;  // none checked: cyclic
  pages.cycles = std::nullopt;
  pages.distributedPosition = 2;
  pages.rows = {{-4, 1, 1, 1}, {2, kInf, std::nullopt, kNaN}, {400, 1, 1, 1}};
  pages.groupPosition = 2;
  pages.multipliers = {0.5, std::nullopt, -2, kNaN, 9};  // two beyond the 3 layers
  lat.DistributedShear[2] = 8;
  lat.DistributedMoment[2] = 3;
  lat.CyclicLoadCount = 0;

  ReadLoadPages(pages, project, lat);

  EXPECT_EQ(project.Loads.AxialLoad, 250);
  EXPECT_EQ(project.Loads.ShearForce, 60);
  EXPECT_EQ(project.Loads.HeadMoment, 1e300);
  EXPECT_EQ(lat.NodeLoadVector[1], 60);
  EXPECT_EQ(lat.NodeLoadVector[3], 8);  // node 2 keeps its stored values
  EXPECT_EQ(lat.NodeLoadVector[4], 3);
  EXPECT_EQ(lat.DistributedLoadCount, 1);
  EXPECT_EQ(lat.CyclicLoadCount, 2);
  EXPECT_EQ(lat.LoadTypeOption, kOptionTable);
  EXPECT_EQ(project.Soil.PMultiplier[1], 0.5);
  EXPECT_EQ(project.Soil.PMultiplier[2], 0.7);
  EXPECT_EQ(project.Soil.PMultiplier[3], 1.0);
  EXPECT_EQ(project.Soil.PMultiplier[4], 1.0);
  for (int i = 1; i <= 2 * kMaxLateralNodes; ++i) ASSERT_TRUE(std::isfinite(lat.NodeLoadVector[i]));
}

TEST_F(LoadPagesTest, PagesThatWereNotReadKeepTheirStoredChoiceAndRows) {
  lat.LoadTypeOption = kOptionTable;
  lat.CyclicLoadCount = 9;
  lat.DistributedLoadOption = kOptionTable;
  lat.DistributedLoadCount = 1;
  lat.DistributedLoadNode[1] = 4;
  lat.DistributedShear[4] = 7;
  lat.GroupEffectOption = kOptionTable;
  ReadLoadPages(LoadPagesReading{}, project, lat);
  EXPECT_EQ(lat.LoadTypeOption, kOptionTable);
  EXPECT_EQ(lat.CyclicLoadCount, 9);
  EXPECT_EQ(lat.DistributedLoadOption, kOptionTable);
  EXPECT_EQ(lat.NodeLoadVector[7], 7);
  EXPECT_EQ(lat.GroupEffectOption, kOptionTable);
}

TEST(LateralInputStart, StaticWithTwoCyclesNoTablesAndFullSoilResistance) {
  // Wrong: cyclic with 0 cycles (log10 of 0) and manual group effects
  // with p-multipliers of 0 (no soil at all).
  const LateralInput lat;
  EXPECT_EQ(lat.LoadTypeOption, kOptionDefault);
  EXPECT_EQ(lat.CyclicLoadCount, 2);
  EXPECT_EQ(lat.DistributedLoadOption, kOptionDefault);
  EXPECT_EQ(lat.GroupEffectOption, kOptionDefault);
  const ProjectDataSet project;
  for (int i = 1; i <= kMaxLayers; ++i) ASSERT_EQ(project.Soil.PMultiplier[i], 1.0);
}

TEST(LateralNodes, CountAndDepthStayWithinThePile) {
  struct Case {
    int increments;
    int nodes;
  };
  const Case cases[] = {{10, 11}, {300, 301}, {0, 2}, {-5, 2}, {100000, 301}};
  for (const Case& c : cases) EXPECT_EQ(LateralNodeCount(c.increments), c.nodes) << c.increments;
  EXPECT_DOUBLE_EQ(LateralNodeDepth(3, 10, 10), 2.0);
  EXPECT_DOUBLE_EQ(LateralNodeDepth(1, 10, 0), 0.0);
}

}  // namespace
