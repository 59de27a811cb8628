// Surfaces keep their pictures and report show, resize and mouse presses
// as events, without drawing ever causing a redraw.
#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "kit/bitmaps.h"
#include "kit/events.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/test_seam.h"

using namespace kit;
using kitgfx_test::DrainEvents;
using kitgfx_test::kRed;
using kitgfx_test::kWhite;
using kitgfx_test::Surface;

namespace {

TEST_F(Surface, ShowPostsRedrawAndDrawingPostsNothing) {
  // A picture drawn on a redraw event would redraw itself for ever, or a
  // newly shown surface would stay blank, if these events were wrong.
  DrainEvents();
  test::ShowTestSurface(window);
  auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, RedrawControlEvent);
  EXPECT_EQ(events[0].win, window);
  EXPECT_EQ(events[0].value1, -1);
  IGrColourN(kRed);
  IGrRectangle(10, 10, 50, 50);
  KitDrawText(100, 50, "text");
  EXPECT_TRUE(DrainEvents().empty());
}

TEST_F(Surface, ResizeKeepsThePictureAndReportsTheNewSize) {
  // After a resize the program would draw at the old size, or the old
  // picture would vanish before the program redraws, if the image did not
  // follow the surface before the event.
  IGrColourN(kRed);
  KitPoint(5, 94);  // pixel (5, 5)
  DrainEvents();
  test::ResizeTestSurface(window, 300, 150);
  auto events = DrainEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().type, ControlResizedEvent);
  EXPECT_EQ(events.back().win, window);
  EXPECT_EQ(KitGraphicsInfo(4), 300);
  EXPECT_EQ(KitGraphicsInfo(5), 150);
  EXPECT_EQ(Pic().at(5, 5), kRed);
  EXPECT_EQ(Pic().at(250, 120), kWhite);
}

TEST_F(Surface, MousePressesArriveInTheSurfacesUserUnits) {
  // Hit tests on the profile would test the wrong layer if mouse positions
  // were reported in pixels or in another target's units.
  IGrUnits(-50, 0, 50, 10);
  int bmp = -1;
  WBitmapCreate(bmp, 10, 10);
  IGrSelect(TargetBitmap, bmp);
  IGrUnits(0, 0, 1, 1);  // another target's units do not matter
  KitEnableEvent(DoubleClickEvent, 1);
  DrainEvents();
  test::ClickTestSurface(window, 0, 99);
  test::ClickTestSurface(window, 199, 0, 1, true);
  auto events = DrainEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, MouseDownEvent);
  EXPECT_EQ(events[0].win, window);
  EXPECT_DOUBLE_EQ(events[0].x, -50);
  EXPECT_DOUBLE_EQ(events[0].y, 0);
  EXPECT_EQ(events[1].type, DoubleClickEvent);
  EXPECT_DOUBLE_EQ(events[1].x, 50);
  EXPECT_DOUBLE_EQ(events[1].y, 10);
  WBitmapDestroy(bmp);
}

TEST(Bitmaps, TableOfFiftySlots) {
  // Picture bitmaps would leak, overwrite each other, or a failed creation
  // would hand out a usable-looking handle.
  std::vector<int> handles;
  for (int k = 0; k < kBitmapSlots; ++k) {
    int h = -1;
    WBitmapCreate(h, 8, 4);
    if (h > 0) handles.push_back(h);
  }
  KitErrorInfo(1);  // clears the last error
  int extra = 7;
  WBitmapCreate(extra, 8, 4);
  EXPECT_EQ(extra, -1);
  EXPECT_EQ(KitErrorInfo(1), 1020);
  for (int h : handles) {
    EXPECT_GE(h, 1);
    EXPECT_LE(h, kBitmapSlots);
    EXPECT_EQ(KitBitmapInfo(h, 1), 8);
    EXPECT_EQ(KitBitmapInfo(h, 2), 4);
    WBitmapDestroy(h);
    EXPECT_EQ(KitBitmapInfo(h, 1), 0);
  }
  int bad = 3;
  WBitmapCreate(bad, 0, 100);
  EXPECT_EQ(bad, -1);
  WBitmapCreate(bad, 100000, 100000);  // a size from bad arithmetic, not a picture
  EXPECT_EQ(bad, -1);
  WBitmapDestroy(-1);  // harmless
  WBitmapDestroy(99);
}

TEST_F(Surface, BitmapIsCopiedWithoutStretchingAtTheAreasTopLeft) {
  // Plots drawn into a bitmap would be scaled or misplaced when put on
  // their control.
  int bmp = -1;
  WBitmapCreate(bmp, 20, 10);
  IGrSelect(TargetBitmap, bmp);
  KitColourMode(24);
  KitDefineColour(0, kRed);
  KitClearArea();
  KitDefineColour(0, kWhite);
  IGrSelect(TargetWindow, window);
  IGrArea(0.5, 0, 1, 1);
  WBitmapPut(bmp, 2, 0);
  const auto p = Pic();
  const int left = static_cast<int>(0.5 * (kW - 1) + 0.5);
  EXPECT_EQ(p.at(left, 0), kRed);
  EXPECT_EQ(p.at(left + 19, 9), kRed);
  EXPECT_EQ(p.at(left + 20, 9), kWhite);
  EXPECT_EQ(p.at(left, 10), kWhite);
  EXPECT_EQ(p.at(left - 1, 0), kWhite);
  EXPECT_EQ(test::BitmapPicture(bmp).at(3, 3), kRed);
  WBitmapDestroy(bmp);
}

}  // namespace

namespace {

TEST(GraphicsReset, FreesBitmapsAndRestoresDefaults) {
  // A long test run would run out of bitmap slots, or inherit another
  // test's colours, if the reset between tests kept them.
  int h = -1;
  WBitmapCreate(h, 10, 10);
  ASSERT_GT(h, 0);
  KitDefineColour(16, 0);
  test::ResetGraphics();
  EXPECT_EQ(KitBitmapInfo(h, 1), 0);
  EXPECT_EQ(KitPaletteColour(16), KitRgb(195, 0, 0));
  EXPECT_EQ(KitGraphicsInfo(4), 0);  // no target
}

}  // namespace

namespace {

TEST_F(Surface, DrawingShowsOnTheScreenWithoutAResize) {
  // The picture would change only in memory, and the screen keep showing the
  // old one until the window was resized, if drawing did not ask for a
  // repaint.
  test::ShowTestSurface(window);
  test::ProcessPending();
  DrainEvents();
  const int before = test::TestSurfacePaintCount(window);
  IGrColourN(kRed);
  IGrRectangle(10, 10, 50, 50);
  test::ProcessPending();
  EXPECT_GT(test::TestSurfacePaintCount(window), before);
}

TEST_F(Surface, EveryDrawingShowsOnTheScreenNotOnlyTheFirst) {
  // A surface asks for one repaint for all the drawing done before it is
  // painted; if that request were never taken as answered, the screen
  // would keep the first picture and show no later drawing.
  test::ShowTestSurface(window);
  test::ProcessPending();
  DrainEvents();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const int before = test::TestSurfacePaintCount(window);
    IGrColourN(round % 2 == 0 ? kRed : kWhite);
    IGrRectangle(10 + round, 10, 50, 50);
    KitLine(0, 0, 100, 60);
    test::ProcessPending();
    EXPECT_GT(test::TestSurfacePaintCount(window), before);
  }
}

}  // namespace
