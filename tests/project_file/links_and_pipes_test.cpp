// What the project commands do with what others may put in the project's
// place: a link planted in a shared folder, an echo name that leads to the
// project file itself, and a FIFO, folder or device where a project file
// should be. Nothing is written through a link the system would not follow,
// the project on disk is never replaced by its echo, nothing waits on a
// FIFO, and the user is told each time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/stored_results_check.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "input/input_ids.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/test_seam.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_file.h"
#include "project/project_ids.h"
#include "project/recent_files.h"
#include "shell/project_commands.h"
#include "support/deadline.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class LinksAndPipes : public ProgramTest {
 protected:
  static constexpr int kOptionOk = kOptionOkButton;
  static constexpr int kMaxLengthField = kMaxPileLengthField;
  static const kit::test::ShownMessage& LastMessage() { return kit::test::MessageBoxes().back(); }
  static std::size_t Shown() { return kit::test::MessageBoxes().size(); }
  // The project file opens and holds the project with this title.
  static void ExpectProjectFileHolds(const std::string& path, const std::string& title) {
    const ProjectDataSet kept = gProject;
    int status = 0;
    ReadProjectFile(path, status, StoredResultsMismatch);
    EXPECT_GT(status, 0) << path;
    EXPECT_EQ(gProject.Info.ProjectTitle.str(), title) << path;
    gProject = kept;
  }
  // An edit (a new maximum pile length in the options dialog) lets the
  // results go, whatever has become of the project's file.
  static void EditLetsTheResultsGo() {
    Menu(cmd::AnalysisOption);
    kit::test::TypeField(kOptionDialog, kMaxLengthField, "20");
    Press(kOptionDialog, kOptionOk);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
  }
};

// ---------------------------------------------------------------------------
// Links planted by another user in a folder everyone may write.

constexpr uid_t kPlanter = 4242;
constexpr uid_t kFolderOwner = 4343;

// What the user is told of a link planted by kPlanter.
std::string NotFollowed(const std::string& link) {
  return "The link " + link +
         " was not followed: it lies in a folder everyone may write (sticky) and belongs to "
         "another user (uid 4242), neither you nor the folder's owner. Nothing was written "
         "through it.";
}

TEST_F(LinksAndPipes, SaveWritesNothingThroughALinkPlantedInASharedStickyFolder) {
  // Wrong: as root saving into a sticky shared folder, P.DAT (or P.WQN)
  // planted there by another user as a link to a file elsewhere had that
  // file replaced by the echo (or the project), with no message.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link owned by another user";
  const std::string shared = Path("shared");
  ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
  ASSERT_EQ(::chown(shared.c_str(), kFolderOwner, kFolderOwner), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  auto plant = [](const std::string& link, const std::string& victim) {
    Spit(victim, "a file the saver may write");
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), kPlanter, kPlanter), 0);
  };
  const std::string project = shared + "/P.WQN";
  const std::string echo = shared + "/P.DAT";
  plant(echo, Path("victim.txt"));

  StartWithNewProject();
  gProject.Info.ProjectTitle = "Saved in the shared folder";
  const std::size_t before = Shown();
  kit::test::AnswerFileDialog(project);
  Menu(cmd::SaveAs);

  // The project is saved; its echo is not written through the link, and
  // the user is told so, by the link's name.
  ExpectProjectFileHolds(project, "Saved in the shared folder");
  EXPECT_EQ(InputFileName, project);
  EXPECT_EQ(FileText(Path("victim.txt")), "a file the saver may write");
  EXPECT_TRUE(fs::is_symlink(echo));
  const std::string refused = NotFollowed(echo);
  ASSERT_EQ(Shown(), before + 1);
  EXPECT_EQ(LastMessage().text, "The project was saved:\r\n" + project +
                                    "\r\n\r\nIts text echo could not be written:\r\n" + echo +
                                    "\r\n\r\n" + refused +
                                    "\r\nThe link and the file it leads to are unchanged.");
  EXPECT_NE(Trace().find("Echo not written: " + echo + ": " + refused), std::string::npos);

  // Now the project file itself is a planted link: Save writes nothing.
  fs::remove(project);
  plant(project, Path("victim.WQN"));
  gProject.Info.ProjectTitle = "Not to be written through the link";
  Menu(cmd::Save);
  EXPECT_EQ(FileText(Path("victim.WQN")), "a file the saver may write");
  EXPECT_TRUE(fs::is_symlink(project));
  EXPECT_EQ(FileText(Path("victim.txt")), "a file the saver may write");
  const std::string refusedProject = NotFollowed(project);
  ASSERT_EQ(Shown(), before + 2);
  EXPECT_EQ(LastMessage().text, "The project file could not be saved:\r\n" + project + "\r\n\r\n" +
                                    refusedProject +
                                    "\r\nThe link and the file it leads to are unchanged.");
  EXPECT_EQ(LastMessage().icon, kit::kStopIcon);
  EXPECT_NE(Trace().find("Project file not saved: " + project + ": " + refusedProject),
            std::string::npos);
  // The project in memory is what the user had.
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Not to be written through the link");
  EXPECT_EQ(gProject.Soil.LayerNo, 2);

  // A link the folder's owner made is followed, as the system would.
  fs::remove(project);
  fs::remove(echo);
  fs::create_directory(Path("store"));
  fs::create_symlink(Path("store/Q.WQN"), shared + "/Q.WQN");
  ASSERT_EQ(::lchown((shared + "/Q.WQN").c_str(), kFolderOwner, kFolderOwner), 0);
  gProject.Info.ProjectTitle = "Through the owner's link";
  kit::test::AnswerFileDialog(shared + "/Q.WQN");
  Menu(cmd::SaveAs);
  EXPECT_EQ(Shown(), before + 2);
  ExpectProjectFileHolds(Path("store/Q.WQN"), "Through the owner's link");
  EXPECT_TRUE(fs::exists(Path("store/Q.DAT")));
}

