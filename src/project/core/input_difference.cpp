#include "project/core/input_difference.h"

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

// Every real of the walk with its mirror, in walk order: read into `reals`,
// or, with `from`, set from it.
class RealList : public RecordVisitorDefaults {
 public:
  explicit RealList(const std::vector<double>* from = nullptr) : from_(from) {}
  void Header() {}
  void Word(std::string_view) {}
  template <class T>
  void Text(T&, const FieldRule&) {}
  template <class T>
  void Int(T&, const FieldRule&) {}
  void Real(double& v, const FieldRule&, double* mirror) { Both(v, mirror); }
  void Real(const double& v, const FieldRule&, const double* mirror) { Both(v, mirror); }
  void Kept(double& v, const FieldRule&) { Take(v); }
  void Kept(const double& v, const FieldRule&) { Take(v); }
  bool InputEnds() const { return false; }
  std::vector<double> reals;

 private:
  template <class T>
  void Both(T& v, T* mirror) {
    Take(v);
    if (mirror != nullptr) Take(*mirror);
  }
  void Take(const double& v) { reals.push_back(v); }
  void Take(double& v) {
    if (from_ == nullptr) {
      reals.push_back(v);
    } else if (next_ < from_->size()) {
      v = (*from_)[next_++];
    }
  }
  const std::vector<double>* from_;
  std::size_t next_ = 0;
};

}  // namespace

std::string InputImage(const ProjectDataSet& project) {
  ImageWriter w;
  WalkProjectInput(w, project);
  return w.image;
}

bool UnitSwitchMemory::Restore(ProjectDataSet& project, int target) const {
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  if (!held_ || project.Options.UnitSystem != from || InputImage(project) != made_) return false;
  RealList set(&before_);
  WalkProjectInput(set, project);
  project.Options.UnitSystem = target;
  return true;
}

void UnitSwitchMemory::Remember(const ProjectDataSet& before, const ProjectDataSet& after) {
  RealList list;
  WalkProjectInput(list, before);
  before_ = std::move(list.reals);
  made_ = InputImage(after);
  held_ = true;
}
