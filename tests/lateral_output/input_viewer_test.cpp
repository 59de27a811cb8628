// The lateral input viewer on the running program: the report in its
// window, its formats, and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lateral_viewer_core/report_fixture.h"
#include "kit/editor.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "lateral/lateral_input_viewer.h"
#include "lateral_fixture.h"
#include "project/core/result_data.h"

namespace {

TEST_F(LateralOutputTest, ViewerShowsTheReportWithItsFormatsAndClosesByItsCloseBox) {
  const lateral_fixture::Fixture f = lateral_fixture::FullProject();
  gProject = f.p;
  gLateral = f.l;
  // The axial load-settlement count must not stand in for the lateral limit.
  gResults.Settlement.LoadSettleNo = 50;

  const int window = ShowLateralInputViewer();
  ASSERT_GT(window, 0);
  EXPECT_EQ(kit::test::WindowTitleText(window), "Tarnolt Input File Viewer");
  kit::test::ProcessPending();
  Shot("lateral_viewer", window, 0);

  kit::KitSelectWindow(window);
  const std::string text = kit::WEditGetText();
  std::vector<std::string> shown;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "line without CR LF at " << at;
    shown.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  const std::vector<std::string> golden = lateral_fixture::GoldenReport();
  ASSERT_EQ(shown.size(), golden.size());
  for (std::size_t i = 0; i < golden.size(); ++i)
    EXPECT_EQ(shown[i], golden[i]) << "line " << i + 1;

  // Positions as the editor counts them: CR LF is two characters.
  auto start = [&](const std::string& line) {
    const std::size_t at = text.find("\r\n" + line);
    EXPECT_NE(at, std::string::npos) << line;
    return static_cast<int>(at) + 3;
  };
  const kit::test::EditorFormat title = kit::test::EditorCharFormat(window, start("Title"));
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.colour, Rgb(0, 0, 255));
  const int project = start("Project Title:");
  const kit::test::EditorFormat label = kit::test::EditorCharFormat(window, project);
  EXPECT_FALSE(label.bold);
  EXPECT_EQ(label.colour, 0);
  EXPECT_EQ(label.background, -1);
  const kit::test::EditorFormat value = kit::test::EditorCharFormat(window, project + 76);
  EXPECT_FALSE(value.bold);
  EXPECT_EQ(value.colour, 0);
  EXPECT_EQ(value.background, Rgb(255, 210, 210));
  // The segment number inside its label, and the underlined sub-heading.
  const int segment = start("Plastic Moment for Pile Segment No 2");
  EXPECT_EQ(kit::test::EditorCharFormat(window, segment + 35).background, Rgb(255, 210, 210));
  EXPECT_EQ(kit::test::EditorCharFormat(window, segment + 33).background, -1);
  EXPECT_TRUE(kit::test::EditorCharFormat(window, start("Load at the pile head") + 20).underline);
  EXPECT_FALSE(kit::test::EditorCharFormat(window, start("Horizontal force")).underline);
  EXPECT_TRUE(kit::test::EditorCharFormat(window, start("Soil Layer")).bold);
  EXPECT_FALSE(kit::test::EditorCharFormat(window, start("The total number")).bold);

  // The line after the description is the editor's: line 14 here.
  const int description = start("Description:");
  const std::string trace = Trace();
  EXPECT_NE(trace.find("IPOS1," + std::string(" = ") + std::to_string(description)),
            std::string::npos)
      << trace;
  EXPECT_NE(trace.find("Line, = 14"), std::string::npos) << trace;

  // The close box reaches the event loop, which closes the window.
  kit::test::CloseWindow(window);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(kit::test::WindowTitleText(window), "");
  EXPECT_TRUE(kit::test::MainWindowVisible());
}

}  // namespace
