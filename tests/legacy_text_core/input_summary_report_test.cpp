// The fixed-column input summary of the older viewer: a project with every
// kind of layer the two soil tables tell apart, line for line against a
// report built independently from the layout's tables; and the lines that
// depend on the plug, the section and the counts.
#include "legacy/core/text_project/input_summary_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The project of the golden summary: an H pile and six layers of every kind
// the two soil tables tell apart.
void SummaryProject(ProjectDataSet& p) {
  p.Info.ProjectTitle = "Summary golden";
  p.Info.JobNumber = "J-77";
  p.Info.DesignEngineer = "R. Tester";
  p.Info.ClientName = "Port Works";
  p.Info.ProjectDate = "14/12/2026";
  p.Info.ProjectDescription = "Several layer kinds";
  p.Options.NumIncrements = 100;
  p.Design.ResistanceFactor[1] = 0.5;
  p.Design.ResistanceFactor[3] = 0.6;
  p.Design.ResistanceFactor[2] = 0.4;
  p.Options.DepthParamX1 = 150.0;  // does not fit F5.2
  p.Options.DepthParamX2 = 0.8;
  p.Options.PlugCondition = kUnplugged;
  p.Options.InternalShaftFactor = 0.8;
  p.Options.UnitSystem = kUnitsSI;
  p.Pile.PileType = kBoredPile;
  p.Pile.SectionType = kHSection;
  const double dims[4] = {0.3, 0.3, 0.01, 0.015};
  for (int k = 1; k <= 4; ++k) p.Pile.SectionDim[k] = dims[k - 1];
  p.Options.PileModulus = 2.0e8;
  p.Options.PL = 30.0;
  p.Pile.GroundSurfaceLevel = -1.5;
  struct Layer {
    const char* name;
    double thk;
    int water, type, strength, model;
    double params[8];
  };
  const Layer layers[] = {
      {"  Soft clay with a rather long layer name here",
       15.0,
       0,
       2,
       1,
       124,
       {18, 25.5, 0.55, 1.2, 0.3, 0, 0, 1.25}},
      {"Dense sand", 125.0, 2, 3, 3, 134, {19.5, 12.34, 29.0, 0, 0, 0, 0, 0.5}},
      {"Weak rock", 8.0, 1, 4, 1, 241, {22, 5.5, 0.4, 0.5, 1.2, 504256.2, 0.25, 0.1}},
      {"Clay by SPT", 6.0, 1, 2, 2, 230, {17, 12, 0, 0, 0, 0, 0, 0}},
      {"Water", 2.0, 1, 1, 0, 150, {10, 0, 0, 0, 0, 0, 0, 0}},
      {"User clay", 4.0, 0, 2, 0, 200, {18, 0, 45.5, 900.25, 0, 0, 0, 0}},
  };
  p.Soil.LayerNo = 6;
  for (int i = 1; i <= 6; ++i) {
    const Layer& l = layers[i - 1];
    p.Soil.LayerName[i] = l.name;
    p.Soil.LayerThk[i] = l.thk;
    p.Soil.LayerWaterState[i] = l.water;
    p.Soil.LayerType[i] = l.type;
    p.Soil.StrengthInput[i] = l.strength;
    p.Soil.AnalysisModel[i] = l.model;
    for (int k = 1; k <= 8; ++k) p.Soil.LayerParams(k, i) = l.params[k - 1];
  }
  p.Loads.AxialLoad = 1200.5;
  p.Loads.LoadingType = kUplift;
}

TEST(InputSummaryReport, SeveralLayerKindsLineForLine) {
  // Wrong: a field would stand in other columns, a row would be chosen for
  // the wrong layer kind, or a value that does not fit would not show stars.
  ProjectDataSet p;
  SummaryProject(p);
  std::ifstream file(std::string(MORVANE_TESTS_DIR) + "/legacy_text_core/input_summary.golden");
  std::stringstream golden;
  golden << file.rdbuf();
  std::istringstream want(golden.str()), got(InputSummaryReport(p));
  std::string a, b;
  int line = 0;
  while (std::getline(want, a)) {
    ++line;
    ASSERT_TRUE(std::getline(got, b)) << "the report ends before line " << line;
    EXPECT_EQ(b, a) << "line " << line;
  }
  EXPECT_FALSE(std::getline(got, b)) << "the report runs on after line " << line;
}

// Lines of a report that hold `label` (with its " =").
std::vector<std::string> LinesWith(const std::string& report, const std::string& label) {
  std::vector<std::string> found;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    // The label ends in column 55 (54 for a few), the "=" stands in 57.
    const std::string head = line.substr(0, 55);
    std::string trimmed = head.substr(0, head.find_last_not_of(' ') + 1);
    if (line.size() > 56 && line[56] == '=' && trimmed.size() >= label.size() &&
        trimmed.compare(trimmed.size() - label.size(), label.size(), label) == 0 &&
        (trimmed.size() == label.size() || trimmed[trimmed.size() - label.size() - 1] == ' ')) {
      found.push_back(line);
    }
  }
  return found;
}

