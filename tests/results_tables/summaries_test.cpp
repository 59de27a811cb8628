// The pile and soil input summaries and the quantity list of the Analysis
// Results dialog: what each row shows for each kind of input.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "input/core/design_factors.h"
#include "project/core/project_data.h"
#include "results/analysis_results_dialog.h"
#include "results/core/input_summary_texts.h"
#include "views/core/design_resistances.h"

namespace {

using Rows = std::map<int, std::string>;

struct PileCase {
  const char* what;
  int pileType, section;
  std::vector<double> dims;
  Rows expected;  // rows not named read "-" among rows 3 .. 9
};

TEST(PileSummary, EachSectionShowsOnlyItsOwnDimensions) {
  // A dimension shown in the wrong row, or one the section does not have,
  // misleads the engineer checking his input.
  const PileCase cases[] = {
      {"circular",
       kDrivenPile,
       kCircular,
       {0.6, 0, 0, 0},
       {{1, "Driven Pile"}, {2, "Circular Section"}, {3, "0.600"}}},
      {"rectangular",
       kBoredPile,
       kRectangular,
       {0.5, 0.8, 0, 0},
       {{1, "Bored Pile / Drilled Shaft"}, {2, "Rectangular Section"}, {4, "0.500"}, {5, "0.800"}}},
      {"octagonal",
       kDrivenPile,
       kOctagonal,
       {0.45, 0, 0, 0},
       {{2, "Octagonal Section"}, {4, "0.450"}}},
      {"H",
       kDrivenPile,
       kHSection,
       {0.305, 0.31, 0.011, 0.0125},
       {{2, "H Section"}, {4, "0.305"}, {5, "0.310"}, {6, "0.011"}, {7, "0.013"}}},
      {"pipe",
       kDrivenPile,
       kPipeSection,
       {0.61, 0.585, 0, 0},
       {{2, "Pipe Section"}, {8, "0.610"}, {9, "0.585"}}},
      {"user-defined",
       kDrivenPile,
       kUserDefinedSection,
       {0.5, 1.75, 0.25, 0},
       {{2, "User Defined Section"}, {11, "0.125"}, {12, "2.500"}}},
      {"unknown section", kDrivenPile, 9, {0.6, 0.6, 0.6, 0.6}, {{2, "-"}}},
  };
  for (const PileCase& c : cases) {
    SCOPED_TRACE(c.what);
    PileData pile;
    pile.PileType = c.pileType;
    pile.SectionType = c.section;
    for (int k = 1; k <= 4; ++k) pile.SectionDim[k] = c.dims[static_cast<std::size_t>(k - 1)];
    pile.ToeArea = 0.125;
    pile.PilePerimeter = 2.5;
    AnalysisOptions options;
    options.PL = 25;
    options.PileModulus = 35000000;
    PileSummaryTexts values;
    FormatPileSummaryColumn(pile, options, values);
    for (int row = 3; row <= 9; ++row) {
      if (c.expected.count(row) == 0) {
        EXPECT_EQ(values[row], "-") << "row " << row;
      }
    }
    for (const auto& [row, text] : c.expected) EXPECT_EQ(values[row], text) << "row " << row;
    EXPECT_EQ(values[10], "25.000");
    EXPECT_EQ(values[13], "35000000.0");
    // Every section shows the perimeter and toe area the pile holds, a
    // user-defined one those entered for it (which its page and file hold;
    // the summary once took them from the dimensions a run had restated and
    // wrote them over the entered ones).
    EXPECT_EQ(values[11], "0.125");
    EXPECT_EQ(values[12], "2.500");
    EXPECT_EQ(pile.PilePerimeter, 2.5);
    EXPECT_EQ(pile.ToeArea, 0.125);
  }
}

TEST(PileSummary, EveryLabelAndValuePassesItsCellWhole) {
  // Wrong: the pile summary's cells keep 100 characters; a label or a value
  // longer than that (the widest numbers, English labels, the longest
  // section and pile-type names) would lose its end.
  for (int units : {kUnitsSI, kUnitsEnglish}) {
    PileSummaryTexts labels;
    PileSummaryLabels(units, labels);
    for (int row = 1; row <= kPileSummaryRows; ++row)
      EXPECT_EQ(SummaryCell(labels[row]), labels[row]) << units;
  }
  for (int pileType : {kDrivenPile, kBoredPile}) {
    for (int section = kCircular; section <= kUserDefinedSection; ++section) {
      PileData pile;
      pile.PileType = pileType;
      pile.SectionType = section;
      for (int k = 1; k <= 4; ++k) pile.SectionDim[k] = -1.0e300;
      pile.SecondMoment = pile.SettlementPileLength = pile.GroundSurfaceLevel = -1.0e300;
      pile.PilePerimeter = pile.ToeArea = pile.DBGS = -1.0e300;
      AnalysisOptions options;
      options.PileModulus = options.PL = options.InternalShaftFactor = -1.0e300;
      PileSummaryTexts values;
      FormatPileSummaryColumn(pile, options, values);
      for (int row = 1; row <= kPileSummaryRows; ++row) {
        SCOPED_TRACE(std::to_string(section) + " row " + std::to_string(row));
        EXPECT_EQ(SummaryCell(values[row]), values[row]);
        EXPECT_EQ(values[row].find('*'), std::string::npos) << values[row];
      }
    }
  }
}

TEST(PileSummary, LabelsFollowTheUnitSystem) {
  // English projects store inches, feet and psi; a label in metres would
  // misstate every number beside it.
  PileSummaryTexts si, english;
  PileSummaryLabels(kUnitsSI, si);
  PileSummaryLabels(kUnitsEnglish, english);
  const struct {
    int row;
    const char* si;
    const char* english;
  } cases[] = {
      {1, "Pile Type", "Pile Type"},
      {3, "Pile Diameter (m)", "Pile Diameter (in)"},
      {9, "Internal Diameter (m)", "Internal Diameter (in)"},
      {10, "Pile Length (m)", "Pile Length (ft)"},
      {11, "Gross Section Area (m^2)", "Gross Section Area (in^2)"},
      {12, "Section Perimeter (m)", "Section Perimeter (in)"},
      {13, "Pile Material Stiffness (kPa)", "Pile Material Stiffness (lbs/in^2)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(si[c.row], c.si);
    EXPECT_EQ(english[c.row], c.english);
  }
}

struct SoilCase {
  const char* what;
  int model;
  int strengthInput;
  int tz, qw;
  Rows expected;  // rows 8 and 10 .. 31 not named read "-"
};

class SoilSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = gProject.Soil;
    gProject.Soil = SoilLayerTable{};
  }
  void TearDown() override { gProject.Soil = saved_; }
  // Layer 1 of the project with distinct parameter values, so that a value
  // in the wrong row shows.
  void SetLayer(int model, int strengthInput, int tz, int qw) {
    SoilLayerTable& s = gProject.Soil;
    s.LayerNo = 1;
    s.LayerType[1] = kCohesionlessSoil;
    s.LayerColour[1] = RgbColour(255, 255, 0);
    s.LayerName[1] = "Dense sand";
    s.LayerThk[1] = 12.5;
    s.LayerWaterState[1] = 1;
    s.AnalysisModel[1] = model;
    s.StrengthInput[1] = strengthInput;
    const double slots[9] = {0, 18, 35, 0.8, 0.375, 1.5, 2.5, 0.25, 1.5};
    for (int k = 1; k <= 8; ++k) s.LayerParams(k, 1) = slots[k];
    s.MaxFs[1] = 96;
    s.MaxFb[1] = 4800;
    s.TZCurveOption[1] = tz;
    s.QWCurveOption[1] = qw;
  }
  SoilLayerTable saved_;
};

