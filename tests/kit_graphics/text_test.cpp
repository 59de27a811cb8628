// Text placement: justification about the anchor, angle, boxes of lines,
// numbers by edit descriptors.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "graphics_fixture.h"
#include "kit/graphics.h"

using namespace kit;
using kitgfx_test::kWhite;
using kitgfx_test::Surface;

namespace {

struct Box {
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  bool empty() const { return x0 > x1; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

Box Ink(const test::Picture& p) {
  Box b;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y) != kWhite) {
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
    }
  }
  return b;
}

TEST_F(Surface, TextIsJustifiedAboutItsAnchorAndVerticallyCentred) {
  // Labels of ticks and layers would stand beside or above their places if
  // justification or the vertical anchor were wrong.
  WGrTextFont(102, 0, 0.03, 0.15);  // 6 px wide, 15 px high characters
  struct Case {
    int justification;
  };
  for (const Case c : {Case{0}, Case{1}, Case{2}}) {
    KitClearArea();
    KitTextAttributes(c.justification, 0.0);
    KitDrawText(100, 50, "HHHH");
    const Box b = Ink(Pic());
    ASSERT_FALSE(b.empty());
    const int centreY = (b.y0 + b.y1) / 2;
    EXPECT_NEAR(centreY, 49, 3) << c.justification;
    const int measured[3] = {b.x0, (b.x0 + b.x1) / 2, b.x1};
    const int wanted[3] = {100, 100, 99};
    EXPECT_NEAR(measured[c.justification], wanted[c.justification], 2) << c.justification;
    EXPECT_GT(b.width(), 12);
  }
}

TEST_F(Surface, TextWidthIsOfTheFaceInForceWhateverWasMeasuredBefore) {
  // Widths are kept once measured: one kept for another face, size, style
  // or text would place labels by the wrong width, and texts would run
  // into each other or be left out for want of room.
  struct Case {
    int font, style;
    double width, height;
    const char* text;
  } const cases[] = {{102, 0, 0.03, 0.15, "Layer 12"}, {102, 0, 0.06, 0.30, "Layer 12"},
                     {102, 1, 0.03, 0.15, "Layer 12"}, {101, 0, 0.03, 0.15, "Layer 12"},
                     {102, 0, 0.03, 0.15, "Layer 1"},  {102, 0, 0.02, 0.15, "Layer 12"}};
  std::vector<double> first;
  for (const Case& c : cases) {
    WGrTextFont(c.font, c.style, c.width, c.height);
    first.push_back(KitTextWidth(c.text));
  }
  // Each differs from the first case's, and is the same when asked again
  // after all the others.
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[0]) << i;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Case& c = cases[i];
    WGrTextFont(c.font, c.style, c.width, c.height);
    EXPECT_EQ(KitTextWidth(c.text), first[i]) << i;
  }
  // The advance of the text drawn: its ink within it, short of it by the
  // letters' side bearings only.
  KitClearArea();
  WGrTextFont(102, 0, 0.06, 0.30);
  KitTextAttributes(0, 0.0);
  KitDrawText(10, 50, "HHHH");
  const double advance = KitTextWidth("HHHH");
  EXPECT_LE(Ink(Pic()).width(), advance);
  EXPECT_GE(Ink(Pic()).width(), 0.85 * advance);
}

TEST_F(Surface, TurnedTextRunsUpward) {
  // Axis titles turned by 90 degrees would lie flat or read downward.
  WGrTextFont(102, 0, 0.03, 0.15);
  KitTextAttributes(0, 90.0);
  KitDrawText(100, 10, "HHHHHH");
  const Box b = Ink(Pic());
  ASSERT_FALSE(b.empty());
  EXPECT_GT(b.height(), b.width());
  EXPECT_LE(b.y1, 90);  // starts at the anchor and runs up (smaller rows)
  EXPECT_NEAR(b.y1, 89, 3);
}

