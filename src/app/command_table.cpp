/*
 * Turns a menu or tool-bar command id into its action: a menu item and its tool-bar button share
 * one case of OnMenuCommand. Every command that opens a dialog here first records it in
 * gView.ActiveDialogState, the state the close box later uses to decide how that dialog is read
 * and closed. The unit commands convert the project between SI and English and then mark the
 * converted results as belonging to the converted input. Ids without a case of their own go to the
 * seven design codes through DesignCodeOfCommand.
 */
#include "app/command_table.h"

#include "analysis/run_analysis.h"
#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/input_dialogs.h"
#include "kit/dialogs.h"
#include "kit/windows.h"
#include "project/recent_files.h"
#include "project/unit_switch.h"
#include "results/plot_frame.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "shell/shell_dialogs.h"
#include "tools/short_pile_lateral/short_pile_tool.h"
#include "views/main_view.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

namespace {

// Loads, selects and shows a dialog, so it is the selected dialog for the fill calls that follow.
void ShowDialog(int id) {
  kit::WDialogLoad(id);
  kit::WDialogSelect(id);
  kit::WDialogShow();
}

// As ShowDialog, but the tab control is set to `page` before the dialog is shown.
void ShowDialogOnPage(int id, int tabControl, int page) {
  kit::WDialogLoad(id);
  kit::WDialogSelect(id);
  kit::WDialogSetTab(tabControl, page);
  kit::WDialogShow();
}

void SetState(DialogStateKind state) { gView.ActiveDialogState = state; }

// `code` must be one DesignCodeFormOf finds a form for, since the form is used without a null
// check; the default case only calls this for a nonzero code.
void DesignCodeCommandFor(int code) {
  const DesignCodeForm& form = *DesignCodeFormOf(code);
  SelectDesignCode(code);
  TickDesignCode(code);
  SetState(form.dialogState);
  ShowDialog(form.dialog);
}

void UnitCommand(bool english) {
  // An edit not yet judged is no part of what the switch converts together
  // with the results.
  ResultsFollowInput();
  if (english) {
    SwitchProjectToEnglish();
  } else {
    SwitchProjectToSI();
  }
  // The main window is selected before the two unit items are set; the chosen system gets state 1
  // and the other 0.
  kit::KitSelectWindow(kMainWindow);
  kit::WMenuSetState(cmd::SIUnits, 2, english ? 0 : 1);
  kit::WMenuSetState(cmd::EnglishUnits, 2, english ? 1 : 0);
  // The switch converted the input and its results together: the results
  // belong to the input as the switch left it.
  ResultsBelongToInput();
  MainViewRedraw();
}

}  // namespace

// A code with no form gives 0 rather than a command, as the header states for codes outside 1..7.
int DesignCodeCommand(int code) {
  const DesignCodeForm* form = DesignCodeFormOf(code);
  return form != nullptr ? form->command : 0;
}

