// A copy or a print that did not happen is said: the user is not left to
// paste an older picture or to look for a print that never came.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "views/views_ids.h"

namespace {

struct Picture {
  const char* name;
  std::function<void()> open;
  std::function<void()> copy;
  std::function<void()> print;  // empty: the picture has no print
};

class FailedCopyPrint : public ProgramTest {};

TEST_F(FailedCopyPrint, EveryCopyAndPrintThatFailsIsSaid) {
  // Wrong: a clipboard that refused the picture, or a print whose file
  // could not be written, left nothing on the screen: the trace alone
  // knew.
  NewProjectAnalysed();
  const Picture pictures[] = {
      {"main view", [] {}, [] { Menu(cmd::CopyGraph); }, [] { Menu(cmd::Print); }},
      {"main view tool bar", [] {}, [] { Menu(cmd::CopyButton); }, [] { Menu(cmd::PrintButton); }},
      {"capacity plot", [] { Menu(cmd::AnalysisResults); },
       [] { Press(kAnalysisResultsDialog, kResultsCopyButton); },
       [] { Press(kAnalysisResultsDialog, kResultsPrintButton); }},
      {"t-z curves", [] { Menu(cmd::TzCurvePlot); }, [] { Press(kTzPlotPage, 1196); },
       [] { Press(kTzPlotPage, 1197); }},
      {"q-w curve", [] { Menu(cmd::QwCurvePlot); }, [] { Press(kQwPlotPage, 1231); },
       [] { Press(kQwPlotPage, 1229); }},
      {"load settlement", [] { Menu(cmd::LoadSettlement); },
       [] { Press(kLoadSettlementDialog, 1182); }, [] { Press(kLoadSettlementDialog, 1183); }},
      {"load distribution", [] { Menu(cmd::LoadDistribution); },
       [] { Press(kLoadTransferDialog, kLoadTransferCopyButton); },
       [] { Press(kLoadTransferDialog, kLoadTransferPrintButton); }},
      {"short-pile tool", [] { Menu(cmd::Brennock); },
       [] { Press(short_pile_ids::kShortPileDialog, short_pile_ids::kCopyButton); }, {}},
  };
  const std::string unwritable = Path("no such folder") + "/picture.pdf";
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    p.open();
    const auto& shown = kit::test::MessageBoxes();

    // A copy that reaches the clipboard says nothing; one that does not is said.
    std::size_t before = shown.size();
    p.copy();
    EXPECT_EQ(shown.size(), before);
    kit::test::SetClipboardTakes(false);
    p.copy();
    kit::test::SetClipboardTakes(true);
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back().title, "Copying");
    EXPECT_NE(shown.back().text.find("clipboard"), std::string::npos) << shown.back().text;

    if (!p.print) continue;
    before = shown.size();
    kit::test::AnswerNextPrintDialog(true, Path(std::string(p.name) + ".pdf"));
    p.print();
    EXPECT_EQ(shown.size(), before);
    EXPECT_TRUE(std::filesystem::exists(Path(std::string(p.name) + ".pdf")));
    // The print names where it could not go, so the user can mend it.
    kit::test::AnswerNextPrintDialog(true, unwritable);
    p.print();
    ASSERT_EQ(shown.size(), before + 1);
    EXPECT_EQ(shown.back().title, "Printing");
    EXPECT_NE(shown.back().text.find(unwritable), std::string::npos) << shown.back().text;
    EXPECT_FALSE(std::filesystem::exists(unwritable));
  }
}

}  // namespace
