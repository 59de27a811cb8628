#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "project/core/design_code_texts.h"
#include "short_pile/short_pile_fixture.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {
namespace {

using namespace short_pile_ids;
constexpr int kMethod = kMethodCombo, kStandard = kStandardCombo;
constexpr int kDiameter = kDiameterField, kUnitWeight = kUnitWeightField,
              kStrength = kStrengthField, kH = kHorizontalForceField, kBM = kMomentField,
              kFactor = kFactorField;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(ShortPileTool, OpensWithItsTitleDefaultsAndButtons) {
  // The tool must open its own dialog, with the default pile and soil and
  // the buttons' tooltips, and no result from an earlier use.
  EXPECT_TRUE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));
  EXPECT_EQ(kit::test::DialogTitle(short_pile_ids::kShortPileDialog),
            "Brennock - Short Pile Lateral Capacity Analysis");
  EXPECT_EQ(Field(kMethod), "Broms Method for Cohesionless Soils");
  EXPECT_EQ(Field(kStandard), DesignCodeName(kAs2159));
  EXPECT_EQ(Field(1204), "Effective Friction Angle, Phi");
  EXPECT_EQ(Field(1206), "Deg");
  EXPECT_EQ(Field(kStrength), "30.00");
  EXPECT_EQ(Field(kUnitWeight), "20.00");
  EXPECT_EQ(Field(kDiameter), "1.00");
  EXPECT_EQ(Field(kH), "150.00");
  EXPECT_EQ(Field(kBM), "250.00");
  EXPECT_EQ(Field(kFactor), "0.500");
  EXPECT_EQ(Field(kResult), "");
  EXPECT_EQ(kit::test::FieldTooltip(short_pile_ids::kShortPileDialog, 1351), "Run the analysis");
  EXPECT_EQ(kit::test::FieldTooltip(short_pile_ids::kShortPileDialog, 1352), "Apply the changes");
  EXPECT_EQ(kit::test::FieldTooltip(short_pile_ids::kShortPileDialog, 1346), "Copy the results");
}

TEST_F(ShortPileTool, TheStandardsNameTheirCodesAsEveryOtherPlaceDoes) {
  // Wrong: the tool named the code "Limit State Design - AUS 2159" where the
  // design code dialogs, the results and the profile read "... AS 2159".
  EXPECT_EQ(kit::test::FieldEntries(short_pile_ids::kShortPileDialog, kStandard),
            (std::vector<std::string>{DesignCodeName(kWorkingLoad), DesignCodeName(kAashto),
                                      DesignCodeName(kAs2159)}));
  EXPECT_EQ(Field(kStandard), DesignCodeName(kAs2159));
  EXPECT_EQ(Field(1344), DesignCodeName(kAs2159));
}

struct RunCase {
  const char* name;
  int method;
  int standard;        // 0: left as it opens
  const char* factor;  // nullptr: as the standard leaves it
  const char* length;
  const char* moment;  // nullptr: the rock method gives none
};

// Each method must give its own length and moment from the dialog's inputs.
const RunCase kRuns[] = {
    {"cohesionless, factor 0.5", 1, 0, nullptr, "3.79", "432.57"},
    {"cohesionless, factor 1", 1, 0, "1", "2.82", "379.10"},
    {"cohesive, factor 0.5", 2, 0, nullptr, "6.68", "558.33"},
    {"cohesive, working load", 2, 1, nullptr, "8.33", "600.00"},
    {"rock, AASHTO", 3, 2, nullptr, "2.04", nullptr},
};

TEST_F(ShortPileTool, EachMethodRunsFromAnalyzeAndApply) {
  // A wrong method, factor or result text shows as a wrong line here.
  for (int button : {1351, 1352}) {
    for (const RunCase& c : kRuns) {
      SCOPED_TRACE(testing::Message() << c.name << " button " << button);
      OpenTool();
      if (c.method != 1) Choose(kMethod, c.method);
      if (c.standard) Choose(kStandard, c.standard);
      if (c.factor) Type(kFactor, c.factor);
      Press(button);
      std::string want = std::string("Required Pile Length = ") + c.length + " m";
      if (c.moment) want += std::string("\r\nMaximum Bending Moment = ") + c.moment + " kN.m";
      EXPECT_EQ(WithoutCarriageReturns(Field(kResult)), WithoutCarriageReturns(want));
    }
  }
}

TEST_F(ShortPileTool, ApplyRunsWithTheValuesAsShownAnalyzeWithTheValuesAsTyped) {
  // Apply must write the inputs back with two decimals and run with those;
  // Analyze must run with what was typed.
  Type(kFactor, "0.126");
  Press(1351);
  EXPECT_EQ(Field(kFactor), "0.126");
  EXPECT_TRUE(Contains(Field(kResult), "= 7.01 m")) << Field(kResult);
  Press(1352);
  EXPECT_EQ(Field(kFactor), "0.13");
  EXPECT_EQ(Field(kH), "150.00");
  EXPECT_EQ(Field(kStrength), "30.00");
  EXPECT_TRUE(Contains(Field(kResult), "= 6.91 m")) << Field(kResult);
  // The moment from a strict factor is never negative.
  EXPECT_TRUE(Contains(Field(kResult), "Maximum Bending Moment = 608.06 kN.m")) << Field(kResult);
}

struct BadInput {
  const char* name;
  int method;
  int field;
  const char* text;
  const char* named;  // what the message must name
};

