// Changes the user makes in dialog fields, dispatched by the changed field.
#include "app/app_ids.h"
#include "input/input_dialogs.h"
#include "kit/events.h"
#include "results/result_dialogs.h"

namespace {
constexpr int kResultQuantityCombo = 1170;
}  // namespace

void OnDialogFieldChanged(const kit::Event& e) {
  switch (e.value2) {
    case kResultQuantityCombo:
      if (e.win == kResultsPlotPage) ChooseResultQuantity();
      break;
    default:
      break;
  }
}
