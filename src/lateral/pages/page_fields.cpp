/*
 * Wraps the kit dialog and grid calls the lateral pages read through. A page is made current only
 * if it is loaded, and a failed selection leaves no error behind. Numbers that are empty or not
 * finite come back absent instead of as 0. Radio, show and label helpers complete it.
 */
#include "lateral/pages/page_fields.h"

#include <cmath>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/kit.h"

namespace lateral_pages {

bool SelectLoadedPage(int dialogId) {
  // A page that is already current needs no selection and raises no error.
  if (kit::WDialogCurrent() == dialogId) return true;
  const int before = kit::KitErrorInfo(2);
  kit::WDialogSelect(dialogId);
  if (kit::WDialogCurrent() == dialogId) return true;
  // The failed selection's error is this routine's answer, not the
  // caller's business.
  if (before == kit::kErrNone) kit::KitErrorInfo(1);
  return false;
}

FieldNumber FieldDouble(int field) {
  double v = 0;
  if (kit::WDialogGetDouble(field, v) && std::isfinite(v)) return v;
  return std::nullopt;
}

std::optional<int> FieldInteger(int field) {
  int v = 0;
  if (kit::WDialogGetInteger(field, v)) return v;
  return std::nullopt;
}

FieldNumber GridDouble(int grid, int column, int row) {
  // The error info is taken before the read, so the check after it reflects this cell alone.
  kit::KitErrorInfo(1);
  double v = 0;
  kit::WGridGetCellDouble(grid, column, row, v);
  // An infinite or NaN cell counts as empty.
  if (kit::KitErrorInfo(1) != kit::kErrNone || !std::isfinite(v)) return std::nullopt;
  return v;
}

int RadioPosition(int field) {
  int position = 0;
  // Position stays 0 when no button is checked or the call fails.
  kit::WDialogGetRadioButton(field, position);
  return position;
}

void ShowCurrentSemiModeless() {
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
}

std::string NumberLabel(int value, const std::string& format) {
  // Only the right is trimmed: the leading blanks of the width stay and keep labels aligned.
  return TrimRight(IntegerText(value, format));
}

}  // namespace lateral_pages
