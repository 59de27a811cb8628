// The project commands driven through the running program: start-up, the
// start dialog, the event loop's dispatch and the command table.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/command_table.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "project/project_ids.h"
#include "shell/compare.h"
#include "views/views_ids.h"

namespace {

class RealLoop : public ProgramLoop {
 protected:
  // Start-up, then "Start a new project" on the start dialog: the project
  // is named in the working folder.
  void StartWithNewProject() {
    ProgramLoop::StartWithNewProject();
    ASSERT_EQ(InputFileName, Path("NewFile.WQN"));
  }
};

// A new project that is not on disk, or a Save that does not write both
// files, loses the engineer's work at the next crash or exit.
TEST_F(RealLoop, NewThenSaveWritesTheProjectAndItsEcho) {
  StartWithNewProject();
  EXPECT_TRUE(fs::exists(Path("NewFile.WQN")));
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));
  fs::remove(Path("NewFile.WQN"));
  fs::remove(Path("NewFile.DAT"));
  gProject.Info.ClientName = "Harbour board";

  Menu(cmd::SaveButton);
  EXPECT_TRUE(fs::exists(Path("NewFile.WQN")));
  EXPECT_TRUE(fs::exists(Path("NewFile.DAT")));
  int code = -1;
  CompareProjectFile(InputFileName, code);
  EXPECT_EQ(code, 0);

  kit::test::QueueMenu(cmd::Exit);
  const kit::test::RunResult end = Continue();
  EXPECT_TRUE(end.exited);
  EXPECT_EQ(end.status, 0);
}

// Save As, then New and Open of the saved file: the project, its ticks and
// its result commands come back as they were stored, and the file leads the
// recent-file list.
TEST_F(RealLoop, SaveAsThenOpenRestoresTheProject) {
  StartWithNewProject();
  gProject.Info.ProjectTitle = "Jetty extension";
  gProject.Options.SettlementMethod = kFlemingMethod;
  FillOptionDialog();  // Save As reads the options dialog: it must show the method
  const std::string saved = Path("Jetty.WQN");
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_TRUE(fs::exists(Path("Jetty.DAT")));
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 " + saved);

  // File > New: nothing changed since Save As, so no question.
  Menu(cmd::New);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Project Name Put Here");

  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  EXPECT_EQ(InputFileName, saved);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Jetty extension");
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + saved + "]");
  EXPECT_EQ(kit::test::StatusBarText(3), saved);
  EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1);
  // Saved before any run: no results to offer.
  EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::TzCurvePlot, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::LoadSettlement, 1), 0);
}

// Ticks show what the project holds: clicking "Fleming's Method" to open
// its dialog keeps Fleming the method and keeps its tick; recent-file
// entries are plain commands with no tick whichever project is open.
TEST_F(RealLoop, MenuTicksFollowTheProjectNotTheClick) {
  StartWithNewProject();
  gProject.Options.SettlementMethod = kFlemingMethod;
  FillOptionDialog();
  const std::string saved = Path("Quay.WQN");
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  ASSERT_EQ(InputFileName, saved);
  ASSERT_EQ(kit::test::MenuState(cmd::Fleming, 1), 1);
  ASSERT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1);

  for (int round = 0; round < 2; ++round) {
    Menu(cmd::Fleming);
    EXPECT_TRUE(kit::test::DialogVisible(kFlemingDialog)) << round;
    EXPECT_EQ(gProject.Options.SettlementMethod, kFlemingMethod) << round;
    EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1) << round;
    kit::test::PressButton(kFlemingDialog, 2);  // close box
    ASSERT_FALSE(Continue().exited);
    EXPECT_EQ(kit::test::MenuState(cmd::Fleming, 2), 1) << round;
  }

  for (int item = cmd::RecentFile1; item <= cmd::RecentFile4; ++item) {
    EXPECT_FALSE(kit::test::MenuHasCheckBox(item)) << item;
    EXPECT_EQ(kit::test::MenuState(item, 2), 0) << item;
  }
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 " + saved);
  Menu(cmd::RecentFile1);
  EXPECT_EQ(InputFileName, saved);
  EXPECT_FALSE(kit::test::MenuHasCheckBox(cmd::RecentFile1));
  EXPECT_EQ(kit::test::MenuState(cmd::RecentFile1, 2), 0);
}

// Through the loop the question must stop New on Cancel and save on Yes.
TEST_F(RealLoop, SaveChangesQuestionBeforeNew) {
  StartWithNewProject();
  gProject.Info.JobNumber = "Job ZZ0099-2021";

  kit::test::AnswerMessageBoxes({0});
  Menu(cmd::NewButton);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(kit::test::MessageBoxes()[0].title, "Saving File Confirm");
  EXPECT_FALSE(kit::test::Panes().empty());

  const std::string path = InputFileName;
  kit::test::AnswerMessageBoxes({1});
  Menu(cmd::New);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 2u);
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  int code = -1;
  CompareProjectFile(path, code);
  EXPECT_EQ(code, 0);
}

