// The window before a project is created or opened, and after the program
// is started again: which commands act, what reaches the trace file, what
// the Recent Files menu offers.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"

namespace {

namespace fs = std::filesystem;

// What a command needs before it can act.
enum class Needs {
  Nothing,     // leads to a project, the tool, Help, Exit
  Project,     // acts on the open project
  ItsOwnRule,  // follows the recent-file list or the settings
};

// Every command of the menu and the tool bars.
const std::map<int, Needs> kCommands = {
    {cmd::Exit, Needs::Nothing},
    {cmd::New, Needs::Nothing},
    {cmd::NewButton, Needs::Nothing},
    {cmd::Open, Needs::Nothing},
    {cmd::OpenButton, Needs::Nothing},
    {cmd::UserManual, Needs::Nothing},
    {cmd::HelpButton, Needs::Nothing},
    {cmd::Brennock, Needs::Nothing},
    {cmd::RecentFile1, Needs::ItsOwnRule},
    {cmd::RecentFile1 + 1, Needs::ItsOwnRule},
    {cmd::RecentFile1 + 2, Needs::ItsOwnRule},
    {cmd::RecentFile4, Needs::ItsOwnRule},
    {cmd::OnlineResource, Needs::ItsOwnRule},
    {cmd::Save, Needs::Project},
    {cmd::SaveButton, Needs::Project},
    {cmd::SaveAs, Needs::Project},
    {cmd::SaveAsButton, Needs::Project},
    {cmd::Print, Needs::Project},
    {cmd::PrintButton, Needs::Project},
    {cmd::CopyGraph, Needs::Project},
    {cmd::CopyButton, Needs::Project},
    {cmd::ProjectProperties, Needs::Project},
    {cmd::AnalysisOption, Needs::Project},
    {cmd::OptionButton, Needs::Project},
    {cmd::SIUnits, Needs::Project},
    {cmd::EnglishUnits, Needs::Project},
    {cmd::PileInputSummary, Needs::Project},
    {cmd::PileInputSummaryButton, Needs::Project},
    {cmd::SoilLayers, Needs::Project},
    {cmd::SoilLayerInputButton, Needs::Project},
    {cmd::SoilLayerSummary, Needs::Project},
    {cmd::SoilLayerSummaryButton, Needs::Project},
    {cmd::Downdrag, Needs::Project},
    {cmd::PileTopPosition, Needs::Project},
    {cmd::Fleming, Needs::Project},
    {cmd::WorkingLoad, Needs::Project},
    {cmd::Aashto, Needs::Project},
    {cmd::Ec7Uk, Needs::Project},
    {cmd::Ec7Others, Needs::Project},
    {cmd::As2159, Needs::Project},
    {cmd::Ec7Singapore, Needs::Project},
    {cmd::Ec7Malaysia, Needs::Project},
    {cmd::RunAnalysis, Needs::Project},
    {cmd::RunButton, Needs::Project},
    {cmd::AnalysisResults, Needs::Project},
    {cmd::AnalysisResultsButton, Needs::Project},
    {cmd::TzCurvePlot, Needs::Project},
    {cmd::TzCurvesButton, Needs::Project},
    {cmd::QwCurvePlot, Needs::Project},
    {cmd::QwCurveButton, Needs::Project},
    {cmd::LoadSettlement, Needs::Project},
    {cmd::LoadSettlementButton, Needs::Project},
    {cmd::LoadDistribution, Needs::Project},
    {cmd::LoadDistributionButton, Needs::Project},
    {cmd::DisplaySettingsButton, Needs::Project},
};

// A new project has no results and uses the load-transfer method: these
// stay greyed by their own rules.
const std::set<int> kGreyedInANewProject = {
    cmd::Fleming,          cmd::AnalysisResults,       cmd::AnalysisResultsButton,
    cmd::TzCurvePlot,      cmd::TzCurvesButton,        cmd::QwCurvePlot,
    cmd::QwCurveButton,    cmd::LoadSettlement,        cmd::LoadSettlementButton,
    cmd::LoadDistribution, cmd::LoadDistributionButton};

class NoProject : public AppTest {
 protected:
  // Start-up, and the start dialog closed as with Escape.
  void StartAndCloseTheStartDialog() {
    ASSERT_FALSE(Start().exited);
    Press(kStartDialog, kCloseButton);
    ASSERT_FALSE(kit::test::DialogVisible(kStartDialog));
  }
  std::vector<std::string> ToolkitErrors() const {
    std::istringstream trace(Trace());
    std::vector<std::string> errors;
    for (std::string line; std::getline(trace, line);)
      if (line.find("Toolkit error") != std::string::npos) errors.push_back(line);
    return errors;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
  }
};

TEST_F(NoProject, TheTableNamesEveryCommand) {
  // Wrong: a command added to the menu or a tool bar would escape the walks
  // below, and could act with no project to act on.
  std::ifstream header(std::string(MORVANE_TESTS_DIR) + "/../src/base/core/command_ids.h");
  ASSERT_TRUE(header.is_open());
  const std::string lead = "inline constexpr int ";
  int seen = 0;
  for (std::string line; std::getline(header, line);) {
    if (line.rfind(lead, 0) != 0) continue;
    const std::size_t eq = line.find(" = ");
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(lead.size(), eq - lead.size());
    if (name.rfind("Popup", 0) == 0) continue;
    ++seen;
    EXPECT_TRUE(kCommands.count(std::stoi(line.substr(eq + 3))) == 1) << name;
  }
  EXPECT_GT(seen, 50);
}

TEST_F(NoProject, EveryCommandThatNeedsAProjectIsGreyedUntilOneIsOpen) {
  // Wrong: with no project, Run reported "Only null-material layers", the
  // soil and option dialogs opened empty, Print wrote a blank page, and each
  // left toolkit errors in the trace; or the commands would stay greyed
  // once a project is there.
  StartAndCloseTheStartDialog();
  for (const auto& [command, needs] : kCommands) {
    if (needs == Needs::Project) {
      EXPECT_FALSE(kit::test::MenuReachable(command)) << command;
    } else if (needs == Needs::Nothing) {
      EXPECT_TRUE(kit::test::MenuReachable(command)) << command;
    }
  }
  // Every command chosen in turn, as a user trying the menu would: the
  // greyed ones do nothing, the others open what they open.
  for (const auto& [command, needs] : kCommands) {
    if (command == cmd::Exit) continue;
    SCOPED_TRACE(command);
    const std::size_t messages = kit::test::MessageBoxes().size();
    Menu(command);
    if (needs == Needs::Project) {
      EXPECT_EQ(kit::test::MessageBoxes().size(), messages);
      EXPECT_TRUE(kit::test::VisibleDialogs().empty());
    }
    for (int dialog : kit::test::VisibleDialogs()) Press(dialog, kCloseButton);
  }
  EXPECT_TRUE(kit::test::Panes().empty());
  EXPECT_TRUE(ToolkitErrors().empty()) << Joined(ToolkitErrors());

  // File > New once more, then a new project: the commands act again.
  Menu(cmd::New);
  Press(kStartDialog, kStartNewButton);
  ASSERT_FALSE(kit::test::Panes().empty());
  for (const auto& [command, needs] : kCommands) {
    if (needs != Needs::Project) continue;
    EXPECT_EQ(kit::test::MenuReachable(command), kGreyedInANewProject.count(command) == 0)
        << command;
  }
  // New, then Escape: greyed again; an opened file brings them back.
  const std::string saved = InputFileName;
  Menu(cmd::New);
  Press(kStartDialog, kCloseButton);
  for (const auto& [command, needs] : kCommands) {
    if (needs == Needs::Project) {
      EXPECT_FALSE(kit::test::MenuReachable(command)) << command;
    }
  }
  kit::test::AnswerFileDialog(saved);
  Menu(cmd::Open);
  ASSERT_FALSE(kit::test::Panes().empty());
  for (int command : {cmd::Save, cmd::SaveAs, cmd::RunAnalysis, cmd::RunButton, cmd::SoilLayers,
                      cmd::OptionButton, cmd::Print, cmd::SoilLayerSummaryButton,
                      cmd::ProjectProperties, cmd::As2159})
    EXPECT_TRUE(kit::test::MenuReachable(command)) << command;
  EXPECT_TRUE(ToolkitErrors().empty()) << Joined(ToolkitErrors());
}

TEST_F(NoProject, AFileOfRandomBytesLeavesTheTracePrintable) {
  // Wrong: the reader's trace line quoted the file's first bytes as they
  // were, and the trace file read as binary.
  std::string bytes;
  unsigned state = 12345;
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>((state >> 16) & 0xFF);
  }
  bytes.replace(0, 4, std::string("\0\x01\xFF\x1B", 4));
  std::ofstream(Path("Noise.WQN"), std::ios::binary) << bytes;
  StartAndCloseTheStartDialog();
  kit::test::AnswerFileDialog(Path("Noise.WQN"));
  kit::test::AnswerMessageBoxes({1, 1});
  Menu(cmd::Open);
  ASSERT_TRUE(kit::test::Panes().empty());  // refused

