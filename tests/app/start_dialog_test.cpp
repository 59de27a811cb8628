#include <filesystem>
#include <fstream>
#include <optional>

#include "app_fixture.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "project/project_ids.h"

namespace {

TEST_F(AppTest, CancellingOpenExistingKeepsTheStartDialog) {
  // Wrong: cancelling the file dialog would leave the user with neither a
  // project nor the start dialog, or keep a stale file name.
  ASSERT_FALSE(Start().exited);
  kit::test::AnswerFileDialog(std::nullopt);
  kit::test::PressButton(kStartDialog, kOpenExistingButton);
  ASSERT_FALSE(Continue().exited);

  ASSERT_EQ(kit::test::FileDialogs().size(), 1u);
  EXPECT_EQ(kit::test::FileDialogs()[0].title, "Input File for Axial Load Analysis");
  EXPECT_EQ(kit::test::FileDialogs()[0].filter, "Morvane File|*.WQN|");
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  EXPECT_TRUE(InputFileName.empty());
}

TEST_F(AppTest, RefusedFileFromOpenExistingIsNeverTheSaveTarget) {
  // Wrong: after a refused file, Save would write the project in memory
  // (read from another file, or none) over the refused file.
  const std::string refused = Path("Refused.WQN");
  const std::string notAProject = "Not a project file of this program";
  std::ofstream(refused) << notAProject;
  StartWithNewProject();
  const std::string earlier = Path("Earlier.WQN");
  kit::test::AnswerFileDialog(earlier);
  kit::test::QueueMenu(cmd::SaveAs);
  ASSERT_FALSE(Continue().exited);
  // A file refused for its version offers the start dialog again, over the
  // project still shown.
  kit::test::AnswerFileDialog(refused);
  kit::test::AnswerMessageBoxes({1});
  kit::test::QueueMenu(cmd::Open);
  ASSERT_FALSE(Continue().exited);
  ASSERT_TRUE(kit::test::DialogVisible(kStartDialog));

  kit::test::AnswerFileDialog(refused);
  kit::test::AnswerMessageBoxes({1});
  kit::test::PressButton(kStartDialog, kOpenExistingButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 2u);  // the refusals alone: nothing to save

  EXPECT_EQ(InputFileName, earlier);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + earlier + "]");
  gProject.Info.ProjectTitle = "Saved where it came from";
  kit::test::QueueMenu(cmd::Save);
  ASSERT_FALSE(Continue().exited);
  std::ifstream in(refused);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, notAProject);
}

TEST_F(AppTest, StartANewProjectOpensTheProjectWindowWithSave) {
  // Wrong: the first button would leave the start dialog up, or a new
  // project without its file or without Save.
  StartWithNewProject();

  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  EXPECT_FALSE(kit::test::Panes().empty());
  EXPECT_EQ(InputFileName, Path("NewFile.WQN"));
  EXPECT_TRUE(std::filesystem::exists(Path("NewFile.WQN")));
  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SaveAs, 1), 1);
}

TEST_F(AppTest, OpenAnExistingProjectNamesItEverywhere) {
  // Wrong: an opened project would not show its path in the title, the
  // status bar and the recent files, or Save would stay greyed.
  StartWithNewProject();
  const std::string path = Path("Chosen.WQN");
  std::filesystem::copy_file(Path("NewFile.WQN"), path);

  kit::WDialogSelect(kStartDialog);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kModeless);
  kit::test::AnswerFileDialog(path);
  kit::test::PressButton(kStartDialog, kOpenExistingButton);
  ASSERT_FALSE(Continue().exited);

  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
  EXPECT_EQ(InputFileName, path);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + path + "]");
  EXPECT_EQ(kit::test::StatusBarText(3), path);
  EXPECT_EQ(gView.RecentFileList[1], path);
  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 1);
}

}  // namespace

namespace {

TEST_F(AppTest, NewThenEscapeLeavesNoProjectToActOn) {
  // Wrong: after File > New and Escape on the start dialog the window was
  // empty while the title and status bar named the previous project, and
  // Run, Save and the input commands acted on that hidden project.
  StartWithNewProject();
  ASSERT_NE(kit::test::WindowTitleText(0).find("NewFile.WQN"), std::string::npos);
  kit::test::QueueMenu(cmd::New);
  ASSERT_FALSE(Continue().exited);
  kit::test::PressButton(kStartDialog, kCloseButton);
  ASSERT_FALSE(Continue().exited);
  ASSERT_FALSE(kit::test::DialogVisible(kStartDialog));
  ASSERT_TRUE(kit::test::Panes().empty());

  EXPECT_EQ(kit::test::WindowTitleText(0), kStartTitle);
  EXPECT_EQ(kit::test::StatusBarText(3), "");
  for (int id : {cmd::Save, cmd::SaveAs, cmd::RunAnalysis, cmd::RunButton, cmd::Print,
                 cmd::SoilLayerInputButton, cmd::PopupDefine, cmd::PopupDisplay})
    EXPECT_EQ(kit::test::MenuState(id, 1), 0) << id;
  // A greyed command does not reach the program.
  kit::test::QueueMenu(cmd::SoilLayers);
  Menu(cmd::RunAnalysis);
  EXPECT_TRUE(kit::test::VisibleDialogs().empty());
  // File and Help still work; a new project brings the commands back.
  EXPECT_EQ(kit::test::MenuState(cmd::New, 1), 1);
  kit::test::QueueMenu(cmd::New);
  ASSERT_FALSE(Continue().exited);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::Panes().empty());
  for (int id : {cmd::Save, cmd::RunAnalysis, cmd::Print, cmd::PopupDefine, cmd::PopupDisplay})
    EXPECT_EQ(kit::test::MenuState(id, 1), 1) << id;
  EXPECT_NE(kit::test::WindowTitleText(0).find("NewFile2.WQN"), std::string::npos);
}

}  // namespace
