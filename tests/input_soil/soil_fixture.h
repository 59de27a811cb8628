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
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"
#include "views/core/profile_geometry.h"

namespace soiltest {

namespace fs = std::filesystem;

constexpr int kDialog = soil_ids::kDialog, kBasic = soil_ids::kBasicPage,
              kAdvanced = soil_ids::kMethodPage;
constexpr int kList = soil_ids::kLayerList, kTypeCombo = soil_ids::kSoilTypeCombo,
              kName = soil_ids::kLayerName, kMethodCombo = soil_ids::kMethodCombo;
constexpr int kColour = 1007, kOk = soil_ids::kOkButton, kApply = soil_ids::kApplyButton;
constexpr int kAdd = soil_ids::kAddButton, kInsert = soil_ids::kInsertButton,
              kDelete = soil_ids::kDeleteButton;
constexpr int kProfileWindow = 3;

class SoilDialogTest : public ProgramTest {
 protected:
  // A new project from the start dialog: two layers, a bored pile.
  void StartNewProject() {
    ASSERT_FALSE(Start().exited);
    kit::test::PressButton(kStartDialog, 1148);
    Continue();
    ASSERT_EQ(gProject.Soil.LayerNo, 2);
  }
  // Goes on with the event loop until the queued events run out.
  void Continue() { ASSERT_FALSE(ProgramTest::Continue().exited); }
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
};

}  // namespace soiltest
