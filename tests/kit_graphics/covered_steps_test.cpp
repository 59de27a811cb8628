// What a print draws again of a surface drawn over: an opaque paint hides
// for good what lies wholly under it, and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "kit/bitmaps.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"

using namespace kit;
using namespace kitgfx_test;

namespace {

// A bitmap of `width` x `height` pixels filled blue, to be put on the surface.
int BlueBitmap(int window, int width, int height) {
  int bmp = -1;
  WBitmapCreate(bmp, width, height);
  IGrSelect(TargetBitmap, bmp);
  IGrArea(0, 0, 1, 1);
  IGrUnits(0, 0, 1, 1);
  IGrColourN(kBlue);
  KitFillStyle(4);
  IGrRectangle(0, 0, 1, 1);
  IGrSelect(TargetWindow, window);
  return bmp;
}

bool HoldsText(const std::string& text) {
  for (const test::DrawnText& t : test::CurrentTexts())
    if (t.text == text) return true;
  return false;
}

TEST_F(Surface, APicturePutOverPartOfTheSurfaceForgetsOnlyWhatLiesWhollyUnderIt) {
  // Wrong: a plot put again and again over part of a window kept every
  // earlier drawing beneath it in what the print draws again, or dropped
  // what still shows beside it.
  IGrColourN(kRed);
  IGrRectangle(10, 10, 60, 40);  // beside the picture
  IGrColourN(kBlack);
  WGrTextFont(102, 0, 0.04, 0.16);
  KitDrawText(150, 70, "Under");  // wholly under it
  KitLine(90, 50, 150, 50);       // partly beside it
  ASSERT_TRUE(HoldsText("Under"));
  const int before = test::RecordedSteps();
  ASSERT_GT(before, 2);

  const int bmp = BlueBitmap(window, 80, kH);
  IGrArea(120 / 199.0, 0, 1, 1);
  WBitmapPut(bmp, 2, 0);
  IGrArea(0, 0, 1, 1);
  WBitmapDestroy(bmp);

  // The text's step went, the bitmap's came.
  EXPECT_EQ(test::RecordedSteps(), before);
  EXPECT_FALSE(HoldsText("Under"));
  bool lineKept = false;
  for (const test::DrawnLine& l : test::CurrentLines())
    lineKept =
        lineKept || (l.points.size() == 2 && l.points[0].first == 90 && l.points[1].first == 150);
  EXPECT_TRUE(lineKept);
  const test::Picture again = test::RedrawnPicture(1.0);
  ASSERT_EQ(again.width, kW);
  EXPECT_EQ(again.at(35, kH - 1 - 25), kRed);
  EXPECT_EQ(again.at(100, kH - 1 - 50), kBlack);
  EXPECT_EQ(again.at(160, kH - 1 - 70), kBlue);
}

TEST_F(Surface, EveryPaintOfTheWholeSurfaceForgetsAllDrawnBeforeEvenWhatReachedBeyondIt) {
  // Wrong: a line or a text running off the surface was never wholly under
  // a paint of the surface, so every redraw left it in what a print draws
  // again, beneath the picture shown.
  struct Paint {
    const char* name;
    std::function<void()> paint;
  };
  const int w = window;
  const Paint paints[] = {
      {"area cleared", [] { KitClearArea(); }},
      {"bitmap put",
       [w] {
         const int bmp = BlueBitmap(w, kW, kH);
         WBitmapPut(bmp, 2, 0);
         WBitmapDestroy(bmp);
       }},
      {"solid fill",
       [] {
         IGrColourN(kBlue);
         KitFillStyle(4);
         IGrRectangle(-1, -1, kW, kH);
       }},
  };
  for (const Paint& p : paints) {
    SCOPED_TRACE(p.name);
    p.paint();
    const int alone = test::RecordedSteps();
    const std::size_t lines = test::CurrentLines().size();
    ASSERT_GT(alone, 0);
    IGrColourN(kBlack);
    KitLine(100, 50, 5000, 3000);
    WGrTextFont(102, 0, 0.04, 0.16);
    KitDrawText(180, 50, "Past the edge");
    KitLine(-400, -300, 10, 10);
    ASSERT_EQ(test::RecordedSteps(), alone + 3);
    p.paint();
    EXPECT_EQ(test::RecordedSteps(), alone);
    EXPECT_FALSE(HoldsText("Past the edge"));
    EXPECT_EQ(test::CurrentLines().size(), lines);
  }
}

TEST_F(Surface, APictureDrawnPastWhatIsKeptPrintsFromItsStepsAgainOnceClearedWhole) {
  // Wrong: once a surface had been drawn with more steps than are kept, it
  // printed as its screen pixels for good, even after it was cleared and
  // drawn anew.
  IGrColourN(kBlack);
  for (int k = 0; k <= 200000; ++k) KitMarker(k % kW, 15, 14);
  EXPECT_EQ(test::RedrawnPicture(1.0).width, 0) << "the steps were all kept";
  KitClearArea();
  IGrColourN(kRed);
  IGrRectangle(10, 10, 60, 40);
  const test::Picture again = test::RedrawnPicture(2.0);
  ASSERT_EQ(again.width, 2 * kW);
  EXPECT_EQ(again.at(2 * 35, 2 * (kH - 1 - 25)), kRed);
  EXPECT_EQ(again.at(2 * 100, 2 * (kH - 1 - 15)), kWhite);
}

}  // namespace