// An empty or out-of-range input must be refused by its name, and nothing
// may run with a value the user did not give.
const BadInput kBadInputs[] = {
    {"empty diameter", 1, kDiameter, "", "Pile Diameter"},
    {"diameter too large", 1, kDiameter, "7", "Pile Diameter"},
    {"friction angle too large", 1, kStrength, "50", "Effective Friction Angle, Phi"},
    {"strength too large", 2, kStrength, "600", "Undrained Shear Strength, Su"},
    {"empty rock capacity", 3, kStrength, "", "Ultimate Lateral Bearing Capacity, qu"},
    {"negative force", 3, kH, "-1", "Horizontal Force, H"},
    {"empty moment", 2, kBM, "", "Bending Moment, BM"},
    {"zero factor", 1, kFactor, "0", "Geotechnical Strength Reduction Factor"},
    {"unit weight not a number", 1, kUnitWeight, "abc", "Effective Unit Weight"},
};

TEST_F(ShortPileTool, BadInputIsRefusedByNameAndNothingRuns) {
  for (int button : {1351, 1352}) {
    for (const BadInput& c : kBadInputs) {
      SCOPED_TRACE(testing::Message() << c.name << " button " << button);
      OpenTool();
      if (c.method != 1) Choose(kMethod, c.method);
      Type(c.field, c.text);
      const auto before = ToolPicture();
      Press(button);
      ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
      EXPECT_TRUE(Contains(kit::test::MessageBoxes()[0].text, c.named))
          << kit::test::MessageBoxes()[0].text;
      EXPECT_EQ(Field(kResult), "");
      EXPECT_EQ(ToolPicture().rgb, before.rgb);  // still the sketch
    }
  }
}

TEST_F(ShortPileTool, UnusedUnitWeightDoesNotBlockTheOtherMethods) {
  // Only the cohesionless method reads the unit weight; an empty one must
  // not stop a rock run.
  Choose(kMethod, 3);
  Type(kUnitWeight, "");
  Press(1351);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  EXPECT_TRUE(Contains(Field(kResult), "Required Pile Length ="));
}

TEST_F(ShortPileTool, CombosSetTheirTextsAndClearTheResult) {
  // A change of method or standard must set the texts and defaults that go
  // with it and take away a result that no longer matches the inputs.
  struct Case {
    int combo, entry, field;
    const char* text;
  };
  const Case cases[] = {
      {kMethod, 2, 1204, "Undrained Shear Strength, Su"},
      {kMethod, 2, 1206, "kPa"},
      {kMethod, 2, kStrength, "30.00"},
      {kMethod, 3, 1204, "Ultimate Lateral Bearing Capacity, qu"},
      {kMethod, 3, kStrength, "1000.00"},
      {kMethod, 1, 1206, "Deg"},
      {kStandard, 1, 1339, "Applied Forces at the Pile Head (working)"},
      {kStandard, 1, 1344, "Working Load Design Approach"},
      {kStandard, 1, 1345, "Factor of Safety"},
      {kStandard, 1, kFactor, "3.00"},
      {kStandard, 2, 1344, "AASHTO"},
      {kStandard, 2, 1345, "Geotechnical Resistance Factor"},
      {kStandard, 3, 1344, "AS 2159-2009"},
      {kStandard, 3, 1345, "Geotechnical Strength Reduction Factor"},
      {kStandard, 3, kFactor, "0.40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.combo << "/" << c.entry << " field " << c.field);
    Press(1351);
    ASSERT_NE(Field(kResult), "");
    Choose(c.combo, c.entry);
    EXPECT_EQ(Field(c.field), c.text);
    EXPECT_EQ(Field(kResult), "");
  }
}

TEST_F(ShortPileTool, ReopeningMatchesTheCombosAndKeepsTheLoads) {
  // After a cohesive run the dialog must not reopen with the friction-angle
  // label and range on the cohesive method.
  Choose(kMethod, 2);
  Choose(kStandard, 1);
  Type(kH, "120");
  Type(kStrength, "45");
  Type(kDiameter, "2");
  Press(1351);
  Press(2);
  EXPECT_FALSE(kit::test::DialogVisible(short_pile_ids::kShortPileDialog));

  Menu(cmd::Brennock);
  EXPECT_EQ(Field(kMethod), "Broms Method for Cohesive Soils");
  EXPECT_EQ(Field(1204), "Undrained Shear Strength, Su");
  EXPECT_EQ(Field(1206), "kPa");
  EXPECT_EQ(Field(kStrength), "30.00");
  EXPECT_EQ(Field(kDiameter), "1.00");
  EXPECT_EQ(Field(1345), "Factor of Safety");
  EXPECT_EQ(Field(kFactor), "3.00");
  EXPECT_EQ(Field(kH), "120");
  EXPECT_EQ(Field(kResult), "");
  // The range is the cohesive one: 400 kPa runs, 600 kPa is refused.
  Type(kStrength, "400");
  Press(1351);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  Type(kStrength, "600");
  Press(1351);
  EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
}

TEST_F(ShortPileTool, CohesionlessRunTracesEverySearchStep) {
  // The trace must show the search that gave the length, ending on it.
  const std::string trace = ::testing::TempDir() + "short_pile_trace.txt";
  kit::test::SetTraceFile(trace);
  Press(1351);
  std::ifstream in(trace);
  std::vector<std::string> lengths;
  bool sawForce = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("TempPileL", 0) == 0) lengths.push_back(line);
    if (line.rfind("HForce1", 0) == 0) sawForce = Contains(line, "300");
  }
  EXPECT_TRUE(sawForce);
  ASSERT_GE(lengths.size(), 3u);
  EXPECT_TRUE(Contains(lengths.back(), "3.793")) << lengths.back();
}

}  // namespace
}  // namespace short_pile_test
