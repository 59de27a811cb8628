#include "legacy/core/cpt/cpt_profile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <sstream>

#include "legacy/core/cpt/cpt_zones.h"

namespace {

constexpr double kUnitWeight = 19.0;       // kN/m3, every row
constexpr double kWaterUnitWeight = 10.0;  // kN/m3, water table at the ground surface
constexpr double kAtmosphere = 100.0;      // kPa
// (1 - net area ratio 0.8) x 0.001 for kPa to MPa, as double precision gives it.
constexpr double kPoreCorrection = 0.00019999999999999996;
constexpr int kMaxPasses = 19;

// --- list-directed reading ------------------------------------------------------

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One character at a time from the file, with the end as -1. A read that
// fails (a failing disk, a device that refuses to be read) ends the text
// there and is remembered: the stream's buffer reports it by throwing, and
// nothing may leave the reader that way.
class Chars {
 public:
  explicit Chars(std::istream& in) : buf_(in.rdbuf()) {}
  int Peek() {
    if (!buf_) return -1;
    try {
      const auto c = buf_->sgetc();
      return c == std::char_traits<char>::eof() ? -1 : static_cast<unsigned char>(c);
    } catch (const std::exception&) {
      Fail();
      return -1;
    }
  }
  // A line ends with LF, CR LF or a CR alone (as older systems and some
  // loggers write), each counted once.
  void Next() {
    if (!buf_) return;
    try {
      const auto c = buf_->sbumpc();
      if (c == '\n' || (c == '\r' && buf_->sgetc() != '\n')) ++line_;
    } catch (const std::exception&) {
      Fail();
    }
  }
  // Past the end of the current record.
  void SkipRecord() {
    for (int c = Peek(); c != -1; c = Peek()) {
      Next();
      if (c == '\n') return;
      if (c == '\r') {
        if (Peek() == '\n') Next();
        return;
      }
    }
  }
  // The lines from here to the end that hold anything but blanks.
  int CountLinesWithText() {
    int lines = 0;
    bool text = false;
    for (int c = Peek(); c != -1; c = Peek()) {
      const int line = line_;
      Next();
      if (line_ != line) {
        lines += text ? 1 : 0;
        text = false;
      } else if (!IsBlank(c)) {
        text = true;
      }
    }
    return lines + (text ? 1 : 0);
  }
  // The line, counted from 1, of the next character.
  int Line() const { return line_; }
  bool Failed() const { return failed_; }

