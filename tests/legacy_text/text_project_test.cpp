// The older text routines in the running program: the input summary viewer
// opens over "New.DAT" and closes through the loop, the text files are only
// read and a bad one leaves the project alone, and a file that cannot be
// written is reported while the program goes on.
#include "legacy/text_project/text_project.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/analysis_report.h"
#include "base/analyze_dialog_ids.h"
#include "base/view_state.h"
#include "kit/editor.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "legacy/core/text_project/input_summary_report.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "shell/project_commands.h"
#include "support/deadline.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kAnalyzeProgressBar = 1223;
constexpr const char* kViewerTitle = "Morvane Input File Viewer";

class TextProject : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kit::test::SetScreenSize(1280, 720);
    StartWithNewProject();
  }
  // Child windows showing the viewer, by number.
  static std::vector<int> Viewers() {
    std::vector<int> found;
    for (int w = 1; w <= 64; ++w) {
      if (kit::test::WindowTitleText(w) == kViewerTitle) found.push_back(w);
    }
    return found;
  }
};

TEST_F(TextProject, ViewerShowsTheSummaryAndClosesThroughTheLoop) {
  // Wrong: the report would differ from its fixed columns, the window would
  // not show the file, or its close box would not close it.
  gProject.Info.ProjectTitle = "Viewer";
  gProject.Options.NumIncrements = 100;
  gProject.Soil.LayerNo = 2;
  ShowInputFileViewer();
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(FileText(dir_ / "New.DAT"), InputSummaryReport(gProject));

  const std::vector<int> viewers = Viewers();
  ASSERT_EQ(viewers.size(), 1u);
  kit::KitSelectWindow(viewers[0]);
  std::string shown = kit::WEditGetText();
  EXPECT_NE(shown.find("Number of Pile Elements =    100"), std::string::npos);
  EXPECT_NE(shown.find("Soil Layer Information"), std::string::npos);
  // The whole file, line by line (the editor ends its lines as it will).
  std::string file = FileText(dir_ / "New.DAT");
  std::erase(shown, '\r');
  std::erase(file, '\r');
  EXPECT_EQ(shown, file);

  if (const char* shots = std::getenv("MORVANE_SHOTS")) {
    kit::test::GrabWindow(viewers[0], std::string(shots) + "/input_viewer_1280x720.png");
    kit::test::SetScreenSize(1024, 768);
    kit::test::ProcessPending();
    kit::test::GrabWindow(viewers[0], std::string(shots) + "/input_viewer_1024x768.png");
  }

  // A second call: one more window, one "New.DAT" with the second report.
  gProject.Options.NumIncrements = 120;
  ShowInputFileViewer();
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(Viewers().size(), 2u);
  EXPECT_NE(FileText(dir_ / "New.DAT").find("Number of Pile Elements =    120"), std::string::npos);

  for (int w : Viewers()) {
    kit::test::CloseWindow(w);
    ASSERT_FALSE(Continue().exited);
  }
  EXPECT_TRUE(Viewers().empty());
  EXPECT_TRUE(kit::test::MainWindowVisible());
}

TEST_F(TextProject, ReportThatCannotBeWrittenIsReported) {
  // Wrong: a report that cannot be written would stop the program or open
  // a viewer on nothing.
  fs::create_directory(dir_ / "New.DAT");  // a folder where the file should go
  kit::test::AnswerMessageBoxes({1});
  ShowInputFileViewer();
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("New.DAT"), std::string::npos);
  EXPECT_TRUE(Viewers().empty());
}

