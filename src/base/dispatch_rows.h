#pragma once
// Rows that each subsystem exports for the events of its own dialogs, and
// that app/ gathers and dispatches. A subsystem adds its rows to its own
// tables; the shell only walks them. An id (control, button, dialog state,
// page) is named by one row only.
#include <span>

#include "base/core/dialog_state.h"

// A field change (a combo, list, check box, radio group or grid of a
// dialog): the changed control is any of `fields` (0: unused); `run` gets
// the control's id.
struct FieldChangeRow {
  int fields[3];
  void (*run)(int field);
};
using FieldChangeRows = std::span<const FieldChangeRow>;

// A push button. dialog 0: the button means the same whichever dialog sends
// it. Otherwise only this dialog's button runs the row: an id that another
// dialog reuses for something else is ignored there.
struct ButtonRow {
  int button;
  void (*run)();
  int dialog = 0;
};

// The close box (button 2) in dialog state `state`. `check`: whether the
// change check follows; a row that moves to another state takes the check
// of the state it moves to.
struct CloseRow {
  DialogStateKind state;
  bool check;
  void (*run)();
};

// Whose close box it is: the close box of dialog `dialog` runs the close
// row of the state `state()` gives, whichever dialog was opened last, so
// that of two open pages each close reads its own (kNoDialogState: the
// state set last).
struct CloseSenderRow {
  int dialog;
  DialogStateKind (*state)();
};

// A redraw or first showing of graphics control `control`.
struct RedrawRow {
  int control;
  void (*run)();
};

// Tab page `page` newly selected.
struct TabRow {
  int page;
  void (*run)();
};

// Everything a subsystem exports; a table it has no rows for stays empty.
struct DialogRows {
  FieldChangeRows fields;
  std::span<const ButtonRow> buttons;
  std::span<const CloseRow> closes;
  std::span<const RedrawRow> redraws;
  std::span<const TabRow> tabs;
  std::span<const CloseSenderRow> senders = {};
};
