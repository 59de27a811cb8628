#include "analysis/analysis_report.h"

#include "base/analyze_dialog_ids.h"
#include "analysis/core/input_check.h"
#include "analysis/core/result_data.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "project/core/project_data.h"

namespace {

constexpr int kProgressBar = 1223;
constexpr int kReportText = 1225;
constexpr int kReportIcon = 2014;
constexpr int kBlue = RgbColour(0, 0, 255);
constexpr int kRed = RgbColour(255, 0, 0);

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string TrimBoth(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : TrimRight(s.substr(b));
}

// Loads dialog 105 when the project window has not done so yet, makes it
// current and shows it semi-modeless at its default position.
void ShowAnalyzeDialog() {
  kit::WDialogLoad(kAnalyzeDialog);
  kit::WDialogSelect(kAnalyzeDialog);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  // The dialog's close box reaches the loop through the dialog state.
  gView.ActiveDialogState = kStateAnalyze;
}

}  // namespace

void ShowLoadStepProgress(int step) {
  const char* format = step < 10 ? "(I1)" : (step > 99 ? "(I3)" : "(I2)");
  std::string number;
  kit::IntegerToString(step, number, format);
  ShowAnalyzeDialog();
  kit::WDialogPutProgressBar(kProgressBar, step);
  kit::WDialogPutString(kReportText, "Calculating.....Load Step " + TrimBoth(number));
}

AnalysisReportLines AnalysisOutcomeLines(int checkCode, int status) {
  AnalysisReportLines r;
  const std::string tab = "\t";
  if (status == kStatusCompleted) {
    r.line1 = "Analysis:" + tab +
              "Axial force analysis is successfully completed within the specified tolerance.";
    r.line2 = "Results:" + tab + "Click OK Button to View Analysis Results";
  } else {
    r.line1 = "Warning:" + tab +
              "Axial force analysis cannot be completed within the specified tolerance.";
    r.line2 = "Reason:" + tab +
              "This may be caused by the excessive axial force at the pile head or other errors "
              "in the input file.";
    r.failed = true;
  }
  const std::string warning = InputCheckWarning(checkCode);
  if (!warning.empty()) {
    r.line1 = "Warning:" + tab + warning;
    r.line2 = "Solution:" + tab + InputCheckSolution(checkCode);
    r.failed = true;
  }
  return r;
}

void ShowAnalysisOutcome(int checkCode, int status) {
  ShowAnalyzeDialog();
  kit::WDialogTitle(kReportIcon);
  const AnalysisReportLines r = AnalysisOutcomeLines(checkCode, status);
  kit::WDialogColour(kReportText, r.failed ? kRed : kBlue, -1);
  gView.MessageText[1] = r.line1;
  gView.MessageText[2] = r.line2;
  kit::WDialogPutString(kReportText, TrimRight(r.line1) + "\r\n" + TrimRight(r.line2));
}
