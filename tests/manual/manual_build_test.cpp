// The build step that makes the manual fails (and leaves no manual) when
// the manual cannot be made whole; given a whole source it makes one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "manual/pdf_pages.h"

namespace {

namespace fs = std::filesystem;

struct Made {
  int status = -1;
  std::string output;  // what the generator printed
};

std::string Text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ManualBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("morvane_manual_build_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "source");
    fs::create_directories(dir_ / "figures");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / "source" / name, std::ios::binary) << text;
  }
  // A small PNG image (8 x 6 pixels of one colour).
  void Figure(const std::string& name) {
    static const char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08"
        "\x00\x00\x00\x06\x08\x02\x00\x00\x00\x71\x67\x48\xac\x00\x00\x00\x11\x49\x44"
        "\x41\x54\x78\x9c\x63\xd0\x88\x5a\x80\x15\x31\x0c\xa4\x04\x00\xd9\x17\x36\x61"
        "\x34\x9c\x98\xb5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    std::ofstream(dir_ / "figures" / name, std::ios::binary).write(kPng, sizeof kPng - 1);
  }
  // Runs the generator as the build runs it.
  Made Make(const fs::path& source) {
    const fs::path log = dir_ / "log.txt";
    const std::string command = std::string("\"") + MORVANE_MAKE_MANUAL + "\" --source \"" +
                                source.string() + "\" --figures \"" + (dir_ / "figures").string() +
                                "\" --output \"" + Pdf().string() + "\" > \"" +
                                log.string() + "\" 2>&1";
    const int raw = std::system(command.c_str());
    Made made;
    made.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    made.output = Text(log);
    return made;
  }
  fs::path Pdf() const { return dir_ / "User Manual for Morvane.pdf"; }
  fs::path dir_;
};

TEST_F(ManualBuild, AManualThatCannotBeMadeFailsTheStepAndLeavesNone) {
  // Wrong: the step succeeded without a manual, or left the manual of an
  // earlier build where Help finds it, when a figure was missing, there
  // was no source or the source held nothing.
  struct Case {
    std::string what;
    std::map<std::string, std::string> files;  // source files
    std::string said;                          // what the failure names
  };
  const std::vector<Case> cases = {
      {"a figure that is not there",
       {{"01-start.md", "# Start\n\nThe window:\n\n![Main window](figures/main-window.png)\n"},
        {"02-more.md", "# More\n\n![Here](figures/there.png)\n"}},
       "figures/main-window.png\" (named in 01-start.md"},
      {"an image beside the source that is not there",
       {{"01-start.md", "# Start\n\n![Sketch](sketch.png)\n"}},
       "sketch.png"},
      {"no source file", {{"notes.txt", "# Not a chapter\n"}}, "no *.md file"},
      {"a source with no text", {{"01-empty.md", "\n   \n\t\n"}}, "no text"},
  };
  Figure("there.png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "source");
    fs::create_directories(dir_ / "source");
    for (const auto& [name, text] : c.files) Write(name, text);
    std::ofstream(Pdf()) << "%PDF-1.4 an earlier manual";
    const Made made = Make(dir_ / "source");
    EXPECT_NE(made.status, 0);
    EXPECT_NE(made.output.find("the manual cannot be made"), std::string::npos) << made.output;
    EXPECT_NE(made.output.find(c.said), std::string::npos) << made.output;
    EXPECT_FALSE(fs::exists(Pdf()));
    EXPECT_FALSE(fs::exists(Pdf().string() + ".part"));
  }
  // A source folder that is not there at all.
  const Made made = Make(dir_ / "nowhere");
  EXPECT_NE(made.status, 0);
  EXPECT_NE(made.output.find("does not exist"), std::string::npos) << made.output;
}

TEST_F(ManualBuild, AWholeSourceGivesAManualOfTitleContentsAndEveryChapter) {
  // Wrong: chapters were left out, or the figures and tables of a whole
  // source stopped the manual.
  Figure("main-window-profile.png");
  Write("02-input.md",
        "# The input\n\nA table:\n\n| Field | Unit |\n|---|---|\n| Thickness | m |\n\n"
        "```\nQs = sum fs As\n```\n");
  Write("01-getting-started.md",
        "# Getting started\n\n![The main window](figures/main-window-profile.png)\n\n"
        "## A first job\n\nRun **Run Analysis**.\n");
  const Made made = Make(dir_ / "source");
  ASSERT_EQ(made.status, 0) << made.output;
  // Title page, contents, and each chapter on pages of its own.
  EXPECT_GE(PdfPageCount(Text(Pdf())), 4);
}

TEST_F(ManualBuild, ATableLongerThanAPageStandsRowByRowEachRowWholeOnOnePage) {
  // Wrong: a row at a page's foot was parted, the first lines of its cells
  // at the foot and the rest on the next page under the heading row drawn
  // again, though the row fits on a page; or a row was cut at the page's
  // edge, or went missing; or a row taller than a page stopped the manual.
  // Rows of one to five lines, each cell marked with its row's words; a
  // page holds some twenty of them, so several come to a page's foot. One
  // row runs over several pages: it parts between its lines, and the
  // generator fails the build where a line would be cut.
  constexpr int kRows = 70;
  auto id = [](int row) {
    const std::string number = std::to_string(row);
    return "r" + std::string(3 - number.size(), '0') + number;
  };
  std::string source =
      "# Rows\n\nA table longer than a page.\n\n| row | value | meaning |\n|---|---|---|\n";
  for (int row = 1; row <= kRows; ++row) {
    std::string meaning = id(row) + "m0";
    for (int word = 0; word < row * 7 % 37; ++word) meaning += " word";
    source +=
        "| " + id(row) + "a | " + id(row) + "b as typed | " + meaning + " " + id(row) + "m9 |\n";
    if (row == 29) {
      source += "| tallrow | tall | tallstart";
      for (int words = 0; words < 400; ++words) source += " lorem ipsum dolor sit amet";
      source += " tallend |\n";
    }
  }
  Write("01-rows.md", source + "\nAfter the table.\n");
  const Made made = Make(dir_ / "source");
  ASSERT_EQ(made.status, 0) << made.output;
  std::string error;
  const std::vector<std::string> pages = PdfPageTexts(Pdf().string(), error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(pages.size(), 6u) << "the table took fewer pages than it should";
  // Each row's words stand on one page, each of them there, and the rows in
  // their order.
  std::size_t last = 0;
  for (int row = 1; row <= kRows; ++row) {
    SCOPED_TRACE(id(row));
    std::set<std::size_t> on;
    for (const char* cell : {"a", "b", "m0", "m9"}) {
      std::size_t count = 0;
      for (std::size_t page = 0; page < pages.size(); ++page)
        if (pages[page].find(id(row) + cell) != std::string::npos) {
          on.insert(page);
          ++count;
        }
      EXPECT_GE(count, 1u) << id(row) + cell << " is printed on no page";
    }
    ASSERT_EQ(on.size(), 1u) << "the row stands on pages " << *on.begin() + 1 << " to "
                             << *on.rbegin() + 1;
    EXPECT_GE(*on.begin(), last);
    last = *on.begin();
  }
  auto page = [&](const std::string& word) {
    for (std::size_t p = 0; p < pages.size(); ++p)
      if (pages[p].find(word) != std::string::npos) return p;
    return pages.size();
  };
  EXPECT_LT(page("tallstart"), page("tallend")) << "the tall row is not printed across pages";
  EXPECT_LT(page("tallend"), pages.size());
}

}  // namespace
