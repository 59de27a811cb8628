// Adding and deleting rows of the distributed-load table and segments of
// the bending-stiffness page, and what the readers keep of both.
#include <gtest/gtest.h>

#include "lateral/core/lateral_input.h"
#include "lateral/core/pages/input_pages.h"
#include "project/core/project_data.h"

namespace {

// Row numbers are 1-based, and only the node of each row is set; the shear, moment, displacement
// and depth arrays are indexed by node number, not by row, so a test seeds a row's values at that
// row's node.
void SetRows(LateralInput& lat, std::initializer_list<int> nodes) {
  lat.DistributedLoadCount = static_cast<int>(nodes.size());
  int i = 0;
  for (int n : nodes) lat.DistributedLoadNode[++i] = n;
}

// The second argument is the toe node: 11 here matches ten increments, which give nodes 1 to 11.
// The new row takes the last row's node plus one (7 becomes 8) and copies the three values stored
// at node 7 onto node 8.
TEST(DistributedLoadRows, AppendTakesTheNextNodeWithTheLastRowsValues) {
  LateralInput lat;
  SetRows(lat, {3, 7});
  lat.DistributedShear[7] = 12;
  lat.DistributedMoment[7] = -3;
  lat.DistributedDisplacement[7] = 4;
  ASSERT_TRUE(AppendDistributedLoadRow(lat, 11));
  EXPECT_EQ(lat.DistributedLoadCount, 3);
  EXPECT_EQ(lat.DistributedLoadNode[3], 8);
  EXPECT_EQ(lat.DistributedShear[8], 12);
  EXPECT_EQ(lat.DistributedMoment[8], -3);
  EXPECT_EQ(lat.DistributedDisplacement[8], 4);

  // At the toe node the next row names the toe again.
  SetRows(lat, {11});
  ASSERT_TRUE(AppendDistributedLoadRow(lat, 11));
  EXPECT_EQ(lat.DistributedLoadNode[2], 11);

  // An empty table starts at the pile head.
  LateralInput empty;
  empty.DistributedLoadCount = 0;
  ASSERT_TRUE(AppendDistributedLoadRow(empty, 11));
  EXPECT_EQ(empty.DistributedLoadNode[1], 1);
}

// Two limits refuse an append: fifty rows, or as many rows as there are nodes. Three rows against
// a toe of 3 already give one row per node.
TEST(DistributedLoadRows, AppendStopsAtFiftyRowsOrOneRowPerNode) {
  LateralInput lat;
  lat.DistributedLoadCount = 50;
  for (int i = 1; i <= 50; ++i) lat.DistributedLoadNode[i] = i;
  EXPECT_FALSE(AppendDistributedLoadRow(lat, 301));
  EXPECT_EQ(lat.DistributedLoadCount, 50);
  SetRows(lat, {1, 2, 3});
  EXPECT_FALSE(AppendDistributedLoadRow(lat, 3));
  // A count beyond the arrays is taken as the most the table holds.
  lat.DistributedLoadCount = 100000;
  EXPECT_FALSE(AppendDistributedLoadRow(lat, 301));
  lat.DistributedLoadCount = -7;
  ASSERT_TRUE(AppendDistributedLoadRow(lat, 301));
  EXPECT_EQ(lat.DistributedLoadCount, 1);
}

TEST(DistributedLoadRows, DeleteMovesTheRowsBelowUpWithTheirOwnValues) {
  LateralInput lat;
  SetRows(lat, {3, 5, 7});
  lat.DistributedShear[3] = 30;
  lat.DistributedShear[5] = 50;
  lat.DistributedShear[7] = 70;
  // The row index is 1-based and the last argument is the toe node. Rows 2 and 3 move up to rows 1
  // and 2, and their values stay at nodes 5 and 7 because values follow the node. Node 3's shear
  // is zeroed.
  ASSERT_TRUE(DeleteDistributedLoadRowAt(lat, 1, 11));
  EXPECT_EQ(lat.DistributedLoadCount, 2);
  EXPECT_EQ(lat.DistributedLoadNode[1], 5);
  EXPECT_EQ(lat.DistributedLoadNode[2], 7);
  EXPECT_EQ(lat.DistributedShear[5], 50);
  EXPECT_EQ(lat.DistributedShear[7], 70);
  EXPECT_EQ(lat.DistributedShear[3], 0);  // no row names node 3 any more
  // Down to one row, and no further; rows outside the table are refused.
  EXPECT_FALSE(DeleteDistributedLoadRowAt(lat, 3, 11));
  EXPECT_FALSE(DeleteDistributedLoadRowAt(lat, 0, 11));
  ASSERT_TRUE(DeleteDistributedLoadRowAt(lat, 2, 11));
  EXPECT_FALSE(DeleteDistributedLoadRowAt(lat, 1, 11));
  EXPECT_EQ(lat.DistributedLoadCount, 1);
}

TEST(DistributedLoadRows, NoDistributedLoadsClearsTheTableToOneRowAtTheHead) {
  LateralInput lat;
  SetRows(lat, {4, 6});
  lat.DistributedShear[6] = 9;
  lat.DistributedDepth[6] = 2.5;
  // Position 1 means no distributed loads. Each row reads as node, shear, moment, displacement.
  // The table is reset to one row at node 1, node 6's shear is cleared, and its depth is left as
  // it was.
  StoreDistributedChoice(1, {{6, 1, 1, 1}}, 11, lat);
  EXPECT_EQ(lat.DistributedLoadOption, kOptionDefault);
  EXPECT_EQ(lat.DistributedLoadCount, 1);
  EXPECT_EQ(lat.DistributedLoadNode[1], 1);
  EXPECT_EQ(lat.DistributedShear[6], 0);
  EXPECT_EQ(lat.DistributedDepth[6], 2.5);
  // Manual settings read the displacement column too.
  StoreDistributedChoice(2, {{6, 1, 2, 3}}, 11, lat);
  EXPECT_EQ(lat.DistributedLoadOption, kOptionTable);
  EXPECT_EQ(lat.DistributedDisplacement[6], 3);
}

// Builds a pile whose segments are 1-based, in the order given, with SegmentNo set to the pair
// count.
PileData Segments(std::initializer_list<std::pair<double, double>> s) {
  PileData pile;
  pile.SegmentNo = static_cast<int>(s.size());
  int k = 0;
  for (const auto& [length, ei] : s) {
    ++k;
    pile.SegmentLength[k] = length;
    pile.SegmentEI[k] = ei;
  }
  return pile;
}

// AppendSegment returns the new count and copies the last segment. Past ten segments it returns 0
// and leaves the pile unchanged. An empty pile gets segment 1 with a length of 0.
TEST(PileSegments, AppendCopiesTheLastSegmentUpToTen) {
  PileData pile = Segments({{10, 5e5}, {5, 2e5}});
  EXPECT_EQ(AppendSegment(pile), 3);
  EXPECT_EQ(pile.SegmentLength[3], 5);
  EXPECT_EQ(pile.SegmentEI[3], 2e5);
  while (pile.SegmentNo < 10) ASSERT_GT(AppendSegment(pile), 0);
  EXPECT_EQ(AppendSegment(pile), 0);
  EXPECT_EQ(pile.SegmentNo, 10);
  PileData none;
  EXPECT_EQ(AppendSegment(none), 1);
  EXPECT_EQ(none.SegmentLength[1], 0);
}

// DeleteSegment returns the new count, or 0 when refused. Deleting a middle segment moves the
// later ones up, and deleting the last one zeroes its entries. A lone segment is kept. A count of
// 25 is clamped to ten, so index 11 lies outside.
TEST(PileSegments, DeleteMovesUpOrClearsTheLastAndKeepsOne) {
  PileData pile = Segments({{1, 10}, {2, 20}, {3, 30}});
  EXPECT_EQ(DeleteSegment(2, pile), 2);
  EXPECT_EQ(pile.SegmentNo, 2);
  EXPECT_EQ(pile.SegmentLength[2], 3);
  EXPECT_EQ(pile.SegmentEI[2], 30);
  pile = Segments({{1, 10}, {2, 20}, {3, 30}});
  EXPECT_EQ(DeleteSegment(3, pile), 2);
  EXPECT_EQ(pile.SegmentLength[3], 0);
  EXPECT_EQ(pile.SegmentEI[3], 0);
  pile = Segments({{1, 10}});
  EXPECT_EQ(DeleteSegment(1, pile), 0);
  EXPECT_EQ(pile.SegmentNo, 1);
  pile.SegmentNo = 25;  // beyond the arrays: taken as ten
  EXPECT_EQ(DeleteSegment(11, pile), 0);
}

TEST(PileSegments, ReadingWithoutASegmentKeepsThePileLength) {
  // Wrong: with no segment the reader wrote entry 0 and set the pile
  // length to 0, wiping the axial analysis's maximum pile length.
  PileData pile;
  AnalysisOptions options;
  options.PL = 24;
  // With no segments, a segment index of 0, or a negative count, the call returns false and
  // options.PL stays at 24.
  EXPECT_FALSE(StoreSegmentFields(1, 5.0, 1e5, pile, options));
  EXPECT_FALSE(StoreSegmentFields(0, 5.0, 1e5, pile, options));
  EXPECT_EQ(options.PL, 24);
  pile.SegmentNo = -3;
  EXPECT_FALSE(StoreSegmentFields(1, 5.0, 1e5, pile, options));
  EXPECT_EQ(options.PL, 24);
}

TEST(PileSegments, ReadingSumsTheLengthsAndKeepsWhatIsEmptyOrNegative) {
  PileData pile = Segments({{10, 5e5}, {5, 2e5}});
  AnalysisOptions options;
  options.PL = 24;
  // An empty EI keeps the stored 2e5. PL becomes the sum of the segment lengths: 10 + 8 = 18.
  ASSERT_TRUE(StoreSegmentFields(2, 8.0, std::nullopt, pile, options));
  EXPECT_EQ(pile.SegmentLength[2], 8);
  EXPECT_EQ(pile.SegmentEI[2], 2e5);
  EXPECT_EQ(options.PL, 18);
  ASSERT_TRUE(StoreSegmentFields(1, -4.0, std::numeric_limits<double>::quiet_NaN(), pile, options));
  EXPECT_EQ(pile.SegmentLength[1], 10);
  EXPECT_EQ(pile.SegmentEI[1], 5e5);
  // Lengths that sum to nothing leave the pile length alone.
  pile = Segments({{0, 1}, {0, 1}});
  ASSERT_TRUE(StoreSegmentFields(1, 0.0, 1.0, pile, options));
  EXPECT_EQ(options.PL, 18);
}

// Position 1 is static with zero cycles. Positions 0 and 2 are cyclic. An empty typed value keeps
// the stored count, and any count below two, such as a stored 0 or a typed -3, becomes 2. The
// largest int is kept as typed.
TEST(CyclicChoice, StaticHasNoCyclesAndCyclicAtLeastTwo) {
  struct Case {
    int position;
    std::optional<int> typed;
    int stored;
    int option;
    int count;
  };
  const Case cases[] = {
      {1, 7, 5, kOptionDefault, 0},          {2, 7, 5, kOptionTable, 7},
      {2, std::nullopt, 5, kOptionTable, 5}, {2, std::nullopt, 0, kOptionTable, 2},
      {0, -3, 5, kOptionTable, 2},           {2, 2147483647, 5, kOptionTable, 2147483647},
  };
  for (const Case& c : cases) {
    LateralInput lat;
    lat.CyclicLoadCount = c.stored;
    StoreCyclicChoice(c.position, c.typed, lat);
    EXPECT_EQ(lat.LoadTypeOption, c.option) << c.position;
    EXPECT_EQ(lat.CyclicLoadCount, c.count) << c.position;
  }
}

TEST(GroupChoice, NoGroupEffectsKeepsTheMultipliers) {
  ProjectDataSet project;
  project.Soil.LayerNo = 2;
  project.Soil.PMultiplier[1] = 0.6;
  LateralInput lat;
  StoreGroupChoice(1, {0.1, 0.1}, project.Soil, lat);
  EXPECT_EQ(lat.GroupEffectOption, kOptionDefault);
  EXPECT_EQ(project.Soil.PMultiplier[1], 0.6);
  // Manual: exactly the table's layers; a count beyond the table is cut.
  project.Soil.LayerNo = 500;
  std::vector<FieldNumber> column(60, 0.4);
  StoreGroupChoice(2, column, project.Soil, lat);
  EXPECT_EQ(lat.GroupEffectOption, kOptionTable);
  EXPECT_EQ(project.Soil.PMultiplier[kMaxLayers], 0.4);
}

}  // namespace
