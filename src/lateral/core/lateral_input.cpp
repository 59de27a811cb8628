#include "lateral/core/lateral_input.h"

LateralInput gLateral;
LateralStepResults gLateralSteps;

void ResetLateralInput() {
  gLateral = LateralInput{};
  gLateralSteps = LateralStepResults{};
}
