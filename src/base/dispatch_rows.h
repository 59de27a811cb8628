#pragma once
// Rows that each subsystem exports for the events of its own dialogs, and
// that app/ gathers and dispatches. A subsystem adds its rows to its own
// table; the shell only walks the tables.
#include <span>

// A field change (a combo, list, check box, radio group or grid of a
// dialog): the changed control is any of `fields` (0: unused); `run` gets
// the control's id. A control id is named by one row only.
struct FieldChangeRow {
  int fields[3];
  void (*run)(int field);
};
using FieldChangeRows = std::span<const FieldChangeRow>;
