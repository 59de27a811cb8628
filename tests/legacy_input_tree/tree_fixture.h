#pragma once
// The running program with the input navigation tree beside its main
// window, as a side dialog would stand: items are chosen, pages pressed and
// typed into as a user would, and the program's own loop handles each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "support/program_fixture.h"

class TreeProgram : public ProgramTest {
 public:
  static constexpr int kCloseBox = 2;

 protected:
  // Starts the program; with `newProject` the start dialog makes a new
  // project (written into the test's folder), else it is only closed.
  // Then shows the tree.
  void StartWithTree(bool newProject) {
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, newProject ? kStartNewButton : kCloseBox);
    Continue();
    kit::WDialogLoad(kInputTreeDialog);
    kit::WDialogSelect(kInputTreeDialog);
    kit::WDialogShow(0, 0, 0, kit::kModeless);
  }

  static void Continue() { ASSERT_FALSE(ProgramTest::Continue().exited); }
  static void Choose(int item) {
    kit::test::ChooseTreeItem(kInputTreeDialog, input_tree_ids::kTree, item);
    Continue();
  }

  // Pictures for looking at, when MORVANE_SCREENSHOTS names a folder.
  static void Screenshot(int dialogId, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SCREENSHOTS");
    if (dir == nullptr) return;
    std::filesystem::create_directories(dir);
    kit::test::GrabDialog(dialogId, (std::filesystem::path(dir) / name).string());
  }
};
