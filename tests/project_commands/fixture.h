#pragma once
// A fresh main window in a temporary working folder, with its own settings
// store and trace file, for the project commands.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/main_program.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"

namespace fs = std::filesystem;

class ProjectWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/morvane_projcmds_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    work_ = root_ / "work";
    fs::create_directories(work_);
    previousDir_ = fs::current_path();
    fs::current_path(work_);

    gProject = ProjectDataSet{};
    gResults.Capacity.ResultsShown = 0;
    gResults.Capacity.ResultsValid = 0;
    gView = ViewState{};
    InputFileName.clear();
    EchoFilePath.clear();
    kit::KitStartup();
    FreshMainWindow();
  }

  // The toolkit as at start-up, with this test's settings store, trace file
  // and clock, and the main window open without a project.
  void FreshMainWindow() {
    FreshToolkit();
    const std::array<int, 4> toolbars{30101, 0, 0, 0};
    kit::WindowOpen(39, -1, -1, 1280, 720, 30001, toolbars, kStartTitle,
                    kit::KitRgb(239, 239, 239));
  }

  void FreshToolkit() {
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetSettingsDirectory((root_ / "settings").string());
    kit::test::SetTraceFile((root_ / "debug").string());
    kit::test::SetToday(2021, 3, 5);
  }

  void TearDown() override {
    kit::test::ResetToolkit();
    fs::current_path(previousDir_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // A new project in the working folder, as button 1148 creates it.
  void NewProject() {
    ASSERT_EQ(OpenProject(1, InputFileName), 1);
    kit::test::ProcessPending();
  }

  std::string Path(const std::string& name) const { return (work_ / name).string(); }

  static std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path root_;
  fs::path work_;
  fs::path previousDir_;
};
