/*
 * Unit switching of the project record, with a memory that undoes the rounding of a switch there
 * and back, plus a bit image of the input. ConvertProjectUnits does the plain conversion.
 * UnitSwitchMemory::Remember records, for each converted real, its value before a switch and its
 * bits after it, keyed by byte offset and, for layer fields, by field order, conversion and bits.
 * Convert looks those up before converting and writes the matches back afterwards. InputImage
 * serialises the editable fields through WalkProjectInput so two inputs can be compared as
 * strings.
 */
#include "project/core/input_difference.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "project/core/project_record.h"
#include "project/core/units.h"

void ConvertProjectUnits(ProjectDataSet& p, int target) {
  const int previous = p.Options.UnitSystem;
  p.Options.UnitSystem = target;
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  // Nothing converts unless the project was in the other system; a project with unit system 0 only
  // gets the new system stamped on it.
  if (previous != from) return;
  if (target == kUnitsEnglish) {
    ConvertInputToEnglish(p);
  } else {
    ConvertInputToSI(p);
  }
}

namespace {

// The bits of every field an edit can change; the save date is no edit.
class ImageWriter : public RecordVisitorDefaults {
 public:
  // Headers and words hold no input, so they add nothing to the image.
  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>& t, const FieldRule& rule) {
    // Only texts whose rule has a nonzero code add their raw bytes.
    if (rule.code != 0) image.append(t.raw());
  }
  void Int(int v, const FieldRule&) { Bits(&v, sizeof v); }
  void Real(double v, const FieldRule&, const double* mirror) {
    Bits(&v, sizeof v);
    // A mirror value follows its real, so a change in either changes the image.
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

// Compares by bit pattern, so -0.0 and 0.0 differ and a NaN matches itself.
std::uint64_t BitsOf(double v) { return std::bit_cast<std::uint64_t>(v); }

// The reals of one layer in walk order, the same fields for every layer.
class LayerReals : public RealsOnlyVisitor {
 public:
  void Real(const double& v, const FieldRule&, const double*) { reals.push_back(&v); }
  void Kept(const double& v, const FieldRule&) { reals.push_back(&v); }
  std::vector<const double*> reals;
};

// Which field of a layer (its order among the layer's reals) each place of
// layers 1..LayerNo holds.
std::map<std::ptrdiff_t, int> LayerFieldsByPlace(const ProjectDataSet& project) {
  std::map<std::ptrdiff_t, int> fields;
  // Places are byte offsets of a field from the start of the record.
  const char* root = reinterpret_cast<const char*>(&project);
  const int layers = std::clamp(project.Soil.LayerNo, 0, kMaxLayers);
  for (int i = 1; i <= layers; ++i) {
    LayerReals one;
    WalkOneLayer(one, project.Soil, i);
    // Field k is the k-th real WalkOneLayer visits, so the same field of every layer gets the same
    // k.
    for (std::size_t k = 0; k < one.reals.size(); ++k)
      fields.emplace(reinterpret_cast<const char*>(one.reals[k]) - root, static_cast<int>(k));
  }
  return fields;
}

}  // namespace

void UnitSwitchMemory::Convert(ProjectDataSet& project, int target) const {
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  // The values to take back, found before anything is converted.
  std::map<std::ptrdiff_t, double> back;
  // The memory applies only when it recorded a switch into `from` and the project is still in
  // `from`; otherwise `back` stays empty and the plain conversion stands.
  if (units_ == from && project.Options.UnitSystem == from) {
    const std::map<std::ptrdiff_t, int> layerFields = LayerFieldsByPlace(project);
    ForEachConvertedReal(
        project, [&](const double& v, const FieldRule& rule, std::ptrdiff_t place) {
          const RealConversion conversion = ConversionOf(rule);
          const auto made = made_.find(place);
          // Same place, same bits and same conversion mean the value is unchanged since the
          // switch.
          if (made != made_.end() && made->second.bits == BitsOf(v) &&
              made->second.conversion == conversion) {
            back.emplace(place, made->second.before);
            return;
          }
          // A layer moved by an edit of the layer list since the switch.
          const auto field = layerFields.find(place);
          if (field == layerFields.end()) return;
          const auto moved =
              layerMade_.find({field->second, conversion.family, conversion.water, BitsOf(v)});
          // Bits made from two different values belong to no single layer, so such a field
          // converts plainly.
          if (moved != layerMade_.end() && !moved->second.several)
            back.emplace(place, moved->second.value);
        });
  }
  // The lookups must run before this, because the conversion overwrites the bits they match on.
  ConvertProjectUnits(project, target);
  if (back.empty()) return;
  ForEachConvertedReal(project, [&back](double& v, const FieldRule&, std::ptrdiff_t place) {
    if (const auto taken = back.find(place); taken != back.end()) v = taken->second;
  });
}

void UnitSwitchMemory::Remember(const ProjectDataSet& before, const ProjectDataSet& after) {
  std::map<std::ptrdiff_t, double> held;
  // A place missing from `before` gets no memory entry.
  ForEachConvertedReal(before, [&held](const double& v, const FieldRule&, std::ptrdiff_t place) {
    held.emplace(place, v);
  });
  made_.clear();
  layerMade_.clear();
  const std::map<std::ptrdiff_t, int> layerFields = LayerFieldsByPlace(after);
  ForEachConvertedReal(after, [&](const double& v, const FieldRule& rule, std::ptrdiff_t place) {
    const auto was = held.find(place);
    if (was == held.end()) return;
    const RealConversion conversion = ConversionOf(rule);
    made_[place] = Made{conversion, BitsOf(v), was->second};
    const auto field = layerFields.find(place);
    if (field == layerFields.end()) return;
    const LayerField key{field->second, conversion.family, conversion.water, BitsOf(v)};
    const auto [entry, added] = layerMade_.try_emplace(key, Before{was->second, false});
    // The first value seen for a key is kept; any different value for the same key marks it as
    // several.
    if (!added && BitsOf(entry->second.value) != BitsOf(was->second)) entry->second.several = true;
  });
  // Convert only uses this memory when switching away from this system.
  units_ = after.Options.UnitSystem;
}

void UnitSwitchMemory::Forget() {
  made_.clear();
  layerMade_.clear();
  // 0 matches neither unit system, so Convert converts plainly until the next Remember.
  units_ = 0;
}
