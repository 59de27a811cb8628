#include "shell/project_commands.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "analysis/core/stored_results_check.h"
#include "base/core/command_ids.h"
#include "base/core/program_version.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "kit/bitmaps.h"
#include "kit/dates.h"
#include "kit/dialogs.h"
#include "kit/files.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/input_dialog_steps.h"
#include "project/project_file.h"
#include "project/project_ids.h"
#include "project/recent_files.h"
#include "project/result_commands.h"
#include "project/unit_switch.h"
#include "shell/compare.h"
#include "views/main_view.h"
#include "views/print_copy.h"
#include "views/views_ids.h"

std::string InputFileName;
std::string EchoFilePath;

namespace {

constexpr int kDividedWindowKind = 5;

// Dialogs and controls the project window uses.
constexpr int kRunButton = 1075;

// The split of the main window, in 1/9999 of its width and height.
constexpr int kInputPaneWidth = 2210;
constexpr int kProfileViewHeight = 9000;
constexpr int kSideBySide = 1;
constexpr int kAboveEachOther = 2;

constexpr const char* kProjectFilter = "Morvane File|*.WQN|";
constexpr const char* kOpenTitle = "Input File for Axial Load Analysis";
constexpr const char* kSaveAsTitle = "Save Input File for Analysis";
constexpr int kOpenFlags = 40;
constexpr int kSaveAsFlags = 43;

// Dialogs loaded with every project, so that their fill and read routines
// find them. Dialog 119 is not among them: no routine fills, reads or shows
// it and it has no resource, so loading it only put an error in the trace.
constexpr std::array<int, 15> kProjectDialogs = {120, 110, 104, 165, 103, 143, 105, 101,
                                                 131, 127, 137, 126, 133, 144, 130};

bool Blank(const std::string& s) { return Trim(s).empty(); }

// The echo lies beside the project file: same name, ".DAT" for ".WQN".
std::string EchoPathFor(const std::string& projectPath) { return EchoPathForProject(projectPath); }

std::string AbsolutePath(const std::string& path) {
  std::string full;
  kit::IOsFullPathname(Trim(path), full);
  return full.empty() ? Trim(path) : full;
}

bool HasProjectExtension(const std::string& path) {
  const std::string p = Trim(path);
  if (p.size() < 5) return false;
  const std::string ext = p.substr(p.size() - 4);
  return ext[0] == '.' && std::toupper(static_cast<unsigned char>(ext[1])) == 'W' &&
         std::toupper(static_cast<unsigned char>(ext[2])) == 'Q' &&
         std::toupper(static_cast<unsigned char>(ext[3])) == 'N';
}

void EnableSaveCommands(int on) {
  kit::WMenuSetState(cmd::Save, 1, on);
  kit::WMenuSetState(cmd::SaveAs, 1, on);
}

void EnableRunAnalysis() {
  kit::WMenuSetState(cmd::RunAnalysis, 1, 1);
  kit::WMenuSetState(cmd::RunButton, 1, 1);
}

// Title and status bar name the project's file.
void ShowProjectPath(const std::string& path) {
  kit::KitSelectWindow(kMainWindow);
  kit::WindowTitle("Morvane  -  [" + Trim(path) + "]");
  kit::WindowOutStatusBar(3, path);
}

bool WindowDivided() {
  kit::KitSelectWindow(kMainWindow);
  return kit::KitWindowInfo(10) == kDividedWindowKind;
}

// An empty window: the title and the status bar name no project either.
// The status bar has its parts once a project window was shown.
void ShowNoProject(bool projectWasShown) {
  EnableProjectCommands(false);
  kit::WindowTitle(kStartTitle);
  if (projectWasShown) kit::WindowOutStatusBar(3, "");
}

void ClosePanes() {
  if (WindowDivided()) kit::WindowCloseChild(kInputPane);
  kit::KitSelectWindow(kMainWindow);
}

void ShowStartDialogAgain() {
  kit::WDialogLoad(kStartDialog);
  kit::WDialogSelect(kStartDialog);
  kit::KitPause(5);
  // A close request of the start dialog hides it, as at start-up.
  gView.ActiveDialogState = kStateStart;
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kModeless);
}

// "Do you want to save the changes...": 1 Yes, 2 No, 0 Cancel.
int SaveChangesQuestion() {
  return kit::WMessageBox(kit::kYesNoCancel, kit::kQuestionIcon, 1,
                          "Do you want to save the changes to the input file?",
                          "Saving File Confirm");
}

