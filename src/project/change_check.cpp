/*
 * Runs the change check against InputFileName and hides stale results, with or without the
 * main-view redraw.
 */
#include "project/compare.h"
#include "project/project_commands.h"
#include "views/main_view.h"

void ChangeCheckWithoutRedraw() {
  int code = 0;
  CompareProjectFile(InputFileName, code);
  InvalidateResults(code);
}

void ChangeCheck() {
  ChangeCheckWithoutRedraw();
  MainViewRedraw();
}
