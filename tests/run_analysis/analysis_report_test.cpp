#include "analysis/analysis_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/core/input_check.h"
#include "base/analyze_dialog_ids.h"
#include "base/view_state.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "support/program_fixture.h"

namespace {

constexpr int kBar = 1223;
constexpr int kText = kAnalyzeReportText;

using AnalysisReport = ProgramTest;

TEST_F(AnalysisReport, LoadStepShowsTheNumberWithoutPaddingAndMovesTheBar) {
  // A step written into a wider field would read "Step  7"; a bar that
  // does not follow the step would freeze during a long run.
  struct Case {
    int step;
    const char* text;
  } const cases[] = {{2, "Calculating.....Load Step 2"},
                     {7, "Calculating.....Load Step 7"},
                     {9, "Calculating.....Load Step 9"},
                     {10, "Calculating.....Load Step 10"},
                     {50, "Calculating.....Load Step 50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    gView.ActiveDialogState = static_cast<DialogStateKind>(0);
    ShowLoadStepProgress(c.step);
    EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kText), c.text);
    EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, kBar), c.step);
    EXPECT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
    EXPECT_EQ(kit::test::DialogShowModeOf(kAnalyzeDialog), 3);
    EXPECT_EQ(gView.ActiveDialogState, 50);
  }
}

TEST_F(AnalysisReport, OutcomeNamesTheFailedConditionElseTheRunStatus) {
  // The report is the only place the engineer learns that the results are
  // not to be trusted, and what to do about it.
  struct Case {
    int code, status;
    const char* shown;
    bool failed;
  } const cases[] = {
      {0, kStatusCompleted,
       "Analysis:\tAxial force analysis is successfully completed within the specified "
       "tolerance.\nResults:\tClick OK Button to View Analysis Results",
       false},
      {0, kStatusNotCompleted,
       "Warning:\tAxial force analysis cannot be completed within the specified tolerance.\n"
       "Reason:\tThis may be caused by the excessive axial force at the pile head or other "
       "errors in the input file.",
       true},
      {kPileLongerThanLayers, kStatusNotCompleted,
       "Warning:\tPile length is greater than the total thickness of the input soil layers.\n"
       "Solution:\tReview the pile length and soil layer input file data.",
       true},
      {kPileTooShort, kStatusNotCompleted,
       "Warning:\tPile length is less than 5 times pile diameter.\n"
       "Solution:\tReview and increase the pile length.",
       true},
      {kIncrementsOutOfRange, kStatusNotCompleted,
       "Warning:\tNumber of increments must be between 1 and 300.\n"
       "Solution:\tReview the number of increments in the analysis options.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    gView.ActiveDialogState = static_cast<DialogStateKind>(0);
    ShowAnalysisOutcome(c.code, c.status);
    EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kText), c.shown);
    EXPECT_EQ(AnalysisOutcomeLines(c.code, c.status).failed, c.failed);
    EXPECT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
    // The close box must reach this dialog, not the one opened before.
    EXPECT_EQ(gView.ActiveDialogState, 50);
    // The two lines are kept for the report's copy and print.
    const std::string shown = c.shown;
    EXPECT_EQ(gView.MessageText[1], shown.substr(0, shown.find('\n')));
    EXPECT_EQ(gView.MessageText[2], shown.substr(shown.find('\n') + 1));
  }
  EXPECT_EQ(kit::test::DialogTitle(kAnalyzeDialog), "Analyze");
}

TEST_F(AnalysisReport, ARefusalIsKeptAndShownWhole) {
  // Wrong: the report's lines were kept in texts of 256 characters, so that
  // a refusal naming a value, its rule and where to mend it lost its end.
  // The refusals with the widest numbers of a real project, and a line
  // longer than any of them, pass whole.
  ApplyNewProjectDefaults(gProject, "01/01/2026");
  gProject.Options.UnitSystem = kUnitsEnglish;
  gProject.Soil.LayerParams(1, 1) = -1.2345678901234567e300;
  gProject.Design.ResistanceFactor[1] = -1.2345678901234567e300;
  std::vector<std::pair<std::string, std::string>> refusals;
  for (int round = 0; round < 2; ++round) {
    const int code = CheckAnalysisInput(gProject);
    ASSERT_NE(code, 0);
    refusals.emplace_back(RefusedValueSentence(code, gProject), InputCheckRemedy(code, gProject));
    ASSERT_FALSE(refusals.back().first.empty());
    gProject.Design.ResistanceFactor[1] = 0.5;
  }
  std::string longest;
  for (const auto& r : refusals) longest += r.first + " ";
  refusals.emplace_back(longest + longest, refusals.front().second);
  for (const auto& [named, remedy] : refusals) {
    SCOPED_TRACE(named);
    ShowAnalysisOutcome(kValueOutsideRange, kStatusNotCompleted, {}, named, remedy);
    const AnalysisReportLines lines =
        AnalysisOutcomeLines(kValueOutsideRange, kStatusNotCompleted, {}, named, remedy);
    EXPECT_EQ(lines.line2, "Solution:\t" + named + " " + remedy);
    EXPECT_EQ(gView.MessageText[1], lines.line1);
    EXPECT_EQ(gView.MessageText[2], lines.line2);
    EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kText), lines.line1 + "\n" + lines.line2);
  }
  EXPECT_GT(refusals.back().first.size(), 256u);
}

TEST_F(AnalysisReport, OutcomeLeavesTheProgressBarWhereTheRunLeftIt) {
  // The report rewrites the text only; a reset bar would claim no step ran.
  ShowLoadStepProgress(33);
  ShowAnalysisOutcome(0, kStatusCompleted);
  EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, kBar), 33);
}

}  // namespace
