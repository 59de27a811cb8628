#include "project/core/input_difference.h"

#include <bit>
#include <cstring>
#include <memory>

#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project/core/units.h"

void ConvertProjectUnits(ProjectDataSet& p, int target) {
  const int previous = p.Options.UnitSystem;
  p.Options.UnitSystem = target;
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  if (previous != from) return;
  if (target == kUnitsEnglish) {
    ConvertInputToEnglish(p);
  } else {
    ConvertInputToSI(p);
  }
}

int CompareInputBytes(std::string_view bytes, const ProjectDataSet& project) {
  const int code = CompareProjectBytes(bytes, project);
  if (code == kCompareNoDifference || code == kCompareNoFile || code == kCompareShortFile)
    return code;
  const int units = project.Options.UnitSystem;
  if (units != kUnitsSI && units != kUnitsEnglish) return code;
  // The same input held in the other system: what the file holds when the
  // only change since it was written is a unit switch. The project record
  // is too large for the stack.
  auto other = std::make_unique<ProjectDataSet>(project);
  ConvertProjectUnits(*other, units == kUnitsSI ? kUnitsEnglish : kUnitsSI);
  return CompareProjectBytes(bytes, *other) == kCompareNoDifference ? kCompareNoDifference : code;
}

namespace {

// The bits of every field an edit can change; the save date is no edit.
class ImageWriter : public RecordVisitorDefaults {
 public:
  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>& t, const FieldRule& rule) {
    if (rule.code != 0) image.append(t.raw());
  }
  void Int(int v, const FieldRule&) { Bits(&v, sizeof v); }
  void Real(double v, const FieldRule&, const double* mirror) {
    Bits(&v, sizeof v);
    if (mirror != nullptr) Bits(mirror, sizeof *mirror);
  }
  void Kept(const double& v, const FieldRule&) { Bits(&v, sizeof v); }
  bool InputEnds() const { return false; }
  std::string image;

 private:
  void Bits(const void* p, std::size_t n) { image.append(static_cast<const char*>(p), n); }
};

}  // namespace

std::string InputImage(const ProjectDataSet& project) {
  ImageWriter w;
  WalkProjectInput(w, project);
  return w.image;
}

namespace {

std::uint64_t BitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

}  // namespace

void UnitSwitchMemory::Convert(ProjectDataSet& project, int target) const {
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  // The values to take back, found before anything is converted.
  std::map<std::ptrdiff_t, double> back;
  if (units_ == from && project.Options.UnitSystem == from) {
    ForEachConvertedReal(project,
                         [&](const double& v, const FieldRule& rule, std::ptrdiff_t place) {
                           const auto made = made_.find(place);
                           if (made != made_.end() && made->second.bits == BitsOf(v) &&
                               made->second.conversion == ConversionOf(rule))
                             back.emplace(place, made->second.before);
                         });
  }
  ConvertProjectUnits(project, target);
  if (back.empty()) return;
  ForEachConvertedReal(project, [&back](double& v, const FieldRule&, std::ptrdiff_t place) {
    if (const auto taken = back.find(place); taken != back.end()) v = taken->second;
  });
}

void UnitSwitchMemory::Remember(const ProjectDataSet& before, const ProjectDataSet& after) {
  std::map<std::ptrdiff_t, double> held;
  ForEachConvertedReal(before, [&held](const double& v, const FieldRule&, std::ptrdiff_t place) {
    held.emplace(place, v);
  });
  made_.clear();
  ForEachConvertedReal(after, [&](const double& v, const FieldRule& rule, std::ptrdiff_t place) {
    if (const auto was = held.find(place); was != held.end())
      made_[place] = Made{ConversionOf(rule), BitsOf(v), was->second};
  });
  units_ = after.Options.UnitSystem;
}

void UnitSwitchMemory::Forget() {
  made_.clear();
  units_ = 0;
}
