#pragma once
#include "base/analyze_dialog_ids.h"

// Dialogs of the dormant lateral-pile routines and the controls that the
// shell's tables name.

constexpr int kDistributedLoadOptionDialog = 112;
constexpr int kGroupEffectOptionDialog = 123;
constexpr int kCyclicLoadDialog = 125;
constexpr int kPMultiplierDialog = 127;
constexpr int kDistributedLoadTableDialog = 131;
constexpr int kAdvancedStiffnessDialog = 134;
constexpr int kStiffnessInputDialog = 137;

constexpr int kDistributedLoadPlot = 1163;     // dialog 131
constexpr int kAdvancedStiffnessRadio = 1077;  // dialog 134

// Dialog 129 "Run" of the lateral analysis and its controls.
namespace lateral_ids {

constexpr int kRunDialog = 129;
constexpr int kStartAnalysisButton = 1062;
constexpr int kRunProgressBar = 1071;

// The outcome goes into the report field of the run dialog
// (kAnalyzeDialog, base/analyze_dialog_ids.h).
constexpr int kAnalyzeReportText = 1225;

}  // namespace lateral_ids
