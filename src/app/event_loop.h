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
