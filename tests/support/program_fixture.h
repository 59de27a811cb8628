#pragma once
// The real program under the test seam, fresh for every test: a folder of
// its own as the working folder (trace file and settings store inside), a
// toolkit as at start-up, the program's state as before its first run.
// Folders' fixtures add what their tests reach for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "lateral/core/lateral_input.h"
#include "legacy/cpt/cpt_tool.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "project/unit_switch.h"
#include "shell/project_commands.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // A parameterised test's name holds a slash: one folder all the same.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("morvane_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    FreshProgram();
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    // Tests of other fixtures in the same program find nothing of this one.
    ForgetProgramState();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The toolkit and the program's state as when the desktop starts the
  // program; what it wrote to this test's folder stays.
  void FreshProgram() {
    FreshToolkit();
    ForgetProgramState();
  }
  // Closes what an earlier run left open and points the toolkit at this
  // test's folder.
  void FreshToolkit() {
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
  }
  static void ForgetProgramState() {
    // The results are too large a record to build anew on the stack.
    static const ResultDataSet blankResults{};
    gProject = ProjectDataSet{};
    gResults = blankResults;
    gView = ViewState{};
    InputFileName.clear();
    EchoFilePath.clear();
    ResetLateralInput();
    gCptProfile = CptProfile{};
    ForgetUnitSwitch();
  }

  // Runs the program from its start until Exit or until the queued events
  // run out.
  kit::test::RunResult Start(const std::vector<std::string>& arguments = {}) {
    kit::test::SetCommandArguments(arguments);
    return kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  }
  // Goes on with the event loop of a program started before.
  static kit::test::RunResult Continue() {
    return kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  }
  // The user's steps, each taken up by the program's loop.
  static void Menu(int command) {
    kit::test::QueueMenu(command);
    ASSERT_FALSE(Continue().exited);
  }
  static void Press(int dialog, int button) {
    kit::test::PressButton(dialog, button);
    ASSERT_FALSE(Continue().exited);
  }
  static void Choose(int dialog, int field, int entry) {
    kit::test::ChooseEntry(dialog, field, entry);
    ASSERT_FALSE(Continue().exited);
  }
  // Start-up, then "Start a new project" on the start dialog.
  void StartWithNewProject() {
    ASSERT_FALSE(Start().exited);
    Press(kStartDialog, kStartNewButton);
  }
  // A new project on a screen of this size, in the main window as it
  // opens (width 0) or resized to width x height.
  void StartWithNewProjectOnScreen(int screenWidth, int screenHeight, int width = 0,
                                   int height = 0) {
    FreshProgram();
    kit::test::SetScreenSize(screenWidth, screenHeight);
    StartWithNewProject();
    if (width > 0) {
      kit::KitSelectWindow(0);
      kit::KitPlaceWindow(width, height, 0, 0);
      ASSERT_FALSE(Continue().exited);
    }
  }
  // Run Analysis, and the completion report closed as a user would.
  static void RunAnalysisAndCloseReport() {
    Menu(cmd::RunAnalysis);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
  }
  // A new project with its defaults, analysed, the report closed.
  void NewProjectAnalysed() {
    StartWithNewProject();
    Menu(cmd::RunAnalysis);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The whole of a file, byte for byte ("" when there is none).
  static std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // What the program wrote to its trace file so far.
  std::string Trace() const { return FileText(dir_ / "debug"); }

  std::filesystem::path dir_;
  std::filesystem::path previousDir_;
};
