// Numbers as text by Fortran edit descriptors: the pure rules, shared by the
// toolkit and by the computations that write reports.
#include "base/core/edit_descriptor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

FieldOverflowReport gReport = nullptr;

enum class Kind { Bad, I, F, E, ES };

struct Descriptor {
  Kind kind = Kind::Bad;
  int repeat = 1;
  int width = 0;
  int digits = -1;    // d of F/E/ES, m of Iw.m; -1 when absent
  int expDigits = 0;  // e of Ew.dEe; 0 when absent
};

// Reads an unsigned number at s[pos]; -1 when there is none.
int ReadNumber(const std::string& s, std::size_t& pos) {
  if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos]))) return -1;
  long n = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
    n = n * 10 + (s[pos] - '0');
    if (n > 100000) return -1;  // no field is that wide
    ++pos;
  }
  return static_cast<int>(n);
}

Descriptor Parse(const std::string& format) {
  std::string s;
  for (char c : format) {
    if (c == '(' || c == ')' || c == ' ') continue;
    s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  Descriptor d;
  std::size_t pos = 0;
  if (const int r = ReadNumber(s, pos); r >= 0) {
    if (r == 0) return d;
    d.repeat = r;
  }
  Kind kind = Kind::Bad;
  if (s.compare(pos, 2, "ES") == 0) {
    kind = Kind::ES;
    pos += 2;
  } else if (pos < s.size()) {
    switch (s[pos]) {
      case 'I':
        kind = Kind::I;
        break;
      case 'F':
        kind = Kind::F;
        break;
      case 'E':
        kind = Kind::E;
        break;
      default:
        return d;
    }
    ++pos;
  }
  d.width = ReadNumber(s, pos);
  if (d.width < 0) return d;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    d.digits = ReadNumber(s, pos);
    if (d.digits < 0) return d;
  }
  if ((kind == Kind::E || kind == Kind::ES) && pos < s.size() && s[pos] == 'E') {
    ++pos;
    d.expDigits = ReadNumber(s, pos);
    if (d.expDigits <= 0) return d;
  }
  if (pos != s.size()) return d;
  // Reals need their number of decimals; an E field needs at least one digit.
  if (kind != Kind::I && d.digits < 0) return d;
  if (kind == Kind::E && d.digits < 1) return d;
  if (kind != Kind::I && kind != Kind::F && d.width == 0) return d;
  d.kind = kind;
  return d;
}

std::string Stars(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

// Right-justifies `body` in `width`, or asterisks when it does not fit.
// Width 0 asks for the shortest field.
std::string Justify(const std::string& body, int width) {
  if (width == 0) return body;
  if (static_cast<int>(body.size()) > width) return Stars(width);
  return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

std::string FormatInteger(long long value, const Descriptor& d) {
  const bool negative = value < 0;
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  const int minDigits = d.digits < 0 ? 1 : d.digits;
  if (magnitude == 0 && minDigits == 0) digits.clear();
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return Justify((negative ? "-" : "") + digits, d.width);
}

// Infinity and not-a-number as the language writes them in a field.
std::string FormatNonFinite(double value, int width) {
  if (std::isnan(value)) return width == 0 || width >= 3 ? Justify("NaN", width) : Stars(width);
  const bool negative = std::signbit(value);
  std::string body;
  if (negative) {
    body = width == 0 || width >= 9 ? "-Infinity" : "-Inf";
  } else {
    body = width == 0 || width >= 8 ? "Infinity" : "Inf";
  }
  return Justify(body, width);
}

// printf's rounding is the exact binary value rounded to nearest, ties to
// even, which is what the language's formatted output does as well.
std::string Printf(const char* fmt, int precision, double magnitude) {
  char buf[512];
  const int n = std::snprintf(buf, sizeof buf, fmt, precision, magnitude);
  if (n < 0) return std::string();
  if (n < static_cast<int>(sizeof buf)) return std::string(buf, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), fmt, precision, magnitude);
  big.resize(static_cast<std::size_t>(n));
  return big;
}

std::string FormatFixed(double value, const Descriptor& d) {
  const bool negative = std::signbit(value);
  // '#' keeps the point also with no decimals ("3.").
  std::string body = Printf("%#.*f", d.digits, std::fabs(value));
  if (negative) body.insert(body.begin(), '-');
  // The zero before the point is optional: it goes first when room is short
  // (and always in the shortest field), but never when it is the only digit.
  const std::size_t zeroAt = negative ? 1 : 0;
  const bool optionalZero = d.digits > 0 && body.compare(zeroAt, 2, "0.") == 0;
  if (optionalZero && (d.width == 0 || static_cast<int>(body.size()) > d.width)) {
    body.erase(zeroAt, 1);
  }
  return Justify(body, d.width);
}

// Exponent part: "E+dd", "+ddd" beyond 99, or "E" with e digits when the
// descriptor gives e. Empty when it cannot be written.
std::string ExponentPart(int exponent, int expDigits) {
  const char sign = exponent < 0 ? '-' : '+';
  std::string digits = std::to_string(std::abs(exponent));
  if (expDigits > 0) {
    if (static_cast<int>(digits.size()) > expDigits) return std::string();
    digits.insert(0, static_cast<std::size_t>(expDigits) - digits.size(), '0');
    return std::string("E") + sign + digits;
  }
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  if (digits.size() == 2) return std::string("E") + sign + digits;
  if (digits.size() == 3) return std::string(1, sign) + digits;
  return std::string();
}

// Splits printf's "%.*e" output into its digits (without the point) and
// its exponent.
void SplitScientific(double magnitude, int fractionDigits, std::string& digits, int& exponent) {
  const std::string s = Printf("%.*e", fractionDigits, magnitude);
  const std::size_t e = s.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] != '.') digits += s[i];
  }
  exponent = std::atoi(s.c_str() + e + 1);
}

