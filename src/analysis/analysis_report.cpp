/*
 * Drives the Analyze dialog of a run. The local helper loads, selects and shows the dialog and
 * records the dialog state. ShowLoadStepProgress uses it to write the load step while the run goes
 * on. ShowAnalysisOutcome uses it and then writes the report that AnalysisOutcomeLines builds.
 * SetAnalyzeProgress only moves the bar.
 */
#include "analysis/analysis_report.h"

#include "analysis/core/input_check.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace {

constexpr int kProgressBar = 1223;
constexpr int kReportText = kAnalyzeReportText;
constexpr int kReportIcon = 2014;
constexpr int kBlue = RgbColour(0, 0, 255);
constexpr int kRed = RgbColour(255, 0, 0);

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
  // The format's width follows the step's digit count: step 7 gives "(I1)", 42 gives "(I2)" and
  // 120 gives "(I3)".
  const char* format = step < 10 ? "(I1)" : (step > 99 ? "(I3)" : "(I2)");
  std::string number;
  kit::IntegerToString(step, number, format);
  ShowAnalyzeDialog();
  kit::WDialogPutProgressBar(kProgressBar, step);
  kit::WDialogPutString(kReportText, "Calculating.....Load Step " + Trim(number));
}

AnalysisReportLines AnalysisOutcomeLines(int checkCode, int status, const std::string& quantity,
                                         const std::string& named, const std::string& remedy) {
  AnalysisReportLines r;
  const std::string tab = "\t";
  // Any status other than kStatusCompleted, kStatusNotFinite included, first gets the convergence
  // warning.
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
  // Later blocks overwrite earlier lines, so a status that is not finite replaces the convergence
  // text, and a check code with a warning replaces both.
  if (status == kStatusNotFinite) {
    r.line1 = "Warning:" + tab + "The " + (quantity.empty() ? std::string("result") : quantity) +
              " could not be formed: the input gives a value that is not a number.";
    r.line2 = "Solution:" + tab + "Review the input file data.";
    r.failed = true;
  }
  const std::string warning = InputCheckWarning(checkCode);
  if (!warning.empty()) {
    r.line1 = "Warning:" + tab + warning;
    r.line2 = "Solution:" + tab + (named.empty() ? "" : named + " ") +
              (remedy.empty() ? std::string(InputCheckSolution(checkCode)) : remedy);
    r.failed = true;
  }
  return r;
}

void ShowAnalysisOutcome(int checkCode, int status, const std::string& quantity,
                         const std::string& named, const std::string& remedy) {
  ShowAnalyzeDialog();
  kit::WDialogTitle(kReportIcon);
  const AnalysisReportLines r = AnalysisOutcomeLines(checkCode, status, quantity, named, remedy);
  kit::WDialogColour(kReportText, r.failed ? kRed : kBlue, -1);
  // MessageText keeps the lines untrimmed; only the dialog's copy loses trailing blanks and is
  // joined by CR LF.
  gView.MessageText[1] = r.line1;
  gView.MessageText[2] = r.line2;
  kit::WDialogPutString(kReportText, TrimRight(r.line1) + "\r\n" + TrimRight(r.line2));
}

void SetAnalyzeProgress(int value) {
  // Unlike the other entry points, this only selects the dialog: it neither loads nor shows it,
  // nor sets the dialog state.
  kit::WDialogSelect(kAnalyzeDialog);
  kit::WDialogPutProgressBar(kProgressBar, value);
}
