#pragma once
// How a plot numbers the ticks of its axes: every number states its tick's
// value, with as many decimals as that takes, never rounded to another
// value (a tick at 0.75 read "0.8").
#include <span>
#include <string>

// Beyond these a plot's values hold no more than noise.
inline constexpr int kMostAxisDecimals = 6;

// The fewest decimals, `atLeast` or more, with which each of `values` is
// written as it is (to a millionth of its last digit or of its own size,
// the precision a plot keeps); kMostAxisDecimals where even those do not.
int DecimalsStating(std::span<const double> values, int atLeast);

// The fixed edit descriptor `format` ("(F6.1)"), with as many more
// decimals, and as much more width, as writing every one of `values` as it
// is needs; any other descriptor ("(ES11.3)") as it is.
std::string FixedFormatStating(const std::string& format, std::span<const double> values);

// The value a tick's number states under the edit descriptor `format`: a
// value the format writes as zero (the ground surface at level 0, a
// rounding just below it, -0.0) is zero itself, so that no axis reads
// "-0" or "-0.0".
double AxisTickValue(double value, const std::string& format);
// A tick's number as drawn: AxisTickValue written by `format`, its blanks
// removed.
std::string AxisNumberText(double value, const std::string& format);
