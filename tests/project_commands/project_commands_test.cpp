#include <vector>

#include "analysis/core/analysis_stages.h"
#include "app/command_table.h"
#include "fixture.h"
#include "input/core/design_factors.h"
#include "project/core/analysis_models.h"
#include "project/project_file.h"
#include "project/project_ids.h"
#include "shell/compare.h"

namespace {

using ProjectCommands = ProjectWindowTest;

const std::vector<int> kAllPanes = {1, 2, 3, 4};

// The project window is what every later command draws into and reads from;
// a New that does not build it or does not store the project leaves nothing
// to work on.
TEST_F(ProjectCommands, NewBuildsTheProjectWindowAndWritesBothFiles) {
  NewProject();
  const std::string wqn = Path("NewFile.WQN");
  EXPECT_EQ(InputFileName, wqn);
  EXPECT_EQ(gProject.Info.ProjectFilePath, wqn);
  EXPECT_EQ(EchoFilePath, Path("NewFile.DAT"));
  EXPECT_TRUE(fs::exists(wqn));
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));

  EXPECT_EQ(kit::test::Panes(), kAllPanes);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + wqn + "]");
  EXPECT_EQ(kit::test::StatusBarText(2), "Morvane 2.3b");
  EXPECT_EQ(kit::test::StatusBarText(3), wqn);

  EXPECT_EQ(gProject.Info.ProjectDate.str(), "05/03/2021");
  EXPECT_EQ(gProject.Soil.LayerNo, 2);
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 1);
  EXPECT_EQ(gResults.Settlement.TZNodeList[1], 2);
  EXPECT_EQ(gView.SelectedResultPlot, 9);

  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::EnglishUnits, 2), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::As2159, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::Ec7Uk, 2), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SaveAs, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::RunAnalysis, 1), 1);

  // The file holds exactly the project in memory.
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);
}

// A new project written over an existing NewFile.WQN would destroy the
// engineer's earlier work without a word.
TEST_F(ProjectCommands, NewTakesTheNextFreeNameInsteadOfOverwriting) {
  { std::ofstream(Path("NewFile.WQN")) << "earlier work"; }
  { std::ofstream(Path("NewFile2.DAT")) << "earlier echo"; }
  NewProject();
  EXPECT_EQ(InputFileName, Path("NewFile3.WQN"));
  EXPECT_EQ(FileText(Path("NewFile.WQN")), "earlier work");
  EXPECT_EQ(FileText(Path("NewFile2.DAT")), "earlier echo");
  EXPECT_TRUE(fs::exists(Path("NewFile3.DAT")));
}

// Save must store the current project where it came from, with its echo.
TEST_F(ProjectCommands, SaveWritesTheProjectAndItsEcho) {
  NewProject();
  fs::remove(Path("NewFile.DAT"));
  gProject.Info.ProjectTitle = "Quay wall, pile P7";
  OnMenuCommand(cmd::Save);
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(gView.RecentFileList[1], InputFileName);
}

// Save As that did not move the project to the new name (or forgot it in the
// recent files) makes the next Save or Run Analysis write the old file.
TEST_F(ProjectCommands, SaveAsWritesTheNewFileAndListsItFirst) {
  NewProject();
  gProject.Info.ProjectTitle = "Renamed";
  fs::create_directories(dir_ / "jobs");
  const std::string target = (dir_ / "jobs" / "Pier.WQN").string();
  kit::test::AnswerFileDialog(target);
  OnMenuCommand(cmd::SaveAsButton);

  ASSERT_EQ(kit::test::FileDialogs().size(), 1u);
  EXPECT_EQ(kit::test::FileDialogs()[0].title, "Save Input File for Analysis");
  EXPECT_EQ(InputFileName, target);
  EXPECT_EQ(gProject.Info.ProjectFilePath, target);
  EXPECT_TRUE(fs::exists(target));
  EXPECT_TRUE(fs::exists(dir_ / "jobs" / "Pier.DAT"));
  EXPECT_EQ(gView.RecentFileList[1], target);
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 " + target);
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + target + "]");
  int code = -1;
  CompareProjectFile(target, code);
  EXPECT_EQ(code, 0);
}

