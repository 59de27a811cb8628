#pragma once
#include "base/dispatch_rows.h"
// Result dialogs of the Display and Define menus.
void PlotAxialLoadTransfer();
void DrawEndBearingSketch();
void ShowAxialLoadTransferDialog();
void ShowLoadSettlementDialog();
void ShowQwCurveDialog();
void ShowTzCurvesDialog();
void FillResultsTable();
void ShowAnalysisResultsDialog();
// Offers a dialog's Copy Graph and Print Graph, where they act on a plot
// that is one page of a tab control, only while that page is in front; a
// dialog without such buttons is left as it is.
void GraphButtonsFollowPage(int dialog);
// Caption of the Analysis Results dialog by design code; the arguments are
// those of the plot just drawn, which the caption does not depend on.
void FillResultQuantityLists(int& quantity, float* x, float* y);
// Another quantity chosen in the results combo: replots it into the page's
// bitmap and shows it.
void ChooseResultQuantity();
// Field changes of the result dialogs (the quantity combo of the Analysis
// Results dialog).
FieldChangeRows ResultFieldChangeRows();
void ShowPileInputSummary();
void ShowSoilLayerInputSummary();
void FillTzCurvesGrid();
void ApplyTzNodeSelection();
