#pragma once
// Reading a number field of the current dialog without losing the stored
// value: a field left empty, or holding no number, keeps what is stored.
#include "kit/dialogs.h"

inline void KeepOrReadDouble(int field, double& stored) {
  double value = 0.0;
  if (kit::WDialogGetDouble(field, value)) stored = value;
}

inline void KeepOrReadInteger(int field, int& stored) {
  int value = 0;
  if (kit::WDialogGetInteger(field, value)) stored = value;
}
