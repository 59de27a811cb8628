// The project commands driven through the running program: start-up, the
// start dialog, the event loop's dispatch and the command table.
#include <cmath>
#include <optional>
#include <vector>

#include "app/command_table.h"
#include "app/event_loop.h"
#include "fixture.h"
#include "input/input_dialogs.h"
#include "project/compare.h"
#include "project/project_ids.h"

namespace {

constexpr int kStartNewButton = 1148;

class RealLoop : public ProjectWindowTest {
 protected:
  void SetUp() override {
    ProjectWindowTest::SetUp();
    FreshToolkit();  // the program opens its own main window
  }
  kit::test::RunResult Start() {
    kit::test::SetCommandArguments({});
    return kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  }
  kit::test::RunResult Continue() {
    return kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  }
  void Menu(int id) {
    kit::test::QueueMenu(id);
    ASSERT_FALSE(Continue().exited);
  }
  // Start-up, then "Start a new project" on the start dialog.
  void StartWithNewProject() {
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, kStartNewButton);
    ASSERT_FALSE(Continue().exited);
    ASSERT_EQ(InputFileName, Path("NewFile.WQN"));
  }
};

// A new project that is not on disk, or a Save that does not write both
// files, loses the engineer's work at the next crash or exit.
TEST_F(RealLoop, NewThenSaveWritesTheProjectAndItsEcho) {
  StartWithNewProject();
  EXPECT_TRUE(fs::exists(Path("NewFile.WQN")));
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));
  fs::remove(Path("NewFile.WQN"));
  fs::remove(Path("NewFile.DAT"));
  gProject.Info.ClientName = "Harbour board";

  Menu(cmd::SaveButton);
  EXPECT_TRUE(fs::exists(Path("NewFile.WQN")));
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);

  kit::test::QueueMenu(cmd::Exit);
  const kit::test::RunResult end = Continue();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
}

// Save As, then New and Open of the saved file: the project, its ticks and
// its result commands come back as they were stored, and the file leads the
// recent-file list.
TEST_F(RealLoop, SaveAsThenOpenRestoresTheProject) {
  StartWithNewProject();
  gProject.Info.ProjectTitle = "Jetty extension";
  gProject.Options.SettlementMethod = kFlemingMethod;
  FillOptionDialog();  // Save As reads the options dialog: it must show the method
  const std::string saved = Path("Jetty.WQN");
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_TRUE(fs::exists(Path("Jetty.DAT")));
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 " + saved);

  // File > New: nothing changed since Save As, so no question.
  Menu(cmd::New);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Project Name Put Here");

  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  EXPECT_EQ(InputFileName, saved);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Jetty extension");
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + saved + "]");
  EXPECT_EQ(kit::test::StatusBarText(3), saved);
  EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::TzCurvePlot, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::LoadSettlement, 1), 0);
}

// Through the loop the question must stop New on Cancel and save on Yes.
TEST_F(RealLoop, SaveChangesQuestionBeforeNew) {
  StartWithNewProject();
  gProject.Info.JobNumber = "Job ZZ0099-2021";

  kit::test::AnswerMessageBoxes({0});
  Menu(cmd::NewButton);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(kit::test::MessageBoxes()[0].title, "Saving File Confirm");
  EXPECT_FALSE(kit::test::Panes().empty());

  kit::test::AnswerMessageBoxes({1});
  Menu(cmd::New);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 2u);
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);
}

// The unit commands of the menu: English figures of the new project, one
// tick, and SI back within rounding.
TEST_F(RealLoop, UnitSwitchThereAndBack) {
  StartWithNewProject();
  Menu(cmd::EnglishUnits);
  EXPECT_NEAR(gProject.Loads.AxialLoad, 281.01118, 1e-9);
  EXPECT_NEAR(gProject.Options.PL, 82.02099737532808, 1e-12);
  EXPECT_EQ(kit::test::MenuState(cmd::EnglishUnits, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 0);
  Menu(cmd::SIUnits);
  EXPECT_LE(std::fabs(gProject.Loads.AxialLoad - 2500.0) / 2500.0, 1e-12);
  EXPECT_LE(std::fabs(gProject.Options.PileModulus - 35000000.0) / 35000000.0, 1e-12);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 1);
}

// What the engineer sees after New: the four panes, the three tool bars,
// the status bar with the version and the path, and the title.
TEST_F(RealLoop, ScreenshotAfterNew) {
  StartWithNewProject();
  kit::test::ProcessPending();
  EXPECT_EQ(kit::test::Panes(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + Path("NewFile.WQN") + "]");
  EXPECT_EQ(kit::test::StatusBarText(2), "Morvane 2.3b");
  EXPECT_EQ(kit::test::StatusBarText(3), Path("NewFile.WQN"));
  EXPECT_FALSE(kit::test::ToolBarButtons(0).empty());
  EXPECT_FALSE(kit::test::ToolBarButtons(2).empty());
  const std::string png = (root_ / "after_new.png").string();
  ASSERT_TRUE(kit::test::GrabWindow(0, png));
  // Kept for a look when asked for.
  if (const char* keep = std::getenv("MORVANE_SCREENSHOT_DIR"))
    fs::copy_file(png, fs::path(keep) / "after_new.png", fs::copy_options::overwrite_existing);
}

}  // namespace