std::string FormatExponential(double value, const Descriptor& d) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  std::string digits;
  int exponent = 0;
  std::string body;
  if (d.kind == Kind::ES) {
    // d.ddd: one digit before the point, d after it.
    SplitScientific(magnitude, d.digits, digits, exponent);
    body = digits.substr(0, 1) + "." + digits.substr(1);
  } else {
    // 0.ddd: d significant digits after the point; zero has exponent 0.
    SplitScientific(magnitude, d.digits - 1, digits, exponent);
    exponent = magnitude == 0 ? 0 : exponent + 1;
    body = "0." + digits;
  }
  const std::string exponentPart = ExponentPart(exponent, d.expDigits);
  if (exponentPart.empty()) return Stars(d.width);
  body += exponentPart;
  if (negative) body.insert(body.begin(), '-');
  if (d.kind == Kind::E && static_cast<int>(body.size()) > d.width) {
    body.erase(negative ? 1 : 0, 1);  // the optional zero before the point
  }
  return Justify(body, d.width);
}

std::string FormatReal(double value, const Descriptor& d) {
  switch (d.kind) {
    case Kind::I: {
      const double t = std::trunc(value);
      if (!std::isfinite(t) || t < -9.2e18 || t > 9.2e18) return Stars(d.width == 0 ? 1 : d.width);
      return FormatInteger(static_cast<long long>(t), d);
    }
    case Kind::F:
    case Kind::E:
    case Kind::ES:
      if (!std::isfinite(value)) return FormatNonFinite(value, d.width);
      return d.kind == Kind::F ? FormatFixed(value, d) : FormatExponential(value, d);
    case Kind::Bad:
      break;
  }
  return std::string();
}

std::string FormatInt(int value, const Descriptor& d) {
  if (d.kind == Kind::I) return FormatInteger(value, d);
  return FormatReal(static_cast<double>(value), d);
}

// The toolkit's form of an overflowed field, which it also reports.
std::string ToolkitField(std::string field, const char* operation, const std::string& value,
                         const std::string& format) {
  if (field.find('*') == std::string::npos) return field;
  if (gReport != nullptr)
    gReport(std::string(operation) + ": " + value + " does not fit " + format);
  return std::string(10, '*');
}

}  // namespace

std::string FormatEditDescriptor(double value, const std::string& format) {
  return FormatReal(value, Parse(format));
}

std::string FormatEditDescriptor(int value, const std::string& format) {
  return FormatInt(value, Parse(format));
}

std::string FormatEditDescriptorRepeat(const double* values, int count, const std::string& format) {
  const Descriptor d = Parse(format);
  std::string line;
  for (int i = 0; i < count; ++i) line += FormatReal(values[i], d);
  return line;
}

