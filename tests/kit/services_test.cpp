#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/dates.h"
#include "kit/editor.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/settings.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "kit_fixture.h"
#include "support/deadline.h"

using namespace kit;
namespace fs = std::filesystem;

namespace {

// A scratch folder per test, removed afterwards; the current directory is
// put back because file dialogs move it.
class ServicesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    startDir_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("kit_services_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::current_path(startDir_);
    test::SetTraceFile("");
    test::SetSettingsDirectory("");
    fs::remove_all(dir_);
    KitTest::TearDown();
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  fs::path startDir_;
};

TEST_F(ServicesTest, MessageBoxesTakeScriptedAnswersAndAreRecorded) {
  // Fails when the program cannot read the answer the user gave, or a box
  // left unanswered blocks or answers other than its default button.
  test::AnswerMessageBoxes({2, 0});
  EXPECT_EQ(
      WMessageBox(kYesNoCancel, kQuestionIcon, 1,
                  "Do you want to save the changes to the input file?", "Saving File Confirm"),
      2);
  EXPECT_EQ(KitDialogInfo(4), 2);
  EXPECT_EQ(WMessageBox(kYesNoCancel, kQuestionIcon, 1, "again", "Saving File Confirm"), 0);
  EXPECT_EQ(KitDialogInfo(4), 0);
  // Unanswered: the default button.
  EXPECT_EQ(WMessageBox(kOkCancel, kExclamationIcon, 2, "line 1\r\nline 2", "Morvane"), 0);
  EXPECT_EQ(WMessageBox(kOkOnly, kInformationIcon, 0, "Only WQN file can be opened by Morvane",
                        "Opening File"),
            1);
  const auto& shown = test::MessageBoxes();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].title, "Saving File Confirm");
  EXPECT_EQ(shown[0].buttons, kYesNoCancel);
  EXPECT_EQ(shown[0].icon, kQuestionIcon);
  EXPECT_EQ(shown[2].text, "line 1\r\nline 2");
  EXPECT_EQ(shown[3].answer, 1);
}

TEST_F(ServicesTest, FileDialogGivesThePathAndMovesTheCurrentDirectory) {
  // Fails when a chosen file does not come back as a full path, Cancel
  // changes the caller's path, or the current directory does not follow
  // the choice (Save As relies on it).
  fs::create_directories(dir_ / "projects");
  const fs::path chosen = dir_ / "projects" / "pile.WQN";
  test::AnswerFileDialog(chosen.string());
  test::AnswerFileDialog(std::nullopt);
  std::string path = "old.WQN";
  EXPECT_EQ(KitSelectFile("Morvane File|*.WQN|", 43, path, "Save Input File for Analysis"), 1);
  EXPECT_EQ(KitDialogInfo(4), 1);
  EXPECT_EQ(fs::path(path), chosen);
  EXPECT_EQ(fs::current_path(), dir_ / "projects");
  std::string dir;
  IOsDirName(dir);
  EXPECT_EQ(fs::path(dir), dir_ / "projects");
  EXPECT_EQ(KitSelectFile("Morvane File|*.WQN|", 40, path, "Input File for Axial Load Analysis"),
            0);
  EXPECT_EQ(KitDialogInfo(4), 0);
  EXPECT_EQ(fs::path(path), chosen);
  // Unscripted: cancelled, never blocking.
  EXPECT_EQ(KitSelectFile("Morvane File|*.WQN|", 42, path, "Input File for Axial Load Analysis"),
            0);
  ASSERT_EQ(test::FileDialogs().size(), 3u);
  EXPECT_EQ(test::FileDialogs()[0].title, "Save Input File for Analysis");
  EXPECT_EQ(test::FileDialogs()[2].flags, 42);
}

TEST_F(ServicesTest, ColourChooserWritesOnlyOnOk) {
  // Fails when Cancel changes the layer colour or OK does not.
  int colour = 255;
  test::AnswerColourDialog(65280);
  test::AnswerColourDialog(std::nullopt);
  EXPECT_EQ(WSelectColour(colour, "Soil Layer Color"), 1);
  EXPECT_EQ(colour, 65280);
  EXPECT_EQ(WSelectColour(colour, "Soil Layer Color"), 0);
  EXPECT_EQ(KitDialogInfo(4), 0);
  EXPECT_EQ(colour, 65280);
}

