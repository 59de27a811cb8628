// The CPT tool in the running program: opened as its dormant caller would,
// a file chosen through the scripted file dialog, the grid and the tree read
// back, and the tool closed by the program's own loop.
#include "legacy/cpt/cpt_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "kit/files.h"
#include "kit/test_seam.h"
#include "legacy/cpt/cpt_ids.h"
#include "support/deadline.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace cpt_ids;

constexpr int kBlueish = 219 + 256 * 219 + 65536 * 255;
constexpr int kWhite = 255 + 256 * 255 + 65536 * 255;
constexpr int kGrey = 128 + 256 * 128 + 65536 * 128;

class CptTool : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_FALSE(Start().exited);
  }
  // Lets the program's loop take every queued event.
  static void Continue() { ASSERT_FALSE(ProgramTest::Continue().exited); }
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  // The tool opened and a file imported through the file dialog.
  static void Import(const std::optional<std::string>& path) {
    ShowCptTool();
    kit::test::AnswerFileDialog(path);
    ImportCptFile();
  }
  static std::string Cell(int column, int row) {
    return kit::test::GridCellText(kCptToolDialog, kDataGrid, column, row);
  }
  static int Rows() { return kit::test::GridRowCount(kCptToolDialog, kDataGrid); }
  static std::string Tree() {
    return kit::test::TreeItemText(kCptToolDialog, kFileTree, kFileItem);
  }
};

const char* const kCheckRows = "10 0.8 40 300\n5 10 50 0\n3 1.5 30 20\n";

TEST_F(CptTool, ImportsShowsAndClosesThroughTheLoop) {
  // The readings, the derived columns and the zones must reach the grid in
  // their formats, headings and colours, the file's name the tree, and the
  // program's loop must hide the tool on Close and on its close box.
  Import(Write("site-7.txt", kCheckRows));
  ASSERT_EQ(kit::test::FileDialogs().size(), 1u);
  EXPECT_EQ(kit::test::FileDialogs()[0].title, "Input File for CPT Data");
  EXPECT_EQ(kit::test::FileDialogs()[0].filter, "CPT File|*.txt|");
  EXPECT_EQ(kit::test::FileDialogs()[0].flags & kit::kAllowNewFile, 0);
  EXPECT_TRUE(kit::test::DialogVisible(kCptToolDialog));
  EXPECT_EQ(kit::test::DialogTitle(kCptToolDialog), "CPT Tool");

  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(kit::test::GridColumnCount(kCptToolDialog, kDataGrid), 16);
  const char* headings[] = {"Depth (m)", "qc (MPa)", "fs (kPa)",  "u (kPa)", "qt (MPa)", "Rf (%)",
                            "Sv (kPa)",  "U0 (kPa)", "Sv' (kPa)", "Qt1",     "Fr (%)",   "Ic",
                            "Qtn",       "SBTn",     "Vs (m/s)",  "SPT-N60"};
  for (int c = 1; c <= 16; ++c)
    EXPECT_EQ(kit::test::GridHeading(kCptToolDialog, kDataGrid, c), headings[c - 1]);
  EXPECT_EQ(kit::test::GridRowLabel(kCptToolDialog, kDataGrid, 1), "    1");
  EXPECT_EQ(kit::test::GridLineColour(kCptToolDialog, kDataGrid), kGrey);

  const std::vector<std::string> row1 = {
      "10.000", "0.800", "40.000", "300.000", "0.860", "4.651", "190.000", "100.000",
      "90.000", "7.444", "5.970",  "3.276",   "7.444", "3",     "142.571", "3"};
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(Cell(c, 1), row1[c - 1]) << "column " << c;
  EXPECT_EQ(Cell(13, 2), "145.874");
  EXPECT_EQ(Cell(12, 2), "1.599");
  EXPECT_EQ(Cell(14, 2), "6");
  EXPECT_EQ(Cell(16, 2), "18");
  EXPECT_EQ(Cell(13, 3), "40.623");
  EXPECT_EQ(Cell(14, 3), "5");
  for (int c = 1; c <= 16; ++c) {
    EXPECT_EQ(kit::test::GridCellBackground(kCptToolDialog, kDataGrid, c, 3),
              c <= 4 ? kBlueish : kWhite)
        << c;
  }
  EXPECT_EQ(Tree(), "site-7");

  kit::test::PressButton(kCptToolDialog, kCloseButton);
  Continue();
  EXPECT_FALSE(kit::test::DialogVisible(kCptToolDialog));

  // Shown again, it keeps what it showed; the close box hides it when the
  // loop's state names the tool.
  ShowCptTool();
  EXPECT_EQ(Cell(10, 1), "7.444");
  gView.ActiveDialogState = static_cast<DialogStateKind>(kCptToolState);
  kit::test::PressButton(kCptToolDialog, 2);
  Continue();
  EXPECT_FALSE(kit::test::DialogVisible(kCptToolDialog));
}