TEST_F(SoilSummary, EachModelShowsItsOwnParametersInTheirRows) {
  // A parameter in the wrong row, a strength under the wrong kind, or a
  // curve named for the wrong option would misstate the soil input.
  const char* kOneil = "O'Neill and Reese (1999)";
  const SoilCase cases[] = {
      {"FHWA sand by SPT-N",
       231,
       kSptN,
       1,
       1,
       {{8, "FHWA Sand - Bored Pile"},
        {13, "35.0"},
        {17, "0.800"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, kOneil},
        {31, kOneil}}},
      {"general rock, direct strength",
       241,
       kDirectStrength,
       1,
       1,
       {{8, "General Rocks - Bored Pile"},
        {12, "35.0"},
        {16, "0.800"},
        {17, "0.375"},
        {23, "1.500"},
        {24, "2.5"},
        {25, "0.250"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "O'Neill and Hassan (1994)"},
        {31, "Elastic-Plastic Method"}}},
      {"user-defined rock",
       400,
       kDirectStrength,
       1,
       1,
       {{8, "User-Defined Rocks - Bored Pile"},
        {12, "35.0"},
        {26, "0.8"},
        {27, "0.4"},
        {24, "1.5"},
        {25, "2.500"},
        {15, "1.50"},
        {30, "O'Neill and Hassan (1994)"},
        {31, "Elastic-Plastic Method"}}},
      {"API sand, method curves",
       131,
       kDirectStrength,
       1,
       1,
       {{8, "API Sand - Driven Pile"},
        {11, "35.0"},
        {17, "0.800"},
        {18, "0.375"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "API (2002)"},
        {31, "API (2002)"}}},
      {"API sand, other curves",
       131,
       kDirectStrength,
       2,
       2,
       {{8, "API Sand - Driven Pile"},
        {11, "35.0"},
        {17, "0.800"},
        {18, "0.375"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "Coyle and Reese (1966)"},
        {31, "Vijayvergiya and Mosher (1984)"}}},
      {"API clay by cone",
       121,
       kCpt,
       1,
       2,
       {{8, "API Soft Clay - Driven Pile"},
        {14, "35.0"},
        {16, "0.800"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "API (2002)"},
        {31, "Vijayvergiya and Mosher (1984)"}}},
      {"ICP clay",
       124,
       kDirectStrength,
       1,
       1,
       {{8, "ICP Clay - Driven Pile"},
        {10, "35.0"},
        {19, "0.800"},
        {20, "0.375"},
        {21, "1.500"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "Coyle and Reese (1966)"},
        {31, "Vijayvergiya and Mosher (1984)"}}},
      {"user-defined clay",
       200,
       kDirectStrength,
       1,
       1,
       {{8, "User-Defined Clay - Driven Pile"},
        {10, "35.0"},
        {26, "0.8"},
        {27, "0.4"},
        {15, "1.50"},
        {30, "Coyle and Reese (1966)"},
        {31, "Vijayvergiya and Mosher (1984)"}}},
      {"rational beta",
       234,
       kDirectStrength,
       1,
       1,
       {{8, "Rational Beta Method - Bored Pile"},
        {11, "35.0"},
        {16, "0.800"},
        {17, "0.375"},
        {15, "1.50"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, kOneil},
        {31, kOneil}}},
      {"null material", 100, kDirectStrength, 1, 1, {{8, "Null Material - Air"}}},
      {"SPT-based model",
       230,
       kSptN,
       1,
       1,
       {{8, "SPT-based Approach - Bored Pile"},
        {13, "35.0"},
        {16, "0.8"},
        {17, "0.4"},
        {18, "1.5"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, kOneil},
        {31, kOneil}}},
      {"SPT-based driven model",
       130,
       kSptN,
       2,
       2,
       {{8, "SPT-based Approach - Driven Pile"},
        {13, "35.0"},
        {16, "0.8"},
        {17, "0.4"},
        {18, "1.5"},
        {28, "96.0"},
        {29, "4800.0"},
        {30, "Coyle and Reese (1966)"},
        {31, "Vijayvergiya and Mosher (1984)"}}},
      {"unknown model", 999, kDirectStrength, 1, 1, {}},
  };
  for (const SoilCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetLayer(c.model, c.strengthInput, c.tz, c.qw);
    SoilSummaryTexts t;
    FormatSoilSummaryColumn(t, gProject.Soil, 1);
    // The common rows, whatever the model.
    EXPECT_EQ(t[1], "3");
    EXPECT_EQ(t[2], "Cohesionless Soil");
    EXPECT_EQ(t[3], "65535");
    EXPECT_EQ(t[4], "Dense sand");
    EXPECT_EQ(t[5], "12.5");
    EXPECT_EQ(t[6], "1");
    EXPECT_EQ(t[7], std::to_string(c.model));
    EXPECT_EQ(t[9], "18.0");
    for (int row = 8; row <= kSoilSummaryRows; ++row) {
      if (row == 9) continue;
      const auto hit = c.expected.find(row);
      EXPECT_EQ(t[row], hit == c.expected.end() ? "-" : hit->second) << "row " << row;
    }
  }
}

