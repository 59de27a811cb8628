// A project replaced by another (Open, New) takes nothing of its results
// along, and every write of a project file writes its text echo with it.
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "input/input_ids.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "project/project_file.h"
#include "views/views_ids.h"

namespace {

// The pile page's axial load field and its Apply button.
constexpr int kAxialLoadField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;

// The result commands of the Display menu and their tool-bar twins.
const std::vector<int> kResultCommands = {
    cmd::AnalysisResults,      cmd::TzCurvePlot,           cmd::QwCurvePlot,    cmd::LoadSettlement,
    cmd::LoadDistribution,     cmd::AnalysisResultsButton, cmd::TzCurvesButton, cmd::QwCurveButton,
    cmd::LoadSettlementButton, cmd::LoadDistributionButton};

class ReplacedProject : public ProgramLoop {
 protected:
  // Nothing of a run is left to draw: no flag, no value in any result.
  static void ExpectNoResults(const char* after) {
    SCOPED_TRACE(after);
    for (int command : kResultCommands) EXPECT_EQ(kit::test::MenuState(command, 1), 0) << command;
    const CapacityResults& c = gResults.Capacity;
    const SettlementResults& s = gResults.Settlement;
    EXPECT_EQ(c.ResultsValid, 0);
    EXPECT_EQ(c.ResultsShown, 0);
    static const ResultDataSet blank{};
    EXPECT_TRUE(c.ShaftCapacity == blank.Capacity.ShaftCapacity);
    EXPECT_TRUE(c.BaseCapacity == blank.Capacity.BaseCapacity);
    EXPECT_TRUE(c.UnitShaftResult == blank.Capacity.UnitShaftResult);
    EXPECT_TRUE(c.NodeStressResult == blank.Capacity.NodeStressResult);
    EXPECT_TRUE(s.HeadLoad == blank.Settlement.HeadLoad);
    EXPECT_TRUE(s.HeadSettlement == blank.Settlement.HeadSettlement);
    EXPECT_TRUE(s.LoadDistribution == blank.Settlement.LoadDistribution);
    EXPECT_TRUE(s.TZDisplacement == blank.Settlement.TZDisplacement);
    EXPECT_TRUE(s.TZResistance == blank.Settlement.TZResistance);
    EXPECT_TRUE(s.QWResistance == blank.Settlement.QWResistance);
    EXPECT_EQ(s.TopSettlement, 0.0);
    // The command, asked for all the same, shows nothing.
    kit::test::QueueMenu(cmd::AnalysisResults);
    ASSERT_FALSE(Continue().exited);
    EXPECT_FALSE(kit::test::DialogVisible(kAnalysisResultsDialog));
  }
  void OpenFile(const std::string& path) {
    kit::test::AnswerFileDialog(path);
    Menu(cmd::Open);
    ASSERT_EQ(InputFileName, path);
  }
  // The echo's line that holds the axial load: the one after "Load".
  std::string EchoedLoad(const std::string& echo) const {
    const std::string text = FileText(Path(echo));
    const std::size_t at = text.find("\r\nLoad\r\n");
    if (at == std::string::npos) return "no Load record";
    const std::size_t from = at + 8;
    return text.substr(from, text.find("\r\n", from) - from);
  }
};

TEST_F(ReplacedProject, OpeningOrCreatingAProjectLeavesNoResultOfTheOneBefore) {
  // Wrong: after a project with results, a project opened without results
  // (or a new one) still offered Analysis Results, T-Z and Q-W and drew the
  // first project's capacities and curves over its own profile.
  StartWithNewProject();
  // A project without results whose file says the results view was shown,
  // as a run whose settlement did not converge leaves it.
  const std::string plain = Path("Plain.WQN");
  gResults.Capacity.ResultsShown = 1;
  ASSERT_TRUE(WriteProjectFile(plain));
  gResults.Capacity.ResultsShown = 0;

  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string analysed = InputFileName;
  OpenFile(analysed);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  ASSERT_GT(gResults.Capacity.ShaftCapacity[11], 0.0);
  for (int command : kResultCommands) ASSERT_EQ(kit::test::MenuState(command, 1), 1) << command;

  OpenFile(plain);
  ExpectNoResults("Open of a project without results");

  OpenFile(analysed);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Menu(cmd::New);
  Press(kStartDialog, kStartNewButton);
  ExpectNoResults("New");
  EXPECT_TRUE(kit::test::MessageBoxes().empty()) << LastMessage();
}

TEST_F(ReplacedProject, RunAndTheSaveBeforeLeavingWriteTheEchoWithTheProject) {
  // Wrong: Run Analysis and "Yes" to the save-changes question wrote the
  // .WQN alone, so the .DAT beside it kept the load of an earlier save.
  StartWithNewProject();
  ASSERT_EQ(EchoedLoad("NewFile.DAT"), "    2.50000000000000E+03");

  kit::test::TypeField(kPileInputPage, kAxialLoadField, "1234");
  Run();
  ASSERT_DOUBLE_EQ(gProject.Loads.AxialLoad, 1234.0);
  EXPECT_EQ(EchoedLoad("NewFile.DAT"), "    1.23400000000000E+03");

  // Changed, then another project opened with "Yes" to the question.
  const std::string other = Path("Other.WQN");
  ASSERT_TRUE(WriteProjectFile(other));
  Type(kPileInputPage, kAxialLoadField, "1500");
  Press(kPileInputPage, kPileApply);
  ASSERT_DOUBLE_EQ(gProject.Loads.AxialLoad, 1500.0);
  kit::test::AnswerMessageBoxes({1});
  OpenFile(other);
  ASSERT_FALSE(kit::test::MessageBoxes().empty());
  EXPECT_EQ(kit::test::MessageBoxes().front().title, "Saving File Confirm");
  EXPECT_EQ(EchoedLoad("NewFile.DAT"), "    1.50000000000000E+03");
}

}  // namespace
