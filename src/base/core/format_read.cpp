/*
 * Reads Fortran-style formatted records and single fields out of text. ParseFormat turns a format
 * into a list of Items, and FormattedTextReader::Read walks that list over the text's lines. It
 * keeps a running column that a slash resets, X advances and T sets, and passes each data field's
 * columns to ReadIntegerField or ReadRealField. Reals end in RealFromText, which rebuilds the
 * number as a mantissa with an "e" exponent and leaves rounding to strtod. The reader keeps its
 * position and line count between calls, so successive Reads take successive records.
 */
#include "base/core/format_read.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace base {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The field without blanks (formatted input ignores them inside numbers).
std::string WithoutBlanks(std::string_view field) {
  std::string s;
  for (char c : field) {
    if (c != ' ' && c != '\t' && c != '\r') s.push_back(c);
  }
  return s;
}

// Matches NAN, INF or INFINITY in any case, with an optional sign. A sign before NAN is accepted
// and dropped; anything else returns false so the caller parses digits.
bool SpecialReal(const std::string& s, double& value) {
  std::string u;
  for (char c : s) u.push_back(Upper(c));
  bool negative = false;
  std::string_view body = u;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (body == "NAN") {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (body == "INF" || body == "INFINITY") {
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return true;
  }
  return false;
}

// Reads a number written with the decimal point where it stands, or with
// `decimals` implied digits after the point when it has none.
bool RealFromText(const std::string& s, int decimals, double& value) {
  // An all-blank field reads as zero, as in Fortran formatted input.
  if (s.empty()) {
    value = 0;
    return true;
  }
  if (SpecialReal(s, value)) return true;
  std::size_t i = 0;
  std::string mantissa;
  if (s[i] == '+' || s[i] == '-') mantissa.push_back(s[i++]);
  bool point = false;
  bool digits = false;
  for (; i < s.size(); ++i) {
    if (Digit(s[i])) {
      mantissa.push_back(s[i]);
      digits = true;
    } else if (s[i] == '.' && !point) {
      mantissa.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point with no digit, such as "-" or ".", is refused.
  if (!digits) return false;
  long exponent = 0;
  if (i < s.size()) {
    const char c = Upper(s[i]);
    // The exponent may start with E, D or Q, or with a bare sign as in "1.5+03", which reads as
    // 1500.
    if (c == 'E' || c == 'D' || c == 'Q')
      ++i;
    else if (c != '+' && c != '-')
      return false;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // A letter or sign with no digits after it, as in "1.5E", is an error.
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
      if (!Digit(s[i])) return false;
      // Digits past the cap are still checked but no longer added, so a very long exponent
      // saturates instead of overflowing; strtod then gives infinity or zero.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // Implied decimals: "25" with 14 decimals becomes "25e-14", while "2.5" keeps its point and
  // ignores the decimals.
  if (!point) exponent -= decimals;
  // Example: "-1.5D+3" arrives here as mantissa "-1.5" and exponent 3, giving "-1.5e3".
  const std::string number = mantissa + "e" + std::to_string(exponent);
  value = std::strtod(number.c_str(), nullptr);
  return true;
}

struct Item {
  char kind = 0;  // '/', 'I', 'R', 'A', 'X', 'T'
  int repeat = 1;
  int width = 0;  // 0 with 'A': the rest of the line
  int decimals = 0;
};

// Reads the digits at i and advances past them. It returns 0 and leaves i where it was when no
// digit stands there, which the callers take as a missing width.
int Number(std::string_view s, std::size_t& i) {
  int n = 0;
  while (i < s.size() && Digit(s[i]) && n < 100000) n = n * 10 + (s[i++] - '0');
  return n;
}

// The format is upper-cased and stripped of blanks, and one pair of outer parentheses is optional;
// commas only separate. A leading count repeats a data descriptor, but for X it is the column
// count. The m of Iw.m and the exponent width of Ew.dEe are read and discarded. Example:
// "(I4,2ES24.14)" gives {I, repeat 1, width 4} and {R, repeat 2, width 24, 14 decimals}.
bool ParseFormat(std::string_view format, std::vector<Item>& items) {
  std::string f;
  for (char c : format) {
    if (c != ' ') f.push_back(Upper(c));
  }
  std::string_view s = f;
  if (!s.empty() && s.front() == '(') s.remove_prefix(1);
  if (!s.empty() && s.back() == ')') s.remove_suffix(1);
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == ',') {
      ++i;
      continue;
    }
    if (s[i] == '/') {
      items.push_back(Item{'/'});
      ++i;
      continue;
    }
    Item item;
    if (Digit(s[i])) item.repeat = Number(s, i);
    if (i >= s.size()) return false;
    const char c = s[i++];
    if (c == 'X') {
      item.kind = 'X';
      item.width = item.repeat;
      item.repeat = 1;
      items.push_back(item);
      continue;
    }
    if (c == 'T') {
      item.kind = 'T';
      item.width = Number(s, i);
      if (item.width < 1) return false;
      items.push_back(item);
      continue;
    }
    if (c == 'A') {
      item.kind = 'A';
      item.width = Number(s, i);
    } else if (c == 'I') {
      item.kind = 'I';
      item.width = Number(s, i);
      if (i < s.size() && s[i] == '.') {
        ++i;
        Number(s, i);
      }
    } else if (c == 'F' || c == 'E' || c == 'D') {
      item.kind = 'R';
      // ES and EN read exactly like E; only their second letter is skipped.
      if (c == 'E' && i < s.size() && (s[i] == 'S' || s[i] == 'N')) ++i;
      item.width = Number(s, i);
      if (i >= s.size() || s[i] != '.') return false;
      ++i;
      item.decimals = Number(s, i);
      if (i < s.size() && s[i] == 'E') {
        ++i;
        Number(s, i);
      }
    } else {
      return false;
    }
    // A without a width passes with width 0, meaning the rest of the line when the record is read.
    if (item.kind != 'A' && item.width < 1) return false;
    if (item.repeat < 1) return false;
    items.push_back(item);
  }
  return true;
}

// The columns [pos, pos + width) of the line, blanks past its end.
std::string_view Columns(std::string_view line, std::size_t pos, std::size_t width) {
  // A start past the line's end gives an empty view, which both field readers take as blank;
  // substr clips a field that the line cuts short.
  if (pos >= line.size()) return {};
  return line.substr(pos, width);
}

}  // namespace

// Blanks are removed first, so " 1 2" reads as 12. The check before each digit refuses any value
// whose next step could pass the long long maximum, and a lone sign is an error.
bool ReadIntegerField(std::string_view field, long long& value) {
  const std::string s = WithoutBlanks(field);
  if (s.empty()) {
    value = 0;
    return true;
  }
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    ++i;
  }
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!Digit(s[i])) return false;
    if (v > (std::numeric_limits<long long>::max() - 9) / 10) return false;
    v = v * 10 + (s[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

bool ReadRealField(std::string_view field, int decimals, double& value) {
  return RealFromText(WithoutBlanks(field), decimals, value);
}

// Tokens end at a blank, tab, comma, slash or CR, and a run of separators counts as one, so no
// empty value is read as zero. "3*1.5" appends 1.5 three times, and its count must lie in
// 1..100000.
bool ReadListDirectedReals(std::string_view line, std::vector<double>& values) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() &&
           (line[i] == ' ' || line[i] == '\t' || line[i] == ',' || line[i] == '\r')) {
      ++i;
    }
    if (i >= line.size() || line[i] == '/') return true;
    std::size_t e = i;
    while (e < line.size() && line[e] != ' ' && line[e] != '\t' && line[e] != ',' &&
           line[e] != '/' && line[e] != '\r') {
      ++e;
    }
    std::string token(line.substr(i, e - i));
    i = e;
    long long repeat = 1;
    if (const std::size_t star = token.find('*'); star != std::string::npos) {
      if (!ReadIntegerField(token.substr(0, star), repeat) || repeat < 1 || repeat > 100000) {
        return false;
      }
      token.erase(0, star + 1);
    }
    double v = 0;
    // A list-directed value keeps its point where it stands.
    if (token.empty() || !RealFromText(token, 0, v)) return false;
    values.insert(values.end(), static_cast<std::size_t>(repeat), v);
  }
  return true;
}

