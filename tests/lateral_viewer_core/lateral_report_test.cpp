// The lateral input report: the whole text of a full project against a
// golden copy, the formats of its line kinds, and the choices each section
// makes by the input.
#include "lateral/core/viewer/lateral_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "report_fixture.h"

namespace {

using lateral_fixture::Fixture;
using lateral_fixture::FullProject;

// Builds the report from both halves of the fixture and keeps only each line's text, dropping its
// spans and flags. Most tests below read the report through this and ValueOf rather than through
// the styled lines.
std::vector<std::string> Texts(const Fixture& f) {
  std::vector<std::string> out;
  for (const ReportLine& line : BuildLateralInputReport(f.p, f.l)) out.push_back(line.text);
  return out;
}

// The value written for the first line with this label; "<none>" when no
// line has it.
std::string ValueOf(const std::vector<std::string>& lines, const std::string& label) {
  // A line matches only when the label is followed by spaces up to column 75, where the first
  // non-space (the TAB) sits. So "Plastic Moment for Pile Segment No 1" is rejected on a "No
  // 10(kPa):" line, because the non-space '0' at column 36 is not at 75. The value is taken after
  // the tabs with its padding kept, which is why expectations such as "250    " carry trailing
  // spaces.
  for (const std::string& line : lines) {
    if (line.size() > 75 && line.compare(0, label.size(), label) == 0 &&
        line.find_first_not_of(' ', label.size()) == 75)
      return line.substr(line.find_first_not_of('\t', 75));
  }
  // The marker also stands for a label written in another layout, since only the column-75 form is
  // matched.
  return "<none>";
}

// A label counts as present only when some line holds it in the padded form that ValueOf accepts.
bool Has(const std::vector<std::string>& lines, const std::string& label) {
  return ValueOf(lines, label) != "<none>";
}

TEST(LateralReport, FullProjectMatchesTheGoldenReportLineForLine) {
  const std::vector<std::string> expected = lateral_fixture::GoldenReport();
  ASSERT_FALSE(expected.empty()) << "golden report missing";

  const Fixture f = FullProject();
  std::vector<std::string> actual;
  // The golden file holds the banner lines first and the report lines after them, so the banner is
  // split into lines and put ahead of the report text.
  const std::string banner = LateralReportBanner();
  for (std::size_t at = 0; at < banner.size();) {
    const std::size_t end = banner.find("\r\n", at);
    // Every banner line must end in CR LF; a trailing piece without one stops the test here rather
    // than being compared.
    ASSERT_NE(end, std::string::npos) << "banner line without CR LF";
    actual.push_back(banner.substr(at, end - at));
    at = end + 2;
  }
  for (const std::string& t : Texts(f)) actual.push_back(t);

  // Only the common prefix is compared line by line, so a length mismatch still names the first
  // differing line, counted from 1 as in the file; the size check after it catches extra or
  // missing lines.
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "report line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size());
}

TEST(LateralReport, LinesCarryTheFormatsOfTheirKind) {
  const std::vector<ReportLine> r = BuildLateralInputReport(FullProject().p, FullProject().l);
  // Matches the first line that starts with the given text. On a miss it records a failure and
  // returns a static empty line, so the checks after it fail instead of reading past the report.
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
  // Vector equality also checks the number and the order of spans, so an extra span on a heading
  // fails as well.
  EXPECT_EQ(find("Option").after, (std::vector<ReportSpan>{{0, 7, S::Heading}}));
  EXPECT_EQ(find("Pile Input").after, (std::vector<ReportSpan>{{0, 10, S::Heading}}));
  // A value is highlighted from the character after the TAB, one past its end.
  const ReportLine& title = find("Project Title:");
  // Before its value is written, the title line carries one plain span from column 0 out to
  // kReportPlainReach.
  EXPECT_EQ(title.before, (std::vector<ReportSpan>{{0, kReportPlainReach, S::Plain}}));
  // The title "Harbour Wall Piles" is 18 characters, so the span starts after the TAB at 76 and is
  // 19 long, one past its end.
  EXPECT_EQ(title.after, (std::vector<ReportSpan>{{76, 19, S::Value}}));
  EXPECT_EQ(find("Date:").after, (std::vector<ReportSpan>{{77, 11, S::Value}}));
  // The description is the one line checked for coming from the editor text; its spans are left to
  // the golden test.
  EXPECT_TRUE(find("Description:").lineFromEditor);
  // Segment numbers inside the label are highlighted as well.
  EXPECT_EQ(find("Plastic Moment for Pile Segment No 2").after,
            (std::vector<ReportSpan>{{76, 11, S::Value}, {35, 3, S::Value}}));
  // The soil-layer count line carries the plain span after writing, followed by its value span;
  // the order of the two is part of the check.
  EXPECT_EQ(find("The total number of soil layers:").after,
            (std::vector<ReportSpan>{{0, kReportPlainReach, S::Plain}, {76, 3, S::Value}}));
  // The underline covers exactly the 21 characters of "Load at the pile head", not one past as
  // value spans do.
  EXPECT_EQ(find("Load at the pile head").after, (std::vector<ReportSpan>{{0, 21, S::Underline}}));
  // P-multiplier labels carry no highlight of their number.
  EXPECT_EQ(find("P-Multiplier for Layer No 1").after,
            (std::vector<ReportSpan>{{76, 11, S::Value}}));
}

TEST(LateralReport, MaximumLoadStepsAreTheLateralAnalysisOwn) {
  Fixture f = FullProject();
  // The fixture sets p.Options.NumIncrements to 100 and l.Options.MaxLoadSteps to 80. Seeing 250
  // after changing only the lateral option shows the line reads the LateralInput value, padded to
  // seven characters.
  f.l.Options.MaxLoadSteps = 250;
  EXPECT_EQ(ValueOf(Texts(f), "Maximum number of load steps:"), "250    ");
}

TEST(LateralReport, SectionTypesWriteTheirNameAndDimensions) {
  struct Case {
    int type;
    std::vector<std::string> lines;  // between the pile type and the blank line
  };
  // Types 0 and 7 write nothing between the pile type and the blank line; the fixture's own H
  // section is left to the golden test.
  const std::vector<Case> cases = {
      {1, {"Section Type:|Circular Section", "Section Diameter (m):|0.60 "}},
      {2,
       {"Section Type:|Rectangular Section", "Section Width (m):|0.60 ",
        "Section Height (m):|0.55 "}},
      {3, {"Section Type:|Octagonal Section", "Section Diameter (m):|0.60 "}},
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
    // Each row up to the first empty line is split at its TAB, and the label is stripped of its
    // padding. Label and value are then joined with '|' so both are compared in one string.
    for (++at; at < t.size() && !t[at].empty(); ++at) {
      const std::size_t tab = t[at].find('\t');
      std::string label = t[at].substr(0, tab);
      label.erase(label.find_last_not_of(' ') + 1);
      got.push_back(label + "|" + t[at].substr(tab + 1));
    }
    EXPECT_EQ(got, c.lines) << "section type " << c.type;
    const bool user = c.type == kUserDefinedSection;
    // The fixture's perimeter of 9 is written as "9.000" only for kUserDefinedSection; every other
    // type, including 0 and 7, writes "Default".
    EXPECT_EQ(ValueOf(t, "Pile Perimeter (m):"), user ? "9.000" : "Default") << c.type;
  }
}

TEST(LateralReport, HeadConditionAndStiffnessModeChooseTheirLines) {
  struct Case {
    int head;
    std::string condition;
    bool spring;
  };
  // Code 3 names no condition, so the boundary line has no value. Only the partially restrained
  // head (2) adds the rotational spring line.
  for (const Case& c : {Case{0, "Free Pile Head", false}, Case{1, "Rigid Pile Head", false},
                        Case{2, "Partially Restrained", true}, Case{3, "<none>", false}}) {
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
  // Only mode 1 marks the section plastic, yet any nonzero mode labels the segment value as a
  // plastic moment. The value is SegmentEI[1] = 850 under either label, written ten characters
  // wide.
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
  // A two-digit segment number fills its two-character field, so the label runs "No 10(kPa):"
  // where segment 1 has "No 1  (". SegmentEI counts from 1, so index 10 is the tenth segment, and
  // 5 is written as "5.00      ".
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
  // The code is stored as a double, and 11.9 still names Air. Codes between the families (13, 44,
  // 60), 0, NaN and 1e300 match no model.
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
    // A single layer puts the report's only layer block between the thickness line and the first
    // dashed line.
    f.p.Soil.LayerNo = 1;
    // Slot 6 of a layer holds its soil model code.
    f.p.Soil.LayerParams(6, 1) = c.code;
    const std::vector<std::string> t = Texts(f);
    EXPECT_EQ(ValueOf(t, "Soil Model Type:"), c.name) << c.code;
    std::size_t at = 0;
    while (at < t.size() && t[at].rfind("Soil Layer Thickness (m):", 0) != 0) ++at;
    std::size_t end = at + 1;
    while (end < t.size() && t[end].rfind("-----", 0) != 0) ++end;
    // This counts the lines strictly between the thickness line and the dashes. For example, API
    // Soft Clay gives its name line plus 5 parameters, so 6; an unknown code puts the dashes right
    // after the thickness, so 0.
    const int written = static_cast<int>(end - at) - 1;
    EXPECT_EQ(written, c.name == "<none>" ? 0 : 1 + c.further) << c.code;
  }
}

TEST(LateralReport, EachSoilModelPrintsItsSlotsInItsOwnFormats) {
  // Wrong: a model block prints a slot under another label, in another
  // order or with another edit descriptor than the published block (for
  // example the stiff clays' E50 and J, or the massive rock's increase of
  // Young's modulus). Two sets of slot values tell the formats apart: small
  // ones by their decimals, large ones by the width that turns them into
  // ten asterisks.
  const std::string W = "Soil Unit Weight (kN/m^3):", Su = "Undrained shear strength (kPa):",
                    SuRate = "Increase rate of undrained shear strength with depth (kPa/m):",
                    E50 = "E50 Parameter:", J = "J Parameter:", K = "Subgrade K (kN/m^3):",
                    Phi = "Effective friction angle (deg):",
                    Ucs = "Unconfined Compressive strength (MPa):",
                    Young = "Young's Modulus (kPa):",
                    YoungRate = "Increase rate of Young's Modulus with Depth (kPa/m):";
  struct Line {
    std::string label;
    int slot, width, decimals;
  };
  using Block = std::vector<Line>;
  // The three clay lines shared by codes 21 to 25: unit weight from slot 1, strength from slot 2
  // and its rate from slot 7.
  const Block clay = {{W, 1, 7, 2}, {Su, 2, 7, 2}, {SuRate, 7, 7, 2}};
  // Takes the first block by value and appends the second, so the shared clay block is never
  // changed.
  auto with = [](Block a, const Block& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    int code;
    std::string name;
    Block lines;
  } cases[] = {
      {11, "Air", {{W, 1, 7, 2}}},
      {12, "Water", {{W, 1, 7, 2}}},
      {21, "API Soft Clay", with(clay, {{E50, 3, 7, 3}, {J, 4, 7, 3}})},
      {22, "Soft Clay (Matlock)", with(clay, {{E50, 3, 7, 3}, {J, 4, 7, 2}})},
      {23, "Stiff Clay without water (Reese)", with(clay, {{E50, 3, 8, 5}, {J, 4, 8, 5}})},
      {24, "Modified Stiff Clay without water (Brown)",
       with(clay, {{E50, 3, 8, 5}, {J, 4, 8, 5}, {K, 5, 10, 2}})},
      {25, "Stiff Clay with water (Reese)", with(clay, {{E50, 3, 8, 5}, {K, 5, 10, 2}})},
      {31, "API Sand", {{W, 1, 7, 2}, {Phi, 2, 7, 2}, {K, 5, 10, 2}}},
      {32, "Sand (Reese)", {{W, 1, 7, 2}, {Phi, 2, 7, 2}, {K, 5, 10, 2}}},
      {33, "Liquefied Sand", {}},
      {41,
       "Weak Rock (Reese)",
       {{W, 1, 7, 2},
        {Ucs, 2, 7, 2},
        {"Increase rate of unconfined compressive strength with depth (MPa/m):", 7, 7, 2},
        {"Eps-rm Parameter:", 3, 10, 5},
        {"Initial Modulus, Eir (kPa):", 4, 10, 2},
        {"Rock RQD:", 5, 7, 2}}},
      {42, "Strong Rock", {{W, 1, 7, 2}, {Ucs, 2, 7, 2}}},
      {43, "Massive Rock", {{W, 1, 7, 2}, {Ucs, 2, 7, 2}, {Young, 4, 10, 2}, {YoungRate, 8, 7, 2}}},
      {51,
       "Elastic-Plastic Model",
       {{W, 1, 7, 2},
        {Ucs, 2, 7, 2},
        {Young, 4, 10, 2},
        {"Poisson's Ratio:", 5, 7, 2},
        {YoungRate, 8, 10, 2}}},
      {52,
       "Elastic Model",
       {{W, 1, 7, 2},
        {"Spring Constant (kPa):", 4, 10, 2},
        {"Increase rate of Spring Constant with Depth (kPa/m):", 8, 10, 2}}},
  };
  auto trim = [](const std::string& t) {
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return t.substr(first, t.find_last_not_of(" \t") - first + 1);
  };
  // (Fw.d) by hand: a text wider than w is ten asterisks.
  auto fixed = [](double v, int w, int d) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", d, v);
    const std::string s = text;
    return static_cast<int>(s.size()) > w ? std::string(10, '*') : s;
  };
  // Index 0 stays unused because slots count from 1, and slot 6 is left 0 because the model code
  // overwrites it. Every other slot has its own value, so a line printed from the wrong slot shows
  // up.
  const double small[9] = {0,        1.123456, 2.123456, 3.123456, 4.123456,
                           5.123456, 0,        7.123456, 8.123456};
  const double large[9] = {0,          18.123456, 30.987654, 123.123456789, 12345.6789,
                           123456.789, 0,         7.123456,  12345.678};
  for (const double* slots : {small, large}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.code << (slots == small ? " small" : " large"));
      Fixture f = FullProject();
      f.p.Soil.LayerNo = 1;
      // Slots 1 to 8 are filled first; the code then replaces slot 6.
      for (int k = 1; k <= 8; ++k) f.p.Soil.LayerParams(k, 1) = slots[k];
      f.p.Soil.LayerParams(6, 1) = c.code;
      const std::vector<std::string> t = Texts(f);
      std::size_t at = 0;
      while (at < t.size() && t[at].rfind("Soil Model Type:", 0) != 0) ++at;
      ASSERT_LT(at, t.size());
      // The model name is read from column 75 on, with the TAB and padding trimmed.
      EXPECT_EQ(trim(t[at].substr(75)), c.name);
      std::vector<std::pair<std::string, std::string>> printed, expected;
      // Each line up to the dashes is split at column 75 into a trimmed label and value. Comparing
      // the pairs checks the labels, their order and their formats together.
      for (std::size_t i = at + 1; i < t.size() && t[i].rfind("-----", 0) != 0; ++i) {
        ASSERT_GT(t[i].size(), 75u) << t[i];
        printed.emplace_back(trim(t[i].substr(0, 75)), trim(t[i].substr(75)));
      }
      for (const Line& l : c.lines) {
        // The expected value goes through the same Fw.d rule, so a width or decimals that differ
        // from the table give a different text.
        expected.emplace_back(l.label, fixed(slots[l.slot], l.width, l.decimals));
      }
      EXPECT_EQ(printed, expected);
    }
  }
}