TEST_F(ServicesTest, RegistryValuesRoundTripUnderTheProgramsKey) {
  // Fails when a recent-file entry written is not read back, a missing one
  // reads as found, or the machine key can be written.
  test::SetSettingsDirectory(dir_.string());
  const char* key = "HKEY_CURRENT_USER\\Software\\QMK\\Morvane";
  IOsRegistryPut(key, "/data/a pile.WQN", "File1");
  std::string value;
  int status = 1;
  IOsRegistryGet(key, value, "File1", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(value, "/data/a pile.WQN");
  IOsRegistryGet(key, value, "File2", status);
  EXPECT_LT(status, 0);
  EXPECT_EQ(value, "");
  IOsRegistryPut("HKEY_LOCAL_MACHINE\\SOFTWARE\\QMK\\Morvane", "x", "InstallDir");
  EXPECT_EQ(KitErrorInfo(1), kErrSettings);
  IOsRegistryGet("HKEY_LOCAL_MACHINE\\SOFTWARE\\QMK\\Morvane", value, "InstallDir", status);
  EXPECT_LT(status, 0);
  IOsRegistryGet("nonsense", value, "File1", status);
  EXPECT_LT(status, 0);
}

TEST_F(ServicesTest, TraceFileIsCreatedAnewAndHoldsLabelEqualsValue) {
  // Fails when a run appends to the trace of the run before, or trace lines
  // lose their label, "=" or value.
  const fs::path trace = dir_ / "debug";
  std::ofstream(trace) << "line of an earlier run\n";
  test::SetTraceFile(trace.string());
  KitDebugText("must be here---->");
  KitDebugInteger("LN   ", 3);
  KitDebugDouble("PL0 = ", 12.5);
  KitDebugReal("YMaxGr", 0.25F);
  KitDebugLogical("InSideLayer = ", true);
  EXPECT_EQ(ReadAll(trace),
            "must be here---->\nLN = 3\nPL0 = 12.5\nYMaxGr = 0.25\nInSideLayer = T\n");
}

TEST_F(ServicesTest, TraceFallsBackWhenDebugCannotBeCreated) {
  // Fails when a folder named "debug" silences the trace instead of moving
  // it to "debug.txt".
  fs::current_path(dir_);
  fs::create_directory(dir_ / "debug");
  test::SetTraceFile("");
  KitDebugInteger("NumIncrements", 100);
  EXPECT_EQ(ReadAll(dir_ / "debug.txt"), "NumIncrements = 100\n");
}

TEST_F(ServicesTest, JustifyKeepsTheWidthAndErrorTextsOfZeroAreEmpty) {
  // Fails when the "Windows Error" message gets a padded code or a text for
  // "no error".
  struct Case {
    const char* in;
    char mode;
    const char* out;
  } cases[] = {{"       1020", 'L', "1020       "},
               {"ab   ", 'R', "   ab"},
               {" ab   ", 'C', "  ab  "},
               {"    ", 'L', "    "},
               {"", 'R', ""}};
  for (const Case& c : cases) {
    std::string t = c.in;
    KitJustify(t, c.mode);
    EXPECT_EQ(t, c.out) << c.in;
  }
  EXPECT_EQ(KitErrorText(2, 0), "");
  EXPECT_FALSE(KitErrorText(2, 2).empty());
}

TEST_F(ServicesTest, DatesCommandLineFilesAndHelp) {
  // Fails when the new-project date is not dd/mm/yyyy, a command-line word
  // is misread, or help would open something under the tests.
  test::SetToday(2026, 3, 7);
  int y = 0, m = 0, d = 0;
  KitCurrentDate(y, m, d);
  EXPECT_EQ(KitFormatDate(y, m, d), "07/03/2026");
  test::SetCommandArguments({"/data/pile.WQN"});
  std::string word;
  KitCommandArgument(1, word);
  EXPECT_EQ(word, "/data/pile.WQN");
  KitCommandArgument(2, word);
  EXPECT_EQ(word, "");
  // The program's own argv: scripted words stand; otherwise argv counts.
  static char a0[] = "morvane", a1[] = "/other/pile.WQN";
  static char* argv[] = {a0, a1, nullptr};
  KitStartup(2, argv);
  KitCommandArgument(1, word);
  EXPECT_EQ(word, "/data/pile.WQN");
  test::ResetToolkit();
  KitStartup(2, argv);
  KitCommandArgument(1, word);
  EXPECT_EQ(word, "/other/pile.WQN");
  std::ofstream(dir_ / "x.WQN") << "x";
  EXPECT_TRUE(KitFileExists((dir_ / "x.WQN").string() + "   "));
  EXPECT_FALSE(KitFileExists((dir_ / "y.WQN").string()));
  EXPECT_FALSE(KitFileExists(dir_.string()));
  EXPECT_FALSE(KitFileExists("   "));
  KitShowHelp("https://example.com/morvane");
  EXPECT_EQ(test::OpenedDocuments(), std::vector<std::string>{"https://example.com/morvane"});
  test::SetScreenSize(1024, 768);
  EXPECT_EQ(KitSystemInfo(1), 1024);
  EXPECT_EQ(KitSystemInfo(2), 768);
}

TEST_F(ServicesTest, ProgramExitIsObservedWithoutEndingTheTests) {
  // Fails when the program's exit ends the test process, or a script that
  // runs out of events hangs.
  const auto loop = [] {
    const std::array<int, 4> toolbars{30101, 0, 0, 0};
    WindowOpen(39, -1, -1, 800, 600, 30001, toolbars, "Morvane", -1);
    Event e;
    for (;;) {
      KitNextEvent(e);
      if (e.type == MenuCommandEvent && e.value1 == 40001) KitExitProcess(0);
      if (e.type == CloseRequestEvent && e.win <= 0) KitExitProcess(4);
    }
    return 1;
  };
  test::QueueMenu(40001);  // nothing open yet: nothing queued
  auto run = test::RunProgramUntilExit(loop);
  EXPECT_FALSE(run.exited);  // the script ran out
  EXPECT_TRUE(test::MainWindowVisible());
  test::QueueMenu(40001);
  run = test::RunProgramUntilExit(loop);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 0);
  EXPECT_FALSE(test::MainWindowVisible());  // shut down on the way out
  run = test::RunProgramUntilExit([] {
    const std::array<int, 4> none{0, 0, 0, 0};
    WindowOpen(39, -1, -1, 800, 600, 0, none, "Morvane", -1);
    test::CloseWindow(0);
    Event e;
    for (;;) {
      KitNextEvent(e);
      if (e.type == CloseRequestEvent) KitExitProcess(4);
    }
    return 1;
  });
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(test::RunProgramUntilExit([] { return 7; }).status, 7);
}

}  // namespace

