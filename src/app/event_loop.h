#pragma once
// The program's one event loop and the sequences that many handlers share.
#include "kit/events.h"

// Takes events from the toolkit and dispatches them until Exit ends the
// process; never returns.
[[noreturn]] void RunEventLoop();
// Dispatches one event by its type (unlisted types are ignored).
void DispatchEvent(const kit::Event& e);

// Main-view redraw: the results view when results are shown, otherwise the
// ground profile. highlight: 0 none, i layer i, -1 the pile.
void MainViewRedraw(int highlight = 0);
// The ground profile alone, whether results are shown or not.
void PictureWithoutResults();
// Change check: compares the project in memory with its file, hides the
// results when they differ, then redraws the main view.
void ChangeCheck();
// What a close request (button 2) does in the current ActiveDialogState.
void RunCloseChain();