TEST(LateralReport, NumbersTooWideShowTenAsterisks) {
  Fixture f = FullProject();
  // Under the fixture's H section, SectionDim[1] feeds the "Section Width" line. Each of the three
  // values is too wide for its field, so each value reads as ten asterisks.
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
  // Counts past the records are clamped: 99 segments become 10, and 80 layers give 50 layers and
  // 50 p-multipliers. 1000 load points become 301, written as "301 ", padded to four characters.
  f.p.Pile.SegmentNo = 99;
  f.p.Soil.LayerNo = 80;
  f.l.DistributedLoadCount = 1000;
  std::vector<std::string> t = Texts(f);
  EXPECT_EQ(ValueOf(t, "Pile Segment Number:"), "10");
  EXPECT_EQ(ValueOf(t, "The total number of soil layers:"), "50");
  EXPECT_EQ(ValueOf(t, "Number of P-Multiplier:"), "50");
  EXPECT_EQ(ValueOf(t, "Number of Distributed Load Points:"), "301 ");
  // The p-multiplier rows end the report, and the last one is layer 50, so rows follow the clamped
  // count.
  EXPECT_EQ(t.back().substr(0, 30), "P-Multiplier for Layer No 50 :");

  // Negative counts clamp to zero: the segment count reads "0 ", no layer or load rows are
  // written, and the report ends at the p-multiplier count with no rows after it.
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
  // Each option at kOptionDefault drops its table. With the group effect at its default the report
  // ends at the "Pile Group Effect:" line, so no p-multiplier section is written.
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
