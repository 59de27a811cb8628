#pragma once
// Dialog 129 "Run" of the lateral analysis and its controls.
namespace lateral_ids {

constexpr int kRunDialog = 129;
constexpr int kStartAnalysisButton = 1062;
constexpr int kRunProgressBar = 1071;

// The outcome goes into the report field of the axial run's dialog.
constexpr int kAnalyzeDialog = 105;
constexpr int kAnalyzeReportText = 1225;

}  // namespace lateral_ids