// ---------------------------------------------------------------------------
// An echo name that leads to the project file.

TEST_F(LinksAndPipes, TheEchoIsNeverWrittenOverTheProjectFile) {
  // Wrong: with P.DAT a link to P.WQN the save wrote the project, then the
  // echo followed the link and replaced the project with text; "saved",
  // and the file no longer opened.
  StartWithNewProject();
  fs::create_symlink("P.WQN", Path("P.DAT"));
  const std::string project = Path("P.WQN");
  const std::string echo = Path("P.DAT");
  const std::string said =
      "The project was saved:\r\n" + project + "\r\n\r\nIts text echo could not be written:\r\n" +
      echo +
      "\r\n\r\nIts name leads to the project file itself; the echo would replace the "
      "project.\r\nThe project file is left as saved.";
  struct Step {
    const char* title;
    int command;
  } steps[] = {{"By Save As", cmd::SaveAs}, {"By Save", cmd::Save}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.title);
    gProject.Info.ProjectTitle = s.title;
    const std::size_t before = Shown();
    kit::test::AnswerFileDialog(project);
    Menu(s.command);
    ExpectProjectFileHolds(project, s.title);
    EXPECT_TRUE(fs::is_symlink(echo));
    EXPECT_EQ(gProject.Info.ProjectTitle.str(), s.title);
    ASSERT_EQ(Shown(), before + 1);
    EXPECT_EQ(LastMessage().text, said);
    EXPECT_EQ(LastMessage().icon, kit::kExclamationIcon);
    EXPECT_EQ(kit::test::StatusBarText(3), project);
  }
  EXPECT_NE(Trace().find("Echo not written: " + echo + ": Its name leads to the project file"),
            std::string::npos);
}

TEST_F(LinksAndPipes, AMissingProjectFileKeepsTheResultsUntilAnEdit) {
  // Wrong: with the project's file deleted, any accepted dialog let the
  // results go ("can no longer be told to belong"), though nothing was
  // edited. The results belong to the input they were run for, wherever
  // its file is: a switch and unchanged dialogs keep them, Save writes them
  // with the file again, and only an edit lets them go.
  StartWithNewProject();
  const std::string project = InputFileName;
  Menu(cmd::RunAnalysis);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::size_t before = Shown();
  ASSERT_TRUE(fs::remove(project));

  Menu(cmd::EnglishUnits);
  for (int round = 1; round <= 2; ++round) {
    Menu(cmd::AnalysisOption);
    Press(kOptionDialog, kOptionOk);
  }
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(Shown(), before);

  Menu(cmd::Save);
  EXPECT_TRUE(fs::exists(project));
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  ExpectProjectFileHolds(project, gProject.Info.ProjectTitle.str());
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);

  ASSERT_TRUE(fs::remove(project));
  EditLetsTheResultsGo();
  EXPECT_EQ(Shown(), before);
}