 private:
  void Fail() {
    failed_ = true;
    buf_ = nullptr;
  }
  std::streambuf* buf_;
  int line_ = 1;
  bool failed_ = false;
};

bool IsSeparator(int c) { return IsBlank(c) || c == ',' || c == '/' || c == -1; }

// A real constant of list-directed input: optional sign, digits with an
// optional decimal point, an optional exponent (E, D or Q with an optional
// sign, or a bare sign) of digits. Anything else, and a value beyond the
// range of double precision, is not a number.
bool ParseReal(std::string_view t, double& value) {
  std::string s;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
  int digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') s += t[i++], ++digits;
  if (i < t.size() && t[i] == '.') {
    s += t[i++];
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') s += t[i++], ++digits;
  }
  if (digits == 0) return false;
  bool negativeExponent = false;
  if (i < t.size()) {
    const char e = t[i];
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D' || e == 'q' || e == 'Q') ++i;
    s += 'e';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      negativeExponent = t[i] == '-';
      s += t[i++];
    }
    int exponentDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') s += t[i++], ++exponentDigits;
    if (exponentDigits == 0 || i != t.size()) return false;
  }
  const char* first = s.data();
  if (*first == '+') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
  if (end != s.data() + s.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large is not a number we can keep.
    if (!negativeExponent) return false;
    v = s[0] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

enum class RowRead { kRow, kEnd, kNotNumbers };

// One list-directed read of four numbers. Items left null keep what `row`
// holds. After the fourth item the rest of its record is skipped.
RowRead ReadRow(Chars& in, std::array<double, 4>& row) {
  std::size_t item = 0;
  bool afterValue = false;  // a value was read and its separator not yet met
  auto finish = [&] {
    in.SkipRecord();
    return RowRead::kRow;
  };
  for (;;) {
    const int c = in.Peek();
    if (c == -1) return RowRead::kEnd;
    if (IsBlank(c)) {
      in.Next();
      continue;
    }
    if (c == '/') {
      // The read ends here; the remaining items keep their values.
      return finish();
    }
    if (c == ',') {
      in.Next();
      if (afterValue) {
        afterValue = false;
      } else if (++item == row.size()) {  // a null item
        return finish();
      }
      continue;
    }
    std::string token;
    for (int t = in.Peek(); !IsSeparator(t); t = in.Peek()) {
      token += static_cast<char>(t);
      in.Next();
      // No number is that long: the record is not four numbers.
      if (token.size() > 400) return RowRead::kNotNumbers;
    }
    long repeat = 1;
    std::string_view constant = token;
    bool null = false;
    if (const auto star = token.find('*'); star != std::string::npos) {
      const std::string_view count(token.data(), star);
      const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), repeat);
      if (count.empty() || ec != std::errc() || end != count.data() + count.size() || repeat < 1)
        return RowRead::kNotNumbers;
      constant = std::string_view(token).substr(star + 1);
      null = constant.empty();
    }
    double value = 0;
    if (!null && !ParseReal(constant, value)) return RowRead::kNotNumbers;
    for (long k = 0; k < repeat && item < row.size(); ++k) {
      if (!null) row[item] = value;
      ++item;
    }
    if (item == row.size()) return finish();
    afterValue = true;
  }
}

// Out of one row's values: 0 when not a number or outside the range of a
// 32-bit integer.
int TruncatedOrZero(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return 0;
  return static_cast<int>(v);  // toward zero
}

double FormedOrBlank(double v) { return std::isfinite(v) ? v : CptBlank(); }

}  // namespace

double CptBlank() { return std::numeric_limits<double>::quiet_NaN(); }
bool CptFormed(double value) { return std::isfinite(value); }

CptReadOutcome ReadCptRows(std::istream& in, CptProfile& profile) {
  CptReadOutcome outcome;
  profile.RowCount = 0;
  Chars chars(in);
  // Exports start with header lines (names, units, the probe's data): every
  // line up to the first record of four numbers is passed over and counted.
  std::array<double, 4> row{};
  RowRead r = ReadRow(chars, row);
  while (r == RowRead::kNotNumbers && !chars.Failed()) {
    outcome.skippedLines = chars.Line();
    chars.SkipRecord();
    row = {};
    r = ReadRow(chars, row);
  }
  for (int i = 1; i <= kMaxCptRows; ++i) {
    if (i > 1) {
      row = {};
      r = ReadRow(chars, row);
    }
    // A row cut short keeps what it read, beyond the rows counted.
    profile.Depth[i] = row[0];
    profile.Qc[i] = row[1];
    profile.Fs[i] = row[2];
    profile.U[i] = row[3];
    // A row during which the file failed may hold a number cut short.
    if (r != RowRead::kRow || chars.Failed()) break;
    profile.RowCount = i;
  }
  if (r == RowRead::kNotNumbers && !chars.Failed()) {
    outcome.stopLine = chars.Line();
    // The line it stopped at and every line after it that holds anything.
    chars.SkipRecord();
    outcome.linesNotRead = 1 + chars.CountLinesWithText();
  }
  if (profile.RowCount == kMaxCptRows) {
    std::array<double, 4> more{};
    while (ReadRow(chars, more) == RowRead::kRow && !chars.Failed()) ++outcome.rowsNotRead;
    outcome.truncated = outcome.rowsNotRead > 0;
  }
  outcome.rows = profile.RowCount;
  outcome.readError = chars.Failed();
  return outcome;
}

CptReadOutcome ReadCptRows(std::string_view text, CptProfile& profile) {
  std::istringstream in{std::string(text)};
  return ReadCptRows(in, profile);
}

