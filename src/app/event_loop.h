#pragma once
// The program's one event loop and the sequences that many handlers share.
#include "kit/events.h"

// Takes events from the toolkit and dispatches them until Exit ends the
// process; never returns.
[[noreturn]] void RunEventLoop();
// Dispatches one event by its type (unlisted types are ignored).
void DispatchEvent(const kit::Event& e);

// What a close request (button 2) does in the current ActiveDialogState.
void RunCloseChain();

// A value the user typed that a dialog's read refused keeps the user where
// he was: the dialog stays open with that field selected. Forget what
// earlier reads refused before the read, then, once the read (and any fill
// after it) is done, select the refused field; true when there was one.
void ForgetRefusals();
bool SelectRefusedField();