// ---------------------------------------------------------------------------
// A FIFO, a folder or a device where a project file should be.

struct NotAFile {
  const char* name;
  void (*make)(const std::string& path);
  const char* says;
};

void PrintTo(const NotAFile& k, std::ostream* os) { *os << k.name; }

const NotAFile kNotFiles[] = {
    {"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "It is a FIFO (named pipe), not a file."},
    {"Folder", [](const std::string& p) { fs::create_directory(p); },
     "It is a folder, not a file."},
    {"LinkToADevice", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
     "It is a device, not a file."},
};

class NotAFileInPlace : public LinksAndPipes, public ::testing::WithParamInterface<NotAFile> {
 protected:
  // Makes the thing at `path`; what the program then does with it must come
  // back within a deadline (a FIFO nobody writes holds a plain open for good).
  std::unique_ptr<Deadline> Make(const std::string& path) {
    GetParam().make(path);
    return std::make_unique<Deadline>(
        std::string("the program with ") + GetParam().name + " at " + path,
        std::vector<std::string>{path});
  }
  // What the change check tells, once, of the thing at `path`.
  static std::string Told(const std::string& path) {
    return "The project file cannot be compared with the project:\r\n" + path + "\r\n\r\n" +
           GetParam().says +
           "\r\nIt was not read. The project in memory is kept and counts as changed; save it "
           "under another name (File > Save As).";
  }
  // What a save into the thing's place says.
  static std::string NotSaved(const std::string& path) {
    const std::string kind = GetParam().says;
    const bool link = fs::is_symlink(path);
    return "The project file could not be saved:\r\n" + path + "\r\n\r\n" +
           (fs::is_directory(path) ? std::string("A folder of that name is in the way.") : kind) +
           "\r\n" +
           (link ? "The link and the file it leads to are unchanged."
                 : "No project file was written.");
  }
};

TEST_P(NotAFileInPlace, OpenRecentFileAndTheCommandLineRefuseItWithAMessage) {
  // Wrong: a FIFO in the project's place blocked File > Open for good; a
  // folder was "Error in opening the input file"; a device was read.
  const NotAFile& k = GetParam();
  enum class Way { kOpen, kRecentFile, kCommandLine };
  for (Way way : {Way::kOpen, Way::kRecentFile, Way::kCommandLine}) {
    SCOPED_TRACE(static_cast<int>(way));
    FreshProgram();
    const std::string path = Path("Way" + std::to_string(static_cast<int>(way)) + ".WQN");
    const auto deadline = Make(path);
    std::string kept;
    if (way == Way::kCommandLine) {
      ASSERT_FALSE(Start({path}).exited);
    } else {
      StartWithNewProject();
      gProject.Info.ProjectTitle = "The project shown";
      Menu(cmd::Save);
      kept = InputFileName;
      if (way == Way::kOpen) {
        kit::test::AnswerFileDialog(path);
        Menu(cmd::Open);
      } else {
        AddRecentFile(path);
        UpdateRecentFileMenu();
        Menu(cmd::RecentFile1);
      }
    }
    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    EXPECT_EQ(LastMessage().text, "Could not open file:\r\n" + path + "\r\n\r\n" + k.says);
    EXPECT_EQ(LastMessage().icon, kit::kStopIcon);
    EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
    EXPECT_NE(Trace().find("not read: " + path + ": " + k.says), std::string::npos);
    // The project shown before stays, with its file; from the command line
    // no project is open and the start dialog is offered.
    EXPECT_EQ(InputFileName, kept);
    if (way == Way::kCommandLine) {
      EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
    } else {
      EXPECT_EQ(gProject.Info.ProjectTitle.str(), "The project shown");
      EXPECT_EQ(gProject.Soil.LayerNo, 2);
      ExpectProjectFileHolds(kept, "The project shown");
    }
  }
}

TEST_P(NotAFileInPlace, TheChangeCheckRefusesItOnceWithAMessageAndKeepsTheProject) {
  // Wrong: the change check opened whatever held the project file's name: a
  // FIFO blocked it for good, a folder or a device counted silently as a
  // missing file.
  const NotAFile& k = GetParam();
  StartWithNewProject();
  const std::string project = Path("P.WQN");
  gProject.Info.ProjectTitle = "Kept in memory";
  kit::test::AnswerFileDialog(project);
  Menu(cmd::SaveAs);
  ASSERT_TRUE(kit::test::MessageBoxes().empty());
  fs::remove(project);
  const auto deadline = Make(project);

  // Open first compares the project with its file, then asks to save.
  const std::size_t dialogs = kit::test::FileDialogs().size();
  kit::test::AnswerMessageBoxes({1, 0});
  Menu(cmd::Open);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 2u);
  EXPECT_EQ(kit::test::MessageBoxes()[0].text, Told(project));
  EXPECT_EQ(LastMessage().text, "Do you want to save the changes to the input file?");
  EXPECT_EQ(kit::test::FileDialogs().size(), dialogs);  // Cancel: no open dialog
  EXPECT_NE(Trace().find("not read: " + project + ": " + k.says), std::string::npos);

  // Told once: the next check only asks.
  kit::test::AnswerMessageBoxes({0});
  Menu(cmd::Open);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 3u);

  // Save As elsewhere keeps the project.
  kit::test::AnswerFileDialog(Path("Q.WQN"));
  Menu(cmd::SaveAs);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 3u);
  ExpectProjectFileHolds(Path("Q.WQN"), "Kept in memory");
  EXPECT_EQ(InputFileName, Path("Q.WQN"));
}