std::string FormatEditDescriptorRepeat(const int* values, int count, const std::string& format) {
  const Descriptor d = Parse(format);
  std::string line;
  for (int i = 0; i < count; ++i) line += FormatInt(values[i], d);
  return line;
}

void SetFieldOverflowReport(FieldOverflowReport report) { gReport = report; }

std::string ShownNumber(double value, const std::string& format) {
  const Descriptor d = Parse(format);
  std::string field = FormatReal(value, d);
  if (field.find('*') == std::string::npos) return field;
  if (!std::isfinite(value)) return FormatNonFinite(value, 0);
  if (d.kind == Kind::I) {
    const double t = std::trunc(value);
    if (t > -9.2e18 && t < 9.2e18)
      return FormatInteger(static_cast<long long>(t), Descriptor{Kind::I, 1, 0});
  }
  // d.ddddE+dd takes six characters and the digits after the point.
  const int sign = std::signbit(value) ? 1 : 0;
  const Descriptor e{Kind::ES, 1, 0, std::clamp(d.width - 6 - sign, 1, 6)};
  const std::string body = FormatExponential(value, e);
  return static_cast<int>(body.size()) <= d.width ? Justify(body, d.width) : body;
}

std::string ShownNumber(int value, const std::string& format) {
  const Descriptor d = Parse(format);
  if (d.kind != Kind::I) return ShownNumber(static_cast<double>(value), format);
  const std::string field = FormatInteger(value, d);
  if (field.find('*') == std::string::npos) return field;
  return FormatInteger(value, Descriptor{Kind::I, 1, 0});
}

namespace {

// From here on a double's spacing is at least an eighth: an F field's
// decimals are no longer digits of the value.
constexpr double kWideFixedLimit = 1.0e15;

// The text without the blanks that justify it.
std::string Unjustified(const std::string& field) {
  const std::size_t from = field.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : field.substr(from);
}

// The exponent form with the fewest significant digits (up to seventeen,
// which always suffice) that read back as the same double.
std::string ShortestExponentForm(double value) {
  const double magnitude = std::fabs(value);
  std::string body;
  for (int decimals = 0; decimals <= 16; ++decimals) {
    body = Printf("%.*E", decimals, magnitude);
    if (std::strtod(body.c_str(), nullptr) == magnitude) break;
  }
  return std::signbit(value) ? "-" + body : body;
}

}  // namespace

std::string EditableNumber(double value, const std::string& format) {
  const Descriptor d = Parse(format);
  if (d.kind == Kind::Bad) return std::string();
  if (d.kind == Kind::I || !std::isfinite(value)) return ShownNumber(value, format);
  const std::string field = FormatReal(value, d);
  const bool fits = field.find('*') == std::string::npos;
  if (d.kind == Kind::F) {
    if (fits) return field;
    if (std::fabs(value) >= kWideFixedLimit) return ShortestExponentForm(value);
    // A field wide enough for any such value keeps the zero before the point.
    Descriptor wide = d;
    wide.width = 64;
    return Unjustified(FormatFixed(value, wide));
  }
  // A read takes an exponent only by its E: "1.000+100" is written
  // "1.000E+100".
  if (fits && field.find('E') != std::string::npos) return field;
  Descriptor wide = d;
  wide.width = 64;
  std::string body = FormatExponential(value, wide);
  if (body.find('E') == std::string::npos) {
    wide.expDigits = 3;
    body = FormatExponential(value, wide);
  }
  return Unjustified(body);
}

std::string EditableNumber(int value, const std::string& format) {
  const Descriptor d = Parse(format);
  if (d.kind == Kind::I) return ShownNumber(value, format);
  return EditableNumber(static_cast<double>(value), format);
}

std::string IntegerText(int value, const std::string& format) {
  return ToolkitField(FormatEditDescriptor(value, format), "IntegerToString", std::to_string(value),
                      format);
}

std::string DoubleText(double value, const std::string& format) {
  return ToolkitField(FormatEditDescriptor(value, format), "IDoubleToString",
                      FormatEditDescriptor(value, "(ES24.14)"), format);
}

std::string RealText(float value, const std::string& format) {
  return ToolkitField(FormatEditDescriptor(static_cast<double>(value), format), "IRealToString",
                      FormatEditDescriptor(static_cast<double>(value), "(ES15.7)"), format);
}
