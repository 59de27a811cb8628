#include "views/summary_strip.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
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

TEST_F(SummaryStrip, ValueTooLargeShowsInTheExponentFormAndLongTextIsCutAt512) {
  // An oversized value must show in the exponent form, never as a wrong
  // number nor as a row of asterisks; the text must never run past the
  // strip's 512 characters.
  Factors(kAs2159, 0.0, {0.5, 0.5, 0.5});
  gResults.Capacity.ShaftCapacity[101] = 1e12;
  const std::string text = ResultsSummaryText();
  EXPECT_NE(text.find("=  5.0000E+11  kN"), std::string::npos) << text;

  Factors(kEc7UkAnnex, 1e-9, {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3});
  gProject.Options.UnitSystem = kUnitsEnglish;
  gProject.Options.PL = 123456.7;
  EXPECT_LE(ResultsSummaryText().size(), 512u);
}

TEST_F(SummaryStrip, StripShowsTheTextOnlyWhileResultsAreShown) {
  // A summary left in the strip after an input change describes a project
  // that no longer exists.
  kit::test::ResetToolkit();
  kit::WDialogLoad(kSummaryStripDialog);
  Factors(kAs2159, 0.0, {0.5, 0.5, 0.5});
  WriteResultsSummary();
  std::string shown = kit::test::FieldText(kSummaryStripDialog, 1224);
  EXPECT_NE(shown.find("The Design Geotechnical Strength - Rd,g =  750.0  kN"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Pile top settlement =  12.3  mm"), std::string::npos) << shown;

  gResults.Capacity.ResultsShown = 0;
  WriteResultsSummary();
  EXPECT_EQ(kit::test::FieldText(kSummaryStripDialog, 1224), "");
}

}  // namespace
