#pragma once
// The texts a picture drew, read back through the test seam and judged as
// a reader sees them: each whole inside the picture and none running into
// another.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "kit/test_seam.h"

// Whether two line boxes share more than `leading` pixels of height (the
// empty rows above and below a line that a neighbour may fill) and half a
// pixel of width.
inline bool TextsOverlap(const kit::test::DrawnText& a, const kit::test::DrawnText& b,
                         double leading) {
  return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - leading &&
         b.top < a.bottom - leading;
}

// A text and its box, for a failure message.
inline std::string TextWhere(const kit::test::DrawnText& t) {
  return "\"" + t.text + "\" at " + std::to_string(t.left) + ".." + std::to_string(t.right) +
         " x " + std::to_string(t.top) + ".." + std::to_string(t.bottom);
}

// Every text that is not blank lies inside `inset` (a share of the size) of
// each edge of a `width` x `height` picture, and apart from every other
// text by TextsOverlap with `leading`.
inline void ExpectTextsApartAndInside(const std::vector<kit::test::DrawnText>& texts, int width,
                                      int height, double inset = 0.0, double leading = 1.0) {
  ASSERT_FALSE(texts.empty());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const kit::test::DrawnText& t = texts[i];
    if (t.text.find_first_not_of(' ') == std::string::npos) continue;
    EXPECT_GE(t.left, inset * width) << TextWhere(t);
    EXPECT_LE(t.right, (1 - inset) * width) << TextWhere(t);
    EXPECT_GE(t.top, inset * height) << TextWhere(t);
    EXPECT_LE(t.bottom, (1 - inset) * height) << TextWhere(t);
    for (std::size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(TextsOverlap(t, texts[j], leading))
          << TextWhere(t) << " and " << TextWhere(texts[j]);
  }
}