TEST_P(NotAFileInPlace, EveryCommandOnTheReplacedProjectFileTellsOnceAndNeverWaits) {
  // Wrong: with the project's file replaced by a FIFO (a folder, a device),
  // File > New said nothing and let the project in memory go without a
  // question. Every command that reads or writes the project's file names
  // the thing once per path, never waits on it, and keeps the project until
  // the user lets it go.
  enum class Step { kNewNo, kNewYes, kSave, kSaveAs, kRun, kExit, kRecentFile };
  const struct {
    Step step;
    const char* name;
  } steps[] = {
      {Step::kNewNo, "New, not saved"},    {Step::kNewYes, "New, saved"}, {Step::kSave, "Save"},
      {Step::kSaveAs, "Save As"},          {Step::kRun, "Run"},           {Step::kExit, "Exit"},
      {Step::kRecentFile, "a recent file"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    FreshProgram();
    StartWithNewProject();
    gProject.Info.ProjectTitle = "Kept in memory";
    kit::test::AnswerFileDialog(Path("R.WQN"));
    Menu(cmd::SaveAs);
    // A name of its own for each step: a path is named once per run of the
    // program, and this one goes on.
    const std::string project =
        Path(std::string("P") + std::to_string(static_cast<int>(s.step)) + ".WQN");
    kit::test::AnswerFileDialog(project);
    Menu(cmd::SaveAs);
    ASSERT_TRUE(kit::test::MessageBoxes().empty());
    ASSERT_EQ(InputFileName, project);
    fs::remove(project);
    const auto deadline = Make(project);
    auto said = [] {
      std::vector<std::string> texts;
      for (const auto& m : kit::test::MessageBoxes()) texts.push_back(m.text);
      return texts;
    };
    const std::string question = "Do you want to save the changes to the input file?";
    const std::vector<std::string> toldAndAsked = {Told(project), question};

    switch (s.step) {
      case Step::kNewNo:
        kit::test::AnswerMessageBoxes({1, 2});
        Menu(cmd::New);
        EXPECT_EQ(said(), toldAndAsked);
        EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
        break;
      case Step::kNewYes:
        // The save is refused, so the project stays; asked again, the user
        // is not told again.
        kit::test::AnswerMessageBoxes({1, 1, 1});
        Menu(cmd::New);
        EXPECT_EQ(said(), (std::vector<std::string>{Told(project), question, NotSaved(project)}));
        EXPECT_FALSE(kit::test::DialogVisible(kStartDialog));
        EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Kept in memory");
        kit::test::AnswerMessageBoxes({0});
        Menu(cmd::New);
        EXPECT_EQ(said(),
                  (std::vector<std::string>{Told(project), question, NotSaved(project), question}));
        break;
      case Step::kSave:
        // Save compares nothing with the file: the writer says why it
        // cannot write, each time.
        Menu(cmd::Save);
        EXPECT_EQ(said(), std::vector<std::string>{NotSaved(project)});
        Menu(cmd::Save);
        EXPECT_EQ(said(), (std::vector<std::string>{NotSaved(project), NotSaved(project)}));
        break;
      case Step::kSaveAs:
        kit::test::AnswerFileDialog(Path("Q.WQN"));
        Menu(cmd::SaveAs);
        EXPECT_TRUE(said().empty());
        ExpectProjectFileHolds(Path("Q.WQN"), "Kept in memory");
        EXPECT_EQ(InputFileName, Path("Q.WQN"));
        break;
      case Step::kRun:
        // The run computes and shows its results; only its save is refused,
        // each time, by the writer.
        RunAnalysisAndCloseReport();
        EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
        EXPECT_EQ(said(), std::vector<std::string>{NotSaved(project)});
        break;
      case Step::kExit: {
        kit::test::AnswerMessageBoxes({1, 0});
        Menu(cmd::Exit);
        EXPECT_EQ(said(), toldAndAsked);
        kit::test::AnswerMessageBoxes({2});
        kit::test::QueueMenu(cmd::Exit);
        EXPECT_TRUE(Continue().exited);
        EXPECT_EQ(said(), (std::vector<std::string>{Told(project), question, question}));
        break;
      }
      case Step::kRecentFile:
        ASSERT_EQ(gView.RecentFileList[2], Path("R.WQN"));
        kit::test::AnswerMessageBoxes({1, 0});
        Menu(cmd::RecentFile1 + 1);
        EXPECT_EQ(said(), toldAndAsked);
        EXPECT_EQ(InputFileName, project);
        kit::test::AnswerMessageBoxes({2});
        Menu(cmd::RecentFile1 + 1);
        EXPECT_EQ(said(), (std::vector<std::string>{Told(project), question, question}));
        EXPECT_EQ(InputFileName, Path("R.WQN"));
        break;
    }
    // The thing in the project's place is left as it was.
    EXPECT_FALSE(fs::is_regular_file(fs::status(project)));
    EXPECT_EQ(kit::KitNotAFile(project), GetParam().says);
  }
}

TEST_P(NotAFileInPlace, AUnitSwitchAndUnchangedDialogsKeepTheResultsAndAnEditLetsThemGo) {
  // Wrong: with the project's file replaced, Define > Unit said "The project
  // in memory is kept and counts as changed" and the view lost its results,
  // which the same switch keeps when the file is there; later an accepted
  // dialog let them go with nothing edited. The switch keeps them,
  // converted, and so does a dialog accepted unchanged; an edit lets them
  // go. None of these reads the file.
  StartWithNewProject();
  const std::string project = Path("P.WQN");
  kit::test::AnswerFileDialog(project);
  Menu(cmd::SaveAs);
  Menu(cmd::RunAnalysis);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::size_t before = Shown();
  fs::remove(project);
  const auto deadline = Make(project);

  for (int command : {cmd::EnglishUnits, cmd::SIUnits}) {
    Menu(command);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << command;
    EXPECT_EQ(gResults.Capacity.ResultsShown, 1) << command;
    Menu(cmd::AnalysisOption);
    Press(kOptionDialog, kOptionOk);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << command;
    EXPECT_EQ(gResults.Capacity.ResultsShown, 1) << command;
  }
  EXPECT_EQ(Shown(), before);

  EditLetsTheResultsGo();
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(kit::KitNotAFile(project), GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(Each, NotAFileInPlace, ::testing::ValuesIn(kNotFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
