// Makes the manual's figures from the program itself: the real program,
// started offscreen through the toolkit's test seam, is driven as a new
// user drives it (a new project, Run Analysis, the Analysis Results
// dialog, the soil layer dialog) and each state is saved as a PNG, so the
// pictures always show the program as it is built.
//
//   make_figures FOLDER
//
// Writes into FOLDER: main-window-profile.png, main-window-results.png,
// analysis-results.png, soil-layer-dialog.png, pile-page.png. A step that
// does not come out as a user would see it ends with status 1, so the
// build fails rather than put a wrong picture in the manual.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "input/input_dialogs.h"
#include "input/soil_layer_ids.h"
#include "kit/test_seam.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

#if defined(__SANITIZE_ADDRESS__)
// As in the program's tests: the sanitizer's handling of thread-local
// blocks misreads those of the image libraries (see the tests' main()).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

namespace fs = std::filesystem;

struct Failure {
  std::string text;
};

void Check(bool ok, const std::string& what) {
  if (!ok) throw Failure{what};
}

// The program's loop takes up what was queued, as it does for a user.
void Continue(const std::string& step) {
  const kit::test::RunResult run = kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  Check(!run.exited, step + ": the program ended");
}

void Menu(int command, const std::string& step) {
  Check(kit::test::MenuReachable(command), step + ": the command is not available");
  kit::test::QueueMenu(command);
  Continue(step);
}

void Press(int dialog, int button, const std::string& step) {
  kit::test::PressButton(dialog, button);
  Continue(step);
}

void SaveWindow(int window, const fs::path& png) {
  Check(kit::test::GrabWindow(window, png.string()), "cannot save " + png.string());
}

void SaveDialog(int dialog, const fs::path& png) {
  Check(kit::test::DialogVisible(dialog), png.filename().string() + ": the dialog is not shown");
  Check(kit::test::GrabDialog(dialog, png.string()), "cannot save " + png.string());
}

constexpr int kProjectInputPane = 1;  // the pane that holds the pile input page
constexpr int kDesignQuantities = 9;  // the combined plot of the design resistances

// Holds a lock file for as long as it lives, so that two builds on one
// machine take turns with the shared project folder.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& file) : fd_(::open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
    Check(fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0, "cannot lock " + file.string());
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

void MakeFigures(const fs::path& out) {
  fs::create_directories(out);
  // The program's own files (the new project, its echo, the trace and the
  // settings) go to a folder of their own, never to the user's; the status
  // bar shows the project's path, so it is a short one that says what it is
  // and not the build's.
  const fs::path shared = fs::temp_directory_path() / "morvane-manual";
  fs::create_directories(shared);
  const FolderLock lock(shared / "lock");
  const fs::path work = shared / "Projects";
  fs::remove_all(work);
  fs::create_directories(work);
  fs::current_path(work);
  kit::test::ResetToolkit();
  kit::test::SetScreenSize(1920, 1080);
  kit::test::SetTraceFile((work / "debug").string());
  kit::test::SetSettingsDirectory((work / "settings").string());
  kit::test::SetToday(2026, 1, 15);
  kit::test::SetCommandArguments({});

  const kit::test::RunResult start =
      kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  Check(!start.exited, "start-up: the program ended");
  Check(kit::test::DialogVisible(kStartDialog), "start-up: the start dialog is not shown");
  Press(kStartDialog, kStartNewButton, "new project");
  Check(!kit::test::Panes().empty(), "new project: the project window is not open");
  // The window as the program opens it on a screen of the usual size
  // (1280 x 720 inside whatever frame the platform draws around it).
  const kit::test::ScreenRect window = kit::test::WindowFrameOnScreen(0);
  Check(
      window.width >= 1280 && window.width <= 1300 && window.height >= 720 && window.height <= 760,
      "new project: the main window is " + std::to_string(window.width) + " x " +
          std::to_string(window.height) + ", not 1280 x 720");
  SaveWindow(0, out / "main-window-profile.png");
  SaveWindow(kProjectInputPane, out / "pile-page.png");

  Menu(cmd::RunAnalysis, "Run Analysis");
  Check(gResults.Capacity.ResultsValid == 1, "Run Analysis: the new project gave no results");
  Press(kAnalyzeDialog, kAnalyzeCloseButton, "closing the completion report");
  SaveWindow(0, out / "main-window-results.png");

  Menu(cmd::AnalysisResults, "Analysis Results Plot");
  kit::test::SelectTab(kAnalysisResultsDialog, kResultsTab, kResultsPlotPage);
  Continue("the capacity plot page");
  // The design resistances against pile length, the plot an engineer
  // reads the length he needs from.
  kit::test::ChooseEntry(kResultsPlotPage, kResultQuantityCombo, kDesignQuantities);
  Continue("the design resistances");
  SaveDialog(kAnalysisResultsDialog, out / "analysis-results.png");
  Press(kAnalysisResultsDialog, 2, "closing Analysis Results");

  Menu(cmd::SoilLayers, "Soil Layers and Properties");
  kit::test::SelectTab(soil_ids::kDialog, soil_ids::kTab, soil_ids::kBasicPage);
  Continue("the Basic page");
  SaveDialog(soil_ids::kDialog, out / "soil-layer-dialog.png");
  Press(soil_ids::kDialog, 2, "closing the soil layer dialog");

  kit::test::QueueMenu(cmd::Exit);
  const kit::test::RunResult end = kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  Check(end.exited && end.status == 0, "Exit: the program did not end");
  kit::test::ResetToolkit();
  fs::current_path(out);
  std::error_code ignored;
  fs::remove_all(work, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_figures FOLDER\n");
    return 1;
  }
  const fs::path out = fs::absolute(argv[1]);
  // A build step needs no screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  kit::test::StartToolkitForTests(argc, argv);
  // As the program does at start: messages name a value by its field.
  InstallEditWords();
  try {
    MakeFigures(out);
  } catch (const Failure& f) {
    std::fprintf(stderr, "make_figures: the figures cannot be made: %s\n", f.text.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_figures: the figures cannot be made: %s\n", e.what());
    return 1;
  }
  std::printf("make_figures: figures in %s\n", out.string().c_str());
  return 0;
}
