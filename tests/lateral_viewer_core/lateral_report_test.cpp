// The lateral input report: the whole text of a full project against a
// golden copy, the formats of its line kinds, and the choices each section
// makes by the input.
#include "lateral/core/viewer/lateral_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace {

using lateral_fixture::Fixture;
using lateral_fixture::FullProject;

std::vector<std::string> Texts(const Fixture& f) {
  std::vector<std::string> out;
  for (const ReportLine& line : BuildLateralInputReport(f.p, f.l)) out.push_back(line.text);
  return out;
}

// The value written for the first line with this label; "<none>" when no
// line has it.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    if (line.size() > 75 && line.compare(0, label.size(), label) == 0 &&
        line.find_first_not_of(' ', label.size()) == 75)
      return line.substr(line.find_first_not_of('\t', 75));
  }
  return "<none>";
}

bool Has(const std::vector<std::string>& lines, const std::string& label) {
  return ValueOf(lines, label) != "<none>";
}

TEST(LateralReport, FullProjectMatchesTheGoldenReportLineForLine) {
  const std::vector<std::string> expected = lateral_fixture::GoldenReport();
  ASSERT_FALSE(expected.empty()) << "golden report missing";

  const Fixture f = FullProject();
  std::vector<std::string> actual;
  const std::string banner = LateralReportBanner();
  for (std::size_t at = 0; at < banner.size();) {
    const std::size_t end = banner.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "banner line without CR LF";
    actual.push_back(banner.substr(at, end - at));
    at = end + 2;
  }
  for (const std::string& t : Texts(f)) actual.push_back(t);

  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "report line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size());
}

TEST(LateralReport, LinesCarryTheFormatsOfTheirKind) {
  const std::vector<ReportLine> r = BuildLateralInputReport(FullProject().p, FullProject().l);
  auto find = [&](const std::string& start) -> const ReportLine& {
    for (const ReportLine& line : r)
      if (line.text.rfind(start, 0) == 0) return line;
    static const ReportLine none;
    ADD_FAILURE() << "no line " << start;
    return none;
  };
  using S = ReportStyle;
  // The first heading takes its format before it is written; the others after.
  EXPECT_EQ(find("Title").before, (std::vector<ReportSpan>{{0, 6, S::Heading}}));
  EXPECT_EQ(find("Option").after, (std::vector<ReportSpan>{{0, 7, S::Heading}}));
  EXPECT_EQ(find("Pile Input").after, (std::vector<ReportSpan>{{0, 10, S::Heading}}));
  // A value is highlighted from the character after the TAB, one past its end.
  const ReportLine& title = find("Project Title:");
  EXPECT_EQ(title.before, (std::vector<ReportSpan>{{0, kReportPlainReach, S::Plain}}));
  EXPECT_EQ(title.after, (std::vector<ReportSpan>{{76, 19, S::Value}}));
  EXPECT_EQ(find("Date:").after, (std::vector<ReportSpan>{{77, 11, S::Value}}));
  EXPECT_TRUE(find("Description:").lineFromEditor);
  // Segment numbers inside the label are highlighted as well.
  EXPECT_EQ(find("Plastic Moment for Pile Segment No 2").after,
            (std::vector<ReportSpan>{{76, 11, S::Value}, {35, 3, S::Value}}));
  EXPECT_EQ(find("The total number of soil layers:").after,
            (std::vector<ReportSpan>{{0, kReportPlainReach, S::Plain}, {76, 3, S::Value}}));
  EXPECT_EQ(find("Load at the pile head").after, (std::vector<ReportSpan>{{0, 21, S::Underline}}));
  // P-multiplier labels carry no highlight of their number.
  EXPECT_EQ(find("P-Multiplier for Layer No 1").after,
            (std::vector<ReportSpan>{{76, 11, S::Value}}));
}

TEST(LateralReport, MaximumLoadStepsAreTheLateralAnalysisOwn) {
  Fixture f = FullProject();
  f.l.Options.MaxLoadSteps = 250;
  EXPECT_EQ(ValueOf(Texts(f), "Maximum number of load steps:"), "250    ");
}

