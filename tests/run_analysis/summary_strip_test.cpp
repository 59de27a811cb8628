#include "views/summary_strip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "input/core/design_code_ids.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "support/program_fixture.h"
#include "views/views_ids.h"

namespace {

class SummaryStrip : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ApplyNewProjectDefaults(gProject, "01/01/2026");
    // The pile of maximum length stands at node N+1 = 101.
    gProject.Options.NumIncrements = 100;
    gResults.Capacity.ShaftCapacity[101] = 1000.0;
    gResults.Capacity.UpliftShaftCapacity[101] = 1000.0;
    gResults.Capacity.BaseCapacity[101] = 500.0;
    gResults.Capacity.ResultsShown = 1;
    gResults.Capacity.ResultsValid = 1;
    gResults.Settlement.TopSettlement = 0.0123;
  }
  static void Factors(int code, double modelFactor, std::initializer_list<double> rf) {
    gProject.Design.DesignCode = code;
    gProject.Design.ModelFactor = modelFactor;
    int slot = 1;
    for (double f : rf) gProject.Design.ResistanceFactor[slot++] = f;
  }
};

TEST_F(SummaryStrip, WorkingLoadInSiShowsBothAllowableCapacitiesAndTheSettlement) {
  // A wrong label, value, unit word, blank or line break misreports the
  // design capacity of the pile the engineer is about to choose.
  Factors(kWorkingLoad, 0.0, {2.0, 3.0, 2.0, 2.5});
  EXPECT_EQ(
      ResultsSummaryText(),
      "Allowable Pile Capacity - Qa1  =  600.0  kN  for the maximum pile length of 25.0  m\r\n"
      "Allowable Pile Capacity - Qa2  =  750.0  kN  for the maximum pile length of 25.0  m\r\n"
      "Allowable Uplift Capacity - Qt-a =  333.3  kN  for the maximum pile length of 25.0  "
      "m\r\n"
      "Pile top settlement =  12.3  mm  for the pile length of 25.0  m under the axial load "
      "of 2500.0  kN");
}

TEST_F(SummaryStrip, AashtoInEnglishUnitsShowsTonsFeetAndInchesUnconverted) {
  // English results are already in tons and inches: converting them again,
  // or the SI unit words, would mislead by a factor of 25 or 1000.
  Factors(kAashto, 0.0, {0.45, 0.35, 0.4});
  gProject.Options.UnitSystem = kUnitsEnglish;
  gProject.Options.PL = 82.0;
  gProject.Pile.SettlementPileLength = 82.0;
  gProject.Loads.AxialLoad = 281.0;
  gResults.Settlement.TopSettlement = 0.5;
  EXPECT_EQ(ResultsSummaryText(),
            "Factored Axial Resistance - Rr =  650.0  tons  for the maximum pile length of 82.0  "
            "ft\r\n"
            "Factored Uplift Resistance - Rr =  350.0  tons  for the maximum pile length of 82.0  "
            "ft\r\n"
            "Pile top settlement = 0.5  inch for the pile length of 82.0  ft under the axial load "
            "of 281.0  tons");
}

TEST_F(SummaryStrip, EachCodeShowsItsCapacityLinesAndNoSettlementWhenNotValid) {
  // A settlement of a run that did not converge must not be shown; each code
  // shows its own lines only.
  gResults.Capacity.ResultsValid = 0;
  struct Case {
    int code;
    int lines;
    const char* first;
  } const cases[] = {
      {kWorkingLoad, 3, "Allowable Pile Capacity - Qa1  =  "},
      {kAashto, 2, "Factored Axial Resistance - Rr =  "},
      {kEc7UkAnnex, 4, "Total Design Resistance for DA1-C1 - Rd =  "},
      {kEc7Others, 2, "Total Design Resistance for DA1 - Rd =  "},
      {kAs2159, 2, "The Design Geotechnical Strength - Rd,g =  "},
      {kEc7Singapore, 2, "Total Design Resistance for DA1 - Rd =  "},
      {kEc7Malaysia, 2, "Total Design Resistance for DA1 - Rd =  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Factors(c.code, 1.4, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3});
    const std::string text = ResultsSummaryText();
    EXPECT_EQ(text.rfind(c.first, 0), 0u) << text;
    int breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 1))
      ++breaks;
    EXPECT_EQ(breaks + 1, c.lines) << text;
    EXPECT_EQ(text.find("settlement"), std::string::npos);
  }
}

