#pragma once
// The real program started on a new project, with small stand-in dialogs
// that hold just the fields the field-change handler reads and writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"
#include "project/project_ids.h"

class FieldChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() /
           ("morvane_fc_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    std::filesystem::current_path(previousDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // A fresh program on a new project with its defaults (saved to its file).
  void StartNewProject() {
    namespace fs = std::filesystem;
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
    kit::test::AddDialogResourceDirectory(
        ((fs::path(MORVANE_TESTS_DIR) / "field_change") / "dialogs").string());
    gProject = ProjectDataSet{};
    gResults.Capacity.ResultsShown = 0;
    gResults.Capacity.ResultsValid = 0;
    InputFileName.clear();
    kit::test::SetCommandArguments({});
    ASSERT_FALSE(kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited);
    kit::test::PressButton(kStartDialog, kStartNewButton);
    Run();
    ASSERT_FALSE(InputFileName.empty());
  }
  // Lets the loop take what is queued.
  void Run() {
    ASSERT_FALSE(kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); }).exited);
  }
  static void Show(int dialog) {
    kit::WDialogLoad(dialog);
    kit::WDialogSelect(dialog);
    kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  }
  // A field change as the toolkit reports it, whatever the field holds.
  static void PostFieldChange(int dialog, int field) {
    kit::detail::PostEvent(kit::Event{kit::FieldChangedEvent, dialog, field, field, 0, 0});
  }
  // The soil layer dialog with one entry per layer of the project,
  // `selected` picked (0: none).
  static void ShowLayerList(int selected) {
    std::vector<std::string> entries;
    for (int i = 1; i <= gProject.Soil.LayerNo; ++i)
      entries.push_back("Layer " + std::to_string(i));
    Show(soil_ids::kDialog);
    kit::WDialogSelect(soil_ids::kDialog);
    kit::WDialogPutMenu(soil_ids::kLayerList, entries, gProject.Soil.LayerNo, selected);
  }
  static double FieldNumber(int dialog, int field) {
    kit::WDialogSelect(dialog);
    double v = -1;
    kit::WDialogGetDouble(field, v);
    return v;
  }

  std::filesystem::path dir_;
  std::filesystem::path previousDir_;
};
