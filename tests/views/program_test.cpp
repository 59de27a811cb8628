// The main picture in the running program: start-up, New on the start
// dialog, a click in the profile view, Run Analysis from the menu.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/event_loop.h"
#include "app/main_program.h"
#include "base/view_state.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"
#include "project/project_ids.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartNewButton = 1148;
constexpr int kRunAnalysis = 40026;
constexpr int kProfileWindow = 3;

int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class MainPictureInProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/morvane-views-program-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    previousDir_ = fs::current_path();
    fs::current_path(dir_);
    kit::test::ResetToolkit();
    kit::test::SetScreenSize(1920, 1080);
    kit::test::SetTraceFile((dir_ / "debug").string());
    kit::test::SetSettingsDirectory((dir_ / "settings").string());
    gProject = ProjectDataSet{};
    gResults = ResultDataSet{};
    gView.DisplayOptions = DisplayOptionFlags{};
    InputFileName.clear();
  }
  void TearDown() override {
    kit::test::ResetToolkit();
    fs::current_path(previousDir_);
    fs::remove_all(dir_);
  }
  kit::test::RunResult Continue() {
    return kit::test::RunProgramUntilExit([]() -> int { RunEventLoop(); });
  }
  kit::test::Picture Profile() {
    kit::KitSelectWindow(kProfileWindow);
    kit::IGrSelect(kit::TargetWindow);
    return kit::test::CurrentPicture();
  }
  int Count(const kit::test::Picture& pic, double x1, double y1, double x2, double y2, int colour) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    kit::test::UserToPixel(x1, y1, ax, ay);
    kit::test::UserToPixel(x2, y2, bx, by);
    int n = 0;
    for (int py = std::min(ay, by); py <= std::max(ay, by); ++py)
      for (int px = std::min(ax, bx); px <= std::max(ax, bx); ++px)
        if (pic.at(px, py) == colour) ++n;
    return n;
  }
  void Keep(const std::string& name) {
    if (const char* keep = std::getenv("MORVANE_VIEW_SHOTS"))
      kit::test::GrabWindow(0, std::string(keep) + "/" + name + ".png");
  }

  fs::path dir_, previousDir_;
};

TEST_F(MainPictureInProgram, NewProjectClickAndRun) {
  // The engineer's road: a new project must show its profile, a click must
  // highlight the layer under the mouse, and Run Analysis must turn the
  // picture into the results view with its curves.
  kit::test::SetCommandArguments({});
  ASSERT_FALSE(kit::test::RunProgramUntilExit([] { return MainProgram(0, nullptr); }).exited);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  kit::test::ProcessPending();
  Keep("program_new");
  auto pic = Profile();
  EXPECT_GT(Count(pic, 10, -5, 20, -9, Rgb(224, 244, 246)), 1000);
  EXPECT_GT(Count(pic, 10, -20, 20, -24, Rgb(236, 232, 156)), 1000);
  EXPECT_EQ(Count(pic, 10, -5, 20, -9, Rgb(255, 255, 255)), 0);

  int px = 0, py = 0;
  kit::test::UserToPixel(15, -7, px, py);
  kit::test::ClickAt(kProfileWindow, px, py);
  ASSERT_FALSE(Continue().exited);
  Keep("program_click");
  pic = Profile();
  EXPECT_GT(Count(pic, 10, -5, 20, -9, Rgb(255, 255, 255)), 200);  // layer 1 half-tone
  EXPECT_EQ(Count(pic, 10, -20, 20, -24, Rgb(255, 255, 255)), 0);

  kit::test::QueueMenu(kRunAnalysis);
  ASSERT_FALSE(Continue().exited);
  Keep("program_run");
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  pic = Profile();
  EXPECT_GT(Count(pic, 0.8, -0.5, 25.5, -24.9, Rgb(255, 0, 0)), 40);
}

}  // namespace