namespace {

TEST_F(ServicesTest, TheEditorReadsOnlyARegularFile) {
  // Wrong: the editor read its file through its own open, so a FIFO in the
  // file's place blocked the program for good and a device was read as
  // text (an editor that waits fails the test at its deadline).
  const std::string text = (dir_ / "report.DAT").string();
  std::ofstream(text, std::ios::binary) << "Soil Layer Information\r\n";
  const std::string pipe = (dir_ / "pipe.DAT").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const Deadline deadline("the editor given a FIFO, a device and a folder", {pipe});
  const std::string device = (dir_ / "device.DAT").string();
  fs::create_symlink("/dev/zero", device);

  struct Case {
    std::string path;
    bool read;
    std::string shown;
  } cases[] = {{text, true, "Soil Layer Information\r\n"},
               {pipe, false, ""},
               {device, false, ""},
               {dir_.string(), false, ""},
               {"", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    int handle = 0;
    WindowOpenChild(handle, 0, -1, -1, 600, 400, "Viewer");
    EXPECT_EQ(WEditFile(c.path, 2, 0, 0, 4, 8), c.read);
    std::string shown = WEditGetText();
    std::erase(shown, '\r');
    std::string wanted = c.shown;
    std::erase(wanted, '\r');
    EXPECT_EQ(shown, wanted);
    WindowCloseChild(handle);
  }
}

}  // namespace
