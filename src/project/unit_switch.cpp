#include "project/unit_switch.h"

#include <memory>

#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/input_dialog_steps.h"

namespace {

// What the last switch converted from and made, so that a switch back
// gives back bit for bit what was not edited between, input and results.
UnitSwitchMemory gInputSwitch;
ResultUnitSwitchMemory gResultSwitch;

void Switch(int target) {
  const int from = target == kUnitsEnglish ? kUnitsSI : kUnitsEnglish;
  const bool converts = gProject.Options.UnitSystem == from;
  if (!converts) {
    ConvertProjectUnits(gProject, target);
    return;
  }
  const auto before = std::make_unique<ProjectDataSet>(gProject);
  gInputSwitch.Convert(gProject, target);

  // The stored results follow the input with the same factors: they still
  // describe this project, now in its new units, and stay usable.
  gResultSwitch.Switch(gResults, target);

  // The dialogs show the converted values; the options dialog must, or the
  // next save reads the old length and modulus back and undoes the switch.
  RunInputDialogStep(&InputDialogSteps::showNewUnits);
  // What the dialogs made of the switch belongs to it.
  gInputSwitch.Remember(*before, gProject);
}

}  // namespace

void SwitchProjectToEnglish() { Switch(kUnitsEnglish); }
void SwitchProjectToSI() { Switch(kUnitsSI); }

void ForgetUnitSwitch() {
  gInputSwitch.Forget();
  gResultSwitch.Forget();
}
void ForgetUnitSwitchOfResults() { gResultSwitch.Forget(); }
