#include "shell/compare.h"
#include "shell/project_commands.h"
#include "views/main_view.h"

void ChangeCheckWithoutRedraw() { ResultsFollowInput(InputFileName); }

void ChangeCheck() {
  ChangeCheckWithoutRedraw();
  MainViewRedraw();
}
