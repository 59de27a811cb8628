#include "app/main_program.h"

#include <array>
#include <string>

#include "app/event_loop.h"
#include "base/core/command_ids.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/input_dialogs.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/files.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "project/recent_files.h"
#include "shell/project_commands.h"
#include "views/main_view.h"

#if defined(__x86_64__) || defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {

constexpr int kFullWidth = 1280;
constexpr int kFullHeight = 720;
// Caption, resizable frame, menu, tool bar and status bar.
constexpr int kMainWindowFlags = 39;
constexpr int kToolkitErrorsToTrace = 2;
constexpr const char* kProjectFilter = "Morvane File|*.WQN|";
constexpr int kOpenFileFlags = 42;

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

void EnableSaveCommands(int on) {
  kit::WMenuSetState(cmd::Save, 1, on);
  kit::WMenuSetState(cmd::SaveAs, 1, on);
}

void ShowStartDialog() {
  kit::WDialogLoad(kStartDialog);
  kit::WDialogSelect(kStartDialog);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, kStartNewButton,
                   kit::kSemiModeless);
}

void HideStartDialog() {
  kit::WDialogSelect(kStartDialog);
  kit::WDialogHide();
}

// Everything the view state and the shell hold at the start of a run.
void SetInitialValues() {
  gView = ViewState{};  // state 10, no bitmaps, all display options on
  gView.CurrentLayer = 1;
  gView.ActiveDialogState = kStateStart;
  gResults.Capacity.ResultsValid = 0;
  gResults.Capacity.ResultsShown = 0;
  InputFileName.clear();
}

// The project named on the command line. A file that is missing or refused
// leaves no project open, with the start dialog offered and Save greyed, so
// that no later save can overwrite that file with data that was never read
// from it.
bool OpenCommandLineProject(const std::string& path) {
  InputFileName = path;
  if (OpenProject(0, InputFileName) == 1) return true;
  InputFileName.clear();
  ShowStartDialog();
  return false;
}

}  // namespace

void MainWindowSize(int screenWidth, int screenHeight, int& width, int& height) {
  if (screenWidth >= kFullWidth) {
    width = kFullWidth;
    height = kFullHeight;
  } else {
    width = (8 * screenWidth) / 10;
    height = (8 * screenHeight) / 10;
  }
}

void SetFloatingPointMode() {
#if defined(__x86_64__) || defined(__SSE2__)
  // Flush-to-zero (bit 15) and denormals-are-zero (bit 6); all six exception
  // masks (bits 7 to 12) set.
  _mm_setcsr(_mm_getcsr() | 0x8040u | 0x1F80u);
#endif
}

int MainProgram(int argc, char** argv) {
  SetFloatingPointMode();
  SetInitialValues();

  kit::KitStartup(argc, argv);
  kit::KitErrorMode(kToolkitErrorsToTrace);
  kit::KitOption(4, 0);
  // Messages that name a value of the record name it as its dialog does.
  InstallEditWords();

  int width = 0;
  int height = 0;
  MainWindowSize(kit::KitSystemInfo(1), kit::KitSystemInfo(2), width, height);
  const std::array<int, 4> toolbars{kMainToolBar, 0, 0, 0};
  kit::WindowOpen(kMainWindowFlags, -1, -1, width, height, kMainMenu, toolbars, kStartTitle,
                  kit::KitRgb(239, 239, 239));
  // The files of earlier runs are offered from the start.
  UpdateRecentFileMenu();

  // Paths are kept whole, whatever their length.
  std::string word;
  kit::KitCommandArgument(1, word);
  bool projectOpen = false;
  if (Blank(word)) {
    ShowStartDialog();
  } else {
    projectOpen = OpenCommandLineProject(word);
  }

  if (projectOpen) {
    kit::WMenuSetState(cmd::RunAnalysis, 1, 1);
    kit::WMenuSetState(cmd::RunButton, 1, 1);
    EnableSaveCommands(1);
  } else {
    // Until a project is created or opened only the commands that lead to
    // one, the tool and Help act.
    EnableProjectCommands(false);
  }

  kit::KitEnableEvent(kit::DoubleClickEvent, 1);
  kit::KitEnableEvent(kit::FieldChangedEvent, 1);
  kit::KitEnableEvent(kit::TabChangedEvent, 1);
  kit::KitEnableEvent(kit::WindowResizedEvent, 1);

  RunEventLoop();
}

void ExitOnRequest() {
  if (!SaveChangesBeforeLeaving()) return;
  ExitProgram();
}

void ExitProgram() {
  kit::WBitmapDestroy(gView.ProfileBitmap);
  kit::WBitmapDestroy(gView.TZPlotBitmap);
  kit::WBitmapDestroy(gView.PileLengthBitmap);
  gView.ProfileBitmap = -1;
  gView.TZPlotBitmap = -1;
  gView.PileLengthBitmap = -1;
  kit::KitShutdown();
  kit::KitExitProcess(0);
}

void StartNewProject() {
  // The dialog may be offered again over a project still shown (a file
  // refused for its version): that project is left only as the user says.
  if (!SaveChangesBeforeLeaving()) return;
  HideStartDialog();
  OpenProject(1, InputFileName);
  EnableSaveCommands(1);
  ScaleProfileView();
}

void OpenExistingProject() {
  // A project may still be shown when this dialog is offered again (a file
  // refused for its version): it is left only as the user says, and its
  // own file name is kept for the case that the chosen file is refused.
  if (!SaveChangesBeforeLeaving()) return;
  const std::string previousFile = InputFileName;
  InputFileName.clear();
  kit::KitSelectFile(kProjectFilter, kOpenFileFlags, InputFileName,
                     "Input File for Axial Load Analysis");
  if (kit::KitDialogInfo(4) != 1) {
    ScaleProfileView();
    return;
  }
  HideStartDialog();
  kit::KitDebugText("must be here---->");
  if (OpenProject(0, InputFileName) != 1) {
    // The reader has told the user why. The project in memory is the one
    // before, so Save must go on naming that project's file, never the
    // refused one.
    InputFileName = previousFile;
    ScaleProfileView();
    return;
  }
  EnableSaveCommands(1);
  kit::KitSelectWindow(kMainWindow);
  kit::WindowTitle("Morvane  -  [" + Trim(InputFileName) + "]");
  kit::WindowOutStatusBar(3, InputFileName);
  AddRecentFile(InputFileName);
  UpdateRecentFileMenu();
  ScaleProfileView();
}
