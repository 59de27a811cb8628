#pragma once
// Result dialogs of the Display and Define menus.
void PlotAxialLoadTransfer();
void DrawEndBearingSketch();
void ShowAxialLoadTransferDialog();
void ShowLoadSettlementDialog();
void ShowQwCurveDialog();
void ShowTzCurvesDialog();
void FillResultsTable();
void ShowAnalysisResultsDialog();
void ShowPileInputSummary();
void ShowSoilLayerInputSummary();
void FillTzCurvesGrid();
void ApplyTzNodeSelection();
