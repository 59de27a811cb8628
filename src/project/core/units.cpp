#include "project/core/units.h"

#include "project/core/converted_reals.h"

namespace {

// Scales every real of the record walk, those the file holds and those kept
// with it in memory, by the factor of its rule's unit family: what a field
// is, and so how it converts, is stated once, by its rule.
void Convert(ProjectDataSet& p, int target) {
  ForEachConvertedReal(p, [target](double& v, const FieldRule& rule, std::ptrdiff_t) {
    v = ConvertedReal(v, ConversionOf(rule), target);
  });
}

}  // namespace

double ConvertedReal(double v, const RealConversion& conversion, int target) {
  if (conversion.water) return WaterUnitWeight(target);
  const UnitFactors f = FamilyFactors(conversion.family);
  return v * (target == kUnitsEnglish ? f.toEnglish : f.toSI);
}

void ConvertInputToEnglish(ProjectDataSet& p) { Convert(p, kUnitsEnglish); }
void ConvertInputToSI(ProjectDataSet& p) { Convert(p, kUnitsSI); }
