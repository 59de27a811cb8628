// The project file and its echo on disk, as the project commands use them:
// what is read, what is refused and told, and that saving never destroys
// the file already there.
#include "project/project_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/core/stored_results_check.h"
#include "base/view_state.h"
#include "kit/binary_file.h"
#include "kit/format.h"
#include "kit/messages.h"
#include "kit/test_seam.h"
#include "project/core/echo_text.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project_file_core/layout_builder.h"
#include "shell/compare.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A new project in memory, a clean toolkit and a folder of its own.
class ProjectFileOnDisk : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kit::test::SetToday(2021, 3, 5);
    SetNewProjectDefaults();
  }
  static const kit::test::ShownMessage* LastMessage() {
    const auto& shown = kit::test::MessageBoxes();
    return shown.empty() ? nullptr : &shown.back();
  }
};

TEST_F(ProjectFileOnDisk, NewProjectIs1746BytesAndRewritesIdentically) {
  // Another size means another layout; a second save that differs from the
  // first would make every open-save cycle change the file.
  const std::string path = Path("NewFile.WQN");
  ASSERT_TRUE(WriteProjectFile(path));
  const std::string first = FileText(path);
  EXPECT_EQ(first.size(), 1746u);
  int status = 0;
  ReadProjectFile(path, status, StoredResultsMismatch);
  EXPECT_GT(status, 0);
  ASSERT_TRUE(WriteProjectFile(Path("again.WQN")));
  EXPECT_EQ(FileText(Path("again.WQN")), first);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(ProjectFileOnDisk, EveryVersionOpensAsTheProjectItDescribes) {
  // A misread version would open old projects with shifted values; a 2.3
  // file with results must come back byte for byte when saved again.
  struct Case {
    const char* version;
    bool withResults;
  } cases[] = {
      {"Morvane 2.3", true}, {"Morvane 2.3", false}, {"Morvane 2.2", true}, {"Morvane 2.0", false}};
  for (const Case& c : cases) {
    layout::Fixture f;
    f.project.Info.ProjectTitle = c.version;
    f.project.Options.NumIncrements = 60;
    f.project.Options.PileLNE = 60;
    f.project.Pile.SectionType = kPipeSection;
    f.project.Pile.SectionDim[2] = 0.4;
    f.project.Soil.DowndragForce[2] = 33.0;
    if (c.withResults) layout::FillResults(*f.results, 60, 50);
    f.results->Capacity.ResultsShown = c.withResults ? 1 : 0;
    const std::string path = Path("in.WQN");
    const std::string file = layout::Build(c.version, f.project, 7, *f.results);
    Spit(path, file);

    gProject.Options.MinPileLength = 4.0;  // not in the file: must stay
    int status = 0;
    // The layout alone: whether such results belong to their input is
    // judged by a run, which these made-up values would not pass.
    ReadProjectFile(path, status, [](const ProjectDataSet&, ResultDataSet&) { return ""; });
    ASSERT_GT(status, 0) << c.version;
    const bool v23 = std::string(c.version) == "Morvane 2.3";
    EXPECT_EQ(gProject.Info.ProjectTitle.str(), c.version);
    EXPECT_EQ(gProject.Options.NumIncrements, 60);
    EXPECT_EQ(gProject.Pile.SectionDim[2], 0.4);
    EXPECT_EQ(gProject.Pile.PileDiameter, f.project.Pile.SectionDim[1]);
    EXPECT_EQ(gProject.Options.MinPileLength, 4.0);
    EXPECT_EQ(gProject.Soil.DowndragForce[2], std::string(c.version) == "Morvane 2.0" ? 0.0 : 33.0);
    EXPECT_EQ(gView.SelectedResultPlot, v23 ? 7 : 1);
    EXPECT_EQ(gResults.Capacity.ResultsValid, v23 && c.withResults ? 1 : 0);
    EXPECT_EQ(gResults.Capacity.ResultsShown, v23 && c.withResults ? 1 : 0);
    if (v23) {
      ASSERT_TRUE(WriteProjectFile(Path("out.WQN")));
      EXPECT_EQ(FileText(Path("out.WQN")), file) << c.version;
    }
  }
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(ProjectFileOnDisk, RefusedFilesAreToldAndChangeNothing) {
  // A refused file must leave the open project exactly as it was and say
  // why; a silent failure or a half-read project loses the user's work.
  gProject.Info.ProjectTitle = "Current";
  layout::Fixture f;
  std::string bad = layout::Build("Morvane 2.3", f.project, 9, *f.results);
  bad[903] = 60;  // 60 soil layers
  const std::string badPath = Path("bad.WQN");
  Spit(badPath, bad);
  std::string oldVersion = bad;
  oldVersion.replace(0, 11, "Morvane 1.9");
  Spit(Path("old.WQN"), oldVersion);
  Spit(Path("short.WQN"), bad.substr(0, 700));

  struct Case {
    std::string path;
    int status;
    int icon;
    const char* says;
  } cases[] = {
      {badPath, 0, kit::kStopIcon, "The number of soil layers (60) is outside 0 to 50."},
      {Path("short.WQN"), 0, kit::kStopIcon, "ends before"},
      {Path("missing.WQN"), -1, kit::kStopIcon, "Could not open file:\r\n"},
      {Path("old.WQN"), -1, kit::kExclamationIcon,
       "Only the input files of Morvane 2.0, 2.2 and 2.3 can be opened by the program."},
  };
  for (const Case& c : cases) {
    kit::test::AnswerMessageBoxes({0});
    const std::size_t before = kit::test::MessageBoxes().size();
    int status = 5;
    ReadProjectFile(c.path, status, StoredResultsMismatch);
    EXPECT_EQ(status, c.status) << c.path;
    ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1) << c.path;
    EXPECT_NE(LastMessage()->text.find(c.says), std::string::npos) << LastMessage()->text;
    EXPECT_EQ(LastMessage()->icon, c.icon);
    EXPECT_EQ(LastMessage()->title, "Morvane");
    EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Current");
    EXPECT_EQ(gProject.Soil.LayerNo, 2);
  }
  EXPECT_EQ(FileText(badPath), bad);
}

TEST_F(ProjectFileOnDisk, TheUnknownVersionMessageNamesTheVersionsThatOpen) {
  // Wrong: the message said that files of "2.2 or newer" open, while a
  // newer file was refused with it and a 2.0 file opened.
  layout::Fixture f;
  const std::string path = Path("v.WQN");
  std::string named;
  for (const char* version : {"Morvane 1.9", "Morvane 2.1", "Morvane 2.4", "Morvane 3.0"}) {
    Spit(path, layout::Build(version, f.project, 9, *f.results));
    kit::test::AnswerMessageBoxes({0});
    int status = 5;
    ReadProjectFile(path, status, StoredResultsMismatch);
    EXPECT_EQ(status, -1) << version;
    ASSERT_NE(LastMessage(), nullptr);
    const std::string text = LastMessage()->text;
    const std::string lead = "Only the input files of Morvane ";
    const std::size_t from = text.find(lead);
    const std::size_t to = text.find(" can be opened by the program.");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << text;
    named = text.substr(from + lead.size(), to - from - lead.size());
    EXPECT_EQ(named.find(std::string(version).substr(8)), std::string::npos) << text;
  }
  // Every version it names opens.
  EXPECT_EQ(named, "2.0, 2.2 and 2.3");
  for (const char* version : {"2.0", "2.2", "2.3"}) {
    Spit(path, layout::Build(std::string("Morvane ") + version, f.project, 9, *f.results));
    int status = 0;
    ReadProjectFile(path, status, StoredResultsMismatch);
    EXPECT_GT(status, 0) << version;
  }
}

TEST_F(ProjectFileOnDisk, CutResultsAreDroppedWithANoteAndTheInputKept) {
  // The input of a file whose results block is damaged must still open;
  // the results must not be offered as valid.
  layout::Fixture f;
  f.project.Info.JobNumber = "J-17";
  f.project.Options.NumIncrements = 10;
  layout::FillResults(*f.results, 10, 50);
  const std::string file = layout::Build("Morvane 2.3", f.project, 9, *f.results);
  Spit(Path("cut.WQN"), file.substr(0, file.size() - 100));
  int status = 0;
  ReadProjectFile(Path("cut.WQN"), status, StoredResultsMismatch);
  EXPECT_GT(status, 0);
  EXPECT_EQ(gProject.Info.JobNumber.str(), "J-17");
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  ASSERT_NE(LastMessage(), nullptr);
  EXPECT_NE(LastMessage()->text.find("results"), std::string::npos);
}

TEST_F(ProjectFileOnDisk, AProjectFileThatCannotBeSavedIsToldByNameAndKeptWhole) {
  // Wrong: a failed save truncated the old file, was reported as done, or
  // said "unchanged" of a file that was never there.
  const std::string path = Path("p.WQN");
  const std::string echo = Path("p.DAT");
  Spit(path, "old project");
  Spit(echo, "old echo");
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_FALSE(WriteProjectFile(path));
  EXPECT_EQ(FileText(path), "old project");
  EXPECT_EQ(FileText(echo), "old echo");  // no echo of a project not saved
  ASSERT_NE(LastMessage(), nullptr);
  EXPECT_EQ(LastMessage()->text,
            "The project file could not be saved:\r\n" + path +
                "\r\n\r\nThe file is read-only.\r\nThe file on disk is unchanged.");

  EXPECT_FALSE(WriteProjectFile(Path("no/such/folder/q.WQN")));
  EXPECT_NE(LastMessage()->text.find("No project file was written."), std::string::npos)
      << LastMessage()->text;

  // The echo alone, written on its own, says the same of itself.
  fs::permissions(echo, fs::perms::owner_read);
  EXPECT_FALSE(WriteProjectEcho(echo));
  EXPECT_EQ(FileText(echo), "old echo");
  EXPECT_NE(LastMessage()->text.find("The echo on disk is an earlier one"), std::string::npos)
      << LastMessage()->text;
  EXPECT_EQ(kit::test::MessageBoxes().size(), 3u);
}

TEST_F(ProjectFileOnDisk, ARefusedRenameOfTheProjectFileIsNotReportedAsTheEcho) {
  // Wrong: the project file and its echo were replaced one after the other
  // under one message, so a refused rename said "unchanged" of a file
  // already replaced, naming no file.
  const std::string path = Path("p.WQN");
  Spit(path, "old project");
  Spit(Path("p.DAT"), "old echo");
  kit::test::FailNextRenameOnto(path, EPERM);
  EXPECT_FALSE(WriteProjectFile(path));
  kit::test::ClearFileSeams();
  EXPECT_EQ(FileText(path), "old project");
  EXPECT_EQ(FileText(Path("p.DAT")), "old echo");
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_EQ(LastMessage()->text,
            "The project file could not be saved:\r\n" + path +
                "\r\n\r\nThe new file could not take the place of the old one (operation not "
                "permitted).\r\nThe file on disk is unchanged.");
  EXPECT_EQ(LastMessage()->icon, kit::kStopIcon);
}

// An echo that cannot be written, each way it happens.
struct EchoObstacle {
  const char* name;
  void (*plant)(const std::string& echo);
  const char* why;        // as the message gives it
  const char* leftAfter;  // what the message says is on disk
};

void PrintTo(const EchoObstacle& o, std::ostream* os) { *os << o.name; }

const EchoObstacle kEchoObstacles[] = {
    {"ReadOnlyEcho",
     [](const std::string& echo) {
       std::ofstream(echo, std::ios::binary) << "old echo";
       fs::permissions(echo, fs::perms::owner_read);
     },
     "The file is read-only.", "The echo on disk is an earlier one that does not show this save."},
    {"FolderNamedLikeTheEcho", [](const std::string& echo) { fs::create_directory(echo); },
     "A folder of that name is in the way.", "There is no echo file."},
    {"RenameRefusedAsInAStickyFolder",
     [](const std::string& echo) {
       std::ofstream(echo, std::ios::binary) << "old echo";
       kit::test::FailNextRenameOnto(echo, EPERM);
     },
     "The new file could not take the place of the old one (operation not permitted).",
     "The echo on disk is an earlier one that does not show this save."},
};

class EchoNotWritten : public ProjectFileOnDisk,
                       public ::testing::WithParamInterface<EchoObstacle> {};

TEST_P(EchoNotWritten, SaveKeepsTheProjectAndSaysWhichEchoWasNot) {
  // Wrong: an echo that could not be written blocked the save of the
  // project (or undid it after the project file was replaced) and the
  // message said the project file was unchanged.
  const EchoObstacle& o = GetParam();
  StartWithNewProject();
  const std::string project = InputFileName;
  const std::string echo = EchoPathForProject(project);
  fs::remove_all(echo);
  o.plant(echo);
  gProject.Info.ProjectTitle = "Changed after the last save";
  const std::size_t before = kit::test::MessageBoxes().size();
  Menu(cmd::Save);
  kit::test::ClearFileSeams();

  // The project file holds the project and opens.
  int status = 0;
  ReadProjectFile(project, status, StoredResultsMismatch);
  EXPECT_GT(status, 0);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Changed after the last save");
  ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
  EXPECT_EQ(LastMessage()->text, "The project was saved:\r\n" + project +
                                     "\r\n\r\nIts text echo could not be written:\r\n" + echo +
                                     "\r\n\r\n" + o.why + "\r\n" + o.leftAfter);
  EXPECT_EQ(LastMessage()->icon, kit::kExclamationIcon);
  // The saved project is what the window now shows as saved.
  EXPECT_EQ(kit::test::StatusBarText(3), project);
}

INSTANTIATE_TEST_SUITE_P(Each, EchoNotWritten, ::testing::ValuesIn(kEchoObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFileOnDisk, TheEchoGoesBesideTheFileAtTheEndOfTheLinks) {
  // Wrong: a save through a link wrote the echo beside the link, so the echo
  // beside the project itself went stale.
  fs::create_directory(Path("store"));
  const std::string real = Path("store/p.WQN");
  ASSERT_TRUE(WriteProjectFile(real));
  fs::create_symlink("store/p.WQN", Path("middle.WQN"));
  fs::create_symlink(Path("middle.WQN"), Path("first.WQN"));
  StartWithNewProject();
  gProject.Info.ProjectTitle = "Through the links";
  kit::test::AnswerFileDialog(Path("first.WQN"));
  Menu(cmd::SaveAs);
  EXPECT_TRUE(fs::is_symlink(Path("first.WQN")));
  EXPECT_TRUE(fs::is_symlink(Path("middle.WQN")));
  EXPECT_FALSE(fs::exists(Path("first.DAT")));
  EXPECT_FALSE(fs::exists(Path("middle.DAT")));
  EXPECT_EQ(FileText(Path("store/p.DAT")), ProjectEchoText(gProject, gResults));
  EXPECT_NE(FileText(Path("store/p.DAT")).find("Through the links"), std::string::npos);
  for (const auto& m : kit::test::MessageBoxes()) ADD_FAILURE() << m.text;
}

// The project's own files in the test's folder (not the trace and the
// settings the program keeps there too).
std::vector<std::string> ProjectFilesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    if (n.rfind("p.", 0) == 0) names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ProjectFileOnDisk, ASaveKilledAtAnyStepLeavesAProjectFileThatOpens) {
  // Wrong: a save killed between writing the project file and its echo left
  // a new project beside no project at all, or its temporaries for ever.
  const std::string path = Path("p.WQN");
  gProject.Info.ProjectTitle = "Before";
  ASSERT_TRUE(WriteProjectFile(path));
  const std::string before = FileText(path);
  gProject.Info.ProjectTitle = "After";
  int stopAt = 1;
  for (; stopAt < 20; ++stopAt) {
    SCOPED_TRACE(stopAt);
    const pid_t child = ::fork();
    if (child == 0) {
      int steps = 0;
      kit::test::OnSaveStep([&](kit::test::SaveStep, const std::string&) {
        if (++steps == stopAt) ::_exit(9);  // as sudden as a kill
      });
      WriteProjectFile(path);
      ::_exit(0);
    }
    int waited = 0;
    ::waitpid(child, &waited, 0);
    ASSERT_TRUE(WIFEXITED(waited));
    if (WEXITSTATUS(waited) != 9) break;  // the save got through
    int status = 0;
    const ProjectDataSet kept = gProject;
    ReadProjectFile(path, status, StoredResultsMismatch);
    EXPECT_GT(status, 0);
    EXPECT_TRUE(gProject.Info.ProjectTitle.str() == "Before" ||
                gProject.Info.ProjectTitle.str() == "After");
    gProject = kept;
    // The next save clears up what the killed one left.
    const std::string now = FileText(path);
    ASSERT_TRUE(WriteProjectFile(path));
    EXPECT_EQ(ProjectFilesIn(dir_), (std::vector<std::string>{"p.DAT", "p.WQN"}));
    EXPECT_TRUE(now == before || now == FileText(path));
  }
  // Four steps of the project file, four of its echo.
  EXPECT_EQ(stopAt, 9);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
}

TEST_F(ProjectFileOnDisk, AFileThatFailsWhileReadIsToldByName) {
  // A read error (here the process's own memory, which opens as a file and
  // refuses every read) must be told naming the file and change nothing,
  // never end the program with the open project unsaved.
  gProject.Info.ProjectTitle = "Current";
  kit::test::AnswerMessageBoxes({0});
  const std::size_t before = kit::test::MessageBoxes().size();
  int status = 5;
  ReadProjectFile("/proc/self/mem", status, StoredResultsMismatch);
  EXPECT_EQ(status, -1);
  ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
  EXPECT_NE(LastMessage()->text.find("/proc/self/mem"), std::string::npos) << LastMessage()->text;
  EXPECT_EQ(LastMessage()->icon, kit::kStopIcon);
  EXPECT_EQ(gProject.Info.ProjectTitle.str(), "Current");
  // The change check counts such a file as missing.
  int code = -1;
  CompareProjectFile("/proc/self/mem", code);
  EXPECT_EQ(code, kCompareNoFile);
}

TEST_F(ProjectFileOnDisk, EchoOfANewProjectHasEveryRecord) {
  // The echo is the user's readable copy of the input; a missing record or
  // another field width makes it disagree with the project.
  const std::string d = "    0.00000000000000E+00";
  const std::string half = "    5.00000000000000E-01";
  auto pad = [](std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
  };
  std::string expected;
  auto line = [&](const std::string& s) { expected += s + "\r\n"; };
  line("Morvane 2.3");
  line("Title");
  for (const char* t : {"Project Name Put Here", "Job AA0001-2014", "Engineer Name Put Here",
                        "Client Name Put Here", "05/03/2021", "Notes"}) {
    line(pad(t, 64));
  }
  line("Option");
  line("100");
  line("100");
  line("  5");
  for (int k = 0; k < 8; ++k) line(half);
  line("    1.40000000000000E+00");
  for (int k = 0; k < 4; ++k) line(d);
  line("    8.00000000000000E-01");
  line("  1");
  line(d);
  line(d);
  line("Pile");
  line("2");
  line("1");
  line("    6.00000023841858E-01");
  line("    3.50000000000000E+07");
  line(kit::FormatEditDescriptor(gProject.Pile.SecondMoment, "(ES24.14)"));
  line("    2.50000000000000E+01");
  line("    2.50000000000000E+01");
  line(d);
  line(d);
  line("Soil");
  line(" 2");
  line(pad("FHWA Sand - Bored Pile", 256));
  line(" 1");
  line("    1.50000000000000E+01");
  line(" 3");
  line("231");
  line(" 1");
  // The layers hold what their ticked default boxes give: beta 1.2 at the
  // surface, the rock modulus 215000 sqrt(5) kPa.
  line("    1.70000000000000E+01    3.50000000000000E+01    1.20000000000000E+00" + d + d + d + d +
       d);
  line(" 1 1");
  line("    3.00000000000000E+03    9.00000000000000E+05");
  line(pad("General Rock - Bored Pile", 256));
  line(" 1");
  line("    1.50000000000000E+01");
  line(" 4");
  line("241");
  line(" 1");
  line("    2.00000000000000E+01    5.00000000000000E+00    6.30000000000000E-01" + half +
       "    2.50000000000000E+00    4.80754615162455E+05    2.50000000000000E-01" + d);
  line(" 1 1");
  line("    3.00000000000000E+03    9.00000000000000E+05");
  line("Load");
  line("    2.50000000000000E+03");
  line(" 1");
  line("GUI");
  line("  16184544");
  line("  1  1  1  1");
  line("  10283244");
  line("  1  1  1  1");
  line("  1");
  line("  2");
  EXPECT_EQ(ProjectEchoText(gProject, gResults), expected);

  // Written twice, the echo is replaced, never extended.
  const std::string path = Path("NewFile.DAT");
  ASSERT_TRUE(WriteProjectEcho(path));
  ASSERT_TRUE(WriteProjectEcho(path));
  EXPECT_EQ(FileText(path), expected);
}

TEST(EchoPath, SitsBesideTheProjectFileWithTheDatEnding) {
  // A wrong echo name would overwrite an unrelated file or cut the name.
  const struct {
    const char* project;
    const char* echo;
  } cases[] = {
      {"C:/jobs/pier.WQN", "C:/jobs/pier.DAT"},
      {"/jobs/pier.wqn", "/jobs/pier.DAT"},
      {"NewFile.WQN", "NewFile.DAT"},
      {"/jobs/pier", "/jobs/pier.DAT"},
      {"/jobs/pier.project", "/jobs/pier.project.DAT"},
      {"ab", "ab.DAT"},
      {"/jobs/pier.WQN   ", "/jobs/pier.DAT"},
  };
  for (const auto& c : cases) EXPECT_EQ(EchoPathForProject(c.project), c.echo) << c.project;
}

}  // namespace