CptIcQtn CptIterateIcQtn(double netResistance_kPa, double svEff_kPa, double fr_percent) {
  const double a = std::pow(std::log10(fr_percent) + 1.22, 2);
  const double c = netResistance_kPa / kAtmosphere;
  const double r = kAtmosphere / svEff_kPa;
  const double b = 0.05 * svEff_kPa / kAtmosphere - 0.15;
  const double q1 = c * r;
  auto ic = [a](double qtn) { return std::sqrt(std::pow(3.47 - std::log10(qtn), 2) + a); };
  CptIcQtn out;
  double n = 1.0;
  for (int k = 1;;) {
    ++out.passes;
    out.Qtn = c * std::pow(r, n);
    out.Ic = ic(out.Qtn);
    const double nNext = 0.38 * out.Ic + b;
    ++k;
    const double d = std::fabs(nNext - n);
    n = (n + nNext) / 2;
    if (k >= kMaxPasses + 1) break;
    if (nNext > 1) {
      // Stress exponent above 1: the normalisation of exponent 1 holds.
      out.Qtn = q1;
      out.Ic = ic(q1);
      n = 1;
    }
    if (!(d >= 0.01)) break;
  }
  return out;
}

void DeriveCptColumns(CptProfile& p) {
  for (int i = 1; i <= p.RowCount; ++i) {
    const bool negativeCone = p.Qc[i] < 0;
    p.Qt[i] = negativeCone ? 0 : p.Qc[i] + p.U[i] * kPoreCorrection;
    p.Rf[i] = p.Qt[i] > 0 ? p.Fs[i] * 0.1 / p.Qt[i] : 0;
    p.UnitWeight[i] = kUnitWeight;
    // Accumulated layer by layer, so any order of depths gives 19 x depth.
    p.Sv[i] = i == 1 ? kUnitWeight * p.Depth[i]
                     : p.Sv[i - 1] + kUnitWeight * (p.Depth[i] - p.Depth[i - 1]);
    p.U0[i] = p.Depth[i] > 0 ? kWaterUnitWeight * p.Depth[i] : 0;
    p.SvEff[i] = p.Sv[i] - p.U0[i];
    const double net = 1000 * p.Qt[i] - p.Sv[i];  // kPa
    if (negativeCone) {
      p.Qt1[i] = p.Fr[i] = p.Ic[i] = p.Qtn[i] = 0;
    } else {
      p.Qt1[i] = net / p.SvEff[i];
      p.Fr[i] = 100 * p.Fs[i] / net;
      const CptIcQtn it = CptIterateIcQtn(net, p.SvEff[i], p.Fr[i]);
      p.Ic[i] = it.Ic;
      p.Qtn[i] = it.Qtn;
    }
    CptSoilBehaviourZone(p.Fr[i], p.Qtn[i], p.Sbtn[i]);
    const double a = std::pow(10.0, 0.55 * p.Ic[i] + 1.68);
    p.Vs[i] = net > 0 ? std::sqrt(a * net / kAtmosphere) : 0;
    // The correlation has no meaning from Ic 4.6 up (its divisor turns 0,
    // then negative).
    p.SptN60[i] =
        p.Ic[i] < 4.6 ? TruncatedOrZero((1000 * p.Qt[i] / 100) / (8.5 * (1 - p.Ic[i] / 4.6))) : 0;
    for (auto* column : {&p.Qt, &p.Rf, &p.Sv, &p.U0, &p.SvEff, &p.Qt1, &p.Fr, &p.Ic, &p.Qtn, &p.Vs})
      (*column)[i] = FormedOrBlank((*column)[i]);
  }
}

std::string CptFileTitle(std::string_view path) {
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  // Either separator: names may come from either kind of system.
  if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
    path.remove_prefix(slash + 1);
  // A leading dot starts a hidden name, not an extension.
  if (const auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
    path = path.substr(0, dot);
  return std::string(path);
}
