// The manual's first job, taken through the real program step by step as
// the chapter "Getting Started" gives it, ends with the numbers the chapter
// prints; and the figures of that job are made from the same steps, so the
// figure maker fails where the program shows another job than the text.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../docs/manual/tools/first_job.h"
#include "project/core/result_data.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

class FirstJob : public ProgramTest {
 protected:
  // The job as the manual's source gives it now.
  static first_job::Job ManualJob() {
    const std::string chapter = first_job::ChapterText(MORVANE_MANUAL_SOURCE_DIR);
    EXPECT_FALSE(chapter.empty());
    try {
      return first_job::ReadJob(chapter);
    } catch (const std::runtime_error& e) {
      ADD_FAILURE() << e.what();
      return {};
    }
  }
  static void Go(const std::string& step) {
    EXPECT_FALSE(Continue().exited) << step;
  }
};

TEST_F(FirstJob, TheStepsOfTheManualGiveTheNumbersItPrints) {
  // Wrong: the chapter's figure and numbers were those of another code
  // than the one its steps choose.
  const first_job::Job job = ManualJob();
  ASSERT_NE(job.code, 0);
  // Rd, Rtd and the head settlement, each with its number.
  ASSERT_EQ(job.strip.size(), 3u);
  for (const std::string& sentence : job.strip)
    EXPECT_NE(sentence.find_first_of("0123456789"), std::string::npos) << sentence;

  StartWithNewProject();
  first_job::TakeSteps(job, Go);
  EXPECT_EQ(gProject.Design.DesignCode, job.code);
  EXPECT_DOUBLE_EQ(gProject.Soil.LayerParams(2, 1), job.frictionAngle);
  EXPECT_DOUBLE_EQ(gProject.Options.PL, job.maxPileLength);

  first_job::Run(Go);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(first_job::StripDisagreement(job), "");
}

TEST_F(FirstJob, TheFiguresAreMadeOfTheJobTheTextDescribes) {
  // Wrong: the figures showed the new project under AS 2159 while the text
  // beside them walked through the job under Eurocode 7.
  const fs::path maker = fs::path(MORVANE_MAKE_MANUAL).parent_path() / "morvane_make_figures";
  ASSERT_TRUE(fs::exists(maker)) << maker;
  const std::string command = "\"" + maker.string() + "\" \"" + Path("figures") + "\" \"" +
                              MORVANE_MANUAL_SOURCE_DIR + "\" > \"" + Path("made.txt") +
                              "\" 2>&1";
  const int raw = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << FileText(Path("made.txt"));
  for (const char* name : {"main-window-profile", "main-window-results", "analysis-results",
                           "soil-layer-dialog", "pile-page"})
    EXPECT_TRUE(fs::exists(Path("figures") + "/" + name + ".png")) << name;
}

TEST_F(FirstJob, AFigureWhosePictureDidNotChangeKeepsItsFileAndItsTime) {
  // Wrong: every build of the program wrote the figures anew, so the PDF,
  // which depends on them, was made again after every edit of the program
  // though no figure had changed; or a changed figure was kept.
  const fs::path maker = fs::path(MORVANE_MAKE_MANUAL).parent_path() / "morvane_make_figures";
  const std::string command = "\"" + maker.string() + "\" \"" + Path("figures") + "\" \"" +
                              MORVANE_MANUAL_SOURCE_DIR + "\" > \"" + Path("made.txt") +
                              "\" 2>&1";
  auto make = [&] {
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << FileText(Path("made.txt"));
  };
  make();
  const std::vector<std::string> names = {"main-window-profile", "main-window-results",
                                          "analysis-results", "soil-layer-dialog", "pile-page"};
  const auto png = [&](const std::string& name) { return Path("figures") + "/" + name + ".png"; };
  // The figures as an earlier build left them, an hour ago; one of them
  // showed something else then.
  const fs::file_time_type earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
  std::map<std::string, std::string> made;
  for (const std::string& name : names) {
    made[name] = FileText(png(name));
    fs::last_write_time(png(name), earlier);
  }
  { std::ofstream(png("pile-page"), std::ios::binary) << "an earlier picture"; }
  fs::last_write_time(png("pile-page"), earlier);
  make();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileText(png(name)), made[name]);
    if (name == "pile-page")
      EXPECT_GT(fs::last_write_time(png(name)), earlier) << "the changed figure was kept";
    else
      EXPECT_EQ(fs::last_write_time(png(name)), earlier) << "the figure was written anew";
  }
  // Nothing else is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("figures")), fs::directory_iterator()),
            static_cast<std::ptrdiff_t>(names.size()));
}

}  // namespace
