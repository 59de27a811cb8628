#pragma once
// The real program under the test seam, fresh for every test: a folder of
// its own as the working folder (trace file and settings store inside), a
// toolkit as at start-up, the program's state as before its first run.
// Folders' fixtures add what their tests reach for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() /
           ("morvane_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    FreshToolkit();
    gProject = ProjectDataSet{};
    gView.CurrentLayer = 1;
    gResults.Capacity.ResultsShown = 0;
    gResults.Capacity.ResultsValid = 0;
    InputFileName.clear();
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Closes what an earlier run left open and points the toolkit at this
  // test's folder.
  void FreshToolkit() {
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
  }

  // Runs the program from its start until Exit or until the queued events
  // run out.
  kit::test::RunResult Start(const std::vector<std::string>& arguments = {}) {
    kit::test::SetCommandArguments(arguments);
    return kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); });
  }
  // Goes on with the event loop of a program started before.
  kit::test::RunResult Continue() {
    return kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::filesystem::path previousDir_;
};