  const std::string trace = Trace();
  ASSERT_FALSE(trace.empty());
  for (char ch : trace) {
    const auto u = static_cast<unsigned char>(ch);
    EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F)) << "byte " << int(u);
    if (u != '\n' && (u < 0x20 || u == 0x7F)) break;
  }
  // The bytes are still told, escaped.
  EXPECT_NE(trace.find("\\x00\\x01\\xFF\\x1B"), std::string::npos);
}

TEST_F(NoProject, RecentFilesAreOfferedFromTheStartOfTheNextRun) {
  // Wrong: after a restart Recent Files showed "Empty" until a project was
  // opened, although the settings held the paths.
  StartWithNewProject();
  kit::test::AnswerFileDialog(Path("Second.WQN"));
  Menu(cmd::SaveAs);
  ASSERT_TRUE(fs::exists(Path("Second.WQN")));
  kit::test::QueueMenu(cmd::Exit);
  ASSERT_TRUE(Continue().exited);

  // The next run: the settings file is all that is left of the first.
  FreshProgram();
  ASSERT_FALSE(Start().exited);
  EXPECT_TRUE(kit::test::MenuReachable(cmd::RecentFile1));
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 " + Path("Second.WQN"));
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1 + 2), "Empty");
  EXPECT_FALSE(kit::test::MenuReachable(cmd::RecentFile1 + 2));
  // Chosen with no project open, it opens the project.
  Press(kStartDialog, kCloseButton);
  Menu(cmd::RecentFile1);
  EXPECT_EQ(InputFileName, Path("Second.WQN"));
  EXPECT_FALSE(kit::test::Panes().empty());
}

}  // namespace
