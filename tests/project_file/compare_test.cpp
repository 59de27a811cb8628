// The modified-since-saved check against the file on disk, and what hiding
// the results does to the commands and the flags.
#include "shell/compare.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/view_state.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_file.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

class ChangeCheckTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kit::test::SetToday(2021, 3, 5);
    SetNewProjectDefaults();
    path_ = Path("p.WQN");
    ASSERT_TRUE(WriteProjectFile(path_));
  }
  int Check() {
    int code = -1;
    CompareProjectFile(path_, code);
    return code;
  }
  std::string path_;
};

TEST_F(ChangeCheckTest, CodesAfterSaveAndAfterChanges) {
  // Right after a save nothing differs; a title change must show, a date
  // change must not, and a unit switch must.
  EXPECT_EQ(Check(), 0);
  gProject.Info.ProjectDate = "06/03/2021";
  EXPECT_EQ(Check(), 0);
  gProject.Info.ProjectTitle = "Pier 4";
  EXPECT_EQ(Check(), 11);
  ASSERT_TRUE(WriteProjectFile(path_));
  EXPECT_EQ(Check(), 0);
  gProject.Options.UnitSystem = kUnitsEnglish;
  EXPECT_EQ(Check(), 29);
}

TEST_F(ChangeCheckTest, MissingFileGivesItsCodeAndWritesNothing) {
  // The check only reads: it must not create or overwrite a file, and it
  // must still count the project as changed.
  fs::remove(path_);
  EXPECT_EQ(Check(), 111);
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(ChangeCheckTest, HidingResultsGreysTheResultCommandsOnly) {
  // The input the results belong to must leave them on show; an edit must
  // grey the ten result commands and let the results go: hidden but kept
  // valid, a later save stored them as the changed input's.
  const int toolbar[] = {30101};
  kit::WindowOpen(0, -1, -1, 900, 600, 30001, toolbar, "Morvane");
  kit::PaneSpec left;
  kit::PaneSpec right;
  right.toolbars = {30102};
  kit::WindowSplit(0, 1, 3000, left, right);
  const int commands[] = {40103, 40102, 40114, 40105, 40109, 40050, 40030, 40036, 40062, 40046};
  for (int item : commands) kit::WMenuSetState(item, 1, 1);
  gResults.Capacity.ResultsShown = 1;
  gResults.Capacity.ResultsValid = 1;

  ResultsBelongToInput();
  ResultsFollowInput();
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  for (int item : commands) EXPECT_EQ(kit::test::MenuState(item, 1), 1) << item;

  gProject.Loads.AxialLoad += 1.0;
  ResultsFollowInput();
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  for (int item : commands) EXPECT_EQ(kit::test::MenuState(item, 1), 0) << item;
  EXPECT_EQ(kit::test::MenuState(40039, 1), 1);  // File > Open stays
}

}  // namespace