// The save of the save-changes question: the project file and its echo,
// with the results only while they still belong to the input (a unit
// switch alone keeps them).
// False when the file could not be written (the writer has said why): the
// caller then stays with this project rather than drop the unsaved changes,
// and nothing in memory has changed but what an edit lets go.
bool SaveBeforeLeaving() {
  ResultsFollowInput();
  if (!WriteProjectFile(InputFileName)) return false;
  AddRecentFile(InputFileName);
  UpdateRecentFileMenu();
  return true;
}

}  // namespace

void EnableProjectCommands(bool on) {
  kit::KitSelectWindow(kMainWindow);
  const int state = on ? 1 : 0;
  for (int id : {cmd::PopupDefine, cmd::PopupAnalyze, cmd::PopupDisplay, cmd::Print, cmd::CopyGraph,
                 cmd::ProjectProperties, cmd::AnalysisOption, cmd::SoilLayers})
    kit::WMenuSetState(id, 1, state);
  if (!on) {
    EnableSaveCommands(0);
    kit::WMenuSetState(cmd::RunAnalysis, 1, 0);
    kit::WMenuSetState(cmd::RunButton, 1, 0);
  }
}

bool SaveChangesBeforeLeaving() {
  if (Blank(InputFileName)) return true;  // no project open
  // Whatever keeps the project from being found on disk as it is counts as
  // a change: the file deleted, something else in its place, a file that
  // cannot be read or holds another project. Only the question's answer
  // lets the project go then.
  int code = 0;
  CompareProjectFile(InputFileName, code);
  if (code <= 0) return true;
  const int answer = SaveChangesQuestion();
  if (answer == 0) return false;
  if (answer == 1) return SaveBeforeLeaving();
  return true;
}

