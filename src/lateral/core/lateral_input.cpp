/*
 * Defines the process-wide lateral input and results, and resets all three together.
 */
#include "lateral/core/lateral_input.h"

LateralInput gLateral;
LateralStepResults gLateralSteps;
LateralResults gLateralResults;

void ResetLateralInput() {
  gLateral = LateralInput{};
  gLateralSteps = LateralStepResults{};
  gLateralResults = LateralResults{};
}