void OnMenuCommand(int commandId) {
  switch (commandId) {
    case cmd::Exit:
      ExitOnRequest();
      break;

    // File.
    case cmd::New:
    case cmd::NewButton:
      NewProjectCommand();
      break;
    case cmd::Open:
    case cmd::OpenButton:
      OpenProjectCommand();
      break;
    case cmd::Save:
    case cmd::SaveButton:
      SaveProjectCommand();
      break;
    case cmd::SaveAs:
    case cmd::SaveAsButton:
      SaveProjectAsCommand();
      break;
    // Each recent-file entry is numbered from the first: RecentFile1 opens entry 1 and RecentFile1
    // + 2 opens entry 3.
    case cmd::RecentFile1:
    case cmd::RecentFile1 + 1:
    case cmd::RecentFile1 + 2:
    case cmd::RecentFile4:
      OpenRecentFileCommand(commandId - cmd::RecentFile1 + 1);
      break;
    case cmd::Print:
    case cmd::PrintButton:
      // Page 0 and control 0 pass no dialog page or plot control here, where the dialog plots pass
      // their own.
      PrintPicture(0, 0, "Morvane Ground Profile");
      break;
    case cmd::CopyGraph:
    case cmd::CopyButton:
      CopyPicture(0, 0);
      break;
    case cmd::ProjectProperties:
      SetState(kStateProjectProperties);
      ShowDialog(101);
      FillProjectPropertiesDialog();
      break;

    // Define.
    case cmd::AnalysisOption:
    case cmd::OptionButton:
      SetState(kStateOptions);
      ShowDialog(104);
      FillOptionDialog();
      DrawEndBearingSketch();
      break;
    case cmd::SIUnits:
      UnitCommand(false);
      break;
    case cmd::EnglishUnits:
      UnitCommand(true);
      break;
    case cmd::PileInputSummary:
    case cmd::PileInputSummaryButton:
      SetState(kStatePileSummary);
      ShowPileInputSummary();
      // The summary is filled first; dialog 190 is then selected and shown without a load here.
      kit::WDialogSelect(190);
      kit::WDialogShow();
      break;
    case cmd::SoilLayers:
    case cmd::SoilLayerInputButton:
      SetState(kStateSoilLayers);
      ShowSoilLayerDialog();
      ShowDialogOnPage(120, 1001, 121);
      break;
    case cmd::SoilLayerSummary:
    case cmd::SoilLayerSummaryButton:
      SetState(kStateSoilSummary);
      ShowSoilLayerInputSummary();
      kit::WDialogSelect(108);
      kit::WDialogShow();
      break;
    case cmd::Downdrag:
      SetState(kStateDowndrag);
      kit::WDialogLoad(163);
      kit::WDialogSelect(163);
      kit::WDialogTitle(2030);
      kit::WDialogShow();
      FillDowndragDialog();
      // Of the dialog commands in this switch, only this one runs the change check as it opens.
      ChangeCheck();
      break;
    case cmd::PileTopPosition:
      SetState(kStatePileTop);
      ShowDialog(165);
      FillPileTopPositionDialog();
      break;
    case cmd::Fleming:
      SetState(kStateFleming);
      FillFlemingDialog();
      ShowDialog(191);
      break;
    // Analyze.
    case cmd::RunAnalysis:
    case cmd::RunButton:
      // The analysis takes the pile page as it stands, applied or not; a
      // value the page refuses stays selected there, and nothing runs.
      if (!InputFileName.empty()) {
        ForgetRefusals();
        ReadPileInputPage();
        if (SelectRefusedField()) break;
      }
      RunAnalysis();
      MainViewRedraw();
      break;

    // Display.
    case cmd::AnalysisResults:
    case cmd::AnalysisResultsButton:
      SetState(kStateAnalysisResults);
      // The results are filled before dialog 177 is loaded; the plot page is then brought forward,
      // and the graph buttons are set for it, before the dialog is shown.
      ShowAnalysisResultsDialog();
      FillResultsTable();
      kit::WDialogLoad(177);
      kit::WDialogSelect(177);
      PutCopyPrintButtons(kResultsCopyButton, kResultsPrintButton);
      kit::WDialogSetTab(kResultsTab, kResultsPlotPage);
      GraphButtonsFollowPage(kAnalysisResultsDialog);
      kit::WDialogShow();
      break;
    case cmd::TzCurvePlot:
    case cmd::TzCurvesButton:
      SetState(kStateTzCurves);
      ShowTzCurvesDialog();
      ShowDialogOnPage(103, 1451, 179);
      break;
    case cmd::QwCurvePlot:
    case cmd::QwCurveButton:
      SetState(kStateQwCurve);
      ShowQwCurveDialog();
      ShowDialogOnPage(143, 1452, 182);
      // Drawn again once shown: the plot control has its size only then.
      ShowQwCurveDialog();
      break;
    case cmd::LoadSettlement:
    case cmd::LoadSettlementButton:
      SetState(kStateLoadSettlement);
      ShowDialog(144);
      ShowLoadSettlementDialog();
      break;
    case cmd::LoadDistribution:
    case cmd::LoadDistributionButton:
      SetState(kStateLoadDistribution);
      // Drawn once before showing and again after, as the Q-W curve case does.
      ShowAxialLoadTransferDialog();
      kit::WDialogLoad(145);
      kit::WDialogSelect(145);
      kit::WDialogSetTab(1226, 184);
      kit::WDialogTitle(2022);
      kit::WDialogShow();
      ShowAxialLoadTransferDialog();
      break;
    case cmd::DisplaySettingsButton:
      SetState(kStateDisplayOptions);
      // Only the state is set and the dialog filled; this case itself shows no dialog.
      FillDisplayOptionsDialog();
      break;

    // Tool.
    case cmd::Brennock:
      SetState(kStateShortPileTool);
      ShowLateralShortPileTool();
      break;

    // Help.
    case cmd::UserManual:
    case cmd::HelpButton:
      ShowUserManual();
      break;
    case cmd::OnlineResource:
      ShowOnlineResource();
      break;

    default:
      // The seven design codes; other ids without a handler are ignored.
      if (const int code = DesignCodeOfCommand(commandId); code != 0) DesignCodeCommandFor(code);
      break;
  }
}