namespace {

// Opens `path` and, when it was accepted, makes it the project's file.
void OpenChosenFile(std::string path) {
  if (OpenProject(0, path) <= 0) return;
  InputFileName = path;
  EchoFilePath = EchoPathFor(InputFileName);
  AddRecentFile(InputFileName);
  UpdateRecentFileMenu();
  EnableSaveCommands(1);
  ShowProjectPath(InputFileName);
}

// A picture bitmap as large as its control, which becomes the graphics
// target.
void MakePictureBitmap(int& handle, int dialog, int control) {
  kit::WDialogSelect(dialog);
  if (handle > 0) kit::WBitmapDestroy(handle);
  handle = -1;
  const int width = kit::KitFieldInfo(control, 3);
  const int height = kit::KitFieldInfo(control, 4);
  if (width <= 0 || height <= 0) return;  // no such control to draw in
  kit::WBitmapCreate(handle, width, height);
  if (handle > 0) kit::IGrSelect(kit::TargetControl, control);
}

// Panes, status bar, command states, dialogs and bitmaps of a project.
void BuildProjectWindow() {
  gView.CurrentLayer = 1;
  ClosePanes();
  EnableProjectCommands(true);
  kit::PaneSpec input{kPileInputPaneTitle, 1088, kPileInputPage, {}};
  kit::PaneSpec picture{
      "Ground profile with input soil parameters and analysis results", 1024, 0, {30102, 30103}};
  kit::WindowSplit(kMainWindow, kSideBySide, kInputPaneWidth, input, picture);
  kit::PaneSpec profile{"", 1024, 0, {}};
  kit::PaneSpec summary{"", 1088, kSummaryStripDialog, {}};
  kit::WindowSplit(kPicturePane, kAboveEachOther, kProfileViewHeight, profile, summary);
  kit::KitSelectWindow(kMainWindow);
  const std::array<int, 3> parts = {1650, 1500, 5000};
  kit::KitStatusBarParts(3, parts);
  kit::WindowOutStatusBar(2, std::string("Morvane ") + kProgramVersion);

  EnableSaveCommands(0);
  GreyResultCommands();

  for (int d : kProjectDialogs) kit::WDialogLoad(d);
  EnableRunAnalysis();
  kit::WDialogSelect(kPileInputPage);
  kit::WDialogFieldState(kRunButton, kit::kEnabled);

  UpdateRecentFileMenu();

  kit::KitErrorInfo(1);  // only an error of the profile bitmap counts below
  MakePictureBitmap(gView.ProfileBitmap, 130, 1031);
  if (kit::KitErrorInfo(1) == kit::kErrBitmap) {
    // The project still opens without its picture; the user and the trace
    // are told why.
    ShowWindowsError();
    DumpBitmapMemory();
  }
  MakePictureBitmap(gView.TZPlotBitmap, 179, 1200);
  MakePictureBitmap(gView.QWPlotBitmap, 182, 1221);
  MakePictureBitmap(gView.LoadSettleBitmap, 144, 1181);
  MakePictureBitmap(gView.PileLengthBitmap, 133, 1141);
}

void TickUnitSystem(int unitSystem) {
  kit::KitSelectWindow(kMainWindow);
  kit::WMenuSetState(cmd::SIUnits, 2, unitSystem == kUnitsSI ? 1 : 0);
  kit::WMenuSetState(cmd::EnglishUnits, 2, unitSystem == kUnitsSI ? 0 : 1);
}

// A new project is never written over an existing file: the first of
// NewFile, NewFile2, NewFile3, ... whose two files are both free.
void NewProjectFileNames(std::string& project, std::string& echo) {
  std::string dir;
  kit::IOsDirName(dir);
  const std::filesystem::path folder(Trim(dir));
  for (int n = 1;; ++n) {
    const std::string base = n == 1 ? "NewFile" : "NewFile" + std::to_string(n);
    project = (folder / (base + ".WQN")).string();
    echo = (folder / (base + ".DAT")).string();
    if (!kit::KitFileExists(project) && !kit::KitFileExists(echo)) return;
  }
}

void SetUpNewProject(std::string& path) {
  SetNewProjectDefaults();
  // Nothing of the project shown before may be drawn or saved with this one.
  DropRunResults(gResults);
  std::string full;
  std::string echo;
  NewProjectFileNames(full, echo);
  gProject.Info.ProjectFilePath = full;
  EnableSaveCommands(1);
  ShowProjectPath(full);
  TickUnitSystem(kUnitsSI);
  TickDesignCode(kAs2159);
  kit::WMenuSetState(cmd::Fleming, 1, 0);
  kit::WMenuSetState(cmd::Fleming, 2, 0);
  path = full;
  EchoFilePath = echo;
  WriteProjectFile(full);
}

void SetUpOpenedProject(const std::string& path) {
  gProject.Info.ProjectFilePath = path;
  // Named in the status bar too, whichever way the project was opened.
  ShowProjectPath(path);
  kit::KitDebugText("really here?----->");
  TickUnitSystem(gProject.Options.UnitSystem);
  TickDesignCode(gProject.Design.DesignCode);
  const bool fleming = gProject.Options.SettlementMethod != kLoadTransferMethod;
  kit::WMenuSetState(cmd::Fleming, 1, fleming ? 1 : 0);
  kit::WMenuSetState(cmd::Fleming, 2, fleming ? 1 : 0);
  SetResultCommandsForOpenedFile();
}

}  // namespace

void SetNewProjectDefaults() {
  int year = 0;
  int month = 0;
  int day = 0;
  kit::KitCurrentDate(year, month, day);
  ApplyNewProjectDefaults(gProject, kit::KitFormatDate(year, month, day));
  gResults.Settlement.TZNodeCount = 1;
  gResults.Settlement.TZNodeList[1] = 2;
  gView.SelectedResultPlot = 9;
  gResults.Capacity.ResultsShown = 0;
  // What a unit switch made of the project before is nothing of this one.
  ForgetUnitSwitch();
}

bool AcceptProjectFileName(const std::string& path) {
  if (HasProjectExtension(path)) return true;
  kit::WMessageBox(kit::kOkOnly, kit::kInformationIcon, 1, "Only WQN file can be opened by Morvane",
                   "Opening File");
  return false;
}

int OpenProject(int newProject, std::string& path) {
  if (newProject != 1) {
    if (!AcceptProjectFileName(path)) return 0;
    path = AbsolutePath(path);
    int status = 0;
    ReadProjectFile(path, status, StoredResultsMismatch);
    if (status <= 0) return 0;  // the reader has told the user why
    // Before the page is filled, which recomputes the section from them.
    RunInputDialogStep(&InputDialogSteps::projectRead);
  }

  BuildProjectWindow();
  if (newProject == 1) {
    SetUpNewProject(path);
  } else {
    SetUpOpenedProject(path);
  }

  EnableRunAnalysis();
  kit::KitSelectWindow(kInputPane);
  kit::KitRaiseWindow(kInputPane);
  RunInputDialogStep(&InputDialogSteps::showProject);
  kit::KitSelectWindow(3);
  MainViewRedraw(0);
  kit::KitSelectWindow(kMainWindow);
  // The results the file held (none for a new project) belong to the input
  // as it is shown.
  ResultsBelongToInput();
  return 1;
}

