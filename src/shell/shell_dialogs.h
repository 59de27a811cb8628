#pragma once
// Steps on dialogs that the rows of every subsystem share.

// Selects and hides dialog `dialogId`.
void HideDialog(int dialogId);

// A value the user typed that a dialog's read refused keeps the user where
// he was: the dialog stays open with that field selected. Forget what
// earlier reads refused before the read, then, once the read (and any fill
// after it) is done, select the refused field; true when there was one.
void ForgetRefusals();
bool SelectRefusedField();
