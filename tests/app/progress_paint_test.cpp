// The Analyze dialog's progress bar while a run holds the event loop: it is
// painted at once at most once every 40 ms, and the value put last is the
// one painted once the event loop runs again. The toolkit's clock stands
// still under the test and moves only as the test moves it.
#include <string>
#include <vector>

#include "analysis/analysis_report.h"
#include "app_fixture.h"
#include "base/analyze_dialog_ids.h"
#include "kit/test_seam.h"

namespace {

constexpr int kProgressBar = 1223;

class ProgressPaint : public AppTest {
 protected:
  static int LastPainted() {
    const std::vector<int> painted = kit::test::PaintedProgress(kAnalyzeDialog, kProgressBar);
    return painted.empty() ? -1 : painted.back();
  }
};

TEST_F(ProgressPaint, TheBarShowsTheLastStepOnceItsWaitHasPassed) {
  // Wrong: a step put within 40 ms of the last paint was never painted
  // (the bar kept showing an earlier step after the run's last one), or a
  // step put after the wait waited for the event loop, so that a long run
  // showed a bar that did not move.
  kit::test::StopClock();
  StartWithNewProject();
  ShowLoadStepProgress(2);
  kit::test::ProcessPending();
  kit::test::WatchProgressPaints(kAnalyzeDialog, kProgressBar);

  kit::test::AdvanceClock(40);
  ShowLoadStepProgress(10);
  EXPECT_EQ(LastPainted(), 10) << "a step after the wait is painted at once";
  // Steps within the wait are stored, not painted...
  kit::test::AdvanceClock(10);
  ShowLoadStepProgress(20);
  kit::test::AdvanceClock(10);
  ShowLoadStepProgress(30);
  EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, kProgressBar), 30);
  EXPECT_EQ(LastPainted(), 10) << "painted within the wait";
  // ...and the last of them is painted when the loop runs again.
  kit::test::ProcessPending();
  EXPECT_EQ(LastPainted(), 30);

  // The wait counts from the last paint at once: the loop's paint does not
  // restart it, and the next step after it is painted at once again.
  kit::test::AdvanceClock(20);
  ShowLoadStepProgress(40);
  EXPECT_EQ(LastPainted(), 40);
  kit::test::AdvanceClock(5);
  ShowLoadStepProgress(50);
  EXPECT_EQ(LastPainted(), 40);
  kit::test::AdvanceClock(40);
  kit::test::ProcessPending();
  EXPECT_EQ(LastPainted(), 50) << "the bar ends on a stale step";
  EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, kProgressBar), 50);
}

}  // namespace
