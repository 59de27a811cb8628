#include "project/core/input_difference.h"

#include <memory>

#include "project/core/analysis_models.h"
#include "project/core/project_file_format.h"
#include "project/core/units.h"

void ConvertProjectUnits(ProjectDataSet& p, int target) {
  const int previous = p.Options.UnitSystem;
  p.Options.UnitSystem = target;
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  if (previous != from) return;

  const bool toEnglish = target == kUnitsEnglish;
  if (toEnglish) {
    ConvertInputToEnglish(p);
  } else {
    ConvertInputToSI(p);
  }
  p.Pile.PileLC *= toEnglish ? kLengthToEnglish : kLengthToSI;
  // The diameter mirrors the first section dimension; left in the old units
  // it would differ from it until the pile page is next read, and the
  // change check would take that for an edit of the pile.
  p.Pile.PileDiameter *= toEnglish ? kSectionLengthToEnglish : kSectionLengthToSI;
  // The factored loads are forces that the design-code dialogs show in the
  // project's units.
  for (int k = 1; k <= 4; ++k)
    p.Design.FactoredLoad[k] *= toEnglish ? kForceToEnglish : kForceToSI;

  SoilLayerTable& soil = p.Soil;
  const int n = soil.LayerNo < 0 ? 0 : (soil.LayerNo > kMaxLayers ? kMaxLayers : soil.LayerNo);
  // A null layer below the water table weighs what water weighs, also where
  // an older file stored 10 whatever its units.
  for (int i = 1; i <= n; ++i) {
    if (soil.AnalysisModel[i] == kNullBelowWater) soil.LayerParams(1, i) = WaterUnitWeight(target);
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
