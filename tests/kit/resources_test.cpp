#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/dialogs.h"
#include "kit_fixture.h"
#include "support/unit_words.h"

using namespace kit;
namespace fs = std::filesystem;

namespace {

class ResourceTest : public KitTest {};

TEST_F(ResourceTest, EveryDialogResourceLoadsCleanly) {
  // Fails when a dialog resource of the program is malformed, uses a kind
  // the loader does not know, repeats a control id or names a missing page:
  // the dialog would open with controls missing. Each one is also saved as
  // a picture (dialog_<id>.png) for looking at it.
  const fs::path dir = fs::path(MORVANE_TESTS_DIR).parent_path() / "resources" / "dialogs";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const int id = std::stoi(entry.path().stem().string());
    SCOPED_TRACE(entry.path().filename().string());
    // Each from a fresh toolkit: a tab page loaded on its own first would
    // make the dialog that holds it report the page as loaded already.
    test::ResetToolkit();
    test::AddDialogResourceDirectory(DataDir());
    KitErrorInfo(1);
    WDialogLoad(id);
    EXPECT_EQ(WDialogCurrent(), id);
    EXPECT_EQ(KitErrorInfo(1), kErrNone);
    test::GrabDialog(id, "dialog_" + std::to_string(id) + ".png");
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(ResourceTest, NoDialogRowStatesItsUnitTwice) {
  // Wrong: a label that ends in "(kN)" with a "(kN)" label after its field,
  // which a user reads as "Factored Load - Compression (kN) 100.00 (kN)".
  const fs::path dir = fs::path(MORVANE_TESTS_DIR).parent_path() / "resources" / "dialogs";
  int rows = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const int id = std::stoi(entry.path().stem().string());
    SCOPED_TRACE(entry.path().filename().string());
    test::ResetToolkit();
    WDialogLoad(id);
    const std::vector<test::PlacedLabel> labels = test::PlacedLabels(id);
    for (const auto& l : labels) rows += UnitsNamed(l.text).empty() ? 0 : 1;
    for (const std::string& row : RowsWithDoubledUnits(labels)) ADD_FAILURE() << row;
  }
  EXPECT_GT(rows, 30);  // the labels were read at all
}

TEST(Spelling, NoTextAUserReadsCarriesAMisspellingOnceFound) {
  // Wrong: "Pile Diamter", "Slelect All", "Octangonal Section", "UWA
  // Methos" and the others below were shown in dialogs, menus, summaries,
  // reports and messages. The older formatted-text project files keep
  // their texts, as other programs read them.
  const char* misspelt[] = {"Diamter",     "Slelect",     "Octangonal", "Methos",
                            "Stength",     "Coefficeint", "cotact",     "Circualr",
                            "Ractangular", "Partialy",    "piel shaft"};
  const fs::path root = fs::path(MORVANE_TESTS_DIR).parent_path();
  int files = 0;
  for (const char* folder : {"resources", "src"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".json" && ext != ".cpp" && ext != ".h") continue;
      if (entry.path().string().find("text_project") != std::string::npos) continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      ++files;
      for (const char* word : misspelt)
        EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << entry.path().string();
    }
  }
  EXPECT_GT(files, 100);
}

TEST(UnitWords, TheCheckFindsAUnitStatedTwice) {
  // The check itself: a bare unit beside a label that names it, or one
  // label naming it twice, is found; units of other rows, or other units,
  // are not.
  using L = test::PlacedLabel;
  EXPECT_EQ(
      RowsWithDoubledUnits({L{1, "Load (kN)", {0, 10, 80, 10}}, L{2, "(kN)", {150, 11, 20, 10}}}),
      std::vector<std::string>{"Load (kN) | (kN)"});
  EXPECT_EQ(RowsWithDoubledUnits({L{1, "Load (kN) (kN)", {0, 10, 80, 10}}}).size(), 1u);
  EXPECT_EQ(RowsWithDoubledUnits({L{1, "Weight", {0, 10, 80, 10}}, L{2, "kN", {150, 10, 20, 10}},
                                  L{3, "Load (kN)", {0, 30, 80, 10}}}),
            std::vector<std::string>{});
  EXPECT_EQ(RowsWithDoubledUnits(
                {L{1, "Stress (lbs/ft^2)", {0, 10, 80, 10}}, L{2, "(lbs/ft^2)", {150, 10, 40, 10}}})
                .size(),
            1u);
  EXPECT_EQ(
      RowsWithDoubledUnits({L{1, "Length (m)", {0, 10, 80, 10}}, L{2, "(mm)", {150, 10, 20, 10}}}),
      std::vector<std::string>{});
}

}  // namespace