TEST(InputSummaryReport, LinesChosenByPlugSectionAndCounts) {
  // Wrong: a plugged pile would show the reduction factor, a user-defined
  // section the default lines, or an unknown section a section at all.
  ProjectDataSet p;
  SummaryProject(p);
  p.Options.PlugCondition = kPlugged;
  p.Pile.SectionType = kUserDefinedSection;
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.PilePerimeter = 1.885;
  p.Pile.ToeArea = 0.283;
  p.Pile.SecondMoment = 6.36e-3;
  p.Options.PileModulus = 3.5e7;
  p.Design.ResistanceFactor[1] = 100.0;
  p.Soil.LayerNo = 0;
  p.Info.ProjectTitle = std::string(64, 'X');
  const std::string report = InputSummaryReport(p);
  EXPECT_EQ(LinesWith(report, "Plugged condition for steel open-ended pile").at(0).substr(56),
            "=   Plugged");
  EXPECT_TRUE(LinesWith(report, "Reduction factor for the internal shaft resistance").empty());
  EXPECT_EQ(LinesWith(report, "Moment of Inertia (m^4)").at(0).substr(56), "=   6.3600E-03");
  EXPECT_EQ(LinesWith(report, "Pile Perimeter (m)").at(0).substr(56), "=   1.89");
  EXPECT_EQ(report.find("Default"), std::string::npos);
  EXPECT_EQ(LinesWith(report, "Pile Material Stiffness (kPa)").at(0).substr(56), "=   3.5000E+07");
  EXPECT_EQ(
      LinesWith(report, "Resistance factor for shaft resistance in compression").at(0).substr(56),
      "=  *****");
  EXPECT_EQ(LinesWith(report, "Title").at(0).substr(56), "=   " + std::string(64, 'X'));
  // No layers: each table's header runs straight into its closing rule.
  const std::string soil = SoilLayerInformation(p.Soil);
  EXPECT_NE(soil.find("---------\n " + std::string(133, '-') + "\n"), std::string::npos);
  EXPECT_NE(soil.find("-------\n " + std::string(119, '-') + " \n"), std::string::npos);

  // An unknown section: no section lines; the stiffness follows the pile type.
  p.Pile.SectionType = 0;
  const std::string none = InputSummaryReport(p);
  EXPECT_TRUE(LinesWith(none, "Section Type").empty());
  const std::size_t type = none.find("Pile Type =");
  const std::size_t next = none.find('\n', type);
  EXPECT_NE(none.substr(next + 1, 60).find("Pile Material Stiffness (kPa) ="), std::string::npos);
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(InputSummaryReport, ClosingRulesStandUnderTheHeaderRules) {
  // Wrong: a table's closing dashes would stick out one column left of the
  // dashes under its headings, the only lines of the report that do not
  // start with a blank.
  ProjectDataSet p;
  SummaryProject(p);
  const std::vector<std::string> lines = Lines(SoilLayerInformation(p.Soil));
  int rules = 0;
  std::string header;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line.empty() || line[0] == ' ') << line;
    if (line.find("------  ---") == 1) header = line;
    if (line.find_first_not_of(' ') != std::string::npos &&
        line.find_first_not_of(" -") == std::string::npos && !header.empty()) {
      ++rules;
      EXPECT_EQ(line.find('-'), header.find('-')) << line;
      EXPECT_EQ(line.find_last_of('-'), header.find_last_of('-')) << line;
      header.clear();
    }
  }
  EXPECT_EQ(rules, 2);
}

TEST(InputSummaryReport, TheNewProjectsSecondClosingRuleKeepsItsTrailingBlank) {
  // Wrong: the closing dashes of the second soil table lost the blank that
  // ends them, so the default project's report differed from its layout.
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "05/03/2021");
  const std::vector<std::string> lines = Lines(InputSummaryReport(p));
  ASSERT_GE(lines.size(), 64u);
  EXPECT_EQ(lines[63], " " + std::string(119, '-') + " ");
}

TEST(InputSummaryReport, LayerNamesAreCutByCharacters) {
  // Wrong: a name with accents would be cut inside a character (an invalid
  // text in the viewer) or push the thickness out of its column.
  ProjectDataSet p;
  SummaryProject(p);
  std::string accents;  // 40 characters, 80 bytes
  for (int k = 0; k < 40; ++k) accents += "\xC3\xA9";
  const std::pair<std::string, std::string> cases[] = {
      {"Argile \xC3\xA9", "Argile \xC3\xA9" + std::string(29, ' ')},
      {accents, accents.substr(0, 74)},
      {"  \xE2\x82\xAC" + std::string(40, 'x'), "\xE2\x82\xAC" + std::string(36, 'x')},
  };
  for (const auto& [name, shown] : cases) {
    p.Soil.LayerName[1] = name;
    const std::vector<std::string> lines = Lines(SoilLayerInformation(p.Soil));
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("   1", 0) == 0; });
    ASSERT_NE(row, lines.end());
    // Columns 11 to 47 hold the name, column 48 a blank, the thickness
    // (F4.1) columns 49 to 52.
    EXPECT_EQ(row->substr(10, shown.size()), shown);
    EXPECT_EQ(row->substr(10 + shown.size(), 5), " 15.0");
  }
}

}  // namespace
