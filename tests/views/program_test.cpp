// The main picture in the running program: start-up, New on the start
// dialog, a click in the profile view, Run Analysis from the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "view_fixture.h"

namespace viewtest {
namespace {

constexpr int kRunAnalysis = cmd::RunAnalysis;

class MainPictureInProgram : public ProgramTest {
 protected:
  void Keep(const std::string& name) {
    if (const char* keep = std::getenv("MORVANE_VIEW_SHOTS"))
      kit::test::GrabWindow(0, std::string(keep) + "/" + name + ".png");
  }
};

TEST_F(MainPictureInProgram, NewProjectClickAndRun) {
  // The engineer's road: a new project must show its profile, a click must
  // highlight the layer under the mouse, and Run Analysis must turn the
  // picture into the results view with its curves.
  StartWithNewProject();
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
}  // namespace viewtest
