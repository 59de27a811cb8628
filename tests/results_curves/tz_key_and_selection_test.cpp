// The t-z curves dialog with every node of a run chosen: the key of the
// plot stays readable, and the choice survives the project file.
#include <string>
#include <vector>

#include "curves_fixture.h"
#include "input/input_ids.h"
#include "kit/grids.h"
#include "project/core/edit_places.h"
#include "project/project_file.h"
#include "results/results_ids.h"

namespace {

constexpr int kNodeGrid = kTzNodeGrid, kPlotField = kTzPlotControl;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kPlotUpdate = 1194, kSelectAll = 1373, kClose = 1199;
constexpr int kKeyText = 60 + 256 * 60 + 65536 * 60;  // palette colour 208
constexpr int kWhite = 0xFFFFFF;

bool Overlap(const kit::test::DrawnText& a, const kit::test::DrawnText& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The pixels of a picture inside a text's box that are neither the
// background nor the text's own colour.
int ForeignPixels(const kit::test::Picture& pic, const kit::test::DrawnText& t) {
  int n = 0;
  for (int y = static_cast<int>(t.top) + 1; y < static_cast<int>(t.bottom) - 1; ++y)
    for (int x = static_cast<int>(t.left) + 1; x < static_cast<int>(t.right) - 1; ++x) {
      const int c = pic.at(x, y);
      n += (c != kWhite && c != kKeyText && c != -1);
    }
  return n;
}

TEST_F(CurvesTest, TheKeyOfAHundredAndOneCurvesIsNotCrossedByThem) {
  // Wrong: with every node chosen the key was drawn straight over the
  // curves, its node numbers and its "shown" note overprinted by them on
  // the screen and in the print.
  const struct { int width, height; } screens[] = {{1920, 1080}, {1024, 768}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.width);
    FreshProgram();
    kit::test::SetScreenSize(screen.width, screen.height);
    NewProjectAnalysed();
    Menu(cmd::TzCurvePlot);
    Press(kTzCurvesDialog, kSelectAll);
    Press(kTzCurvesDialog, kPlotUpdate);
    ASSERT_EQ(gResults.Settlement.TZNodeCount, gProject.Options.PileLNE + 1);
    SaveShot(kTzCurvesDialog, "tz_key_all_nodes_" + std::to_string(screen.width));
    kit::WDialogSelect(kTzPlotPage);
    kit::IGrSelect(kit::TargetControl, kPlotField);
    const kit::test::Picture shown = kit::test::CurrentPicture();
    const kit::test::Picture printed = kit::test::RedrawnPicture(1.0);
    ASSERT_EQ(printed.width, shown.width);
    // The key: the node numbers 1, 2, ... and the note after them.
    std::vector<kit::test::DrawnText> key;
    bool noted = false;
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
      if (t.text.find(" shown") != std::string::npos) {
        noted = true;
        EXPECT_EQ(t.text.substr(t.text.find(" of ")), " of 101 shown");
        key.push_back(t);
      } else if (t.text == std::to_string(key.size() + 1) && !noted && t.left > shown.width / 2) {
        key.push_back(t);
      }
    }
    ASSERT_TRUE(noted);
    ASSERT_GT(key.size(), 10U);
    for (std::size_t i = 0; i < key.size(); ++i) {
      SCOPED_TRACE("key text " + key[i].text);
      EXPECT_GE(key[i].left, 0);
      EXPECT_LE(key[i].right, shown.width);
      for (std::size_t j = i + 1; j < key.size(); ++j) EXPECT_FALSE(Overlap(key[i], key[j]));
      EXPECT_EQ(ForeignPixels(shown, key[i]), 0);
      EXPECT_EQ(ForeignPixels(printed, key[i]), 0);
    }
  }
}

TEST_F(CurvesTest, EveryNodeOfTwoHundredElementsIsSavedAndOpenedAgain) {
  // Wrong: a choice of every node of the largest run (201) would be cut
  // short on the way to the file or refused when the file is opened; the
  // node list of the file and of the program holds every settlement node.
  StartWithNewProject();
  Menu(cmd::AnalysisOption);
  kit::test::TypeField(kOptionDialog, kPileElementsField, "200");
  Press(kOptionDialog, kOptionOk);
  ASSERT_EQ(gProject.Options.PileLNE, 200);
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  Menu(cmd::TzCurvePlot);
  Press(kTzCurvesDialog, kSelectAll);
  Press(kTzCurvesDialog, kPlotUpdate);
  ASSERT_EQ(gResults.Settlement.TZNodeCount, 201);
  Press(kTzCurvesDialog, kClose);
  Menu(cmd::Save);
  const std::string saved = Path("NewFile.WQN");
  ASSERT_FALSE(saved.empty());

  FreshProgram();
  ASSERT_FALSE(Start().exited);
  kit::test::AnswerFileDialog(saved);
  Press(kStartDialog, 1149);
  ASSERT_TRUE(kit::test::MessageBoxes().empty()) << kit::test::MessageBoxes().back().text;
  ASSERT_EQ(gResults.Settlement.TZNodeCount, 201);
  Menu(cmd::TzCurvePlot);
  ASSERT_TRUE(kit::test::DialogVisible(kTzCurvesDialog));
  kit::WDialogSelect(kTzCurvesDialog);
  for (int r : {1, 100, 101, 201}) {
    int on = 0;
    kit::WGridGetCellCheckBox(kNodeGrid, 1, r, on);
    EXPECT_EQ(on, 1) << "node " << r;
  }
  EXPECT_EQ(gResults.Settlement.TZNodeCount, 201);
  EXPECT_EQ(gResults.Settlement.TZNodeList[201], 201);
}

}  // namespace
