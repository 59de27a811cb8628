// A project whose file can no longer be found on disk as it was (deleted,
// something else in its place, unreadable, or another file) is left by no
// command without the question to save it; a save that writes nothing
// keeps the project and changes nothing in memory; only an edit lets the
// results go. Driven through the running program with real files.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "leave_commands.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "project/core/project_file_format.h"
#include "project/project_ids.h"
#include "project/recent_files.h"
#include "support/deadline.h"
#include "views/views_ids.h"

namespace {

constexpr int kSummaryText = kSummaryStripText;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kAxialLoadField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;
constexpr const char* kQuestion = "Do you want to save the changes to the input file?";
constexpr const char* kKept = "Kept in memory";
constexpr const char* kOther = "The other project";

const std::vector<int> kResultCommands = {
    cmd::AnalysisResults,      cmd::TzCurvePlot,           cmd::QwCurvePlot,    cmd::LoadSettlement,
    cmd::LoadDistribution,     cmd::AnalysisResultsButton, cmd::TzCurvesButton, cmd::QwCurveButton,
    cmd::LoadSettlementButton, cmd::LoadDistributionButton};

// The ways a project's file can be gone from under the program.
struct Gone {
  const char* name;
  // Puts it in place of the project file `path`; `other` is another
  // project's file.
  void (*make)(const std::string& path, const std::string& other);
  // What the check says of it before it asks (empty: nothing).
  const char* says;
  // Whether a save into its place writes the project.
  bool saveWrites;
};

void PrintTo(const Gone& g, std::ostream* os) { *os << g.name; }

const Gone kGone[] = {
    {"Deleted", [](const std::string& p, const std::string&) { fs::remove(p); }, "", true},
    {"Folder",
     [](const std::string& p, const std::string&) {
       fs::remove(p);
       fs::create_directory(p);
     },
     "It is a folder, not a file.", false},
    {"Fifo",
     [](const std::string& p, const std::string&) {
       fs::remove(p);
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
     },
     "It is a FIFO (named pipe), not a file.", false},
    {"Device",
     [](const std::string& p, const std::string&) {
       fs::remove(p);
       fs::create_symlink("/dev/null", p);
     },
     "It is a device, not a file.", false},
    // A link to itself: no file can be read or written through it.
    {"Unreadable",
     [](const std::string& p, const std::string&) {
       fs::remove(p);
       fs::create_symlink(fs::path(p).filename(), p);
     },
     "", false},
    {"AnotherProject",
     [](const std::string& p, const std::string& other) {
       fs::copy_file(other, p, fs::copy_options::overwrite_existing);
     },
     "", true},
    {"CutShort", [](const std::string& p, const std::string&) { fs::resize_file(p, 700); }, "",
     true},
    // The input whole, the run's results cut short: only memory holds them.
    {"CutInItsResults",
     [](const std::string& p, const std::string&) {
       fs::resize_file(p, fs::file_size(p) - 100);
     },
     "", true},
    // Another project that no one may write: the save is refused.
    {"AnotherProjectReadOnly",
     [](const std::string& p, const std::string& other) {
       fs::copy_file(other, p, fs::copy_options::overwrite_existing);
       fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "", false},
};

// What the program holds in memory and shows of a project.
struct Held {
  std::string input;
  std::string title;
  std::string projectTitle;
  std::string status;
  std::string strip;
  std::vector<std::string> recent;
  std::vector<int> commands;
  int valid = 0;
  int shown = 0;
  bool capacities = false;  // the first run's capacities are still held
  bool operator==(const Held&) const = default;
};

void PrintTo(const Held& h, std::ostream* os) {
  *os << "{" << h.input << ", title " << h.projectTitle << ", valid " << h.valid << ", shown "
      << h.shown << ", capacities " << h.capacities << ", strip " << h.strip << "}";
}

class ProjectGone : public LeavingLoop, public ::testing::WithParamInterface<Gone> {
 protected:
  void SetUp() override {
    ProgramLoop::SetUp();
    other_ = Path("Other.WQN");
  }
  // A project with the title kKept, saved as P.WQN and analysed (the run
  // saves it with its results); Other.WQN beside it, second in the recent
  // files; Old.WQN a file of an unknown version.
  void SavedAnalysedProject() {
    // Each case in a folder as fresh as the program: no file of the case
    // before (recent files among them) is left.
    deadline_.reset();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
    FreshProgram();
    // A name of its own for each case: the thing in a file's place is told
    // of once per path and run of the program, and the program goes on.
    project_ = Path("P" + std::to_string(++cases_) + ".WQN");
    StartWithNewProject();
    gProject.Info.ProjectTitle = kOther;
    kit::test::AnswerFileDialog(other_);
    Menu(cmd::SaveAs);
    gProject.Info.ProjectTitle = kKept;
    kit::test::AnswerFileDialog(project_);
    Menu(cmd::SaveAs);
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    ASSERT_EQ(InputFileName, project_);
    ASSERT_EQ(gView.RecentFileList[2], other_);
    std::string old = FileText(project_);
    old.replace(0, 11, "Morvane 1.0");
    std::ofstream(Path("Old.WQN"), std::ios::binary) << old;
    capacity_ = gResults.Capacity.ShaftCapacity[11];
    ASSERT_GT(capacity_, 0.0);
  }
  // The project's file gone in the way of this test, under a deadline for
  // what the program then does with it.
  void MakeGone() {
    GetParam().make(project_, other_);
    deadline_ = std::make_unique<Deadline>(std::string("the program with ") + GetParam().name,
                                           std::vector<std::string>{project_});
    onDisk_ = OnDisk();
  }
  // What lies in the project file's place: its kind, and its bytes when
  // it is a file.
  std::string OnDisk() const {
    std::error_code ec;
    const auto type = fs::symlink_status(project_, ec).type();
    const std::string bytes = type == fs::file_type::regular ? FileText(project_) : "";
    return std::to_string(static_cast<int>(type)) + ":" + bytes;
  }
  Held Now() const {
    Held h;
    h.input = InputFileName;
    h.title = kit::test::WindowTitleText(0);
    h.projectTitle = gProject.Info.ProjectTitle.str();
    h.status = kit::test::StatusBarText(3);
    h.strip = kit::test::FieldText(kSummaryStripDialog, kSummaryText);
    for (int k = 1; k <= 4; ++k) h.recent.push_back(gView.RecentFileList[k]);
    for (int c : kResultCommands) h.commands.push_back(kit::test::MenuState(c, 1));
    h.valid = gResults.Capacity.ResultsValid;
    h.shown = gResults.Capacity.ResultsShown;
    h.capacities = gResults.Capacity.ShaftCapacity[11] == capacity_;
    return h;
  }
  // The texts of the message boxes shown since `from`.
  static std::vector<std::string> SaidSince(std::size_t from) {
    std::vector<std::string> texts;
    const auto& shown = kit::test::MessageBoxes();
    for (std::size_t i = from; i < shown.size(); ++i) texts.push_back(shown[i].text);
    return texts;
  }
  // What the check says of the thing in the project file's place.
  std::string Told() const {
    return "The project file cannot be compared with the project:\r\n" + project_ + "\r\n\r\n" +
           GetParam().says +
           "\r\nIt was not read. The project in memory is kept and counts as changed; save it "
           "under another name (File > Save As).";
  }
  bool SaveRefusedInTrace() const {
    return Trace().find("Project file not saved: " + project_) != std::string::npos;
  }
  // The project the file at `path` holds, read as the program reads it.
  struct Stored {
    std::string title;
    int valid = 0;
  };
  static Stored StoredIn(const std::string& path) {
    auto project = std::make_unique<ProjectDataSet>();
    auto results = std::make_unique<ResultDataSet>();
    int plot = 0;
    const std::string bytes = FileText(path);
    const ProjectFileReadOutcome outcome = ParseProjectFile(bytes, *project, plot, *results);
    if (!outcome.accepted) return {"(refused)", 0};
    return {project->Info.ProjectTitle.str(), results->Capacity.ResultsValid};
  }

  std::string project_;
  std::string other_;
  int cases_ = 0;
  double capacity_ = 0.0;
  std::string onDisk_;
  std::unique_ptr<Deadline> deadline_;
};

const Leave kLeaves[] = {Leave::kNew,  Leave::kNewButton, Leave::kOpen,     Leave::kRecentFile,
                         Leave::kExit, Leave::kCloseBox,  Leave::kStartNew, Leave::kStartOpen};

TEST_P(ProjectGone, EveryCommandThatLeavesTheProjectAsksToSaveIt) {
  // Wrong: with the project's file deleted, File > New replaced the project
  // at once, with no question, so that it existed nowhere; the start
  // dialog, offered again over a project still shown, did the same.
  const Gone& gone = GetParam();
  for (const Leave l : kLeaves) {
    for (int answer : {1, 2, 0}) {
      SCOPED_TRACE(std::string(LeaveName(l)) + ", answered " + std::to_string(answer));
      SavedAnalysedProject();
      MakeGone();
      const bool start = l == Leave::kStartNew || l == Leave::kStartOpen;
      if (start) {
        // Open asks too (after what the check says of the thing in the
        // file's place); then the file chosen is refused for its version
        // and the start dialog is offered over the project, still shown.
        if (*gone.says != '\0') {
          kit::test::AnswerMessageBoxes({1, 2, 1});
        } else {
          kit::test::AnswerMessageBoxes({2, 1});
        }
        kit::test::AnswerFileDialog(Path("Old.WQN"));
        Menu(cmd::Open);
        ASSERT_TRUE(kit::test::DialogVisible(kStartDialog));
        ASSERT_EQ(InputFileName, project_);
      }
      const Held before = Now();
      ASSERT_EQ(before.valid, 1);
      const std::size_t said = kit::test::MessageBoxes().size();
      const std::size_t fileDialogs = kit::test::FileDialogs().size();
      const bool told = *gone.says != '\0' && !start;
      std::vector<int> answers;
      if (told) answers.push_back(1);
      answers.push_back(answer);
      answers.push_back(1);  // a save refused
      kit::test::AnswerMessageBoxes(answers);
      kit::test::AnswerFileDialog(other_);
      const bool exited = GiveLeave(l);

      // Asked once, after what the check says of the thing in the file's
      // place; a save that is refused says so.
      const bool saved = answer == 1 && gone.saveWrites;
      const bool refused = answer == 1 && !gone.saveWrites;
      std::vector<std::string> expected;
      if (told) expected.push_back(Told());
      expected.push_back(kQuestion);
      std::vector<std::string> shown = SaidSince(said);
      ASSERT_GE(shown.size(), expected.size());
      if (refused) {
        ASSERT_EQ(shown.size(), expected.size() + 1) << shown.back();
        EXPECT_EQ(shown.back().rfind("The project file could not be saved:\r\n" + project_, 0), 0u)
            << shown.back();
        shown.pop_back();
      }
      EXPECT_EQ(shown, expected);
      EXPECT_EQ(kit::test::MessageBoxes()[said + (told ? 1 : 0)].title, "Saving File Confirm");
      EXPECT_EQ(SaveRefusedInTrace(), refused);

      // On disk: the project saved with its results, or the thing in its
      // place left as it was.
      if (saved) {
        const Stored stored = StoredIn(project_);
        EXPECT_EQ(stored.title, kKept);
        EXPECT_EQ(stored.valid, 1);
      } else {
        EXPECT_EQ(OnDisk(), onDisk_);
      }
      EXPECT_EQ(StoredIn(other_).title, kOther);

      const bool goesOn = answer == 2 || saved;
      if (!goesOn) {
        // Cancel, or a save that wrote nothing: the project stays as it
        // was, with its results, and the command went no further.
        EXPECT_FALSE(exited);
        EXPECT_EQ(Now(), before);
        EXPECT_FALSE(kit::test::Panes().empty());
        EXPECT_EQ(kit::test::FileDialogs().size(), fileDialogs);
        EXPECT_EQ(kit::test::DialogVisible(kStartDialog), start);
        continue;
      }
      switch (l) {
        case Leave::kNew:
        case Leave::kNewButton:
          EXPECT_TRUE(kit::test::Panes().empty());
          EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
          // Left: nothing asks about it again.
          Press(kStartDialog, kCloseButton);
          kit::test::QueueMenu(cmd::Exit);
          EXPECT_TRUE(Continue().exited);
          EXPECT_EQ(SaidSince(said).size(), expected.size());
          break;
        case Leave::kOpen:
        case Leave::kRecentFile:
        case Leave::kStartOpen:
          EXPECT_EQ(InputFileName, other_);
          EXPECT_EQ(gProject.Info.ProjectTitle.str(), kOther);
          break;
        case Leave::kExit:
        case Leave::kCloseBox:
          EXPECT_TRUE(exited);
          break;
        case Leave::kStartNew:
          EXPECT_NE(InputFileName, project_);
          EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Project Name Put Here");
          EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
          break;
      }
    }
  }
}

TEST_P(ProjectGone, ASaveThatWritesNothingChangesNothingAndKeepsTheResults) {
  // Wrong: with the project's file replaced by a folder after a unit switch
  // (which kept the results), File > Save let the results go "as they can
  // no longer be told to belong", then was refused: the view lost its
  // results though nothing was edited.
  const Gone& gone = GetParam();
  enum class Save { kSave, kSaveAsIntoAFolder, kSaveAsElsewhere, kRun };
  const struct {
    Save save;
    const char* name;
  } saves[] = {{Save::kSave, "File > Save"},
               {Save::kSaveAsIntoAFolder, "File > Save As onto a folder"},
               {Save::kSaveAsElsewhere, "File > Save As elsewhere"},
               {Save::kRun, "the save after a run"}};
  for (const auto& s : saves) {
    for (bool switched : {false, true}) {
      SCOPED_TRACE(std::string(s.name) + (switched ? ", units switched" : ""));
      SavedAnalysedProject();
      MakeGone();
      if (switched) {
        Menu(cmd::EnglishUnits);
        ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
      }
      // Dialogs accepted unchanged are no edit either.
      Menu(cmd::AnalysisOption);
      Press(kOptionDialog, kOptionOk);
      Press(kPileInputPage, kPileApply);
      const Held before = Now();
      ASSERT_EQ(before.valid, 1);
      ASSERT_EQ(before.shown, 1);
      ASSERT_EQ(before.commands, std::vector<int>(kResultCommands.size(), 1));
      const std::size_t said = kit::test::MessageBoxes().size();

      bool written = true;
      std::string target = project_;
      switch (s.save) {
        case Save::kSave:
          Menu(cmd::Save);
          written = gone.saveWrites;
          break;
        case Save::kSaveAsIntoAFolder:
          target = Path("Q.WQN");
          fs::create_directory(target);
          kit::test::AnswerFileDialog(target);
          Menu(cmd::SaveAs);
          written = false;
          break;
        case Save::kSaveAsElsewhere:
          target = Path("Q.WQN");
          kit::test::AnswerFileDialog(target);
          Menu(cmd::SaveAs);
          break;
        case Save::kRun:
          Run();
          written = gone.saveWrites;
          break;
      }
      const Held after = Now();
      if (!written) {
        // Nothing in memory changed: results, their commands and strip,
        // title, status bar, recent files.
        EXPECT_EQ(after, before);
        ASSERT_FALSE(SaidSince(said).empty());
        EXPECT_NE(SaidSince(said).back().find("could not be saved"), std::string::npos);
        EXPECT_EQ(OnDisk(), onDisk_);
        EXPECT_TRUE(fs::is_directory(Path("Q.WQN")) || s.save != Save::kSaveAsIntoAFolder);
      } else {
        // Written with the results, which still belong to the input.
        EXPECT_EQ(after.valid, 1);
        EXPECT_EQ(after.shown, 1);
        EXPECT_EQ(after.commands, before.commands);
        EXPECT_EQ(after.strip, before.strip);
        EXPECT_EQ(after.input, target);
        const Stored stored = StoredIn(target);
        EXPECT_EQ(stored.title, kKept);
        EXPECT_EQ(stored.valid, 1);
        for (const std::string& text : SaidSince(said))
          EXPECT_EQ(text.find("let go"), std::string::npos) << text;
      }

      // Only an edit lets them go.
      kit::test::TypeField(kPileInputPage, kAxialLoadField, "1234");
      Press(kPileInputPage, kPileApply);
      EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
      EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
      for (int c : kResultCommands) EXPECT_EQ(kit::test::MenuState(c, 1), 0) << c;
    }
  }
}

TEST_F(ProgramLoop, ResultsBelongToTheInputTheyWereRunForOrOpenedWith) {
  // Wrong: results hung on the project file rather than on the input, so a
  // dialog accepted unchanged let go the results of a run that took a load
  // typed but not applied, or of a file opened with its results, as soon
  // as their input was not what the check last saw.
  StartWithNewProject();
  // A Save As cancelled saves nothing and changes nothing: the new
  // project's file is not put among the recent files.
  const std::string title = kit::test::WindowTitleText(0);
  kit::test::AnswerFileDialog(std::nullopt);
  Menu(cmd::SaveAs);
  EXPECT_EQ(gView.RecentFileList[1], "");
  EXPECT_EQ(kit::test::WindowTitleText(0), title);

  kit::test::TypeField(kPileInputPage, kAxialLoadField, "1234");
  Run();
  ASSERT_DOUBLE_EQ(gProject.Loads.AxialLoad, 1234.0);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  fs::remove(InputFileName);  // nothing on disk to compare with either
  Menu(cmd::AnalysisOption);
  Press(kOptionDialog, kOptionOk);
  Press(kPileInputPage, kPileApply);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);

  // Saved with its results, another project edited, then the first one
  // opened: its results stay through dialogs accepted unchanged.
  const std::string analysed = Path("Analysed.WQN");
  kit::test::AnswerFileDialog(analysed);
  Menu(cmd::SaveAs);
  kit::test::TypeField(kPileInputPage, kAxialLoadField, "1500");
  Press(kPileInputPage, kPileApply);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 0);
  kit::test::AnswerMessageBoxes({2});
  kit::test::AnswerFileDialog(analysed);
  Menu(cmd::Open);
  ASSERT_DOUBLE_EQ(gProject.Loads.AxialLoad, 1234.0);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Menu(cmd::AnalysisOption);
  Press(kOptionDialog, kOptionOk);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
}

INSTANTIATE_TEST_SUITE_P(, ProjectGone, ::testing::ValuesIn(kGone),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
