#pragma once
// Steps on dialogs that the rows of every subsystem share.

// Selects and hides dialog `dialogId`.
void HideDialog(int dialogId);
