/*
 * Drops results that no longer match the input, then optionally redraws the main view.
 */
#include "shell/compare.h"
#include "views/main_view.h"

void ChangeCheckWithoutRedraw() { ResultsFollowInput(); }

void ChangeCheck() {
  // Runs before the redraw, so the drawing shows no stale results.
  ChangeCheckWithoutRedraw();
  MainViewRedraw();
}
