#pragma once
// The input dialogs lie above the project (they call its change check), so
// the project commands reach them through these steps, which the shell sets
// before the first event. A step left empty does nothing.
struct InputDialogSteps {
  void (*projectRead)() = nullptr;     // a project file was read, before it is shown
  void (*showProject)() = nullptr;     // a project was created or opened
  void (*readBeforeSave)() = nullptr;  // the project is about to be written
  void (*showNewUnits)() = nullptr;    // the unit switch converted the project
};
void SetInputDialogSteps(const InputDialogSteps& steps);
// Runs one of the steps.
void RunInputDialogStep(void (*InputDialogSteps::*step)());
