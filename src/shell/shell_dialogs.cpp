/*
 * Hides dialogs and handles the kit's refusal of a typed value: the refusal is taken once, then
 * dropped or its field selected.
 */
#include "shell/shell_dialogs.h"

#include "kit/dialogs.h"

void HideDialog(int dialogId) {
  kit::WDialogSelect(dialogId);
  kit::WDialogHide();
}

void ForgetRefusals() {
  int dialog = 0;
  int field = 0;
  kit::KitTakeRefusal(dialog, field);
}

bool SelectRefusedField() {
  int dialog = 0;
  int field = 0;
  if (!kit::KitTakeRefusal(dialog, field)) return false;
  kit::WDialogSelect(dialog);
  kit::WDialogSelectField(field);
  return true;
}
