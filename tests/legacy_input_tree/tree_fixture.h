#pragma once
// The running program with the input navigation tree beside its main
// window, as a side dialog would stand: items are chosen, pages pressed and
// typed into as a user would, and the program's own loop handles each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"

class TreeProgram : public ::testing::Test {
 public:
  static constexpr int kStartDialog = 139;
  static constexpr int kStartNewButton = 1148;
  static constexpr int kCloseBox = 2;

 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() /
           ("morvane_tree_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Starts the program; with `newProject` the start dialog makes a new
  // project (written into the test's folder), else it is only closed.
  // Then shows the tree.
  void StartWithTree(bool newProject) {
    ASSERT_FALSE(kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited);
    kit::test::PressButton(kStartDialog, newProject ? kStartNewButton : kCloseBox);
    Continue();
    kit::WDialogLoad(kInputTreeDialog);
    kit::WDialogSelect(kInputTreeDialog);
    kit::WDialogShow(0, 0, 0, kit::kModeless);
  }

  static void Continue() {
    ASSERT_FALSE(kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); }).exited);
  }
  static void Choose(int item) {
    kit::test::ChooseTreeItem(kInputTreeDialog, input_tree_ids::kTree, item);
    Continue();
  }
  static void Press(int dialog, int button) {
    kit::test::PressButton(dialog, button);
    Continue();
  }

  // Pictures for looking at, when MORVANE_SCREENSHOTS names a folder.
  static void Screenshot(int dialogId, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SCREENSHOTS");
    if (dir == nullptr) return;
    std::filesystem::create_directories(dir);
    kit::test::GrabDialog(dialogId, (std::filesystem::path(dir) / name).string());
  }

  std::filesystem::path dir_, previousDir_;
};
