#pragma once
// Dialogs whose grids lend their columns to the grid-editor result tables,
// and the pictures the older plots draw on.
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

// Where the older plots put their bitmaps: the picture of the
// load-settlement dialog and that of the t-z dialog's plot page.
constexpr int kLoadSettlementPicture = 1181;
constexpr int kTzPlotPage = 179;

}  // namespace tables_plots_ids
