#pragma once
// Dialogs whose grids lend their columns to the grid-editor result tables
// (the summary's, "Analysis Results", is legacy_ids.h's kOldResultsDialog).
namespace tables_plots_ids {

// "P-Y Curve Result Table": a two-column grid over template dialog 115.
constexpr int kCurveTableDialog = 142;
constexpr int kCurveTableGrid = 1201;
constexpr int kCurveColumnsTemplateDialog = 115;

// "Analysis Results": a six-column capacity grid over template dialog 138.
constexpr int kSummaryColumnsTemplateDialog = 138;
constexpr int kSummaryGrid = 1191;

// The grid editor's own grid.
constexpr int kEditorGrid = 0;

}  // namespace tables_plots_ids