// A name typed without its extension would give a file that Open refuses.
TEST_F(ProjectCommands, SaveAsAddsTheProjectExtension) {
  NewProject();
  kit::test::AnswerFileDialog(Path("Abutment"));
  OnMenuCommand(cmd::SaveAs);
  EXPECT_EQ(InputFileName, Path("Abutment.WQN"));
  EXPECT_TRUE(fs::exists(Path("Abutment.WQN")));
  EXPECT_TRUE(fs::exists(Path("Abutment.DAT")));

  // The completed name is not written over without asking.
  fs::create_directories(dir_ / "old");
  const std::string earlier = (dir_ / "old" / "Pier.WQN").string();
  { std::ofstream(earlier) << "earlier work"; }
  kit::test::AnswerFileDialog((dir_ / "old" / "Pier").string());
  kit::test::AnswerMessageBoxes({2});
  OnMenuCommand(cmd::SaveAs);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(FileText(earlier), "earlier work");
  EXPECT_EQ(InputFileName, Path("Abutment.WQN"));
}

// Open must bring back the stored project and offer exactly the result
// commands that its stored results support.
struct ResultCommandCase {
  int resultsValid;
  int settlementMethod;
  int analysisResults, tzCurves, qwCurve, loadSettlement, loadDistribution;
};

TEST_F(ProjectCommands, OpenRestoresTheProjectAndItsResultCommands) {
  const ResultCommandCase cases[] = {
      // Without valid results there is nothing to show.
      {0, 1, 0, 0, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 1},
      {0, 2, 0, 0, 0, 0, 0},
      {1, 2, 1, 0, 0, 1, 0},
  };
  for (const ResultCommandCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "valid " << c.resultsValid << " method " << c.settlementMethod);
    InputFileName.clear();
    NewProject();
    const std::string stored = Path("Stored.WQN");
    gProject.Info.ProjectTitle = "Stored project";
    gProject.Options.SettlementMethod = c.settlementMethod;
    SetDesignCodeDefaults(gProject.Design, kEc7UkAnnex, gProject.Pile.PileType);
    gProject.Design.DesignCode = kEc7UkAnnex;
    // A run leaves its valid results shown; the file holds what it gave.
    if (c.resultsValid == 1) {
      ASSERT_TRUE(ComputeRunResults(gProject, gResults).Valid());
    }
    gResults.Capacity.ResultsValid = c.resultsValid;
    gResults.Capacity.ResultsShown = c.resultsValid;
    WriteProjectFile(stored);

    // Another project takes its place, then the stored one is opened again.
    InputFileName.clear();
    NewProject();
    ASSERT_EQ(gProject.Info.ProjectTitle.str(), "Project Name Put Here");
    kit::test::AnswerFileDialog(stored);
    OnMenuCommand(cmd::Open);

    EXPECT_EQ(InputFileName, stored);
    EXPECT_EQ(gProject.Info.ProjectFilePath, stored);
    EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Stored project");
    EXPECT_EQ(kit::test::MenuState(cmd::Ec7Uk, 2), 1);
    EXPECT_EQ(kit::test::MenuState(cmd::As2159, 2), 0);
    EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), c.settlementMethod == 2 ? 1 : 0);
    EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), c.analysisResults);
    EXPECT_EQ(kit::test::MenuState(cmd::TzCurvePlot, 1), c.tzCurves);
    EXPECT_EQ(kit::test::MenuState(cmd::QwCurvePlot, 1), c.qwCurve);
    EXPECT_EQ(kit::test::MenuState(cmd::LoadSettlement, 1), c.loadSettlement);
    EXPECT_EQ(kit::test::MenuState(cmd::LoadDistribution, 1), c.loadDistribution);
    EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResultsButton, 1), c.analysisResults);
    EXPECT_EQ(kit::test::MenuState(cmd::LoadSettlementButton, 1), c.loadSettlement);
    EXPECT_EQ(kit::test::MenuState(cmd::LoadDistributionButton, 1), c.loadDistribution);
    EXPECT_EQ(kit::test::StatusBarText(3), stored);
    EXPECT_EQ(gView.RecentFileList[1], stored);
    FreshMainWindow();
  }
}