TEST_F(SummaryStrip, UkAnnexShowsBothCombinationsInsteadOfTheSmallerOf) {
  // Showing only the smaller of C1 and C2 hides which combination governs.
  Factors(kEc7UkAnnex, 1.4, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3});
  gResults.Capacity.ShaftCapacity[101] = 1400.0;
  gResults.Capacity.UpliftShaftCapacity[101] = 1400.0;
  gResults.Capacity.BaseCapacity[101] = 700.0;
  gResults.Capacity.ResultsValid = 0;
  EXPECT_EQ(ResultsSummaryText(),
            "Total Design Resistance for DA1-C1 - Rd =  1500.0  kN  for the maximum pile length of "
            "25.0  m\r\n"
            "Total Design Resistance for DA1-C2 - Rd =  1153.8  kN  for the maximum pile length of "
            "25.0  m\r\n"
            "Design Tension Resistance for DA1-C1 - Rtd =  769.2  kN  for the maximum pile length "
            "of 25.0  m\r\n"
            "Design Tension Resistance for DA1-C2 - Rtd =  625.0  kN  for the maximum pile length "
            "of 25.0  m");
}

TEST_F(SummaryStrip, ValueTooLargeShowsInTheExponentForm) {
  // An oversized value must show in the exponent form, never as a wrong
  // number nor as a row of asterisks.
  Factors(kAs2159, 0.0, {0.5, 0.5, 0.5});
  gResults.Capacity.ShaftCapacity[101] = 1e12;
  gResults.Capacity.UpliftShaftCapacity[101] = 1e12;
  const std::string text = ResultsSummaryText();
  EXPECT_NE(text.find("=  5.0000E+11  kN"), std::string::npos) << text;
}