TEST(LateralReport, SectionTypesWriteTheirNameAndDimensions) {
  struct Case {
    int type;
    std::vector<std::string> lines;  // between the pile type and the blank line
  };
  const std::vector<Case> cases = {
      {1, {"Section Type:|Circualr Section", "Section Diameter (m):|0.60 "}},
      {2,
       {"Section Type:|Ractangular Section", "Section Width (m):|0.60 ",
        "Section Height (m):|0.55 "}},
      {3, {"Section Type:|Octangonal Section", "Section Diameter (m):|0.60 "}},
      {5,
       {"Section Type:|Pipe Section", "Outside Diameter (m):|0.60 ", "Inside Diameter (m):|0.55 "}},
      {6, {"Section Type:|User Defined Section", "Section width (m):|0.60 "}},
      {0, {}},
      {7, {}},
  };
  for (const Case& c : cases) {
    Fixture f = FullProject();
    f.p.Pile.SectionType = c.type;
    const std::vector<std::string> t = Texts(f);
    std::size_t at = 0;
    while (at < t.size() && t[at].rfind("Pile Type", 0) != 0) ++at;
    std::vector<std::string> got;
    for (++at; at < t.size() && !t[at].empty(); ++at) {
      const std::size_t tab = t[at].find('\t');
      std::string label = t[at].substr(0, tab);
      label.erase(label.find_last_not_of(' ') + 1);
      got.push_back(label + "|" + t[at].substr(tab + 1));
    }
    EXPECT_EQ(got, c.lines) << "section type " << c.type;
    const bool user = c.type == kUserDefinedSection;
    EXPECT_EQ(ValueOf(t, "Pile Perimeter (m):"), user ? "9.000" : "Default") << c.type;
  }
}

TEST(LateralReport, HeadConditionAndStiffnessModeChooseTheirLines) {
  struct Case {
    int head;
    std::string condition;
    bool spring;
  };
  for (const Case& c : {Case{0, "Free Pile Head", false}, Case{1, "Rigid Pile Head", false},
                        Case{2, "Partialy Restrained", true}, Case{3, "<none>", false}}) {
    Fixture f = FullProject();
    f.l.HeadCondition = c.head;
    const std::vector<std::string> t = Texts(f);
    EXPECT_EQ(ValueOf(t, "Pile Head Boundary Condition:"), c.condition);
    EXPECT_EQ(Has(t, "Rotational Spring (kN.m/rad):"), c.spring);
  }
  struct Mode {
    int mode;
    std::string plastic;
    std::string label;
  };
  for (const Mode& m : {Mode{0, "No", "Bending Stiffness for Pile Segment No 1 (kPa):"},
                        Mode{1, "Yes", "Plastic Moment for Pile Segment No 1  (kN.m):"},
                        Mode{2, "No", "Plastic Moment for Pile Segment No 1  (kN.m):"}}) {
    Fixture f = FullProject();
    f.p.Pile.BendingStiffnessMode = m.mode;
    const std::vector<std::string> t = Texts(f);
    EXPECT_EQ(ValueOf(t, "Plastic Pile Section:"), m.plastic);
    EXPECT_EQ(ValueOf(t, m.label), "850.00    ") << m.mode;
  }
  // Ten segments fill the number field.
  Fixture f = FullProject();
  f.p.Pile.SegmentNo = 10;
  f.p.Pile.BendingStiffnessMode = 0;
  f.p.Pile.SegmentEI[10] = 5;
  EXPECT_EQ(ValueOf(Texts(f), "Bending Stiffness for Pile Segment No 10(kPa):"), "5.00      ");
}