void TickDesignCode(int code) {
  if (code < 1 || code > 7) return;
  kit::KitSelectWindow(kMainWindow);
  for (int k = 1; k <= 7; ++k)
    kit::WMenuSetState(DesignCodeFormOf(k)->command, 2, k == code ? 1 : 0);
}

void SetResultCommandsForOpenedFile() {
  // A file holds results only when they are valid: the reader has dropped
  // any others, and whatever the project before left in memory.
  const bool valid = gResults.Capacity.ResultsValid == 1;
  OfferResultCommands({valid, valid, gProject.Options.SettlementMethod == kLoadTransferMethod});
}

void NewProjectCommand() {
  // A project whose file is gone lives only in memory: New asks before it
  // goes, as Open and Exit do.
  if (!SaveChangesBeforeLeaving()) return;
  const bool projectWasShown = WindowDivided();
  ClosePanes();
  ShowNoProject(projectWasShown);
  // The project is left: the start dialog's choices and Exit find none to
  // ask about, and nothing names its file any more.
  InputFileName.clear();
  EchoFilePath.clear();
  ShowStartDialogAgain();
}

void OpenProjectCommand() {
  if (!SaveChangesBeforeLeaving()) return;
  // The project stays shown until the chosen file has been read.
  std::string path = InputFileName;
  if (kit::KitSelectFile(kProjectFilter, kOpenFlags, path, kOpenTitle) != 1) return;
  OpenChosenFile(path);
}

void OpenRecentFileCommand(int entry) {
  if (entry < 1 || entry > kRecentFiles) return;
  const std::string path = gView.RecentFileList[entry];
  if (Blank(path)) return;
  if (!SaveChangesBeforeLeaving()) return;
  OpenChosenFile(path);
}

void SaveProjectCommand() {
  if (Blank(InputFileName)) return;  // no project open
  EchoFilePath = EchoPathFor(InputFileName);
  RunInputDialogStep(&InputDialogSteps::readBeforeSave);
  // Results of an input changed since the run are not saved as this one's.
  // The save itself is no edit: one that writes nothing (the writer has
  // said why) changes nothing else.
  ResultsFollowInput();
  if (!WriteProjectFile(InputFileName)) return;
  ShowProjectPath(InputFileName);
  AddRecentFile(InputFileName);
  UpdateRecentFileMenu();
}

void SaveProjectAsCommand() {
  // The file dialog moves the current folder to the one chosen; a save that
  // does not happen there must not leave it there, or File > New would
  // make its file in it.
  std::string folder;
  kit::IOsDirName(folder);
  std::string path = InputFileName;
  bool chosen =
      kit::KitSelectFile(kProjectFilter, kSaveAsFlags, path, kSaveAsTitle) == 1 && !Blank(path);
  if (chosen && !HasProjectExtension(path)) {
    // Only ".WQN" files can be opened again. The dialog asked about the name
    // as typed, so the completed name gets its own question.
    path = Trim(path) + ".WQN";
    if (kit::KitFileExists(path)) {
      chosen = kit::WMessageBox(kit::kYesNo, kit::kExclamationIcon, 2,
                                path + " already exists.\r\nDo you want to replace it?",
                                kSaveAsTitle) == 1;
    }
  }
  if (chosen) {
    const std::string previousInput = InputFileName;
    const std::string previousEcho = EchoFilePath;
    InputFileName = AbsolutePath(path);
    gProject.Info.ProjectFilePath = InputFileName;
    EchoFilePath = EchoPathFor(InputFileName);
    RunInputDialogStep(&InputDialogSteps::readBeforeSave);
    // The new file takes the results only while they belong to the input.
    ResultsFollowInput();
    if (!WriteProjectFile(InputFileName)) {
      // The writer has said why; the project stays with the file it had.
      InputFileName = previousInput;
      gProject.Info.ProjectFilePath = previousInput;
      EchoFilePath = previousEcho;
      kit::IOsChangeDir(folder);
      return;
    }
    ShowProjectPath(InputFileName);
    AddRecentFile(InputFileName);
    UpdateRecentFileMenu();
  } else {
    // Nothing saved: nothing changes, the recent-file list neither.
    kit::IOsChangeDir(folder);
  }
}
