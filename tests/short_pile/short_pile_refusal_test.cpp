// A value the tool refuses, in every field of each method: the field keeps
// the value it held, whether that came from the opening, from the user's
// typing or from an Apply, and the next run computes with that value.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "short_pile/short_pile_fixture.h"
#include "tools/short_pile_lateral/core/short_pile_formulas.h"
#include "tools/short_pile_lateral/short_pile_diagrams.h"
#include "tools/short_pile_lateral/short_pile_ids.h"

namespace short_pile_test {
namespace {

using namespace short_pile_ids;

constexpr int kAnalyze = kAnalyzeButton, kApply = kApplyButton;

// The inputs of a run, as the tool starts with them.
struct Inputs {
  double D = 1.0, gamma = 20.0, strength = 30.0, H = 150.0, BM = 250.0, k = 0.5;
};

double& InputOf(Inputs& in, int field) {
  switch (field) {
    case kDiameterField:
      return in.D;
    case kUnitWeightField:
      return in.gamma;
    case kStrengthField:
      return in.strength;
    case kHorizontalForceField:
      return in.H;
    case kMomentField:
      return in.BM;
    default:
      return in.k;
  }
}

// The result text the formulas give for these inputs.
std::string ResultFor(int method, const Inputs& in) {
  const auto length = [](double L) {
    return "Required Pile Length = " + ShortPileNumberText(L) + " m";
  };
  const auto moment = [](double M) {
    return "\nMaximum Bending Moment = " + ShortPileNumberText(M) + " kN.m";
  };
  if (method == kCohesionlessMethod) {
    const auto r = BromsCohesionless(in.D, in.gamma, in.strength, in.H, in.BM, in.k);
    return length(r.L) + moment(r.Mmax);
  }
  if (method == kCohesiveMethod) {
    const auto r = BromsCohesive(in.D, in.strength, in.H, in.BM, in.k);
    return length(r.L) + moment(r.Mmax);
  }
  return length(GeoguideRock(in.D, in.strength, in.H, in.BM, in.k).L);
}

struct RefusalCase {
  int method;
  int field;
  const char* opened;  // the text the field holds when the tool opens
  const char* good;    // a value it takes, typed before the refused one
  const char* bad;     // a value outside its range
  const char* name;    // nullptr: the factor, named by its label
  const char* range;
};

const RefusalCase kCases[] = {
    {1, kDiameterField, "1.00", "1.234", "5.1", "Pile Diameter", "from 0.1 to 5 m"},
    {1, kUnitWeightField, "20.00", "18.456", "0.05", "Effective Unit Weight",
     "from 0.1 to 100 kN/m^3"},
    {1, kStrengthField, "30.00", "32.5", "45.001", "Effective Friction Angle, Phi",
     "from 0.001 to 45 Deg"},
    {1, kHorizontalForceField, "150.00", "120.456", "-150", "Horizontal Force, H", "0 kN or more"},
    {1, kMomentField, "250.00", "200.125", "-1", "Bending Moment, BM", "0 kN.m or more"},
    {1, kFactorField, "0.500", "0.45", "0.004", nullptr, "0.01 or more"},
    {2, kDiameterField, "1.00", "0.8", "0.09", "Pile Diameter", "from 0.1 to 5 m"},
    {2, kStrengthField, "30.00", "42.345", "500.1", "Undrained Shear Strength, Su",
     "from 0.001 to 500 kPa"},
    {2, kHorizontalForceField, "150.00", "99.999", "-150", "Horizontal Force, H", "0 kN or more"},
    {2, kMomentField, "250.00", "300", "-0.5", "Bending Moment, BM", "0 kN.m or more"},
    {2, kFactorField, "0.500", "0.604", "0.004", nullptr, "0.01 or more"},
    {3, kDiameterField, "1.00", "1.5", "5.5", "Pile Diameter", "from 0.1 to 5 m"},
    {3, kStrengthField, "1000.00", "2500.5", "-5", "Ultimate Lateral Bearing Capacity, qu",
     "from 0.001 to 500000 kPa"},
    {3, kHorizontalForceField, "150.00", "175.125", "-1", "Horizontal Force, H", "0 kN or more"},
    {3, kMomentField, "250.00", "12.5", "-10", "Bending Moment, BM", "0 kN.m or more"},
    {3, kFactorField, "0.500", "2.5", "0", nullptr, "0.01 or more"},
};

// What the field holds when the refused value is typed over it.
enum class Held { AsOpened, Typed, Applied };

std::string TwoDecimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

TEST_F(ShortPileTool, ARefusedValueLeavesTheValueHeldAndTheRunUsesIt) {
  // Wrong if a refused value puts anything but the value the field held
  // into it (the field's bound after an Apply), or a later run computes
  // with a value the user did not give.
  for (const RefusalCase& c : kCases) {
    for (Held held : {Held::AsOpened, Held::Typed, Held::Applied}) {
      for (int button : {kAnalyze, kApply}) {
        SCOPED_TRACE(testing::Message()
                     << "method " << c.method << " field " << c.field << " held "
                     << static_cast<int>(held) << " button " << button << ": " << c.bad);
        OpenTool();
        if (c.method != kCohesionlessMethod) Choose(kMethodCombo, c.method);
        Inputs in;
        if (c.method == kRockMethod) in.strength = 1000.0;
        std::string heldText = c.opened;
        if (held != Held::AsOpened) {
          Type(c.field, c.good);
          Press(held == Held::Applied ? kApply : kAnalyze);
          ASSERT_TRUE(kit::test::MessageBoxes().empty());
          InputOf(in, c.field) = std::stod(c.good);
          if (held == Held::Applied) {
            InputOf(in, c.field) = std::stod(TwoDecimals(std::stod(c.good)));
            heldText = TwoDecimals(std::stod(c.good));
          } else {
            heldText = c.good;
          }
        }
        ASSERT_EQ(Field(c.field), heldText);
        const std::string resultBefore = Field(kResultText);

        Type(c.field, c.bad);
        Press(button);
        ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
        const std::string name = c.name ? c.name : Field(kFactorLabel);
        EXPECT_EQ(kit::test::MessageBoxes()[0].text,
                  name + " must be " + c.range + ".\r\nThe value entered, " + c.bad +
                      ", was not taken; the field holds " + heldText +
                      " again.\r\nNothing was computed.");
        EXPECT_EQ(Field(c.field), heldText);
        EXPECT_EQ(Field(kResultText), resultBefore);  // nothing computed

        Press(kAnalyze);
        EXPECT_EQ(kit::test::MessageBoxes().size(), 1u);
        EXPECT_EQ(Field(c.field), heldText);
        EXPECT_EQ(WithoutCarriageReturns(Field(kResultText)), ResultFor(c.method, in));
      }
    }
  }
}

TEST_F(ShortPileTool, TheIssuesCasesRunWithTheValueHeldNotTheBound) {
  // Wrong if, after an Apply, a refused value is taken at its bound: H at 0
  // (the moment alone, 2.55 m), Su at 500 (2.49 m), a factor at 0.01.
  struct Case {
    int method, field;
    const char* bad;
    const char* length;
  } cases[] = {{1, kHorizontalForceField, "-150", "3.79"},
               {2, kStrengthField, "500.1", "6.68"},
               {1, kStrengthField, "45.001", "3.79"},
               {2, kFactorField, "0.004", "6.68"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    OpenTool();
    if (c.method != kCohesionlessMethod) Choose(kMethodCombo, c.method);
    Press(kApply);
    const std::string applied = Field(c.field);
    Type(c.field, c.bad);
    Press(kApply);
    EXPECT_EQ(Field(c.field), applied);
    Press(kAnalyze);
    const std::string want = std::string("Required Pile Length = ") + c.length + " m\n";
    const std::string result = WithoutCarriageReturns(Field(kResultText));
    EXPECT_EQ(result.rfind(want, 0), 0u) << result;
  }
}

TEST_F(ShortPileTool, AnUnusedUnitWeightRefusedByApplyKeepsItsValue) {
  // Wrong if Apply, which writes back every field, brings a unit weight the
  // cohesive and rock methods do not use to its bound instead of keeping it.
  for (int method : {kCohesiveMethod, kRockMethod}) {
    for (bool appliedFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << "method " << method << " applied " << appliedFirst);
      OpenTool();
      Choose(kMethodCombo, method);
      if (appliedFirst) Press(kApply);
      Type(kUnitWeightField, "500");
      Press(kApply);
      ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
      EXPECT_NE(kit::test::MessageBoxes()[0].text.find("The value entered, 500, was not taken"),
                std::string::npos)
          << kit::test::MessageBoxes()[0].text;
      EXPECT_EQ(Field(kUnitWeightField), "20.00");
    }
  }
}

struct WideCase {
  int method;
  int field;
  const char* typed;
  const char* applied;  // what the field shows after Apply
  double value;         // what the run takes from it
};

const WideCase kWideCases[] = {
    {1, kHorizontalForceField, "1000000", "1000000.00", 1.0e6},
    {1, kMomentField, "1000000", "1000000.00", 1.0e6},
    {1, kFactorField, "1000000", "1000000.00", 1.0e6},
    {2, kHorizontalForceField, "1234567.891", "1234567.89", 1234567.89},
    {2, kMomentField, "1000000", "1000000.00", 1.0e6},
    {2, kFactorField, "1000000", "1000000.00", 1.0e6},
    // The upper bounds: the fields have none but what a number holds.
    {3, kHorizontalForceField, "1e300", "1E+300", 1.0e300},
    {3, kMomentField, "1e300", "1E+300", 1.0e300},
    {3, kFactorField, "1e300", "1E+300", 1.0e300},
    {3, kStrengthField, "500000", "500000.00", 500000.0},
    {1, kDiameterField, "5", "5.00", 5.0},
    {1, kUnitWeightField, "100", "100.00", 100.0},
    {1, kStrengthField, "45", "45.00", 45.0},
    {2, kStrengthField, "500", "500.00", 500.0},
    // A lower bound two decimals would carry out of the range.
    {1, kStrengthField, "0.001", "0.001", 0.001},
};

TEST_F(ShortPileTool, ApplyWritesEveryValueItTakesInAFormTheFieldReadsAgain) {
  // Wrong if Apply writes a value the field took as asterisks (1,000,000
  // and more in "(F9.2)"), or in any form the next read refuses or reads
  // as another number, so that the value is lost or the run uses another.
  for (const WideCase& c : kWideCases) {
    SCOPED_TRACE(testing::Message()
                 << "method " << c.method << " field " << c.field << ": " << c.typed);
    OpenTool();
    if (c.method != kCohesionlessMethod) Choose(kMethodCombo, c.method);
    Inputs in;
    if (c.method == kRockMethod) in.strength = 1000.0;
    InputOf(in, c.field) = c.value;
    Type(c.field, c.typed);
    Press(kApply);
    EXPECT_TRUE(kit::test::MessageBoxes().empty()) << kit::test::MessageBoxes().front().text;
    EXPECT_EQ(Field(c.field), c.applied);
    EXPECT_EQ(WithoutCarriageReturns(Field(kResultText)), ResultFor(c.method, in));
    // The value shown is the one held: a second Apply and a run keep it.
    for (int button : {kApply, kAnalyze}) {
      Press(button);
      EXPECT_TRUE(kit::test::MessageBoxes().empty());
      EXPECT_EQ(Field(c.field), c.applied);
      EXPECT_EQ(WithoutCarriageReturns(Field(kResultText)), ResultFor(c.method, in));
    }
  }
}

}  // namespace
}  // namespace short_pile_test
