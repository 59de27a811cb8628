#pragma once
// Reading a number field of the current dialog without losing the stored
// value: a field left empty, or holding no number, keeps what is stored.
// A field whose text the user left as it was filled reads back the very
// value it was filled with (the kit remembers it), so a value shown with
// fewer digits than it holds is never cut to them.
#include "kit/dialogs.h"

inline void KeepOrReadDouble(int field, double& stored) {
  double value = 0.0;
  if (kit::WDialogGetDouble(field, value)) stored = value;
}

inline void KeepOrReadInteger(int field, int& stored) {
  int value = 0;
  if (kit::WDialogGetInteger(field, value)) stored = value;
}
