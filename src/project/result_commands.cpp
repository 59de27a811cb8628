#include "project/result_commands.h"

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/windows.h"

namespace {

// Each result command with its twin and what it shows needs beyond
// computed results.
struct ResultCommand {
  int item;
  int twin;
  bool needsValid;         // a converged settlement analysis
  bool needsLoadTransfer;  // the load-transfer method's curves
};
constexpr ResultCommand kResultCommands[] = {
    {cmd::AnalysisResults, cmd::AnalysisResultsButton, false, false},
    {cmd::TzCurvePlot, cmd::TzCurvesButton, false, true},
    {cmd::QwCurvePlot, cmd::QwCurveButton, false, true},
    {cmd::LoadSettlement, cmd::LoadSettlementButton, true, false},
    {cmd::LoadDistribution, cmd::LoadDistributionButton, true, true},
};

bool Offered(const ResultCommand& c, const ResultsOnHand& r) {
  return r.computed && (r.valid || !c.needsValid) && (r.loadTransfer || !c.needsLoadTransfer);
}

void SetState(int command, bool enabled) { kit::WMenuSetState(command, 1, enabled ? 1 : 0); }

}  // namespace

void OfferResultCommands(const ResultsOnHand& results) {
  // The twins are the tool-bar buttons of the picture pane, set with it
  // current; the items belong to the main window's menu.
  kit::KitSelectWindow(kPicturePane);
  for (const ResultCommand& c : kResultCommands) SetState(c.twin, Offered(c, results));
  kit::KitSelectWindow(kMainWindow);
  for (const ResultCommand& c : kResultCommands) SetState(c.item, Offered(c, results));
}

void GreyResultCommands() { OfferResultCommands(ResultsOnHand{}); }

void GreyResultButtons() {
  kit::KitSelectWindow(kPicturePane);
  for (const ResultCommand& c : kResultCommands) SetState(c.twin, false);
}
