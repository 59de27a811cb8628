#pragma once
// The texts a picture drew, read back through the test seam and judged as
// a reader sees them: each whole inside the picture and none running into
// another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kit/test_seam.h"
#include "views/core/plot_clip.h"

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

// Whether the segment a-b passes through the rectangle (Liang-Barsky).
inline bool SegmentMeetsBox(std::pair<double, double> a, std::pair<double, double> b, double left,
                            double top, double right, double bottom) {
  if (right <= left || bottom <= top) return false;
  double t0 = 0, t1 = 1;
  return SegmentWithinBox({.left = left, .bottom = bottom, .right = right, .top = top}, a.first,
                          a.second, b.first, b.second, t0, t1);
}

// Every line (not the edge of a fill, which is a background) kept out of
// every text's box, its empty rows and edges aside; a line under a text
// drawn later on its own background is hidden by it.
inline void ExpectNoLineThroughText(const std::vector<kit::test::DrawnLine>& lines,
                                    const std::vector<kit::test::DrawnText>& texts) {
  for (const kit::test::DrawnText& t : texts) {
    if (t.text.find_first_not_of(' ') == std::string::npos) continue;
    // The box of a line of text holds blank rows above and below the
    // glyphs, and a pixel at each side.
    const double rows = 0.2 * (t.bottom - t.top);
    for (const kit::test::DrawnLine& l : lines) {
      if (l.filled || (t.opaque && t.order > l.order)) continue;
      const double edge = 0.5 * l.thickness + 1;
      const std::size_t n = l.points.size();
      const std::size_t segments = l.closed && n > 2 ? n : n - 1;
      for (std::size_t i = 0; i < segments; ++i) {
        const auto a = l.points[i], b = l.points[(i + 1) % n];
        if (SegmentMeetsBox(a, b, t.left + edge, t.top + rows + edge - 1, t.right - edge,
                            t.bottom - rows - edge + 1)) {
          ADD_FAILURE() << "a line from (" << a.first << ", " << a.second << ") to (" << b.first
                        << ", " << b.second << ") colour " << l.rgb << " runs through "
                        << TextWhere(t);
          break;
        }
      }
    }
  }
}

// Every point of every line in one of the `colours` (a curve: more than the
// two points of a legend's sample) lies within the box (pixels, a pixel's
// rounding aside).
inline void ExpectCurvesWithin(const std::vector<kit::test::DrawnLine>& lines,
                               const std::vector<int>& colours, double left, double top,
                               double right, double bottom) {
  for (const kit::test::DrawnLine& l : lines) {
    if (l.points.size() < 3 || std::find(colours.begin(), colours.end(), l.rgb) == colours.end())
      continue;
    for (const auto& q : l.points) {
      if (q.first >= left - 1 && q.first <= right + 1 && q.second >= top - 1 &&
          q.second <= bottom + 1)
        continue;
      ADD_FAILURE() << "a curve of colour " << l.rgb << " passes (" << q.first << ", " << q.second
                    << "), outside its axes " << left << ".." << right << " x " << top << ".."
                    << bottom;
      break;
    }
  }
}

// A text with its runs of blanks made one, without blanks at its ends.
inline std::string OneBlankApart(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The drawn texts one after another, blanks made one: what a reader reads.
inline std::string ReadText(const std::vector<kit::test::DrawnText>& texts) {
  std::string all;
  for (const kit::test::DrawnText& t : texts) all += " " + OneBlankApart(t.text);
  return all + " ";
}

// Each row of a block of labels and values (rows apart by '\r') is read in
// `read` (ReadText) in order: the label, then its value, each after the
// row before.
inline void ExpectRowsRead(const std::string& read, const std::string& labels,
                           const std::string& values) {
  std::size_t at = 0;
  std::stringstream l(labels + '\r'), v(values + '\r');
  std::string label, value;
  while (std::getline(l, label, '\r') && std::getline(v, value, '\r')) {
    const std::size_t labelAt = read.find(" " + OneBlankApart(label) + " ", at);
    EXPECT_NE(labelAt, std::string::npos) << "no \"" << label << "\" in" << read;
    if (labelAt == std::string::npos) continue;
    const std::size_t valueAt = read.find(" " + OneBlankApart(value) + " ", labelAt);
    EXPECT_NE(valueAt, std::string::npos) << "no \"" << value << "\" in" << read;
    if (valueAt != std::string::npos) at = valueAt;
  }
}

// The first of the texts, drawn one after another, that together read
// `text` (broken into lines at its blanks, or on one line); -1 when none.
// `lines` receives how many they are.
inline int DrawnInLines(const std::vector<kit::test::DrawnText>& texts, const std::string& text,
                        int* lines = nullptr) {
  const std::string whole = OneBlankApart(text);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    std::string read;
    for (std::size_t j = i; j < texts.size() && read.size() < whole.size(); ++j) {
      read += (read.empty() ? "" : " ") + OneBlankApart(texts[j].text);
      if (read == whole) {
        if (lines) *lines = static_cast<int>(j - i + 1);
        return static_cast<int>(i);
      }
      if (whole.compare(0, read.size(), read) != 0) break;
    }
  }
  return -1;
}
