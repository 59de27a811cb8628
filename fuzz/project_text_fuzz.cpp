// Arbitrary bytes as an older text project: the reader must neither crash
// nor read outside its arrays, must take a file whole or not at all, and
// must read an accepted file to the same fields whatever stood in memory
// before. The text change check runs on the same bytes and only reads: held
// against a project equal to what the file holds it finds no difference,
// so every value of the file is compared, not only its title.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/core/format_read.h"
#include "legacy/core/text_project/text_project_file.h"

namespace {

// Whether two records hold the same value in every field of the older
// layout, walked by the layout itself.
class SameFields {
 public:
  SameFields(const TextProjectRecord& a, const TextProjectRecord& b) : a_(a), b_(b) {}
  const TextProjectRecord& File() const { return a_; }
  bool same = true;

  template <class... G>
  bool Record(std::string_view, const TextField<G>&... fields) {
    (Field(fields), ...);
    return true;
  }
  template <class G>
  bool Derived(const TextField<G>& field, double) {
    Field(field);
    return true;
  }

 private:
  template <class G>
  void Field(const TextField<G>& f) {
    const auto& x = f.get(a_);
    const auto& y = f.get(b_);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(x)>, double>) {
      same = same && (std::memcmp(&x, &y, sizeof x) == 0 || x == y);
    } else {
      same = same && x == y;
    }
  }
  const TextProjectRecord& a_;
  const TextProjectRecord& b_;
};

bool Same(const TextProjectRecord& a, const TextProjectRecord& b) {
  SameFields v(a, b);
  WalkOlderProjectEcho(v);
  SameFields w(b, a);  // the walk follows the counts of its first record
  WalkOlderProjectEcho(w);
  return v.same && w.same;
}

template <class T>
struct IsFixedText : std::false_type {};
template <int N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Takes every field of the change check's layout from the file into a
// record, line by line, as a project in memory that equals the file. False
// at the first line that cannot be read or a count beyond its bounds.
class TakeLateralLayout {
 public:
  TakeLateralLayout(std::string_view bytes, TextProjectRecord& record)
      : reader_(bytes), record_(record) {}
  const TextProjectRecord& File() const { return record_; }

  template <class... G>
  bool Record(std::string_view format, const TextField<G>&... fields) {
    values_.clear();
    std::string error;
    if (!reader_.Read(format, values_, error) || values_.size() != sizeof...(G)) return false;
    std::size_t k = 0;
    return (Take(fields, values_[k++]) && ...);
  }
  template <class G>
  bool Derived(const TextField<G>& field, double fileValue) {
    field.get(record_) = fileValue;
    return true;
  }

 private:
  template <class G>
  bool Take(const TextField<G>& field, const base::FormattedValue& value) {
    auto& target = field.get(record_);
    using T = std::remove_reference_t<decltype(target)>;
    if constexpr (std::is_same_v<T, int>) {
      const bool bounded = field.hi >= field.lo;
      if (value.kind != 'I' || value.integer < (bounded ? field.lo : INT32_MIN) ||
          value.integer > (bounded ? field.hi : INT32_MAX))
        return false;
      target = static_cast<int>(value.integer);
    } else if constexpr (std::is_same_v<T, double>) {
      if (value.kind != 'R') return false;
      target = value.real;
    } else {
      static_assert(IsFixedText<T>::value);
      if (value.kind != 'A') return false;
      target.assign(value.text);
    }
    return true;
  }
  base::FormattedTextReader reader_;
  std::vector<base::FormattedValue> values_;
  TextProjectRecord& record_;
};

struct Scratch {
  std::unique_ptr<TextProjectRecord> base = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> other = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> record = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> again = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> memory = std::make_unique<TextProjectRecord>();
  Scratch() {
    base->Project.Info.ProjectTitle = "Base";
    base->Project.Soil.LayerNo = 2;
    base->Project.Soil.LayerName[2] = "Second";
    base->Project.Pile.SectionDim[1] = 0.9;
    base->TZNodeCount = 3;
    base->TZNodeList[3] = 9;
    other->Project.Options.NumIncrements = 7;
    // The pile width follows the old first dimension when a file has no
    // section line, so that one stays the same.
    other->Project.Pile.SectionDim[1] = base->Project.Pile.SectionDim[1];
    other->Project.Pile.SectionDim[2] = 1.7;
    other->Project.Soil.LayerParams(8, 50) = 3.0;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch s;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  *s.record = *s.base;
  const TextReadOutcome read = ParseProjectText(bytes, *s.record);
  if (!read.accepted) {
    // A refused file changes nothing.
    if (!Same(*s.record, *s.base)) std::abort();
  } else {
    // Accepted: every field of the layout comes from the file, whatever
    // stood there before.
    *s.again = *s.other;
    if (!ParseProjectText(bytes, *s.again).accepted) std::abort();
    if (!Same(*s.record, *s.again)) std::abort();
  }

  const TextCompareOutcome check = CompareProjectTextBytes(bytes, *s.base);
  if (check.code < 0) std::abort();
  const TextCompareOutcome same = CompareProjectTextBytes(bytes, *s.base);
  if (same.code != check.code) std::abort();

  // A project equal to the file, as far as the file can be read: the check
  // compares every value it holds and finds none changed, or stops where
  // the file stops being readable.
  *s.memory = *s.base;
  TakeLateralLayout take(bytes, *s.memory);
  const bool whole = WalkLateralProjectEcho(take);
  const TextCompareOutcome itself = CompareProjectTextBytes(bytes, *s.memory);
  if (itself.code != (whole ? kTextNoDifference : kTextBadFile)) std::abort();
  return 0;
}
