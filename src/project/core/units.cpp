#include "project/core/units.h"

#include <string_view>

#include "project/core/project_record.h"

namespace {

// Scales every real of the record walk, those the file holds and those kept
// with it in memory, by the factor of its rule's unit family: what a field
// is, and so how it converts, is stated once, by its rule.
class UnitScaler : public RealsOnlyVisitor {
 public:
  explicit UnitScaler(int target) : target_(target) {}
  void Real(double& v, const FieldRule& rule, double* mirror) {
    // Scaled where the record states it again.
    if (rule.restated) return;
    Scale(v, rule);
    if (mirror != nullptr) Scale(*mirror, rule);
  }
  void Kept(double& v, const FieldRule& rule) { Scale(v, rule); }
  bool InputEnds() const { return false; }

 private:
  void Scale(double& v, const FieldRule& rule) const {
    if (rule.water) {
      v = WaterUnitWeight(target_);
      return;
    }
    const UnitFactors f = FamilyFactors(rule.value->family);
    v *= target_ == kUnitsEnglish ? f.toEnglish : f.toSI;
  }
  int target_;
};

void Convert(ProjectDataSet& p, int target) {
  UnitScaler scaler(target);
  WalkProjectInput(scaler, p);
}

}  // namespace

void ConvertInputToEnglish(ProjectDataSet& p) { Convert(p, kUnitsEnglish); }
void ConvertInputToSI(ProjectDataSet& p) { Convert(p, kUnitsSI); }
