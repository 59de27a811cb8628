/*
 * Selects the Analyze dialog, then moves its progress bar to the given value, which should lie
 * between 0 and 50.
 */
#include "legacy/misc/analyze_progress.h"

#include "kit/dialogs.h"

namespace {

constexpr int kAnalyzeDialog = 105;
constexpr int kAnalyzeProgressBar = 1223;  // range 0 to 50

}  // namespace

void SetAnalyzeProgress(int value) {
  kit::WDialogSelect(kAnalyzeDialog);
  kit::WDialogPutProgressBar(kAnalyzeProgressBar, value);
}
