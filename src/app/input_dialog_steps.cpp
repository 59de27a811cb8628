// The steps through which the project commands bring the input dialogs in
// line with the project, set before main() runs so that every way into the
// program (start-up, the tests' seam) finds them.
#include "project/input_dialog_steps.h"

#include "input/input_dialogs.h"

namespace {

[[maybe_unused]] const bool kStepsSet = [] {
  SetInputDialogSteps({
      .projectRead = RestoreUserDefinedSection,
      .showProject =
          [] {
            FillOptionDialog();
            FillPileSectionDialog();
            SetPileSectionLabels();
          },
      .readBeforeSave = ReadOptionDialogForSave,
      .showNewUnits =
          [] {
            FillPileSectionDialog();
            SetPileSectionLabels();
            FillFlemingDialog();
            FillOptionDialog();
          },
  });
  return true;
}();

}  // namespace