// The unit commands of the menu: English figures of the new project, one
// tick, and SI back within rounding.
TEST_F(RealLoop, UnitSwitchThereAndBack) {
  StartWithNewProject();
  Menu(cmd::EnglishUnits);
  EXPECT_NEAR(gProject.Loads.AxialLoad, 281.01118, 1e-9);
  EXPECT_NEAR(gProject.Options.PL, 82.02099737532808, 1e-12);
  EXPECT_EQ(kit::test::MenuState(cmd::EnglishUnits, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 0);
  Menu(cmd::SIUnits);
  EXPECT_LE(std::fabs(gProject.Loads.AxialLoad - 2500.0) / 2500.0, 1e-12);
  EXPECT_LE(std::fabs(gProject.Options.PileModulus - 35000000.0) / 35000000.0, 1e-12);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 1);
}

// What the engineer sees after New: the four panes, the three tool bars,
// the status bar with the version and the path, and the title.
TEST_F(RealLoop, ScreenshotAfterNew) {
  StartWithNewProject();
  kit::test::ProcessPending();
  EXPECT_EQ(kit::test::Panes(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(kit::test::WindowTitleText(0), "Morvane  -  [" + Path("NewFile.WQN") + "]");
  EXPECT_EQ(kit::test::StatusBarText(2), "Morvane 2.3b");
  EXPECT_EQ(kit::test::StatusBarText(3), Path("NewFile.WQN"));
  const std::string png = Path("after_new.png");
  ASSERT_TRUE(kit::test::GrabWindow(0, png));
  // The main window's bar (New first), and the picture pane's two: the
  // summaries and plots, then the settings and Copy.
  const auto holds = [](int window, int button) {
    const std::vector<int> bar = kit::test::ToolBarButtons(window);
    return std::find(bar.begin(), bar.end(), button) != bar.end();
  };
  EXPECT_TRUE(holds(kMainWindow, cmd::NewButton));
  EXPECT_TRUE(holds(kPicturePane, 40101));  // soil layer summary
  EXPECT_TRUE(holds(kPicturePane, 40118));  // copy the picture
  // The input pane shows the pile page, the picture pane the strip under
  // the profile, and the profile its two layers in their colours.
  EXPECT_TRUE(kit::test::DialogVisible(kPileInputPage));
  EXPECT_TRUE(kit::test::DialogVisible(kSummaryStripDialog));
  kit::KitSelectWindow(kProfileView);
  kit::IGrSelect(kit::TargetWindow);
  const kit::test::Picture profile = kit::test::CurrentPicture();
  ASSERT_GT(profile.width, 100);
  for (int k = 1; k <= 2; ++k) {
    const int colour = gProject.Soil.LayerColour[k];
    EXPECT_GT(std::count(profile.rgb.begin(), profile.rgb.end(), colour), 1000) << "layer " << k;
  }
  // Kept for a look when asked for.
  if (const char* keep = std::getenv("MORVANE_SCREENSHOT_DIR"))
    fs::copy_file(png, fs::path(keep) / "after_new.png", fs::copy_options::overwrite_existing);
}

// The pile page's controls that the tests below type into.
constexpr int kPilePage = kPileInputPage;
// D for most sections, Ls for a user-defined one.
constexpr int kPerimeterField = kSectionDimFields[0];
constexpr int kToeAreaField = 1063;
constexpr int kAxialLoadField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;
constexpr int kPileRun = kPilePageRunButton;

// A user-defined section is stored as its perimeter and toe area: opening
// the file must give them back, so that a run works on them and the next
// save writes them again instead of zeros.
TEST_F(RealLoop, UserDefinedSectionSurvivesOpenRunAndSave) {
  StartWithNewProject();
  const std::vector<std::string> sections = kit::test::FieldEntries(kPilePage, kSectionCombo);
  const auto userDefined = std::find(sections.begin(), sections.end(), "User Defined");
  ASSERT_NE(userDefined, sections.end());
  kit::test::ChooseEntry(kPilePage, kSectionCombo,
                         static_cast<int>(userDefined - sections.begin()) + 1);
  ASSERT_FALSE(Continue().exited);  // the page shows the new section's fields
  kit::test::TypeField(kPilePage, kPerimeterField, "2.0");
  kit::test::TypeField(kPilePage, kToeAreaField, "0.3");
  kit::test::PressButton(kPilePage, kPileApply);
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(gProject.Pile.SectionType, kUserDefinedSection);
  ASSERT_DOUBLE_EQ(gProject.Pile.PilePerimeter, 2.0);
  ASSERT_DOUBLE_EQ(gProject.Pile.ToeArea, 0.3);

  const std::string saved = Path("Section.WQN");
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::SaveAs);
  gProject.Pile.PilePerimeter = 0.0;  // what opening must restore
  gProject.Pile.ToeArea = 0.0;
  const auto shownSection = [] {
    EXPECT_EQ(gProject.Pile.SectionType, kUserDefinedSection);
    EXPECT_DOUBLE_EQ(gProject.Pile.PilePerimeter, 2.0);
    EXPECT_DOUBLE_EQ(gProject.Pile.ToeArea, 0.3);
    EXPECT_EQ(kit::test::FieldText(kPilePage, kPerimeterField), "2.000");
    EXPECT_EQ(kit::test::FieldText(kPilePage, kToeAreaField), "0.300");
  };
  kit::test::AnswerMessageBoxes({2});  // leave the zeroed section unsaved
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  ASSERT_EQ(InputFileName, saved);
  shownSection();

  Menu(cmd::RunAnalysis);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  for (const auto& box : kit::test::MessageBoxes())
    EXPECT_EQ(box.text.find("toe area"), std::string::npos) << box.text;
  Menu(cmd::Save);

  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  shownSection();
}

// Exit and the main window's close box ask the save-changes question when
// the project differs from its file: Yes saves and leaves, No leaves,
// Cancel stays with the project as it is.
struct ExitCase {
  bool closeBox;  // the main window's close box, else File > Exit
  int answer;     // 1 Yes, 2 No, 0 Cancel; -1: nothing changed, nothing asked
};

class ExitQuestion : public RealLoop, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitQuestion, AsksBeforeUnsavedChangesAreLost) {
  const ExitCase c = GetParam();
  StartWithNewProject();
  const std::string before = FileText(InputFileName);
  if (c.answer >= 0) {
    gProject.Info.JobNumber = "Job ZZ0099-2021";
    kit::test::AnswerMessageBoxes({c.answer});
  }
  if (c.closeBox) {
    kit::test::CloseWindow(0);
  } else {
    kit::test::QueueMenu(cmd::Exit);
  }
  const kit::test::RunResult end = Continue();