TEST_F(Surface, CharacterSizeFollowsTheGraphicsArea) {
  // Text would not scale with the picture if the height fraction were
  // taken of the whole target or ignored.
  // Both sizes above the smallest legible one, which no text goes below.
  WGrTextFont(102, 0, 0.06, 0.4);
  KitDrawText(10, 50, "H");
  const int full = Ink(Pic()).height();
  KitClearArea();
  IGrArea(0, 0, 1, 0.5);
  WGrTextFont(102, 0, 0.06, 0.4);
  KitDrawText(10, 50, "H");
  const int half = Ink(Pic()).height();
  EXPECT_GT(full, 10);
  EXPECT_NEAR(half * 2, full, 3);
}

TEST_F(Surface, TextBetweenStacksLinesFromTheTopOfTheBox) {
  // Multi-line layer labels would overlap or start at the box's bottom.
  WGrTextFont(102, 0, 0.02, 0.12);
  KitTextAttributes(0, 0.0);
  KitTextBetween(20, 90, 180, 70, "HH\r\nHH\rHH", 1.0, 2);
  const auto p = Pic();
  const Box b = Ink(p);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.y0, 9);  // the box's top edge, y = 90, is row 9
  EXPECT_LE(b.y0, 14);
  // Three separate lines of ink.
  int bands = 0;
  bool inInk = false;
  for (int y = b.y0; y <= b.y1 + 1; ++y) {
    bool any = false;
    for (int x = 0; x < p.width; ++x) any = any || p.at(x, y) != kWhite;
    if (any && !inInk) ++bands;
    inInk = any;
  }
  EXPECT_EQ(bands, 3);
  EXPECT_GT(b.height(), 25);
}

TEST_F(Surface, TextBetweenBreaksAWideLineAtABlank) {
  // A long layer description would run out of its box instead of wrapping.
  WGrTextFont(102, 0, 0.03, 0.12);
  KitTextBetween(20, 90, 80, 70, "HHHH HHHH HHHH", 1.0, 2);
  const Box b = Ink(Pic());
  ASSERT_FALSE(b.empty());
  EXPECT_LE(b.x1, 82);
  EXPECT_GT(b.height(), 15);  // two lines
}

TEST_F(Surface, DrawRealPlacesItsDigitsByTheNumberJustification) {
  // Scale labels would be missing, or shifted off their ticks by the
  // field's blanks, if the number justification were ignored.
  WGrTextFont(102, 0, 0.03, 0.15);
  KitTextAttributes(0, 0.0, 0, 0);
  KitDrawReal(100, 50, 12.5, "(F8.1)");
  const Box trimmed = Ink(Pic());
  ASSERT_FALSE(trimmed.empty());
  EXPECT_NEAR(trimmed.x0, 100, 2);  // the leading blanks are gone
  KitClearArea();
  KitTextAttributes(0, 0.0, 0, 2);
  KitDrawReal(100, 50, 12.5, "(F8.1)");
  const Box field = Ink(Pic());
  EXPECT_GT(field.x0, trimmed.x0 + 5);  // blanks kept: ink starts further right
  EXPECT_NEAR(field.width(), trimmed.width(), 1);
  KitClearArea();
  KitTextAttributes(1, 0.0, 0, 1);  // centred in the field and about the anchor
  KitDrawReal(100, 50, 12.5, "(F8.1)");
  const Box centred = Ink(Pic());
  EXPECT_NEAR((centred.x0 + centred.x1) / 2, 100, 2);
  KitTextAttributes(0, 0.0, 0, 1);
}

TEST_F(Surface, OpaqueTextPaintsItsBackground) {
  // Style 8 text over a curve would leave the curve showing through.
  KitDefineColour(0, KitRgb(200, 200, 255));
  WGrTextFont(102, 8, 0.03, 0.15);
  KitDrawText(100, 50, "H H");
  const auto p = Pic();
  int bg = 0;
  for (int x = 95; x < 140; ++x) bg += p.at(x, 49) == KitRgb(200, 200, 255);
  EXPECT_GT(bg, 3);
  KitDefineColour(0, kWhite);
  WGrTextFont(102, 0);
}

}  // namespace
