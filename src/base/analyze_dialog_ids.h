#pragma once
// The progress and outcome dialog of a run, axial or lateral.

constexpr int kAnalyzeDialog = 105;
constexpr int kAnalyzeCloseButton = 1032;
constexpr int kAnalyzeReportText = 1225;  // the run's outcome
