#include "results/analysis_results_dialog.h"

#include <algorithm>
#include <vector>

#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "project/core/design_code_texts.h"
#include "project/core/project_data.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/core/design_resistances.h"
#include "views/main_view.h"
#include "views/views_ids.h"

namespace {

constexpr int kQuantityCombo = kResultQuantityCombo;
constexpr int kMinimumField = 1326;
constexpr int kMaximumField = 1327;
constexpr int kDialogIcon = 2004;
constexpr std::size_t kEntryWidth = 128;

// Scratch arrays of the plot: one value per node of its curve, as many as
// the result arrays hold.
struct PlotPoints {
  std::vector<float> x = std::vector<float>(kMaxNodes, 0.0f), y = x;
};

// Draws quantity q into the page's bitmap and shows it on the plot control.
// `renew` makes a new bitmap at the control's present size first. A control
// without pixels (not laid out) gets no bitmap; its first redraw makes one.
void PlotIntoPage(int q, bool renew) {
  kit::WDialogSelect(kResultsPlotPage);
  kit::IGrSelect(kit::TargetControl, kResultsPlotControl);
  if (renew || gView.ResultsPlotBitmap <= 0) {
    const int width = kit::KitGraphicsInfo(4);
    const int height = kit::KitGraphicsInfo(5);
    if (gView.ResultsPlotBitmap > 0) kit::WBitmapDestroy(gView.ResultsPlotBitmap);
    gView.ResultsPlotBitmap = -1;
    if (width > 0 && height > 0) kit::WBitmapCreate(gView.ResultsPlotBitmap, width, height);
  }
  // The summary shows only what this plot finds; nothing of an earlier
  // project or quantity stays when the plot cannot be drawn.
  kit::WDialogSelect(kAnalysisResultsDialog);
  kit::WDialogPutString(kMinimumField, "");
  kit::WDialogPutString(kMaximumField, "");
  PlotPoints points;
  if (gView.ResultsPlotBitmap > 0) {
    kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
    PlotCapacityVsLength(q, points.x.data(), points.y.data());
  }
  FillResultQuantityLists(q, points.x.data(), points.y.data());
  if (gView.ResultsPlotBitmap > 0) {
    kit::WDialogSelect(kResultsPlotPage);
    kit::IGrSelect(kit::TargetControl, kResultsPlotControl);
    kit::WBitmapPut(gView.ResultsPlotBitmap, 2, 0);
  }
}

}  // namespace

std::vector<std::string> ResultQuantityEntries(int designCode) {
  std::vector<std::string> entries;
  const int m = DesignQuantityCount(designCode);
  for (int k = 1; k <= m; ++k) {
    std::string number;
    kit::IntegerToString(k, number, k <= 9 ? "(I1)" : "(I2)");
    std::string entry = number + (k <= 9 ? "    " : "  ") + DesignQuantityTitle(designCode, k);
    if (entry.size() > kEntryWidth) entry.resize(kEntryWidth);
    entries.push_back(entry);
  }
  return entries;
}

std::string AnalysisResultsCaption(int designCode) {
  const std::string name = DesignCodeName(designCode);
  return name.empty() ? "Analysis Results" : "Analysis Results - " + name;
}

void ShowAnalysisResultsDialog() {
  const int code = gProject.Design.DesignCode;
  // The titles the plots read; a code with 11 quantities leaves title 12
  // as it was.
  const int m = DesignQuantityCount(code);
  for (int k = 1; k <= m; ++k) gView.PlotTitle[k] = DesignQuantityTitle(code, k);

  const std::vector<std::string> entries = ResultQuantityEntries(code);
  kit::WDialogLoad(kAnalysisResultsDialog);
  kit::WDialogSelect(kResultsPlotPage);
  kit::WDialogPutMenu(kQuantityCombo, entries, static_cast<int>(entries.size()),
                      entries.empty() ? 0 : 1);
  PlotIntoPage(1, true);
}

void FillResultQuantityLists(int&, float*, float*) {
  kit::WDialogLoad(kAnalysisResultsDialog);
  kit::WDialogSelect(kAnalysisResultsDialog);
  kit::WDialogTitle(AnalysisResultsCaption(gProject.Design.DesignCode), kDialogIcon);
}

void ChooseResultQuantity() {
  kit::WDialogSelect(kResultsPlotPage);
  int q = 0;
  kit::WDialogGetMenu(kQuantityCombo, q);
  if (q < 1) return;
  // The bitmap is reused: only a redraw or resize of the control renews it.
  PlotIntoPage(q, false);
}

namespace {
const FieldChangeRow kResultFieldRows[] = {
    {{kResultQuantityCombo}, [](int) { ChooseResultQuantity(); }},
};
}  // namespace

FieldChangeRows ResultFieldChangeRows() { return kResultFieldRows; }
