// The grid-editor result tables: one sequence of toolkit calls for the
// whole family, driven by what the table core says each table shows.
#include "legacy/tables_plots/result_tables.h"

#include <cmath>
#include <cstddef>

#include "kit/dialogs.h"
#include "kit/editor.h"
#include "kit/grids.h"
#include "kit/windows.h"
#include "lateral/core/lateral_input.h"
#include "legacy/core/tables_plots/result_tables.h"
#include "legacy/legacy_ids.h"
#include "legacy/tables_plots/tables_plots_ids.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

using namespace tables_plots_ids;

namespace {

// System menu, minimise and maximise boxes, status bar, created hidden.
constexpr int kWindowFlags = 1 + 2 + 4 + 32 + 128;
// Semi-modeless, without menu bar or tool bar, New, Open, Save and Save As.
constexpr int kEditorMode = 3;
constexpr int kEditorFlags = 8388608 + 32 + 256 + 8192;
constexpr int kBlack = 0;

int ShowTable(const ResultTable& t) {
  const bool summary = t.source == TableSource::SummaryGrid;
  const int dialog = summary ? kOldResultsDialog : kCurveTableDialog;
  const int grid = summary ? kSummaryGrid : kCurveTableGrid;
  const int n = static_cast<int>(t.columns.size());

  kit::WDialogLoad(dialog);
  kit::WDialogSelect(dialog);
  kit::WGridRows(grid, t.rows);
  std::vector<int> templates, widths;
  for (const TableColumn& c : t.columns) {
    templates.push_back(c.templateColumn);
    widths.push_back(c.width);
  }
  kit::WGridColumns(grid, n, templates, widths);
  for (int i = 1; i <= n; ++i)
    kit::WGridLabelColumn(grid, i, t.columns[static_cast<std::size_t>(i - 1)].heading);

  int window = 0;
  kit::WindowOpenChild(window, kWindowFlags, -1, -1, kTableWindowWidth, t.height, t.title);
  kit::WGridEdit(grid, kEditorMode, kEditorFlags);
  kit::WDialogUnload();

  // Placed beside a result dialog, which is only read, never shown. The
  // capacity plot is a page of the Analysis Results dialog: loaded on its
  // own it would be kept from that dialog, so the dialog is loaded and the
  // page selected in it.
  if (t.placement == TablePlacement::RightOfQwDialog) {
    kit::WDialogLoad(kQwCurveDialog);
    kit::WDialogSelect(kQwCurveDialog);
  } else {
    kit::WDialogLoad(kAnalysisResultsDialog);
    kit::WDialogSelect(kResultsPlotPage);
  }
  int x = 0, y = 0;
  TableWindowPosition(t.placement, kit::KitDialogInfo(6), kit::KitDialogInfo(7),
                      kit::KitDialogInfo(8), x, y);
  kit::KitSelectWindow(window);
  kit::KitPlaceWindow(kTableWindowWidth, t.height, x, y);
  kit::KitRaiseWindow(window);

  if (!summary) {
    for (int i = 1; i <= n; ++i) {
      const TableColumn& c = t.columns[static_cast<std::size_t>(i - 1)];
      kit::WGridPutDouble(kEditorGrid, i, c.values.data(), static_cast<int>(c.values.size()),
                          c.format);
    }
    return window;
  }
  for (int i = 1; i <= n; ++i) kit::WGridColourColumn(kEditorGrid, i, -1, t.columnBackground);
  kit::WGridLabelColumn(kEditorGrid, 0, t.rowHeading);
  for (std::size_t r = 0; r < t.rowLabels.size(); ++r) {
    const int row = static_cast<int>(r) + 1;
    // Without layers the rows keep the column background.
    if (t.rowColours[r] >= 0) kit::WGridColourRow(kEditorGrid, row, kBlack, t.rowColours[r]);
    kit::WGridLabelRow(kEditorGrid, row, t.rowLabels[r]);
    for (int i = 1; i <= n; ++i) {
      const double v = t.columns[static_cast<std::size_t>(i - 1)].values[r];
      if (std::isnan(v))
        kit::WGridPutCellString(kEditorGrid, i, row, "");
      else
        kit::WGridPutCellDouble(kEditorGrid, i, row, v);
    }
  }
  return window;
}

}  // namespace

int ShowLoadSettlementTable() {
  return ShowTable(LoadSettlementTable(gResults.Settlement, gProject.Options.UnitSystem));
}

int ShowQwCurveTable() {
  return ShowTable(QwCurveTable(gResults.Settlement, gProject.Options.UnitSystem));
}

int ShowResultsSummaryTable() {
  return ShowTable(ResultsSummaryTable(gProject, gResults.Capacity));
}

int ShowLateralLoadDeflectionTable() {
  return ShowTable(LateralLoadDeflectionTable(gLateralSteps, gProject.Loads));
}
