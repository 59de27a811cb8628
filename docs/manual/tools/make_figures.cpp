// Makes the manual's figures from the program itself: the real program,
// started offscreen through the toolkit's test seam, is driven through the
// manual's first job as its chapter "Getting Started" gives it (the values
// of its steps are read from the chapter, first_job.h), and each state is
// saved as a PNG, so the pictures always show the program as it is built
// and the job as the text describes it.
//
//   make_figures FOLDER MANUAL_SOURCE_FOLDER
//
// Writes into FOLDER: main-window-profile.png, main-window-results.png,
// analysis-results.png, soil-layer-dialog.png, pile-page.png, each cut to
// what its caption explains, so that its text reads at the size of the
// manual's own when the page holds it. A figure whose picture did not
// change is left as it stands, its file's time too. A step that does not come out as a
// user would see it, or a run whose summary does not state what the
// chapter prints, ends with status 1, so the build fails rather than put a
// wrong picture in the manual.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/input_dialogs.h"
#include "input/soil_layer_ids.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

#include "first_job.h"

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

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A figure whose picture came out as it stands keeps its file and its
// file's time, so that the build makes the manual again only when its
// text or a figure changed, not whenever the program was built again.
void Keep(const fs::path& made, const fs::path& png) {
  std::error_code ignored;
  if (fs::exists(png) && Bytes(made) == Bytes(png)) {
    fs::remove(made, ignored);
    return;
  }
  std::error_code failed;
  fs::rename(made, png, failed);
  Check(!failed, "cannot save " + png.string() + ": " + failed.message());
}

fs::path Made(const fs::path& png) { return png.string() + ".made"; }

void SaveWindow(int window, const fs::path& png, kit::test::ScreenRect part = {}) {
  Check(kit::test::GrabWindow(window, Made(png).string(), part), "cannot save " + png.string());
  Keep(Made(png), png);
}

void SaveDialog(int dialog, const fs::path& png, kit::test::ScreenRect part = {}) {
  Check(kit::test::DialogVisible(dialog), png.filename().string() + ": the dialog is not shown");
  Check(kit::test::GrabDialog(dialog, Made(png).string(), part), "cannot save " + png.string());
  Keep(Made(png), png);
}

constexpr int kDesignQuantities = 9;  // the combined plot of the design resistances

// The screen the figures are made on. The main window opens to fit it,
// and its picture pane is then about as wide as the manual's text: its
// texts print at about the size of the manual's own.
constexpr int kScreenWidth = 1120, kScreenHeight = 760;

// The Soil Layer dialog's figure shows its own fields and the Basic page,
// the part left of the layer list.
kit::test::ScreenRect SoilLayerPart() {
  const int list = kit::test::FieldRect(soil_ids::kDialog, soil_ids::kLayerList).x;
  // Down to a little below the strength, the page's last field in use.
  const kit::test::ScreenRect tab = kit::test::FieldRect(soil_ids::kDialog, soil_ids::kTab);
  const kit::test::ScreenRect strength =
      kit::test::FieldRect(soil_ids::kBasicPage, soil_ids::kStrength);
  const int bottom = tab.y + strength.y + strength.height + 64;
  return {0, 0, list - 4, std::min(bottom, kit::test::DialogHeight(soil_ids::kDialog))};
}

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

void MakeFigures(const fs::path& out, const fs::path& manualSource) {
  const std::string chapter = first_job::ChapterText(manualSource.string());
  Check(!chapter.empty(), "cannot read " + (manualSource / first_job::kChapter).string());
  const first_job::Job job = first_job::ReadJob(chapter);

  fs::create_directories(out);
  // The program's own files (the new project, its echo, the trace and the
  // settings) go to a folder of their own, never to the user's; no figure
  // shows the status bar, which names the project's path.
  const fs::path shared = fs::temp_directory_path() / "morvane-manual";
  fs::create_directories(shared);
  const FolderLock lock(shared / "lock");
  const fs::path work = shared / "Projects";
  fs::remove_all(work);
  fs::create_directories(work);
  fs::current_path(work);
  kit::test::ResetToolkit();
  kit::test::SetScreenSize(kScreenWidth, kScreenHeight);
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

  // Steps 2 to 4 of the chapter, then the job before its run.
  first_job::TakeSteps(job, Continue);
  Check(gProject.Design.DesignCode == job.code, "the steps did not choose " + job.codeName);
  SaveWindow(kPicturePane, out / "main-window-profile.png");
  // The whole page, as its pane shows it when the window is tall enough.
  SaveDialog(kPileInputPage, out / "pile-page.png");

  first_job::Run(Continue);
  Check(gResults.Capacity.ResultsValid == 1, "Run Analysis: the first job gave no results");
  const std::string disagreement = first_job::StripDisagreement(job);
  Check(disagreement.empty(), "the summary strip does not state what the chapter " +
                                  std::string(first_job::kChapter) + " prints:" + disagreement);
  SaveWindow(kPicturePane, out / "main-window-results.png");

  Menu(cmd::AnalysisResults, "Analysis Results Plot");
  kit::test::SelectTab(kAnalysisResultsDialog, kResultsTab, kResultsPlotPage);
  Continue("the capacity plot page");
  // The design resistances against pile length, the plot an engineer
  // reads the length he needs from.
  kit::test::ChooseEntry(kResultsPlotPage, kResultQuantityCombo, kDesignQuantities);
  Continue("the design resistances");
  // The plot of the capacity plot page: its legend and axis title name
  // the quantity and the code.
  Check(kit::test::DialogVisible(kAnalysisResultsDialog),
        "the Analysis Results dialog is not shown");
  SaveDialog(kResultsPlotPage, out / "analysis-results.png",
             kit::test::FieldRect(kResultsPlotPage, kResultsPlotControl));
  Press(kAnalysisResultsDialog, kCloseButton, "closing Analysis Results");

  Menu(cmd::SoilLayers, "Soil Layers and Properties");
  kit::test::SelectTab(soil_ids::kDialog, soil_ids::kTab, soil_ids::kBasicPage);
  Continue("the Basic page");
  SaveDialog(soil_ids::kDialog, out / "soil-layer-dialog.png", SoilLayerPart());
  Press(soil_ids::kDialog, kCloseButton, "closing the soil layer dialog");

  kit::test::QueueMenu(cmd::Exit);
  // The first job's edits are not saved: the question takes No.
  kit::test::AnswerMessageBoxes({2});
  const kit::test::RunResult end = kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  Check(end.exited && end.status == 0, "Exit: the program did not end");
  kit::test::ResetToolkit();
  fs::current_path(out);
  std::error_code ignored;
  fs::remove_all(work, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_figures FOLDER MANUAL_SOURCE_FOLDER\n");
    return 1;
  }
  const fs::path out = fs::absolute(argv[1]);
  const fs::path manualSource = fs::absolute(argv[2]);
  // A build step needs no screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  kit::test::StartToolkitForTests(argc, argv);
  // As the program does at start: messages name a value by its field.
  InstallEditWords();
  try {
    MakeFigures(out, manualSource);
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