TEST_F(CptTool, FailedOrCancelledChoiceLeavesTheGrid) {
  // A missing file is reported and, like Cancel, must leave the grid and the
  // tree as they were.
  Import(Write("first.txt", kCheckRows));
  ASSERT_EQ(Rows(), 3);
  Import((dir_ / "missing.txt").string());
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("Could not open file:"), std::string::npos);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("missing.txt"), std::string::npos);
  Import(dir_.string());  // a folder is no file either
  EXPECT_EQ(kit::test::MessageBoxes().size(), 2u);
  Import(std::nullopt);
  EXPECT_EQ(gCptProfile.RowCount, 0);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 2u);
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(10, 1), "7.444");
  EXPECT_EQ(Tree(), "first");
}

TEST_F(CptTool, LaterImportShowsNothingOfAnEarlierOne) {
  // A header-only file empties the grid but keeps its headings; a null item
  // reads as 0, not as the earlier import's value; values that cannot be
  // formed show as blank cells with N60 and zone 0.
  Import(Write("first.txt", kCheckRows));
  Import(Write("header.txt", "Depth qc fs u\n"));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(kit::test::GridHeading(kCptToolDialog, kDataGrid, 16), "SPT-N60");
  EXPECT_EQ(Tree(), "header");

  Import(Write("gaps.txt", "0 5 40 0\n10,,40,300\n"));
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Cell(2, 2), "0.000");   // not 0.8 from before
  EXPECT_EQ(Cell(10, 1), "");       // Qt1 with sv' = 0
  EXPECT_EQ(Cell(12, 1), "");       // Ic
  EXPECT_EQ(Cell(11, 1), "0.800");  // Fr can be formed
  EXPECT_EQ(Cell(14, 1), "0");
  EXPECT_EQ(Cell(16, 1), "0");
}

// The text of the one message shown after the first `before`, "" for none.
std::string OneMessageAfter(std::size_t before) {
  const auto& boxes = kit::test::MessageBoxes();
  EXPECT_EQ(boxes.size(), before + 1);
  return boxes.size() == before + 1 ? boxes.back().text : "";
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(CptTool, HeaderLinesAreSkippedAndTheUserIsTold) {
  // An export that starts with header lines must show its readings and say
  // how many lines were passed over, naming the file.
  const std::string path =
      Write("export.txt", "Probe CPT-3\nDepth qc fs u\nm MPa kPa kPa\n" + std::string(kCheckRows));
  Import(path);
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(10, 1), "7.444");
  const std::string text = OneMessageAfter(0);
  EXPECT_TRUE(Has(text, "The first 3 lines of")) << text;
  EXPECT_TRUE(Has(text, "were skipped")) << text;
  EXPECT_TRUE(Has(text, path)) << text;
}

TEST_F(CptTool, NothingReadIsExplainedNamingTheLine) {
  // A file without a record of four numbers must not end in silence with an
  // empty grid: one message names the file and the line it could not use.
  const std::string path = Write("words.txt", "Depth qc fs u\n");
  Import(path);
  EXPECT_EQ(Rows(), 0);
  std::string text = OneMessageAfter(0);
  EXPECT_TRUE(Has(text, "No readings were found in\r\n" + path)) << text;
  EXPECT_TRUE(Has(text, "Line 1 does not hold four numbers")) << text;

  Import(Write("stops.txt", "1 5 40 10\n2 5 40 10\nend of probe\n3 5 40 10\n"));
  EXPECT_EQ(Rows(), 2);
  text = OneMessageAfter(1);
  EXPECT_TRUE(Has(text, "Reading stopped at line 3")) << text;
}

