// What the summary strip and the load-settlement plot say of the pile-top
// settlement: the head load it was computed for, downdrag included.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "input/input_ids.h"
#include "project/core/edit_places.h"
#include "project/project_file.h"
#include "results/core/curve_rules.h"
#include "results/results_ids.h"
#include "results_curves/curves_fixture.h"
#include "views/views_ids.h"

namespace {

constexpr int kDowndragGrid = kDowndragGridControl;
constexpr int kDowndragTick = 1, kDowndragForce = 6;
constexpr int kDowndragOk = kDowndragOkButton;
constexpr int kSummaryText = kSummaryStripText;

class HeadLoadTexts : public CurvesTest {
 protected:
  // Layer 1's downdrag box ticked and its force typed, as a user does it.
  static void TickLayerOneDowndrag(const std::string& force) {
    Menu(cmd::Downdrag);
    kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGrid, kDowndragTick, 1);
    ASSERT_FALSE(Continue().exited);
    kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, kDowndragForce, 1, force);
    ASSERT_FALSE(Continue().exited);
    Press(kDowndragDialog, kDowndragOk);
  }
  // The strip's settlement line, from its start to the end of the text.
  static std::string StripSettlementLine() {
    const std::string text = kit::test::FieldText(kSummaryStripDialog, kSummaryText);
    const std::size_t at = text.find("Pile top settlement");
    return at == std::string::npos ? "(no settlement line in: " + text + ")" : text.substr(at);
  }
  // The plot's second title, the one that starts with the axial load.
  static std::string PlotLoadTitle() {
    Menu(cmd::LoadSettlement);
    kit::WDialogSelect(kLoadSettlementDialog);
    kit::IGrSelect(kit::TargetControl, kLoadSettlementPlot);
    const int width = kit::test::CurrentPicture().width;
    std::string title = "(no load title)";
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
      if (t.text.rfind("Axial Load (", 0) != 0) continue;
      title = t.text;
      // Read whole, however many loads it names.
      EXPECT_GE(t.left, 0.0) << t.text;
      EXPECT_LE(t.right, width) << t.text;
    }
    Press(kLoadSettlementDialog, kCloseButton);
    return title;
  }
  static std::string Settled(int units) {
    return PileTopSettlementText(gResults.Settlement.TopSettlement, units);
  }
};

TEST_F(HeadLoadTexts, TheSettlementNamesTheAxialLoadAndTheDowndragItWasComputedFor) {
  // Wrong: the strip and the plot would tell a settlement computed for the
  // axial load plus a downdrag as if it were the axial load's alone, or
  // name a downdrag that took no part in it, in either unit system.
  struct Case {
    const char* downdrag;  // nullptr: no box ticked
    bool english;
    const char* strip;  // after the settlement's own figures
    const char* loads;  // the plot's title before its settlement
  } const cases[] = {
      {nullptr, false, "for the pile length of 25.0  m under the axial load of 2500.0  kN",
       "Axial Load (kN) = 2500.0     Settlement (mm) = "},
      {"500", false,
       "for the pile length of 25.0  m under the axial load of 2500.0  kN and the downdrag of "
       "500.0  kN",
       "Axial Load (kN) = 2500.0   Downdrag (kN) = 500.0     Settlement (mm) = "},
      {"500", true,
       "for the pile length of 82.0  ft under the axial load of 281.0  tons and the downdrag of "
       "56.2  tons",
       "Axial Load (tons) = 281.0   Downdrag (tons) = 56.2     Settlement (inch) = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.downdrag ? c.downdrag : "no downdrag") +
                 (c.english ? ", English" : ", SI"));
    StartWithNewProject();
    if (c.downdrag) TickLayerOneDowndrag(c.downdrag);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    if (c.english) Menu(cmd::EnglishUnits);
    const int units = c.english ? kUnitsEnglish : kUnitsSI;
    ASSERT_EQ(gProject.Options.UnitSystem, units);
    // The strip writes the settlement with one decimal, the plot by its
    // own rule.
    const double s = gResults.Settlement.TopSettlement * (c.english ? 1.0 : 1000.0);
    EXPECT_EQ(StripSettlementLine(), "Pile top settlement =  " + Fixed(s, "(F10.1)") +
                                         (c.english ? "  inch  " : "  mm  ") + c.strip);
    EXPECT_EQ(PlotLoadTitle(), c.loads + Settled(units));
    FreshProgram();
  }
}

TEST_F(HeadLoadTexts, StoredResultsOpenNamingTheHeadLoadOfTheirRun) {
  // Wrong: a project opened with its stored results would tell their
  // settlement under no load, or without the downdrag it was computed for.
  StartWithNewProject();
  TickLayerOneDowndrag("500");
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string strip = StripSettlementLine();
  const std::string title = PlotLoadTitle();
  ASSERT_NE(strip.find("and the downdrag of 500.0  kN"), std::string::npos) << strip;
  const std::string path = Path("Downdrag.WQN");
  ASSERT_TRUE(WriteProjectFile(path));

  FreshProgram();
  ASSERT_FALSE(Start({path}).exited);
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(StripSettlementLine(), strip);
  EXPECT_EQ(PlotLoadTitle(), title);
}

TEST_F(HeadLoadTexts, StoredResultsOfAnotherLoadOpenWithoutTheirSettlement) {
  // Wrong: a file saved after a run at 2500 kN and then given an axial load
  // of 1000 kN by another program opened with its results and told
  // "... under the axial load of 1000.0 kN" beside the settlement at
  // 2500 kN.
  StartWithNewProject();
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string path = Path("Changed.WQN");
  ASSERT_TRUE(WriteProjectFile(path));
  std::string bytes = FileText(path);
  const std::size_t load = bytes.find("Load");
  ASSERT_NE(load, std::string::npos);
  const double changed = 1000.0;
  bytes.replace(load + 4, sizeof changed, reinterpret_cast<const char*>(&changed), sizeof changed);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

  FreshProgram();
  ASSERT_FALSE(Start({path}).exited);
  EXPECT_EQ(gProject.Loads.AxialLoad, 1000.0);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
  EXPECT_EQ(kit::test::FieldText(kSummaryStripDialog, kSummaryText).find("Pile top settlement"),
            std::string::npos);
  const auto& shown = kit::test::MessageBoxes();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().text.find("not those a run of this input gives"), std::string::npos)
      << shown.back().text;
}

}  // namespace
