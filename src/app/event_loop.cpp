#include "app/event_loop.h"

#include "analysis/core/result_data.h"
#include "project/compare.h"
#include "project/project_commands.h"
#include "views/main_view.h"

void MainViewRedraw(int highlight) {
  if (gResults.Capacity.ResultsShown == 1) {
    DrawProfileWithResults(highlight);
  } else {
    DrawProfile(highlight);
  }
}

void PictureWithoutResults() { DrawProfile(0); }

void ChangeCheck() {
  int code = 0;
  CompareProjectFile(InputFileName, code);
  InvalidateResults(code);
  MainViewRedraw();
}
