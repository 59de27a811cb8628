#pragma once
// The result dialogs, their pages and the controls that the shell's tables
// name.

// T-Z Curves Output: plot page and node grid page.
constexpr int kTzCurvesDialog = 103;
constexpr int kTzPlotPage = 179;
constexpr int kTzCurvesGridPage = 180;
constexpr int kTzNodeGrid = 1065;
constexpr int kTzCurvesTabs = 1451;
constexpr int kTzPlotControl = 1200;

// Q-w curve: plot page and table page.
constexpr int kQwCurveDialog = 143;
constexpr int kQwPlotPage = 182;
constexpr int kQwTablePage = 183;
constexpr int kQwPlotControl = 1221;

// Load settlement curve at the pile head.
constexpr int kLoadSettlementDialog = 144;
constexpr int kLoadSettlementPlot = 1181;
constexpr int kSettlementDetailsButton = 1186;

// Axial load transfer: plot page and table page.
constexpr int kLoadTransferDialog = 145;
constexpr int kLoadTransferPlotPage = 184;
constexpr int kLoadTransferTablePage = 185;
constexpr int kLoadTransferPlot = 1187;
constexpr int kLoadTransferTab = 1226;
constexpr int kLoadTransferCopyButton = 1222;
constexpr int kLoadTransferPrintButton = 1301;

// Analysis Results (the dialog and its capacity plot page are in
// views/views_ids.h: the main view's capacity plot draws them).
constexpr int kResultsTablePage = 178;
constexpr int kResultsTab = 1397;
constexpr int kResultsTableGrid = 1370;
constexpr int kResultQuantityCombo = 1170;
constexpr int kResultsCopyButton = 1190;
constexpr int kResultsPrintButton = 1184;

// The end-bearing sketch on the options dialog.
constexpr int kEndBearingSketch = 1315;

// Input summaries.
constexpr int kSoilSummaryDialog = 108;
constexpr int kPileSummaryDialog = 190;
