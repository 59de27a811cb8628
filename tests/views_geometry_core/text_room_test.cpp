#include "views/core/text_room.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(TextRoomTest, ABoxMeetingOneTakenIsRefusedAndLeavesTheRoomAsItWas) {
  // Wrong: a text would be drawn over another, or a refused text would
  // still keep others out.
  TextRoom room;
  ASSERT_TRUE(room.TakeIfFree({0, 0, 10, 2}));
  struct Case {
    const char* name;
    RoomBox box;
    bool free;
  } cases[] = {
      {"inside", {2, 0.5, 4, 1.5}, false},
      {"over one corner", {9, 1.9, 12, 3}, false},
      {"covering it whole", {-5, -5, 20, 20}, false},
      {"beside it, touching", {10, 0, 12, 2}, true},
      {"beside it, reaching in", {9.99, 0, 12, 2}, false},
      {"the next line, touching", {0, -2, 10, 0}, true},
      {"the next line, reaching in", {0, -2, 10, 0.01}, false},
      {"no width", {20, 0, 20, 2}, false},
      {"not finite", {std::numeric_limits<double>::quiet_NaN(), 0, 30, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(room.Free(c.box), c.free);
    const std::size_t before = room.Taken().size();
    EXPECT_EQ(room.TakeIfFree(c.box), c.free);
    EXPECT_EQ(room.Taken().size(), before + (c.free ? 1 : 0));
  }
}

TEST(TextRoomTest, ABoxReachingOutOfThePictureIsNeverFree) {
  // Wrong: a text would be cut at the picture's edge instead of left out.
  TextRoom room;
  room.KeepInside({-50, -10, 50, 10});
  EXPECT_TRUE(room.Free({-50, -10, 50, 10}));
  EXPECT_FALSE(room.Free({45, 0, 50.01, 1}));
  EXPECT_FALSE(room.Free({0, -10.5, 1, 0}));
  // What must stand where it is, is taken whatever it meets.
  room.Take({40, 0, 60, 1});
  EXPECT_FALSE(room.Free({30, 0.5, 41, 2}));
}

}  // namespace
