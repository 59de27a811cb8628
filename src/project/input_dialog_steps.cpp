/*
 * Holds the shell's dialog steps in one file-wide copy and runs any step that is set.
 */
#include "project/input_dialog_steps.h"

namespace {
InputDialogSteps gSteps;
}  // namespace

void SetInputDialogSteps(const InputDialogSteps& steps) { gSteps = steps; }

void RunInputDialogStep(void (*InputDialogSteps::*step)()) {
  if (gSteps.*step != nullptr) (gSteps.*step)();
}
