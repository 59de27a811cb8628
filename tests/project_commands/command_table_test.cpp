/*
 * Drives menu and button ids through OnMenuCommand on a new project and checks what each one
 * leaves behind. It checks the dialog state a command records, the single tick among the
 * design-code items, and the design-code-to-command lookup. Ids with no handler must leave the
 * dialog state, the window title and the message boxes as they were.
 */
#include "app/command_table.h"

#include "fixture.h"

namespace {

using CommandTable = ProjectWindowTest;

// Each dialog command must record its dialog, or closing that dialog runs
// the close steps (and the read routine) of another one.
TEST_F(CommandTable, EachDialogCommandSetsItsDialogState) {
  // Pairs a command id with the dialog state it must record; a menu item and its button share one
  // state, as SoilLayers and SoilLayerInputButton share 31.
  struct Case {
    int id;
    int state;
  };
  const Case cases[] = {
      {cmd::AnalysisOption, 12},
      {cmd::OptionButton, 12},
      {cmd::SoilLayers, 31},
      {cmd::SoilLayerInputButton, 31},
      {cmd::Downdrag, 121},
      {cmd::PileTopPosition, 122},
      {cmd::TzCurvePlot, 53},
      {cmd::TzCurvesButton, 53},
      {cmd::QwCurvePlot, 54},
      {cmd::QwCurveButton, 54},
      {cmd::PileInputSummary, 58},
      {cmd::PileInputSummaryButton, 58},
      {cmd::SoilLayerSummary, 57},
      {cmd::SoilLayerSummaryButton, 57},
      {cmd::ProjectProperties, 11},
      {cmd::LoadDistribution, 56},
      {cmd::LoadDistributionButton, 56},
      {cmd::AnalysisResults, 51},
      {cmd::AnalysisResultsButton, 51},
      {cmd::Brennock, 47},
      {cmd::Fleming, 129},
      {cmd::LoadSettlement, 55},
      {cmd::LoadSettlementButton, 55},
      {cmd::DisplaySettingsButton, 71},
      {cmd::WorkingLoad, 123},
      {cmd::Aashto, 124},
      {cmd::Ec7Uk, 125},
      {cmd::Ec7Others, 126},
      {cmd::As2159, 127},
      {cmd::Ec7Singapore, 128},
      {cmd::Ec7Malaysia, 1281},
  };
  NewProject();
  for (const Case& c : cases) {
    // Cleared before each command, so a command that records nothing reads 0 and not the state the
    // previous case left.
    gView.ActiveDialogState = static_cast<DialogStateKind>(0);
    OnMenuCommand(c.id);
    EXPECT_EQ(gView.ActiveDialogState, c.state) << c.id;
  }
}

// The design-code items form one group: exactly one of them is ticked.
TEST_F(CommandTable, DesignCodeCommandsKeepOneTick) {
  NewProject();
  const int items[] = {cmd::WorkingLoad, cmd::Aashto,       cmd::Ec7Uk,      cmd::Ec7Others,
                       cmd::As2159,      cmd::Ec7Singapore, cmd::Ec7Malaysia};
  for (int chosen : items) {
    OnMenuCommand(chosen);
    // Every item is checked after each choice, so a tick left on an earlier choice fails here.
    for (int item : items)
      EXPECT_EQ(kit::test::MenuState(item, 2), item == chosen ? 1 : 0) << chosen << " " << item;
  }
  EXPECT_EQ(DesignCodeCommand(3), cmd::Ec7Uk);
  // A code that has no command gives 0.
  EXPECT_EQ(DesignCodeCommand(8), 0);
}

// Ids without a handler must do nothing at all.
TEST_F(CommandTable, UnlistedIdsAreIgnored) {
  NewProject();
  const std::string title = kit::test::WindowTitleText(0);
  for (int id : {40002, 40003, 40014, 40020, 40100, 40106, 40119, 40124}) {
    // A non-zero state, so a handler that cleared it would show as well as one that set another.
    gView.ActiveDialogState = static_cast<DialogStateKind>(7);
    OnMenuCommand(id);
    EXPECT_EQ(gView.ActiveDialogState, 7) << id;
  }
  // Checked once after all ids, for effects outside the dialog state.
  EXPECT_EQ(kit::test::WindowTitleText(0), title);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

}  // namespace