TEST_F(TextProject, TextFilesAreOnlyReadAndABadOneChangesNothing) {
  // Wrong: the reader would open the file for writing (a read-only file
  // would end the program), or a bad line would leave a half-loaded project.
  const fs::path older = dir_ / "older.DAT";
  fs::copy_file(fs::path(MORVANE_TESTS_DIR) / "legacy_text_core" / "older_echo.DAT", older);
  fs::permissions(older, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string bytes = FileText(older);
  const auto stamp = fs::last_write_time(older);

  std::string problem;
  ASSERT_TRUE(ReadProjectText(older.string() + "   ", problem)) << problem;
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Golden older project");
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 2);
  EXPECT_EQ(gResults.Settlement.TZNodeList[2], 51);
  EXPECT_EQ(FileText(older), bytes);
  EXPECT_EQ(fs::last_write_time(older), stamp);

  // A section word where a number stands: refused with the file and line.
  std::string bad = bytes;
  bad.replace(bad.find("    3.50000000000000E+07"), 24, "Pile                    ");
  const fs::path broken = dir_ / "broken.DAT";
  std::ofstream(broken, std::ios::binary) << bad;
  const ProjectDataSet before = gProject;
  EXPECT_FALSE(ReadProjectText(broken.string(), problem));
  EXPECT_NE(problem.find("broken.DAT"), std::string::npos) << problem;
  EXPECT_NE(problem.find("line 22"), std::string::npos) << problem;
  EXPECT_DOUBLE_EQ(gProject.Options.PileModulus, before.Options.PileModulus);
  EXPECT_TRUE(gProject.Soil.LayerName == before.Soil.LayerName);
  EXPECT_FALSE(ReadProjectText((dir_ / "missing.DAT").string(), problem));
  EXPECT_NE(problem.find("missing.DAT"), std::string::npos);

  // The check reads a read-only file too, traces what it compares and
  // leaves the t-z selection alone.
  const fs::path lateral = dir_ / "lateral.DAT";
  fs::copy_file(fs::path(MORVANE_TESTS_DIR) / "legacy_text_core" / "lateral_echo.DAT", lateral);
  fs::permissions(lateral, fs::perms::owner_read);
  int code = -1;
  gResults.Settlement.TZNodeCount = 1;
  CompareProjectText(lateral.string(), code, problem);
  EXPECT_EQ(code, 11);  // the titles differ
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 1);
  const std::string trace = Trace();
  EXPECT_NE(trace.find("Golden lateral project"), std::string::npos);
  EXPECT_NE(trace.find("Golden older project"), std::string::npos);
  CompareProjectText((dir_ / "missing.DAT").string(), code, problem);
  EXPECT_EQ(code, 111);
  // A file that fails while it is read (the process's own memory opens as
  // a file and refuses every read) is told by name, never thrown out of.
  EXPECT_FALSE(ReadProjectText("/proc/self/mem", problem));
  EXPECT_NE(problem.find("/proc/self/mem"), std::string::npos) << problem;
  CompareProjectText("/proc/self/mem", code, problem);
  EXPECT_EQ(code, 111);
  EXPECT_TRUE(kit::test::MainWindowVisible());
}

TEST_F(TextProject, TitlesAreWrittenOnlyIntoARegularFile) {
  // Wrong: the titles were written through a plain open for writing: a
  // FIFO in the file's place that nobody reads blocked the program for
  // good (it fails the test at its deadline), and a link to a device was
  // written through. An existing longer file is cut to the titles.
  gProject.Info.ProjectTitle = "Title";
  const fs::path longer = dir_ / "longer.bin";
  std::ofstream(longer, std::ios::binary) << std::string(1000, 'x');
  WriteProjectTitles(longer.string());
  EXPECT_EQ(FileText(longer).size(), 320u);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());

  const fs::path pipe = dir_ / "pipe.bin";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path device = dir_ / "device.bin";
  fs::create_symlink("/dev/null", device);
  const struct {
    fs::path path;
    const char* says;
  } cases[] = {{pipe, "It is a FIFO (named pipe), not a file."},
               {device, "It is a device, not a file."},
               {dir_, "It is a folder, not a file."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    const std::size_t shown = kit::test::MessageBoxes().size();
    kit::test::AnswerMessageBoxes({1});
    {
      const Deadline deadline("the titles written into " + c.path.string(), {c.path.string()});
      WriteProjectTitles(c.path.string());
      ASSERT_FALSE(Continue().exited);
    }
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(
        kit::test::MessageBoxes().back().text,
        "The project titles could not be written:\r\n" + c.path.string() + "\r\n\r\n" + c.says);
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_symlink(device));
}

TEST_F(TextProject, TitlesFileAndAnalyzeProgress) {
  // Wrong: the titles file would not be 320 characters in its order, a
  // failed write would pass silently, or the progress bar would not move.
  gProject.Info.ProjectTitle = "Title";
  gProject.Info.ClientName = "Client";
  const fs::path titles = dir_ / "titles.bin";
  WriteProjectTitles(titles.string() + "    ");
  const std::string text = FileText(titles);
  ASSERT_EQ(text.size(), 320u);
  EXPECT_EQ(text.substr(0, 5), "Title");
  EXPECT_EQ(text.find("Client"), std::string::npos);
  EXPECT_NE(Trace().find("NWRITTEN = 64"), std::string::npos) << Trace();

  kit::test::AnswerMessageBoxes({1});
  WriteProjectTitles((dir_ / "no such folder" / "titles.bin").string());
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("titles.bin"), std::string::npos);
  EXPECT_NE(Trace().find("NWRITTEN = -1"), std::string::npos);

  SetAnalyzeProgress(30);
  EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, kAnalyzeProgressBar), 30);
}

}  // namespace
