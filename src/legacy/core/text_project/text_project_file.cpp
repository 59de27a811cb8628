#include "legacy/core/text_project/text_project_file.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <type_traits>

#include "base/core/format_read.h"
#include "project/core/project_values_check.h"
#include "project/core/value_rules.h"

namespace {

constexpr double kDifferenceLimit = 0.001;
constexpr double kNearZero = 0.00001;

template <class T>
struct IsFixedText : std::false_type {};
template <int N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Reads the lines of a layout into `file`; with `memory`, compares every
// field of a line with it once the line is read, and stops at the first
// difference. What is compared is the field as `kept` holds it, the whole
// file as the reader keeps it: a value the file states twice is judged by
// the copy that stands, not by the one the reader overwrites.
class TextRecordVisitor {
 public:
  TextRecordVisitor(std::string_view bytes, TextProjectRecord& file,
                    const TextProjectRecord* memory, std::vector<TextTraceLine>* trace,
                    const TextProjectRecord* kept = nullptr)
      : reader_(bytes), file_(file), memory_(memory), trace_(trace),
        kept_(kept != nullptr ? *kept : file) {}

  const TextProjectRecord& File() const { return file_; }
  int code = kTextNoDifference;
  std::string problem;
  int line = 0;

  template <class... G>
  bool Record(std::string_view format, const TextField<G>&... fields) {
    values_.clear();
    if (!reader_.Read(format, values_, problem)) return Fail(reader_.LineNumber());
    if (values_.size() != sizeof...(G)) {
      problem = "line " + std::to_string(reader_.LineNumber()) + " does not match its layout";
      return Fail(reader_.LineNumber());
    }
    std::size_t k = 0;
    if (!(Assign(fields, values_[k++]) && ...)) return Fail(reader_.LineNumber());
    if (memory_ == nullptr) return true;
    if (((fields.code == kTextDefaultStiffness) || ...)) {
      // A layer's default flags, from the file then from memory, before
      // they are compared.
      (Trace(TextTraceLine{TextTraceLine::kInteger, FlagName(fields.code) + "B",
                           Integer(fields.get(file_))}),
       ...);
      (Trace(TextTraceLine{TextTraceLine::kInteger, FlagName(fields.code),
                           Integer(fields.get(*memory_))}),
       ...);
    }
    return (Compare(fields, fields.get(kept_)) && ...);
  }

  template <class G>
  bool Derived(const TextField<G>& field, double fileValue) {
    if (memory_ == nullptr) {
      field.get(file_) = fileValue;
      return true;
    }
    return Compare(field, &kept_ == &file_ ? fileValue : field.get(kept_));
  }

 private:
  bool Fail(int at) {
    line = at;
    code = kTextBadFile;
    return false;
  }

  template <class G>
  bool Assign(const TextField<G>& field, const base::FormattedValue& value) {
    auto& target = field.get(file_);
    using T = std::remove_reference_t<decltype(target)>;
    const std::string at = "line " + std::to_string(reader_.LineNumber()) + ": ";
    if constexpr (std::is_same_v<T, int>) {
      if (value.kind != 'I') return Mismatch(at);
      const bool bounded = field.hi >= field.lo;
      if (value.integer < (bounded ? field.lo : INT32_MIN) ||
          value.integer > (bounded ? field.hi : INT32_MAX)) {
        problem = at + "the value " + std::to_string(value.integer) + " is outside " +
                  (bounded ? std::to_string(field.lo) + " to " + std::to_string(field.hi)
                           : std::string("the range of a whole number"));
        return false;
      }
      target = static_cast<int>(value.integer);
    } else if constexpr (std::is_same_v<T, double>) {
      if (value.kind != 'R') return Mismatch(at);
      target = value.real;
    } else {
      static_assert(IsFixedText<T>::value, "a field is a whole number, a real or a text");
      if (value.kind != 'A') return Mismatch(at);
      target.assign(value.text);
    }
    return true;
  }

  bool Mismatch(const std::string& at) {
    problem = at + "a field does not match its layout";
    return false;
  }

