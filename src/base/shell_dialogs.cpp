/*
 * Hides a dialog by id through the kit's select-then-hide pair.
 */
#include "base/shell_dialogs.h"

#include "kit/dialogs.h"

void HideDialog(int dialogId) {
  kit::WDialogSelect(dialogId);
  kit::WDialogHide();
}
