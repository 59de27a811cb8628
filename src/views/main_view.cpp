/*
 * Shows the results view only when ResultsShown is exactly 1, otherwise the profile.
 */
#include "views/main_view.h"

#include "project/core/result_data.h"

void MainViewRedraw(int highlight) {
  if (gResults.Capacity.ResultsShown == 1) {
    DrawProfileWithResults(highlight);
  } else {
    DrawProfile(highlight);
  }
}

void PictureWithoutResults() { DrawProfile(0); }
