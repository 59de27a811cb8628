#include "project/unit_switch.h"

#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/input_dialog_steps.h"

namespace {

void Switch(int target) {
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  const bool converts = gProject.Options.UnitSystem == from;
  // The change check converts a project the same way to tell a switch from
  // an edit: one routine for both.
  ConvertProjectUnits(gProject, target);
  if (!converts) return;

  // The stored results follow the input with the same factors: they still
  // describe this project, now in its new units, and stay usable.
  if (target == kUnitsEnglish) {
    ConvertStoredResultsToEnglish(gResults);
  } else {
    ConvertStoredResultsToSI(gResults);
  }

  // The dialogs show the converted values; the options dialog must, or the
  // next save reads the old length and modulus back and undoes the switch.
  RunInputDialogStep(&InputDialogSteps::showNewUnits);
}

}  // namespace

void SwitchProjectToEnglish() { Switch(kUnitsEnglish); }
void SwitchProjectToSI() { Switch(kUnitsSI); }
