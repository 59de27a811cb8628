#pragma once
// Dialogs of the main view: the results summary strip and the notice shown
// while a picture is copied.

constexpr int kSummaryStripDialog = 188;
constexpr int kSummaryStripText = 1224;  // the strip's text box
constexpr int kCopyingNotice = 162;

// Analysis Results: the capacity plot draws its plot page, and writes the
// smallest and largest value into the dialog's fields.
constexpr int kAnalysisResultsDialog = 177;
constexpr int kResultsPlotPage = 140;
constexpr int kResultsPlotControl = 1169;
