// Arbitrary bytes as an older text project: the reader must neither crash
// nor read outside its arrays, must take a file whole or not at all, and
// must read an accepted file to the same fields whatever stood in memory
// before. The text change check runs on the same bytes and only reads.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>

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

struct Scratch {
  std::unique_ptr<TextProjectRecord> base = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> other = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> record = std::make_unique<TextProjectRecord>();
  std::unique_ptr<TextProjectRecord> again = std::make_unique<TextProjectRecord>();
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
  return 0;
}
