// Copy Graph and Print Graph beside a tab control whose pages are a plot
// and a table: they take the plot's picture, so while the table is in front
// they would copy or print a picture the user does not see.
#include "kit/dialogs.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

namespace {

struct GraphButtons {
  int dialog;
  int tab;
  int plotPage;
  int copy;
  int print;
};

constexpr GraphButtons kGraphButtons[] = {
    {kAnalysisResultsDialog, kResultsTab, kResultsPlotPage, kResultsCopyButton,
     kResultsPrintButton},
    {kLoadTransferDialog, kLoadTransferTab, kLoadTransferPlotPage, kLoadTransferCopyButton,
     kLoadTransferPrintButton},
};

}  // namespace

void GraphButtonsFollowPage(int dialog) {
  for (const GraphButtons& b : kGraphButtons) {
    if (b.dialog != dialog) continue;
    const int current = kit::WDialogCurrent();
    kit::WDialogSelect(b.dialog);
    const int state = kit::WDialogGetTab(b.tab) == b.plotPage ? kit::kEnabled : kit::kDisabled;
    kit::WDialogFieldState(b.copy, state);
    kit::WDialogFieldState(b.print, state);
    if (current > 0) kit::WDialogSelect(current);
  }
}