TEST_F(SoilSummary, ATickedBoxStatesAParameterWorkedOutAtEachDepth) {
  // Under a ticked "Resistance Parameters (Default)" the API clay's alpha
  // is worked out from su / sigma'v at each node: a summary showing the
  // stored 0.500 states a value the run does not use. Parameters the run
  // reads in that state (Nq, K/K0, YSR, the rock's factors) stay numbers.
  const struct {
    int model;
    int row;          // the row of the parameter
    const char* set;  // what it reads with the box cleared
    int otherRow;     // a parameter of the same layer the run reads
    const char* other;
  } cases[] = {
      {121, 16, "0.800", 28, "96.0"},  {123, 16, "0.800", 28, "96.0"},
      {131, 17, "0.800", 18, "0.375"}, {133, 17, "0.800", 18, "0.375"},
      {221, 16, "0.800", 28, "96.0"},  {231, 17, "0.800", 28, "96.0"},
      {232, 17, "0.800", 28, "96.0"},  {233, 17, "0.800", 28, "96.0"},
      {234, 16, "0.800", 17, "0.375"}, {124, 0, nullptr, 19, "0.800"},
      {134, 0, nullptr, 22, "0.800"},  {136, 0, nullptr, 22, "0.800"},
      {241, 0, nullptr, 16, "0.800"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    SetLayer(c.model, kDirectStrength, 1, 1);
    for (int ticked : {1, 0}) {
      gProject.Soil.DefaultPYPara[1] = ticked;
      SoilSummaryTexts t;
      FormatSoilSummaryColumn(t, gProject.Soil, 1);
      if (c.row != 0) {
        EXPECT_EQ(t[c.row], ticked == 1 ? "at each depth" : c.set) << ticked;
      }
      EXPECT_EQ(t[c.otherRow], c.other) << ticked;
      for (int row = 1; row <= kSoilSummaryRows; ++row) {
        if (row != c.row || ticked == 0) {
          EXPECT_NE(t[row], "at each depth") << row;
        }
      }
    }
  }
}

TEST_F(SoilSummary, ALayerNumberTheTableDoesNotHoldShowsDashes) {
  // Asking for a layer beyond the table must not read another record.
  SetLayer(231, kSptN, 1, 1);
  for (int layer : {0, 2, 51, -3}) {
    SoilSummaryTexts t;
    FormatSoilSummaryColumn(t, gProject.Soil, layer);
    for (int row = 1; row <= kSoilSummaryRows; ++row) EXPECT_EQ(t[row], "-") << layer << " " << row;
  }
}

TEST(SoilSummaryLabels, UnitLabelsFollowTheUnitSystem) {
  // A label in the other unit system misstates the number beside it.
  SoilSummaryTexts si, english;
  SoilSummaryLabels(kUnitsSI, si);
  SoilSummaryLabels(kUnitsEnglish, english);
  const struct {
    int row;
    const char* si;
    const char* english;
  } cases[] = {
      {5, "Layer Thickness (m)", "Layer Thickness (ft)"},
      {9, "Total Unit Weight (kN/m^3)", "Total Unit Weight (lbs/ft^3)"},
      {11, "Effective Friction Angle (deg)", "Effective Friction Angle (deg)"},
      {15, "Strength Increment with Depth (kPa/m or MPa/m)",
       "Strength Increment with Depth (lbs/ft^2/ft or lbs/in^2/ft)"},
      {24, "Elastic rock modulus (kPa)", "Elastic rock modulus (lbs/in^2)"},
      {29, "Maximum end bearing resistance, fb-max (kPa)",
       "Maximum end bearing resistance, fb-max (lbs/ft^2)"},
      {31, "Q-W Curve Option", "Q-W Curve Option"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(si[c.row], c.si);
    EXPECT_EQ(english[c.row], c.english);
  }
}

TEST(ResultQuantityList, EntriesCarryTheirNumberAndTheCodesTitle) {
  // The combo's entry number is the quantity the plot draws; a wrong count
  // or title would plot something other than what the user picked.
  const auto uk = ResultQuantityEntries(kEc7UkAnnex);
  ASSERT_EQ(uk.size(), 12u);
  EXPECT_EQ(uk[0], "1    Unit Shaft Resistance - qsk");
  EXPECT_EQ(uk[9], "10  Total Characteristic Tension Resistance - Rtk");
  EXPECT_EQ(uk[11], "12  Design Tension Resistance for DA1-C2 - Rtd");
  const auto wl = ResultQuantityEntries(kWorkingLoad);
  ASSERT_EQ(wl.size(), 11u);
  EXPECT_EQ(wl[0], "1    Unit Side Resistance - fs");
  EXPECT_EQ(wl[8], "9    Combined Plot - Allowable");
  EXPECT_EQ(wl[9], "10  Ultimate Uplift Resistance - Qt-ult");
  for (int code : {kAashto, kEc7Others, kAs2159, kEc7Singapore, kEc7Malaysia})
    EXPECT_EQ(ResultQuantityEntries(code).size(), 11u) << code;
  EXPECT_TRUE(ResultQuantityEntries(0).empty());
}

TEST(ResultQuantityList, EveryQuantityTitleIsKeptAndListedWhole) {
  // Wrong: a quantity's title lost its end in the view state's 128-character
  // plot title or in the 128-character entry of the results combo, so that
  // a plot or the list named a quantity only in part. Every title of every
  // code, from both tables, must pass both whole.
  for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
    const std::vector<std::string> entries = ResultQuantityEntries(code);
    const std::vector<std::string> options = ResultPlotTitles(code);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(DesignQuantityCount(code)));
    ASSERT_EQ(options.size(), entries.size());
    for (int k = 1; k <= DesignQuantityCount(code); ++k) {
      SCOPED_TRACE(std::to_string(code) + " quantity " + std::to_string(k));
      for (const std::string& title :
           {DesignQuantityTitle(code, k, TitleTable::DisplayOptions),
            DesignQuantityTitle(code, k, TitleTable::ResultsView), options[k - 1]}) {
        ViewState view;
        view.PlotTitle[k] = title;
        EXPECT_EQ(view.PlotTitle[k].str(), title);
      }
      const std::string& entry = entries[k - 1];
      const std::string title = DesignQuantityTitle(code, k);
      ASSERT_GE(entry.size(), title.size());
      EXPECT_EQ(entry.substr(entry.size() - title.size()), title) << entry;
    }
  }
}

TEST(ResultQuantityList, CaptionNamesTheDesignCode) {
  // The caption is where the engineer reads which code the numbers follow.
  const char* captions[] = {"Analysis Results - Working Load Design Approach",
                            "Analysis Results - AASHTO",
                            "Analysis Results - Eurocode 7 - UK Annex (DA1)",
                            "Analysis Results - Eurocode 7 - Others",
                            "Analysis Results - AS 2159-2009",
                            "Analysis Results - Eurocode 7 - Singapore National Annex",
                            "Analysis Results - Eurocode 7 - Malaysia National Annex"};
  for (int code = 1; code <= 7; ++code) EXPECT_EQ(AnalysisResultsCaption(code), captions[code - 1]);
}

}  // namespace
