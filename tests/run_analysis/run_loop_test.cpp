// The road of a request as the user takes it: File > New from the start
// dialog, then Run Analysis through the program's own event loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../app/app_fixture.h"
#include "analysis/core/stored_results_check.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/core/design_code_ids.h"
#include "kit/test_seam.h"
#include "project/core/result_data.h"
#include "project/project_file.h"
#include "project/project_ids.h"
#include "views/summary_strip.h"
#include "views/views_ids.h"

namespace {

TEST_F(AppTest, NewProjectThenRunAnalysisReportsSuccessAndKeepsTheResultsInItsFile) {
  // The first thing every user does: a new project analysed must report
  // success, offer its results, show its summary and store its results.
  ASSERT_FALSE(Start().exited);
  Press(kStartDialog, kStartNewButton);
  Menu(cmd::RunAnalysis);

  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, 1225)
                .rfind("Analysis:\tAxial force analysis is successfully completed", 0),
            0u)
      << kit::test::FieldText(kAnalyzeDialog, 1225);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
  for (int command : {40050, 40030, 40036, 40062, 40046, 40103, 40102, 40114, 40105, 40109})
    EXPECT_EQ(kit::test::MenuState(command, 1), 1) << command;
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);

  // Design code 5 (AS 2159) with the settlement line. The main-view redraw
  // ends by rewriting the strip; it is rewritten here as well, so that the
  // strip's text is checked whatever the picture above it draws.
  WriteResultsSummary();
  const std::string strip = kit::test::FieldText(kSummaryStripDialog, kSummaryStripText);
  EXPECT_EQ(strip.rfind("The Design Geotechnical Strength - Rd,g =  ", 0), 0u) << strip;
  EXPECT_NE(strip.find("The Design Geotechnical Strength in Uplift - Rd,g =  "), std::string::npos);
  EXPECT_NE(strip.find("Pile top settlement =  "), std::string::npos) << strip;

  // The new project's own file holds the results and reads back equal.
  const std::string file = Path("NewFile.WQN");
  ASSERT_TRUE(std::filesystem::exists(file));
  auto ran = std::make_unique<ResultDataSet>(gResults);
  int status = 0;
  ReadProjectFile(file, status, StoredResultsMismatch);
  ASSERT_GT(status, 0);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(gResults.Capacity.ShaftCapacity == ran->Capacity.ShaftCapacity);
  EXPECT_TRUE(gResults.Capacity.BaseCapacity == ran->Capacity.BaseCapacity);
  EXPECT_TRUE(gResults.Settlement.HeadSettlement == ran->Settlement.HeadSettlement);
  EXPECT_EQ(gResults.Settlement.TopSettlement, ran->Settlement.TopSettlement);
}

}  // namespace

namespace {

TEST_F(AppTest, TheSummaryStripShowsEveryLineOfTheUkAnnex) {
  // Wrong: at 1280 x 720 the strip under the profile cut the fifth line of
  // the UK annex (the settlement) in half, and in the 819 x 614 window of a
  // 1024 x 768 screen it showed two and a half of its five lines.
  const struct { int width, height; } screens[] = {{1920, 1080}, {1024, 768}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    FreshProgram();
    kit::test::SetScreenSize(screen.width, screen.height);
    ASSERT_FALSE(Start().exited);
    Press(kStartDialog, kStartNewButton);
    kit::test::QueueMenu(cmd::Ec7Uk);
    ASSERT_FALSE(Continue().exited);
    kit::test::PressButton(kEc7UkDialog, 1413);
    Menu(cmd::RunAnalysis);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    const std::string strip = kit::test::FieldText(kSummaryStripDialog, kSummaryStripText);
    ASSERT_NE(strip.find("DA1-C2 - Rtd"), std::string::npos) << strip;
    ASSERT_NE(strip.find("Pile top settlement"), std::string::npos) << strip;
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(
          0, std::string(dir) + "/uk_strip_" + std::to_string(screen.width) + ".png");
    EXPECT_TRUE(kit::test::TextBoxShowsAllLines(kSummaryStripDialog, kSummaryStripText));
  }
}

}  // namespace
