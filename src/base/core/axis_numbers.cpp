/*
 * Works out how many decimals axis numbers need and writes them without a false minus sign.
 * StatedWith tests one value at a given number of decimals, DecimalsStating raises that number
 * until every value passes, and FixedFormatStating widens an F descriptor to match. AxisNumberText
 * first sends a value through AxisTickValue, so that a negative value whose written digits are all
 * zero is drawn as zero.
 */
#include "base/core/axis_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"

namespace {

// Scales the value and tests its distance from a whole number; 0.75 at one decimal gives 7.5, off
// by 0.5, so it fails.
bool StatedWith(double value, int decimals) {
  if (!std::isfinite(value)) return true;  // nothing more digits could mend
  const double scaled = value * std::pow(10.0, decimals);
  return std::fabs(scaled - std::round(scaled)) <= 1e-6 * std::max(std::fabs(scaled), 1.0);
}

}  // namespace

int DecimalsStating(std::span<const double> values, int atLeast) {
  int d = std::clamp(atLeast, 0, kMostAxisDecimals);
  while (d < kMostAxisDecimals &&
         !std::all_of(values.begin(), values.end(), [&](double v) { return StatedWith(v, d); }))
    ++d;
  // A requested count above kMostAxisDecimals is kept as asked.
  return std::max(d, atLeast);
}

std::string FixedFormatStating(const std::string& format, std::span<const double> values) {
  int width = 0, decimals = 0, used = 0;
  if (std::sscanf(format.c_str(), " (F%d.%d)%n", &width, &decimals, &used) != 2 ||
      used != static_cast<int>(format.size()) || width < 1 || decimals < 0)
    return format;
  const int d = DecimalsStating(values, decimals);
  if (d == decimals) return format;
  // Width grows by the added decimals: (F6.1) needing two decimals becomes (F7.2).
  return "(F" + std::to_string(width + d - decimals) + "." + std::to_string(d) + ")";
}

double AxisTickValue(double value, const std::string& format) {
  if (value == 0.0) return 0.0;  // -0.0 too
  const std::string s = Trim(ShownNumber(value, format));
  if (s.empty() || s.front() != '-') return value;
  // A negative number whose digits (before any exponent) are all zero.
  const std::size_t mantissaEnd = std::min(s.find_first_of("Ee+", 1), s.size());
  const bool allZero =
      s.find_first_of("123456789", 1) >= mantissaEnd && s.find('*') == std::string::npos;
  return allZero ? 0.0 : value;
}

std::string AxisNumberText(double value, const std::string& format) {
  return Trim(ShownNumber(AxisTickValue(value, format), format));
}