// A relative name (the command line) must become the one absolute path of
// the project, or a later file dialog that moves the current folder makes
// Save and Run Analysis write somewhere else. The extension's letter case
// does not matter.
TEST_F(ProjectCommands, OpenKeepsOneAbsolutePath) {
  NewProject();
  gProject.Info.ProjectTitle = "Lower-case name";
  WriteProjectFile(Path("lower.wqn"));
  InputFileName.clear();
  NewProject();
  std::string path = "lower.wqn";
  ASSERT_EQ(OpenProject(0, path), 1);
  EXPECT_EQ(path, Path("lower.wqn"));
  EXPECT_EQ(gProject.Info.ProjectFilePath, Path("lower.wqn"));
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Lower-case name");
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

// Cancelling Open, or choosing a file that is refused, must leave the
// engineer's project on the screen and usable.
TEST_F(ProjectCommands, OpenThatDoesNotOpenKeepsTheProjectShown) {
  NewProject();
  const std::string before = InputFileName;
  const std::string title = kit::test::WindowTitleText(0);

  kit::test::AnswerFileDialog(std::nullopt);
  OnMenuCommand(cmd::Open);
  EXPECT_EQ(kit::test::Panes(), kAllPanes);
  EXPECT_EQ(InputFileName, before);

  { std::ofstream(Path("notes.txt")) << "not a project"; }
  kit::test::AnswerFileDialog(Path("notes.txt"));
  OnMenuCommand(cmd::OpenButton);
  ASSERT_FALSE(kit::test::MessageBoxes().empty());
  EXPECT_EQ(kit::test::MessageBoxes().back().text, "Only WQN file can be opened by Morvane");
  EXPECT_EQ(kit::test::MessageBoxes().back().title, "Opening File");

  kit::test::AnswerFileDialog(Path("Missing.WQN"));
  OnMenuCommand(cmd::Open);

  EXPECT_EQ(kit::test::Panes(), kAllPanes);
  EXPECT_EQ(InputFileName, before);
  EXPECT_EQ(gProject.Info.ProjectFilePath, before);
  EXPECT_EQ(kit::test::WindowTitleText(0), title);
  EXPECT_EQ(gProject.Soil.LayerNo, 2);
  EXPECT_EQ(kit::test::MenuState(cmd::Save, 1), 1);
}

// The question about unsaved changes must come exactly when the project
// differs from its file, and each answer must do what it says.
struct QuestionCase {
  bool changed;
  int answer;  // 1 Yes, 2 No, 0 Cancel
  bool asked;
  bool fileHoldsChange;  // the old file was written with the change
  bool goesOn;           // the file dialog was shown
};

TEST_F(ProjectCommands, OpenAsksAboutUnsavedChangesOnlyWhenThereAreSome) {
  const QuestionCase cases[] = {
      {false, 1, false, false, true},
      {true, 0, true, false, false},
      {true, 2, true, false, true},
      {true, 1, true, true, true},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "changed " << c.changed << " answer " << c.answer);
    FreshMainWindow();
    InputFileName.clear();
    fs::remove(Path("NewFile.WQN"));
    fs::remove(Path("NewFile.DAT"));
    NewProject();
    if (c.changed) gProject.Info.ProjectTitle = "Changed title";

    kit::test::AnswerMessageBoxes({c.answer});
    kit::test::AnswerFileDialog(std::nullopt);
    OnMenuCommand(cmd::Open);

    const auto& boxes = kit::test::MessageBoxes();
    ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes[0].text, "Do you want to save the changes to the input file?");
      EXPECT_EQ(boxes[0].title, "Saving File Confirm");
      EXPECT_EQ(boxes[0].buttons, 4);
      EXPECT_EQ(boxes[0].icon, 2);
    }
    EXPECT_EQ(kit::test::FileDialogs().size(), c.goesOn ? 1u : 0u);
    int code = -1;
    CompareProjectFile(InputFileName, code);
    EXPECT_EQ(code == 0, !c.changed || c.fileHoldsChange);
    // Whatever the answer, the project in memory is still the one shown.
    EXPECT_EQ(gProject.Info.ProjectTitle.str(),
              c.changed ? "Changed title" : "Project Name Put Here");
    EXPECT_EQ(kit::test::Panes(), kAllPanes);
  }
}

