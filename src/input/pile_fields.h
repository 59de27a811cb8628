#pragma once
// Reading a number field of the current dialog without losing the stored
// value: a field left empty, or holding no number, keeps what is stored;
// and a field that still shows the stored value as its format rounds it
// keeps the stored value in full, since reading the rounded text back
// would cut the digits the field does not show (a length converted to
// English units, for one).
#include <string>

#include "base/core/text.h"
#include "kit/dialogs.h"
#include "kit/format.h"

inline void KeepOrReadDouble(int field, double& stored, const std::string& format) {
  std::string shown;
  kit::WDialogGetString(field, shown);
  if (Trim(shown) == Trim(kit::FormatEditDescriptor(stored, format))) {
    return;
  }
  double value = 0.0;
  if (kit::WDialogGetDouble(field, value)) stored = value;
}

inline void KeepOrReadInteger(int field, int& stored) {
  int value = 0;
  if (kit::WDialogGetInteger(field, value)) stored = value;
}