  template <class G, class T>
  bool Compare(const TextField<G>& field, const T& fileValue) {
    const auto& mem = field.get(*memory_);
    bool differ = false;
    switch (field.rule) {
      case TextRule::kNone:
        return true;
      case TextRule::kText:
        if constexpr (IsFixedText<T>::value) {
          if (field.code == kTextTitle) {
            Trace(TextTraceLine{TextTraceLine::kText, fileValue.str()});
            Trace(TextTraceLine{TextTraceLine::kText, mem.str()});
          }
          differ = !(fileValue == mem);
        }
        break;
      case TextRule::kExact:
        if constexpr (std::is_same_v<T, int>) {
          differ = fileValue != mem;
        }
        break;
      case TextRule::kRelative:
      case TextRule::kParameter:
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(mem)>, double>) {
          const double f = static_cast<double>(fileValue);
          if (field.rule == TextRule::kParameter) {
            Trace(TextTraceLine{TextTraceLine::kReal, "PyParaB", 0, f});
            Trace(TextTraceLine{TextTraceLine::kReal, "PyPara", 0, mem});
            Trace(TextTraceLine{TextTraceLine::kReal, "DLT", 0, TextRealDifference(f, mem)});
          }
          differ = TextRealsDiffer(f, mem);
        }
        break;
    }
    if (differ) code = field.code;
    return !differ;
  }

  static std::string FlagName(int code) {
    return code == kTextDefaultStiffness  ? "DefaultStiffness"
           : code == kTextDefaultStrength ? "DefaultStrength"
                                          : "DefaultPYPara";
  }
  template <class T>
  static int Integer(const T& value) {
    if constexpr (std::is_same_v<T, int>) return value;
    return 0;
  }

  void Trace(TextTraceLine line) {
    if (trace_ != nullptr) trace_->push_back(std::move(line));
  }

  base::FormattedTextReader reader_;
  std::vector<base::FormattedValue> values_;
  TextProjectRecord& file_;
  const TextProjectRecord* memory_;
  std::vector<TextTraceLine>* trace_;
  const TextProjectRecord& kept_;
};

}  // namespace

double TextRealDifference(double file, double memory) {
  const double d = std::fabs(file - memory);
  return std::fabs(memory) > kNearZero ? d / std::fabs(memory) : d;
}

bool TextRealsDiffer(double file, double memory) {
  if (file == memory) return false;
  if (std::isnan(file) || std::isnan(memory)) return !(std::isnan(file) && std::isnan(memory));
  return !(TextRealDifference(file, memory) <= kDifferenceLimit);
}

TextReadOutcome ParseProjectText(std::string_view bytes, TextProjectRecord& record) {
  auto scratch = std::make_unique<TextProjectRecord>(record);
  TextRecordVisitor v(bytes, *scratch, nullptr, nullptr);
  TextReadOutcome outcome;
  if (!WalkOlderProjectEcho(v)) {
    outcome.line = v.line;
    outcome.problem = v.problem;
    return outcome;
  }
  const SoilLayerTable& soil = scratch->Project.Soil;
  for (int i = 1; i <= soil.LayerNo; ++i) {
    // Layers are stacked by their thickness; one without a thickness breaks
    // every walk down the pile.
    if (!(soil.LayerThk[i] > 0.0) || !std::isfinite(soil.LayerThk[i])) {
      outcome.problem = "soil layer " + std::to_string(i) + " has no positive thickness";
      return outcome;
    }
  }
  // The same value check as the project file's: a code no version writes or
  // a value that is no number never reaches the project; a value outside its
  // range is taken and named.
  std::string bad = CheckProjectValues(scratch->Project);
  if (!bad.empty()) {
    bad[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(bad[0])));
    if (bad.back() == '.') bad.pop_back();
    outcome.problem = bad;
    return outcome;
  }
  TakeOlderCodes(scratch->Project);
  outcome.note = OutsideRangeNote(FindRuleBreaches(scratch->Project));
  record = *scratch;
  outcome.accepted = true;
  return outcome;
}

bool ReadLateralProjectText(std::string_view bytes, TextProjectRecord& record) {
  auto scratch = std::make_unique<TextProjectRecord>(record);
  TextRecordVisitor v(bytes, *scratch, nullptr, nullptr);
  if (!WalkLateralProjectEcho(v)) return false;
  record = *scratch;
  return true;
}

TextCompareOutcome CompareProjectTextBytes(std::string_view bytes,
                                           const TextProjectRecord& memory) {
  // The file as the reader keeps it; a file that breaks off keeps what was
  // read before the break, and the compare below stops at the same line.
  auto kept = std::make_unique<TextProjectRecord>(memory);
  {
    TextRecordVisitor reader(bytes, *kept, nullptr, nullptr);
    WalkLateralProjectEcho(reader);
  }
  auto scratch = std::make_unique<TextProjectRecord>(memory);
  TextCompareOutcome outcome;
  TextRecordVisitor v(bytes, *scratch, &memory, &outcome.trace, kept.get());
  WalkLateralProjectEcho(v);
  outcome.code = v.code;
  outcome.line = v.line;
  outcome.problem = v.problem;
  return outcome;
}
