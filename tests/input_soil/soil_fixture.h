#pragma once
// The real program under the test seam with a new project open, and ways to
// reach the soil layer dialog and the main picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "input/input_dialogs.h"
#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"
#include "views/core/profile_geometry.h"

namespace soiltest {

namespace fs = std::filesystem;

constexpr int kDialog = 120, kBasic = 121, kAdvanced = 122;
constexpr int kList = 1005, kTypeCombo = 1006, kName = 1019, kMethodCombo = 1102;
constexpr int kColour = 1007, kOk = 1097, kApply = 1337;
constexpr int kAdd = 1099, kInsert = 1100, kDelete = 1101;
constexpr int kProfileWindow = 3;

class SoilDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("morvane_soil_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
    gProject = ProjectDataSet{};
    gView.CurrentLayer = 1;
    gResults.Capacity.ResultsShown = 0;
    gResults.Capacity.ResultsValid = 0;
    InputFileName.clear();
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    fs::current_path(previousDir_);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // A new project from the start dialog: two layers, a bored pile.
  void StartNewProject() {
    kit::test::SetCommandArguments({});
    ASSERT_FALSE(kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited);
    kit::test::PressButton(139, 1148);
    Continue();
    ASSERT_EQ(gProject.Soil.LayerNo, 2);
  }
  // Goes on with the event loop until the queued events run out.
  void Continue() {
    const auto run = kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
    ASSERT_FALSE(run.exited);
  }
  void OpenFromMenu(int command = 40007) {
    kit::test::QueueMenu(command);
    Continue();
    ASSERT_TRUE(kit::test::DialogVisible(kDialog));
  }
  void Press(int button) {
    kit::test::PressButton(kDialog, button);
    Continue();
  }

  // A point in the middle of layer i's band of the profile, in pixels.
  void LayerPixel(int i, int& px, int& py) {
    const ProfileFrame f = ComputeProfileFrame(gProject);
    const BandEdges e = LayerBandEdges(gProject, f, i);
    kit::KitSelectWindow(kProfileWindow);
    kit::IGrSelect(kit::TargetWindow);
    kit::test::UserToPixel(-30.0, 0.5 * (e.top + e.bottom), px, py);
  }
  int ColourOfLayer(int i) {
    int px = 0, py = 0;
    LayerPixel(i, px, py);
    return kit::test::CurrentPicture().at(px, py);
  }

  // Pictures go where MORVANE_SCREENSHOTS points, else into the test folder.
  std::string ShotPath(const std::string& name) const {
    const char* d = std::getenv("MORVANE_SCREENSHOTS");
    return ((d != nullptr && *d != '\0') ? fs::path(d) : dir_) / name;
  }

  fs::path dir_;
  fs::path previousDir_;
};

}  // namespace soiltest
