#include "base/core/axis_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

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
  return std::max(d, atLeast);
}

std::string FixedFormatStating(const std::string& format, std::span<const double> values) {
  int width = 0, decimals = 0, used = 0;
  if (std::sscanf(format.c_str(), " (F%d.%d)%n", &width, &decimals, &used) != 2 ||
      used != static_cast<int>(format.size()) || width < 1 || decimals < 0)
    return format;
  const int d = DecimalsStating(values, decimals);
  if (d == decimals) return format;
  return "(F" + std::to_string(width + d - decimals) + "." + std::to_string(d) + ")";
}