TEST_F(SummaryStrip, TheLongestTextReachesTheStripWhole) {
  // Wrong: the strip cut its text at 512 characters (or its control at its
  // own length), so that the UK annex's four lines and a settlement under a
  // downdrag lost their end: "... and the downdrag of 300.0  k". The
  // longest text is the UK annex's in English units with the widest numbers
  // every value can take, negative ones included.
  Factors(kEc7UkAnnex, 1.0, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
  gProject.Options.UnitSystem = kUnitsEnglish;
  constexpr double kWidest = -1.0e300;
  gProject.Options.PL = kWidest;
  gProject.Pile.SettlementPileLength = kWidest;
  gResults.Capacity.ShaftCapacity[101] = kWidest;
  gResults.Capacity.UpliftShaftCapacity[101] = kWidest;
  gResults.Capacity.BaseCapacity[101] = 0.0;
  gResults.Settlement.TopSettlement = kWidest;
  // The head loads as the project states them.
  gProject.Loads.AxialLoad = kWidest;
  gProject.Soil.NSFFlag[1] = 1;
  gProject.Soil.DowndragForce[1] = kWidest;
  const std::string n = "-1.000+300";
  const std::string capacity = "  tons  for the maximum pile length of " + n + "  ft";
  const std::string whole =
      "Total Design Resistance for DA1-C1 - Rd =  " + n + capacity + "\r\n" +
      "Total Design Resistance for DA1-C2 - Rd =  " + n + capacity + "\r\n" +
      "Design Tension Resistance for DA1-C1 - Rtd =  " + n + capacity + "\r\n" +
      "Design Tension Resistance for DA1-C2 - Rtd =  " + n + capacity + "\r\n" +
      "Pile top settlement =  " + n + "  inch  for the pile length of " + n +
      "  ft under the axial load of " + n + "  tons and the downdrag of " + n + "  tons";
  ASSERT_GT(whole.size(), 512u);
  EXPECT_EQ(ResultsSummaryText(), whole);

  // The strip's control shows all of it.
  kit::test::ResetToolkit();
  kit::WDialogLoad(kSummaryStripDialog);
  WriteResultsSummary();
  std::string shown = whole;
  for (std::size_t at = shown.find("\r\n"); at != std::string::npos; at = shown.find("\r\n", at))
    shown.erase(at, 1);
  EXPECT_EQ(kit::test::FieldText(kSummaryStripDialog, kSummaryStripText), shown);
}

TEST_F(SummaryStrip, StripShowsTheTextOnlyWhileResultsAreShown) {
  // A summary left in the strip after an input change describes a project
  // that no longer exists.
  kit::test::ResetToolkit();
  kit::WDialogLoad(kSummaryStripDialog);
  Factors(kAs2159, 0.0, {0.5, 0.5, 0.5});
  WriteResultsSummary();
  std::string shown = kit::test::FieldText(kSummaryStripDialog, kSummaryStripText);
  EXPECT_NE(shown.find("The Design Geotechnical Strength - Rd,g =  750.0  kN"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Pile top settlement =  12.3  mm"), std::string::npos) << shown;

  gResults.Capacity.ResultsShown = 0;
  WriteResultsSummary();
  EXPECT_EQ(kit::test::FieldText(kSummaryStripDialog, kSummaryStripText), "");
}

}  // namespace

namespace {

using StripAfterRun = ProgramTest;

TEST_F(StripAfterRun, DrivenPileUnderTheUkAnnexWithADowndragIsToldWhole) {
  // Wrong: a driven pile under the UK annex with a 300 kN downdrag on layer
  // 1 ended the strip's settlement sentence "... and the downdrag of 300.0
  // k", and in English units "... and the downdrag", with no value: the
  // strip kept only its first 512 characters.
  ASSERT_FALSE(Start().exited);
  Press(kStartDialog, kStartNewButton);
  Choose(kPileInputPage, 1124, kDrivenPile);
  Press(kPileInputPage, 1246);
  ASSERT_EQ(gProject.Pile.PileType, kDrivenPile);
  Menu(cmd::Ec7Uk);
  Press(kEc7UkDialog, 1413);
  ASSERT_EQ(gProject.Design.DesignCode, kEc7UkAnnex);
  // Layer 1's downdrag box ticked and its force typed, as a user does it.
  Menu(cmd::Downdrag);
  kit::test::UserToggleGridCheckBox(kDowndragDialog, 1404, 1, 1);
  ASSERT_FALSE(Continue().exited);
  kit::test::UserTypeGridCell(kDowndragDialog, 1404, 6, 1, "300");
  ASSERT_FALSE(Continue().exited);
  Press(kDowndragDialog, kDowndragOkButton);
  Menu(cmd::RunAnalysis);
  Press(kAnalyzeDialog, kAnalyzeCloseButton);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);

  struct Case {
    int command;  // 0: as run, in SI units
    const char* force;
    const char* length;
    const char* downdrag;  // the end of the settlement sentence
  } const cases[] = {
      {0, "kN", "m", " and the downdrag of 300.0  kN"},
      {cmd::EnglishUnits, "tons", "ft", " and the downdrag of 33.7  tons"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    if (c.command != 0) Menu(c.command);
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    const std::string strip = kit::test::FieldText(kSummaryStripDialog, kSummaryStripText);
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
      const std::size_t to = strip.find('\n', from);
      lines.push_back(strip.substr(from, to == std::string::npos ? to : to - from));
      if (to == std::string::npos) break;
      from = to + 1;
    }
    ASSERT_EQ(lines.size(), 5u) << strip;
    const char* labels[] = {"Total Design Resistance for DA1-C1 - Rd =  ",
                            "Total Design Resistance for DA1-C2 - Rd =  ",
                            "Design Tension Resistance for DA1-C1 - Rtd =  ",
                            "Design Tension Resistance for DA1-C2 - Rtd =  "};
    const std::string capacityEnd =
        std::string("  ") + c.force + "  for the maximum pile length of ";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
      EXPECT_NE(lines[i].find(capacityEnd), std::string::npos) << lines[i];
      EXPECT_EQ(lines[i].substr(lines[i].size() - std::string(c.length).size() - 2),
                std::string("  ") + c.length)
          << lines[i];
    }
    EXPECT_EQ(lines[4].rfind("Pile top settlement =  ", 0), 0u) << lines[4];
    const std::string end = c.downdrag;
    ASSERT_GE(lines[4].size(), end.size());
    EXPECT_EQ(lines[4].substr(lines[4].size() - end.size()), end) << lines[4];
    EXPECT_TRUE(kit::test::TextBoxShowsAllLines(kSummaryStripDialog, kSummaryStripText));
    if (const char* dir = std::getenv("MORVANE_SHOTS"))
      kit::test::GrabWindow(0, std::string(dir) + "/strip_downdrag_" + c.force + ".png");
  }
}

}  // namespace