  EXPECT_EQ(end.exited, c.answer != 0);
  if (end.exited) {
    EXPECT_EQ(end.status, 0);
  }
  if (c.answer < 0) {
    EXPECT_TRUE(kit::test::MessageBoxes().empty());
    return;
  }
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(kit::test::MessageBoxes()[0].title, "Saving File Confirm");
  const std::string after = FileText(InputFileName);
  EXPECT_EQ(after.find("Job ZZ0099-2021") != std::string::npos, c.answer == 1);
  if (c.answer != 1) {
    EXPECT_EQ(after, before);
  }
  if (c.answer == 0) {
    EXPECT_TRUE(kit::test::MainWindowVisible());
    EXPECT_FALSE(kit::test::Panes().empty());
    EXPECT_EQ(gProject.Info.JobNumber, "Job ZZ0099-2021");
  }
}

INSTANTIATE_TEST_SUITE_P(EachAnswer, ExitQuestion,
                         ::testing::Values(ExitCase{false, 1}, ExitCase{false, 2},
                                           ExitCase{false, 0}, ExitCase{false, -1},
                                           ExitCase{true, 1}, ExitCase{true, 2}, ExitCase{true, 0},
                                           ExitCase{true, -1}));

// Run Analysis and the pile page's Run button take what is typed into the
// page, applied or not, as Apply would.
class RunFromThePage : public RealLoop, public ::testing::WithParamInterface<bool> {};

TEST_P(RunFromThePage, TakesThePilePageAsTyped) {
  const bool pageButton = GetParam();
  StartWithNewProject();
  kit::test::TypeField(kPilePage, kAxialLoadField, "1750");
  kit::test::TypeField(kPilePage, kPerimeterField, "0.9");
  if (pageButton) {
    kit::test::PressButton(kPilePage, kPileRun);
    ASSERT_FALSE(Continue().exited);
  } else {
    Menu(cmd::RunAnalysis);
  }
  EXPECT_DOUBLE_EQ(gProject.Loads.AxialLoad, 1750.0);
  EXPECT_DOUBLE_EQ(gProject.Pile.SectionDim[1], 0.9);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
}

INSTANTIATE_TEST_SUITE_P(MenuAndPageButton, RunFromThePage, ::testing::Bool());

}  // namespace
