#include <filesystem>
#include <fstream>

#include "app_fixture.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "project/project_file.h"
#include "project/project_ids.h"

namespace {

TEST_F(AppTest, UnreadableCommandLineProjectOffersTheStartDialogAndNoSave) {
  // Wrong: a missing or refused file named on the command line would leave
  // a window set up for that path with Save on, so that saving would
  // overwrite the file with data never read from it.
  const std::string refused = Path("Refused.WQN");
  std::ofstream(refused, std::ios::binary) << "Morvane 1.0 and more bytes after it";
  const std::string refusedBytes = FileText(refused);
  const std::string paths[] = {Path("Missing.WQN"), refused};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    FreshToolkit();
    kit::test::AnswerMessageBoxes({1});
    ASSERT_FALSE(Start({path}).exited);

    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
    EXPECT_EQ(kit::test::WindowTitleText(0), kStartTitle);
    EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 0);
    EXPECT_EQ(kit::test::MenuState(cmd::SaveAs, 1), 0);
    EXPECT_EQ(kit::test::MenuState(40117, 1), 0);  // the tool-bar twins
    EXPECT_EQ(kit::test::MenuState(40110, 1), 0);
    EXPECT_TRUE(InputFileName.empty());
  }
  EXPECT_EQ(FileText(refused), refusedBytes);
  EXPECT_FALSE(std::filesystem::exists(Path("Missing.WQN")));
}

TEST_F(AppTest, ReadableCommandLineProjectSkipsTheStartDialog) {
  // Wrong: a project named on the command line would not be opened, the
  // start dialog would hide it, its long path would be cut, or the status
  // bar would not name it as File > Open does.
  namespace fs = std::filesystem;
  fs::path folder = dir_;
  while (folder.string().size() < 300) folder /= std::string(40, 'd');
  fs::create_directories(folder);
  const std::string path = (folder / "Deep.WQN").string();
  ApplyNewProjectDefaults(gProject, "14/12/2026");
  gView.SelectedResultPlot = 9;
  ASSERT_TRUE(WriteProjectFile(path));
  gProject = ProjectDataSet{};

  ASSERT_FALSE(Start({path}).exited);
  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  for (const auto& m : kit::test::MessageBoxes()) ADD_FAILURE() << m.title << ": " << m.text;
  EXPECT_EQ(InputFileName, path);
  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SaveAs, 1), 1);
  EXPECT_EQ(kit::test::StatusBarText(3), path);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + path + "]");
}

TEST_F(AppTest, CommandLineProjectNamedRelativeIsShownByItsFullPath) {
  // Wrong: "morvane P.WQN" from the project's folder would leave the status
  // bar's file part empty, or name the file without its folder.
  ApplyNewProjectDefaults(gProject, "14/12/2026");
  gView.SelectedResultPlot = 9;
  ASSERT_TRUE(WriteProjectFile(Path("P.WQN")));
  gProject = ProjectDataSet{};

  ASSERT_FALSE(Start({"P.WQN"}).exited);
  for (const auto& m : kit::test::MessageBoxes()) ADD_FAILURE() << m.title << ": " << m.text;
  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  const std::string full = std::filesystem::absolute("P.WQN").string();
  EXPECT_EQ(InputFileName, full);
  EXPECT_EQ(kit::test::StatusBarText(3), full);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + full + "]");
}

}  // namespace