// New must ask the same question, and only Cancel keeps the project window.
TEST_F(ProjectCommands, NewAsksAboutUnsavedChangesThenOffersTheStartDialog) {
  NewProject();
  gProject.Info.ProjectTitle = "Changed title";

  kit::test::AnswerMessageBoxes({0});
  OnMenuCommand(cmd::New);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(kit::test::Panes(), kAllPanes);
  EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));

  const std::string path = InputFileName;
  kit::test::AnswerMessageBoxes({1});
  OnMenuCommand(cmd::NewButton);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 2u);
  int code = -1;
  CompareProjectFile(path, code);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(kit::test::Panes().empty());
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  EXPECT_EQ(gView.ActiveDialogState, 10);

  // The project is left: no question any more, whatever becomes of its file.
  gProject.Info.ProjectTitle = "Changed after it was left";
  OnMenuCommand(cmd::New);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 2u);
  EXPECT_TRUE(InputFileName.empty());
}

// Opening a recent file must ask about unsaved changes like Open, and open
// the file it names.
TEST_F(ProjectCommands, RecentFileAsksThenOpens) {
  NewProject();
  const std::string first = InputFileName;
  gProject.Info.ProjectTitle = "First";
  OnMenuCommand(cmd::Save);
  InputFileName.clear();
  NewProject();  // NewFile2.WQN; creating a project does not list it
  ASSERT_EQ(gView.RecentFileList[1], first);
  gProject.Info.ProjectTitle = "Second, changed";

  kit::test::AnswerMessageBoxes({0});
  OnMenuCommand(cmd::RecentFile1);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Second, changed");

  kit::test::AnswerMessageBoxes({2});
  OnMenuCommand(cmd::RecentFile1);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "First");
  EXPECT_EQ(InputFileName, first);
  EXPECT_EQ(gView.RecentFileList[1], first);
}

}  // namespace

namespace {

// A save that fails must not be passed off as done: the recent-file list and
// the title would then point the user at a file that was never written.
TEST_F(ProjectCommands, SaveAsThatCannotWriteIsNotListedAsSaved) {
  NewProject();
  const std::string before = InputFileName;
  const std::string target = (dir_ / "no_such_folder" / "Pier.WQN").string();
  kit::test::AnswerFileDialog(target);
  kit::test::AnswerMessageBoxes({1, 1, 1});
  OnMenuCommand(cmd::SaveAsButton);

  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(kit::test::MessageBoxes().empty());
  EXPECT_NE(gView.RecentFileList[1], target);
  EXPECT_NE(kit::test::WindowTitleText(0), "Morvane  -  [" + target + "]");
  EXPECT_EQ(InputFileName, before);
  EXPECT_EQ(gProject.Info.ProjectFilePath, before);
  EXPECT_TRUE(fs::exists(before));
}

// Wrong: the reader took the older model code 125 as 200 and the change
// check compared the file's 125 with it, so a file of the current version
// counted as changed the moment it was opened: New, Open and Exit asked to
// save changes nobody made.
TEST_F(ProjectCommands, AFileHoldingAnOlderModelCodeOpensWithNothingToSave) {
  NewProject();
  gProject.Pile.PileType = kDrivenPile;
  gProject.Soil.LayerType[1] = kCohesiveSoil;
  gProject.Soil.AnalysisModel[1] = kOlderUserDrivenClay;
  std::string path = InputFileName;
  ASSERT_TRUE(WriteProjectFile(path));
  FreshMainWindow();
  ASSERT_EQ(OpenProject(0, path), 1);
  kit::test::ProcessPending();
  InputFileName = path;
  ASSERT_EQ(gProject.Soil.AnalysisModel[1], kUserDrivenClay);
  const std::size_t shown = kit::test::MessageBoxes().size();

  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);
  kit::test::AnswerFileDialog(std::nullopt);
  OnMenuCommand(cmd::Open);
  EXPECT_EQ(kit::test::MessageBoxes().size(), shown);  // no question to save
  EXPECT_EQ(kit::test::FileDialogs().size(), 1u);
}

}  // namespace