// A last line without a newline is still returned, but a text ending in a newline yields no empty
// line after it. A trailing CR is stripped.
bool FormattedTextReader::NextLine(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string_view::npos) end = text_.size();
  line = text_.substr(pos_, end - pos_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = end < text_.size() ? end + 1 : end;
  ++line_;
  return true;
}

bool FormattedTextReader::Read(std::string_view format, std::vector<FormattedValue>& values,
                               std::string& error) {
  std::vector<Item> items;
  if (!ParseFormat(format, items)) {
    error = "the format " + std::string(format) + " cannot be read";
    return false;
  }
  std::string_view line;
  // The first line is taken before any descriptor, so every Read consumes at least one line, and a
  // leading slash skips it.
  if (!NextLine(line)) {
    error = "the file ends before line " + std::to_string(line_ + 1);
    return false;
  }
  std::size_t pos = 0;
  for (const Item& item : items) {
    if (item.kind == '/') {
      if (!NextLine(line)) {
        error = "the file ends before line " + std::to_string(line_ + 1);
        return false;
      }
      pos = 0;
      continue;
    }
    if (item.kind == 'X') {
      pos += static_cast<std::size_t>(item.width);
      continue;
    }
    if (item.kind == 'T') {
      // Tn counts columns from 1, so T1 sets position 0.
      pos = static_cast<std::size_t>(item.width - 1);
      continue;
    }
    for (int r = 0; r < item.repeat; ++r) {
      FormattedValue v;
      v.kind = item.kind;
      // A without a width takes the columns left on the line, or 0 when the position already lies
      // past its end.
      const std::size_t width = item.kind == 'A' && item.width == 0
                                    ? (pos < line.size() ? line.size() - pos : 0)
                                    : static_cast<std::size_t>(item.width);
      const std::string_view field = Columns(line, pos, width);
      const std::size_t column = pos + 1;
      pos += width;
      bool ok = true;
      if (item.kind == 'A') {
        v.text.assign(field);
        // The text is padded with blanks to the full width, so a short line still gives w
        // characters.
        v.text.resize(width, ' ');
      } else if (item.kind == 'I') {
        ok = ReadIntegerField(field, v.integer);
      } else {
        ok = ReadRealField(field, item.decimals, v.real);
      }
      if (!ok) {
        error = "line " + std::to_string(line_) + ", column " + std::to_string(column) + ": \"" +
                std::string(field) + "\" is not " +
                (item.kind == 'I' ? "a whole number" : "a number");
        return false;
      }
      values.push_back(std::move(v));
    }
  }
  return true;
}

}  // namespace base
