#pragma once
// The "Analyze" dialog of a run: the load step while the settlement analysis
// runs, then the completion report.
#include <string>

// Shows load step `step` (2 .. 50) of the load-transfer analysis.
void ShowLoadStepProgress(int step);

// Turns the dialog into the completion report: the failed input condition
// with its remedy when `checkCode` names one, else success when `status` is
// 100, else the warning that the analysis did not converge.
// With status 102 (a result that is not a finite number), `quantity` names
// the result that could not be formed. `named`, the sentence naming the
// value a refusal is about (RefusedValueSentence), leads the remedy;
// `remedy` (InputCheckRemedy), where given, says where to mend it in place
// of the code's own solution.
void ShowAnalysisOutcome(int checkCode, int status, const std::string& quantity = {},
                         const std::string& named = {}, const std::string& remedy = {});

// The two report lines for a check code and a run status, without the
// dialog; `failed` tells whether they are a warning (shown in red).
struct AnalysisReportLines {
  std::string line1;
  std::string line2;
  bool failed = false;
};
AnalysisReportLines AnalysisOutcomeLines(int checkCode, int status,
                                         const std::string& quantity = {},
                                         const std::string& named = {},
                                         const std::string& remedy = {});

// Sets the dialog's progress bar (0 to 50) to `value`.
void SetAnalyzeProgress(int value);
