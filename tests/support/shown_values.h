#pragma once
// What a picture of a dialog or a drawing promises, read back through the
// test seam: a field showing a value, a drawing that is not blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/test_seam.h"

// Whether a field's text is `value` to the digits the text shows: the
// stored number rounds to it (another slot's number, a value left over from
// another layer, or one in the other unit system does not).
inline ::testing::AssertionResult ShowsNumber(const std::string& text, double value) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return ::testing::AssertionFailure() << "an empty field";
  const char* start = text.c_str() + first;
  char* end = nullptr;
  const double shown = std::strtod(start, &end);
  if (end == start) return ::testing::AssertionFailure() << "\"" << text << "\" is no number";
  const std::string number(start, static_cast<std::size_t>(end - start));
  const std::size_t point = number.find('.');
  const std::size_t exponent = number.find_first_of("eE");
  const std::size_t mantissaEnd = exponent == std::string::npos ? number.size() : exponent;
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissaEnd - point - 1);
  const int power = exponent == std::string::npos ? 0 : std::atoi(number.c_str() + exponent + 1);
  const double step = std::pow(10.0, power - decimals);
  if (std::fabs(shown - value) <= 0.5 * step * (1 + 1e-9) + 1e-12 * std::fabs(value))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text << "\" shows " << shown << ", not " << value;
}

// The number of pixels of one colour in a picture.
inline int PixelsOf(const kit::test::Picture& p, int rgb) {
  return static_cast<int>(std::count(p.rgb.begin(), p.rgb.end(), rgb));
}

// The number of different colours in a picture: one for a blank field.
inline int ColoursIn(const kit::test::Picture& p) {
  std::vector<int> seen = p.rgb;
  std::sort(seen.begin(), seen.end());
  return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}