TEST(LateralReport, EachSoilModelWritesItsBlock) {
  struct Case {
    double code;
    std::string name;  // "<none>": the layer ends at its thickness
    int further;       // parameter lines after the name
  };
  const std::vector<Case> cases = {
      {11, "Air", 1},
      {11.9, "Air", 1},
      {12, "Water", 1},
      {21, "API Soft Clay", 5},
      {22, "Soft Clay (Matlock)", 5},
      {23, "Stiff Clay without water (Reese)", 5},
      {24, "Modified Stiff Clay without water (Brown)", 6},
      {25, "Stiff Clay with water (Reese)", 5},
      {31, "API Sand", 3},
      {32, "Sand (Reese)", 3},
      {33, "Liquefied Sand", 0},
      {41, "Weak Rock (Reese)", 6},
      {42, "Strong Rock", 2},
      {43, "Massive Rock", 4},
      {51, "Elastic-Plastic Model", 5},
      {52, "Elastic Model", 3},
      {0, "<none>", 0},
      {13, "<none>", 0},
      {44, "<none>", 0},
      {60, "<none>", 0},
      {std::numeric_limits<double>::quiet_NaN(), "<none>", 0},
      {1e300, "<none>", 0},
  };
  for (const Case& c : cases) {
    Fixture f = FullProject();
    f.p.Soil.LayerNo = 1;
    f.p.Soil.LayerParams(6, 1) = c.code;
    const std::vector<std::string> t = Texts(f);
    EXPECT_EQ(ValueOf(t, "Soil Model Type:"), c.name) << c.code;
    std::size_t at = 0;
    while (at < t.size() && t[at].rfind("Soil Layer Thickness (m):", 0) != 0) ++at;
    std::size_t end = at + 1;
    while (end < t.size() && t[end].rfind("-----", 0) != 0) ++end;
    const int written = static_cast<int>(end - at) - 1;
    EXPECT_EQ(written, c.name == "<none>" ? 0 : 1 + c.further) << c.code;
  }
}

TEST(LateralReport, NumbersTooWideShowTenAsterisks) {
  Fixture f = FullProject();
  f.p.Pile.SectionDim[1] = 100;
  f.l.NodeLoadVector[1] = 1e7;
  f.p.Pile.SegmentLength[1] = -1000;
  const std::vector<std::string> t = Texts(f);
  EXPECT_EQ(ValueOf(t, "Section Width (m):"), "**********");
  EXPECT_EQ(ValueOf(t, "Horizontal force at pile head (kN):"), "**********");
  EXPECT_EQ(ValueOf(t, "Length for Pile Segment No 1  (m):"), "**********");
}

TEST(LateralReport, CountsBeyondTheRecordsAreCutToTheirBounds) {
  Fixture f = FullProject();
  f.p.Pile.SegmentNo = 99;
  f.p.Soil.LayerNo = 80;
  f.l.DistributedLoadCount = 1000;
  std::vector<std::string> t = Texts(f);
  EXPECT_EQ(ValueOf(t, "Pile Segment Number:"), "10");
  EXPECT_EQ(ValueOf(t, "The total number of soil layers:"), "50");
  EXPECT_EQ(ValueOf(t, "Number of P-Multiplier:"), "50");
  EXPECT_EQ(ValueOf(t, "Number of Distributed Load Points:"), "301 ");
  EXPECT_EQ(t.back().substr(0, 30), "P-Multiplier for Layer No 50 :");

  f.p.Pile.SegmentNo = -3;
  f.p.Soil.LayerNo = -1;
  f.l.DistributedLoadCount = -5;
  t = Texts(f);
  EXPECT_EQ(ValueOf(t, "Pile Segment Number:"), "0 ");
  EXPECT_FALSE(Has(t, "Soil Layer No:"));
  EXPECT_FALSE(Has(t, "Distributed Load No:"));
  EXPECT_EQ(t.back().substr(0, 23), "Number of P-Multiplier:");
}

TEST(LateralReport, OptionsAtTheirDefaultsSkipTheTables) {
  Fixture f = FullProject();
  f.l.LoadTypeOption = kOptionDefault;
  f.l.DistributedLoadOption = kOptionDefault;
  f.l.GroupEffectOption = kOptionDefault;
  f.p.Options.UnitSystem = kUnitsEnglish;
  const std::vector<std::string> t = Texts(f);
  EXPECT_EQ(ValueOf(t, "Load Type:"), "Static");
  EXPECT_FALSE(Has(t, "Number of Cyclic Loads:"));
  EXPECT_EQ(ValueOf(t, "Distributed load along the pile shaft:"), "No");
  EXPECT_FALSE(Has(t, "Number of Distributed Load Points:"));
  EXPECT_EQ(ValueOf(t, "Units of Input and Analyses:"), "English Units");
  EXPECT_EQ(t.back().substr(0, 18), "Pile Group Effect:");
  EXPECT_EQ(ValueOf(t, "Pile Group Effect:"), "No");
}

}  // namespace