TEST_F(CptTool, EveryLineEndingShowsEveryReadingAndWhatIsNotReadIsCounted) {
  // Wrong: a file with CR-only line ends showed 1 reading of 20 and said
  // nothing about the other 19.
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(end));
    const std::size_t before = kit::test::MessageBoxes().size();
    std::string text;
    for (int i = 1; i <= 20; ++i) text += std::to_string(i) + " 5 40 10" + end;
    Import(Write("twenty.txt", text));
    EXPECT_EQ(Rows(), 20);
    EXPECT_EQ(Cell(1, 20), "20.000");
    EXPECT_EQ(kit::test::MessageBoxes().size(), before);

    // Rows that are not taken are counted in the one message.
    text.clear();
    for (int i = 1; i <= 20; ++i)
      text += (i == 6 ? "6 5 forty 10" : std::to_string(i) + " 5 40 10") + end;
    Import(Write("stops.txt", text));
    EXPECT_EQ(Rows(), 5);
    const std::string said = OneMessageAfter(before);
    EXPECT_TRUE(Has(said, "Reading stopped at line 6")) << said;
    EXPECT_TRUE(Has(said, "(15 lines from there on)")) << said;
  }
}

TEST_F(CptTool, OnlyARegularFileIsReadAndAnythingElseIsNamed) {
  // Wrong: the tool read the chosen name through its own stream: a FIFO
  // given to it blocked the program for good (a tool that waits fails the
  // test at its deadline), and a folder was only "Could not open file".
  Import(Write("first.txt", kCheckRows));
  ASSERT_EQ(Rows(), 3);
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* says;
  } cases[] = {
      {"pipe.txt", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "It is a FIFO (named pipe), not a file."},
      {"folder.txt", [](const std::string& p) { fs::create_directory(p); },
       "It is a folder, not a file."},
      {"device.txt", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "It is a device, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir_ / c.name).string();
    c.make(path);
    const Deadline deadline(std::string("the import of ") + c.name, {path});
    const std::size_t before = kit::test::MessageBoxes().size();
    Import(path);
    ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
    EXPECT_EQ(kit::test::MessageBoxes().back().text,
              "Could not open file:\r\n" + path + "\r\n\r\n" + c.says);
    // The grid and the tree keep the earlier import.
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(10, 1), "7.444");
    EXPECT_EQ(Tree(), "first");
  }
}

TEST_F(CptTool, ReadErrorIsReportedAndTheProgramGoesOn) {
  // A file that fails while it is read (here the process's own memory,
  // which opens as a regular file and refuses every read) must give a
  // message naming it, not an exception that ends the program.
  Import(Write("first.txt", kCheckRows));
  ASSERT_TRUE(fs::is_regular_file("/proc/self/mem"));
  Import(std::string("/proc/self/mem"));
  EXPECT_EQ(Rows(), 0);
  const std::string text = OneMessageAfter(0);
  EXPECT_TRUE(Has(text, "could not be read to its end:\r\n/proc/self/mem")) << text;
  kit::test::PressButton(kCptToolDialog, kCloseButton);
  Continue();
  EXPECT_FALSE(kit::test::DialogVisible(kCptToolDialog));
}

TEST_F(CptTool, TenThousandRowsAndNoMore) {
  // The grid takes the full 10000 rows with the last one labelled in full;
  // a longer file is cut there and the user is told.
  std::string text;
  for (int i = 1; i <= kMaxCptRows + 1; ++i) text += std::to_string(0.02 * i) + " 5 40 10\n";
  Import(Write("long.txt", text));
  ASSERT_EQ(Rows(), kMaxCptRows);
  EXPECT_EQ(kit::test::GridRowLabel(kCptToolDialog, kDataGrid, kMaxCptRows), "10000");
  EXPECT_EQ(Cell(1, kMaxCptRows), "200.000");
  EXPECT_EQ(kit::test::GridCellBackground(kCptToolDialog, kDataGrid, 16, kMaxCptRows), kWhite);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("the rest of the file was not (1 more reading)"),
            std::string::npos)
      << kit::test::MessageBoxes()[0].text;

  Import(Write("exact.txt", text.substr(0, text.rfind('\n', text.size() - 2) + 1)));
  EXPECT_EQ(Rows(), kMaxCptRows);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
}

}  // namespace
