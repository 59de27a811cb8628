/*
 * Writes a value with at most ten significant digits, and snaps a value that lies just outside a
 * range to the bound it prints as.
 */
#include "base/core/shown_bound.h"

#include <charconv>
#include <cmath>

std::string BoundText(double value) {
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 10);
  return std::string(buf, r.ptr);
}

double TakenAsBound(double value, double lo, double hi) {
  if (!std::isfinite(value) || (value >= lo && value <= hi)) return value;
  // Both sides are compared as printed text, so the value snaps only when it prints the same as
  // the bound.
  if (value < lo && BoundText(value) == BoundText(lo)) return lo;
  if (value > hi && BoundText(value) == BoundText(hi)) return hi;
  return value;
}
