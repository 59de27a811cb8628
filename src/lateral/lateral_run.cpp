// The Start Analysis button of the lateral "Run" dialog and the report of
// how the run ended.
#include <algorithm>
#include <memory>
#include <string>

#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/trace.h"
#include "lateral/core/beam/beam_analysis.h"
#include "lateral/core/beam/beam_input.h"
#include "lateral/core/beam/lateral_outcome.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "project/core/project_data.h"

using namespace lateral_ids;

namespace {

// The arrays are 1-based and n increments give n + 1 nodes, so 10 increments fill indices 1 to 11.
// The node results and the per-step head results are copied into the shared tables that the plots
// read.
void KeepResults(const LateralBeamOutput& out, int n) {
  for (int i = 1; i <= n + 1; ++i) {
    gLateralResults.LateralDeflection[i] = out.Nodes.deflection[i];
    gLateralResults.LateralRotation[i] = out.Nodes.rotation[i];
    gLateralResults.LateralMoment[i] = out.Nodes.moment[i];
    gLateralResults.LateralShear[i] = out.Nodes.shear[i];
    gLateralResults.LateralNodeDepth[i] = out.Nodes.depth[i];
    gLateralResults.LateralSoilReaction[i] = out.Nodes.soilReaction[i];
  }
  // The step count is stored with the steps, so readers such as ShowLoadDeflectionPlot know how
  // many step entries belong to this run.
  gLateralSteps.LateralStepCount = out.StepCount;
  for (int s = 1; s <= out.StepCount; ++s) {
    gLateralSteps.LateralStepLoadFactor[s] = out.StepLoadFactor[s];
    gLateralSteps.LateralStepHeadDeflection[s] = out.StepHeadDeflection[s];
    gLateralSteps.LateralStepHeadRotation[s] = out.StepHeadRotation[s];
    gLateralSteps.LateralStepMaxMoment[s] = out.StepMaxMoment[s];
  }
}

}  // namespace

namespace {

// The Analyze dialog is loaded, selected and shown semi-modeless before the colour and text are
// written, so they land in it.
void ShowLateralOutcomeLines(const LateralOutcomeLines& lines) {
  kit::WDialogLoad(kAnalyzeDialog);
  kit::WDialogSelect(kAnalyzeDialog);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  kit::WDialogColour(kAnalyzeReportText, lines.colour, -1);
  // Kept after the lines already in the message table, when they fit.
  const int first = gView.MessageLineCount + 1;
  // Both lines are stored only when both slots fit. With MessageLineCount 3 they go to slots 4 and
  // 5. A full table leaves the message table as it was, but the dialog still shows the lines.
  if (first >= 1 && first + 1 <= kMessageLines) {
    gView.MessageText[first] = lines.line1;
    gView.MessageText[first + 1] = lines.line2;
  }
  // Trailing blanks are trimmed and the two lines are joined by a CR-LF break for the dialog
  // field.
  kit::WDialogPutString(kAnalyzeReportText,
                        TrimRight(lines.line1) + "\r\n" + TrimRight(lines.line2));
}

}  // namespace

void ShowLateralAnalysisOutcome(int status, int check) {
  ShowLateralOutcomeLines(LateralOutcome(status, check));
}

// The beam input and output are held on the heap and freed on return, whichever path is taken.
void StartBeamAnalysis() {
  const int n = gProject.Options.NumIncrements;
  auto in = std::make_unique<LateralBeamInput>();
  auto out = std::make_unique<LateralBeamOutput>();
  // An increment count outside 1 to kMaxIncrements is reported as out of range before any input is
  // built.
  if (n < 1 || n > kMaxIncrements) {
    ShowLateralAnalysisOutcome(kLateralOutOfRange, kLateralCheckPassed);
    return;
  }
  // A value the run would read outside its rule is named, not computed.
  const std::string breach = LateralInputBreach(gProject);
  if (!breach.empty()) {
    ShowLateralOutcomeLines(LateralInputRefused(breach));
    return;
  }
  // The project is copied into the beam input only after both checks pass.
  LateralBeamInputFromProject(gProject, gLateral, *in);

  // The trace passes each labelled value and text line of the run to the kit debug output.
  LateralTrace trace;
  trace.value = [](std::string_view label, double value) { kit::KitDebugDouble(label, value); };
  trace.text = [](std::string_view line) { kit::KitDebugText(line); };
  LateralBeamAnalysis(*in, *out, trace);

  kit::WDialogSelect(kRunDialog);
  // The Run dialog's progress bar is set to 100 once the analysis returns, whatever its status.
  kit::WDialogPutProgressBar(kRunProgressBar, 100);
  // Node results belong to a run that reached a load state of its own.
  const int status = out->Status;
  // Only statuses from kLateralFullLoad to kLateralComplete replace the stored results. Any other
  // status leaves the previous results in place, while the outcome is reported for every status.
  if (status >= kLateralFullLoad && status <= kLateralComplete) KeepResults(*out, n);
  ShowLateralAnalysisOutcome(status, kLateralCheckPassed);
}
