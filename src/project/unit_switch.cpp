#include "project/unit_switch.h"

#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/core/units.h"
#include "project/input_dialog_steps.h"

namespace {

void Switch(int target) {
  const int previous = gProject.Options.UnitSystem;
  gProject.Options.UnitSystem = target;
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  if (previous != from) return;

  const bool toEnglish = target == kUnitsEnglish;
  // The stored results follow the input with the same factors: they still
  // describe this project, now in its new units, and stay usable.
  if (toEnglish) {
    ConvertInputToEnglish(gProject);
    ConvertStoredResultsToEnglish(gResults);
  } else {
    ConvertInputToSI(gProject);
    ConvertStoredResultsToSI(gResults);
  }
  gProject.Pile.PileLC *= toEnglish ? kLengthToEnglish : kLengthToSI;
  // The factored loads are forces that the design-code dialogs show in the
  // project's units.
  for (int k = 1; k <= 4; ++k)
    gProject.Design.FactoredLoad[k] *= toEnglish ? kForceToEnglish : kForceToSI;

  SoilLayerTable& soil = gProject.Soil;
  const int n = soil.LayerNo < 0 ? 0 : (soil.LayerNo > kMaxLayers ? kMaxLayers : soil.LayerNo);
  // A null layer below the water table weighs what water weighs, also where
  // an older file stored 10 whatever its units.
  for (int i = 1; i <= n; ++i) {
    if (soil.AnalysisModel[i] == kNullBelowWater) soil.LayerParams(1, i) = WaterUnitWeight(target);
  }

  // The dialogs show the converted values; the options dialog must, or the
  // next save reads the old length and modulus back and undoes the switch.
  RunInputDialogStep(&InputDialogSteps::showNewUnits);
}

}  // namespace

void SwitchProjectToEnglish() { Switch(kUnitsEnglish); }
void SwitchProjectToSI() { Switch(kUnitsSI); }
