// The lateral "Run" dialog in the running program: its Start Analysis button
// handled by the program's own loop, the results kept per node and the
// outcome reported in the Analyze dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/view_state.h"
#include "input/input_dialogs.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "lateral/core/beam/beam_analysis.h"
#include "lateral/core/beam/beam_input.h"
#include "lateral/core/beam/lateral_outcome.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/unit_switch.h"
#include "shell/project_commands.h"
#include "support/program_fixture.h"

namespace {

using namespace lateral_ids;

class LateralRun : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kit::test::SetScreenSize(1280, 720);
    StartWithNewProject();
  }
  // A 30 m pile, EI = 1e6 kN.m^2, in one layer of linear springs, 100 kN
  // at the head.
  static void LinearPileProject(int n) {
    gProject.Options.NumIncrements = n;
    gProject.Options.PL = 30;
    gProject.Options.PileModulus = 1e6;
    gProject.Pile.SecondMoment = 1;
    gProject.Pile.PileDiameter = 1;
    gProject.Pile.SectionDim[1] = 1;
    gProject.Pile.SegmentNo = 0;
    gProject.Loads.ShearForce = 100;
    gProject.Soil.LayerNo = 1;
    gProject.Soil.LayerThk[1] = 30;
    gProject.Soil.LayerType[1] = kCohesiveSoil;
    gProject.Soil.LayerParams(4, 1) = 1e4;
    gProject.Soil.LayerParams(6, 1) = 52;
    gProject.Soil.PMultiplier[1] = 1;
  }
  // A circular pile of 0.8 m in concrete whose properties agree with its
  // section, as the unit switch recomputes them.
  static void CircularPile() {
    gProject.Pile.SectionType = kCircular;
    gProject.Pile.SectionDim[1] = 0.8;
    gProject.Pile.PileDiameter = 0.8;
    gProject.Pile.SecondMoment = std::numbers::pi * std::pow(0.8, 4) / 64;
    gProject.Options.PileModulus = 3e7;
  }
  // Dialog 129 as a page of the lateral input would show it (no command of
  // the main window does), then its button through the program's loop.
  static void PressStartAnalysis() {
    kit::WDialogLoad(kRunDialog);
    kit::WDialogShow();
    kit::test::PressButton(kRunDialog, kStartAnalysisButton);
    ASSERT_FALSE(Continue().exited);
  }
};

TEST_F(LateralRun, StartAnalysisRunsThePileAndReportsSuccess) {
  // Wrong: the button would do nothing, the results would not reach the
  // lateral result arrays, or the user would not learn how the run ended.
  LinearPileProject(60);
  const auto savedStress = gResults.Capacity.NodeStressResult;
  gLateralResults.LateralDeflection[70] = 123;  // beyond this run's nodes
  PressStartAnalysis();
  EXPECT_EQ(kit::test::FieldValue(kRunDialog, kRunProgressBar), 100);
  ASSERT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
            "Lateral force analysis is successfully completed within the specified tolerance.\n"
            "Click OK Button to View Analysis Results");
  EXPECT_NEAR(gLateralResults.LateralDeflection[1] * 1000, 4.45360, 5e-5);
  EXPECT_EQ(gLateralResults.LateralNodeDepth[61], 30);
  EXPECT_EQ(gLateralResults.LateralDeflection[70], 123);
  EXPECT_GT(gLateralSteps.LateralStepCount, 0);
  EXPECT_NEAR(gLateralSteps.LateralStepLoadFactor[gLateralSteps.LateralStepCount], 1, 1e-9);
  // The saved axial results get nothing undefined from the lateral run.
  EXPECT_EQ(gResults.Capacity.NodeStressResult, savedStress);
  EXPECT_EQ(gView.MessageText[1],
            "Lateral force analysis is successfully completed within the specified tolerance.");
  // Every node of the pass is traced with its loads, and every step.
  const std::string trace = Trace();
  EXPECT_NE(trace.find("i = 61"), std::string::npos);
  EXPECT_NE(trace.find("DLH = 100"), std::string::npos);
  EXPECT_NE(trace.find("Lateral pass 1 step 1:"), std::string::npos);
}

TEST_F(LateralRun, OutOfRangeElementCountIsReportedAndTouchesNothing) {
  // Wrong: 301 or more elements would write past the 301 nodes of the
  // result arrays; none would divide by zero.
  for (int n : {0, 301}) {
    LinearPileProject(n);
    gLateralResults.LateralDeflection[1] = 7;
    PressStartAnalysis();
    EXPECT_EQ(gLateralResults.LateralDeflection[1], 7) << n;
    EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
              "Lateral force analysis input is outside the limits of the program.\n"
              "The pile needs 1 to 300 elements and at most 500 load steps.")
        << n;
  }
}

TEST_F(LateralRun, APileWithoutLengthIsReportedNotComputed) {
  // Wrong: a pile length of 0 reached the p-y set-up, which divided 0 by 0
  // and turned the result into an integer (undefined behaviour).
  for (double L : {0.0, -5.0}) {
    LinearPileProject(30);
    gProject.Options.PL = L;
    gLateralResults.LateralDeflection[1] = 7;
    PressStartAnalysis();
    EXPECT_EQ(gLateralResults.LateralDeflection[1], 7) << L;
    EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
              "Lateral force analysis needs a pile length greater than zero, a pile batter of at "
              "most 90 degrees and a ground slope below 45 degrees.\n"
              "Correct the pile input before the lateral analysis is started.")
        << L;
  }
}

// Wrong: an English project ran with its pile width in inches and its p-y
// code converted as if it were the axial model's quantity in slot 6, so
// the same pile gave other deflections than in SI. The lateral analysis
// works in kN and m: a project and its twin made by the unit switch must
// give the same results, for every p-y model.
TEST_F(LateralRun, AnEnglishTwinGivesTheResultsOfItsSIProject) {
  // A rock code on the general rock model stands where that model keeps its
  // rock modulus: the switch scales slot 6 as a modulus, while an English
  // project holds the code as the lateral input stores it, a code. Those
  // twins take their code back after the switch (`typedCode`).
  struct Case {
    int code, axialModel, soilType;
    double slots[8];
    bool typedCode = false;
  } cases[] = {
      {11, 100, kNullMaterial, {0, 0, 0, 0, 0, 11, 0, 0}},
      {12, 150, kNullMaterial, {10, 0, 0, 0, 0, 12, 0, 0}},
      {21, 221, kCohesiveSoil, {18, 30, 0.01, 0.5, 0, 21, 1.5, 0}},
      {22, 221, kCohesiveSoil, {18, 30, 0.01, 0.5, 0, 22, 1.5, 0}},
      {23, 221, kCohesiveSoil, {19, 100, 0.005, 135000, 0, 23, 2, 0}},
      {24, 221, kCohesiveSoil, {19, 100, 0.005, 135000, 0, 24, 2, 0}},
      {25, 221, kCohesiveSoil, {19, 100, 0.005, 0, 0, 25, 2, 0}},
      {31, 231, kCohesionlessSoil, {18, 35, 0, 0, 20000, 31, 0, 0}},
      {32, 231, kCohesionlessSoil, {18, 35, 0, 0, 20000, 32, 0, 0}},
      {33, 231, kCohesionlessSoil, {18, 35, 0, 0, 0, 33, 0, 0}},
      {41, 400, kRock, {22, 2, 0.0005, 1e5, 50, 41, 0.1, 0}},
      {42, 400, kRock, {22, 50, 0.0005, 1e5, 50, 42, 0.1, 0}},
      {43, 400, kRock, {22, 2, 0.3, 1e5, 30, 43, 0.1, 0}},
      {44, 400, kRock, {22, 0.2, 0, 1e5, 0.3, 44, 0, 0}},
      {41, 241, kRock, {22, 2, 0.0005, 1e5, 50, 41, 0.1, 0}, true},
      {43, 241, kRock, {22, 2, 0.3, 1e5, 30, 43, 0.1, 0}, true},
      {44, 241, kRock, {22, 0.2, 0, 1e5, 0.3, 44, 0, 0}, true},
      {51, 221, kCohesiveSoil, {18, 30, 0, 1e4, 0.3, 51, 0, 0}},
      {52, 221, kCohesiveSoil, {18, 0, 0, 1e4, 0, 52, 0, 0}},
  };
  struct Run {
    std::string report;
    LateralStepResults steps;
    LateralResults nodes;
  };
  auto run = [](const Case& c, bool english) {
    LinearPileProject(40);
    gProject.Options.UnitSystem = kUnitsSI;
    CircularPile();
    gProject.Soil.LayerNo = 2;
    gProject.Soil.LayerThk[1] = 6;
    gProject.Soil.LayerThk[2] = 24;
    gProject.Soil.LayerType[1] = c.soilType;
    gProject.Soil.AnalysisModel[1] = c.axialModel;
    gProject.Soil.StrengthInput[1] = kDirectStrength;
    for (int k = 1; k <= 8; ++k) gProject.Soil.LayerParams(k, 1) = c.slots[k - 1];
    gProject.Soil.PMultiplier[1] = 1;
    // Below, linear springs on a clay of the same axial model every time.
    gProject.Soil.LayerType[2] = kCohesiveSoil;
    gProject.Soil.AnalysisModel[2] = 221;
    gProject.Soil.StrengthInput[2] = kDirectStrength;
    gProject.Soil.LayerParams(1, 2) = 18;
    gProject.Soil.LayerParams(2, 2) = 40;
    gProject.Soil.LayerParams(4, 2) = 1e4;
    gProject.Soil.LayerParams(6, 2) = 52;
    gProject.Soil.PMultiplier[2] = 1;
    if (english) {
      SwitchProjectToEnglish();
      // What the pile page derives from the section when it is read.
      ReadPileInputPage();
      if (c.typedCode) gProject.Soil.LayerParams(6, 1) = c.code;
    }
    gLateralSteps = LateralStepResults{};
    gLateralResults = LateralResults{};
    PressStartAnalysis();
    return Run{kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText), gLateralSteps,
               gLateralResults};
  };
  auto same = [](double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b)) + 1e-15;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const Run si = run(c, false);
    const Run english = run(c, true);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    ASSERT_NE(gProject.Options.PL, 30);  // the twin is stored in feet
    EXPECT_EQ(english.report, si.report);
    ASSERT_EQ(english.steps.LateralStepCount, si.steps.LateralStepCount);
    EXPECT_GT(si.steps.LateralStepCount, 0);
    for (int s = 1; s <= si.steps.LateralStepCount; ++s) {
      EXPECT_PRED2(same, english.steps.LateralStepLoadFactor[s], si.steps.LateralStepLoadFactor[s]);
      EXPECT_PRED2(same, english.steps.LateralStepHeadDeflection[s],
                   si.steps.LateralStepHeadDeflection[s]);
      EXPECT_PRED2(same, english.steps.LateralStepMaxMoment[s], si.steps.LateralStepMaxMoment[s]);
    }
    // Per node, against the largest value of the result along the pile
    // (the moment at the free head and the toe is zero to rounding).
    auto alongThePile = [](const Arr1<double, kMaxLateralNodes>& e,
                           const Arr1<double, kMaxLateralNodes>& s, const char* what) {
      double largest = 0;
      for (int i = 1; i <= 41; ++i) largest = std::max(largest, std::fabs(s[i]));
      for (int i = 1; i <= 41; ++i) {
        EXPECT_NEAR(e[i], s[i], 1e-9 * largest) << what << " at node " << i;
      }
    };
    alongThePile(english.nodes.LateralDeflection, si.nodes.LateralDeflection, "deflection");
    alongThePile(english.nodes.LateralRotation, si.nodes.LateralRotation, "rotation");
    alongThePile(english.nodes.LateralMoment, si.nodes.LateralMoment, "moment");
    alongThePile(english.nodes.LateralShear, si.nodes.LateralShear, "shear");
    alongThePile(english.nodes.LateralSoilReaction, si.nodes.LateralSoilReaction, "reaction");
    alongThePile(english.nodes.LateralNodeDepth, si.nodes.LateralNodeDepth, "depth");
  }
}

// Wrong: a node on a layer boundary fell in the layer below in SI and in
// the layer above once the unit switch had taken the lengths to feet and
// the run back to metres (2 m of air over clay, a 20 m pile in 60
// elements: node 7 turned to air), and the English twin's pile deflected
// more. It takes the layer below in both.
TEST_F(LateralRun, ANodeOnALayerBoundaryKeepsItsLayerInTheEnglishTwin) {
  struct Case {
    const char* name;
    double air, L;
    int n;
    double clay[8];
  } cases[] = {
      {"2 m of air over linear springs, 20 m in 60", 2, 20, 60, {18, 40, 0, 1e4, 0, 52, 0, 0}},
      {"2 m of air over soft clay, 20 m in 60", 2, 20, 60, {18, 40, 0.01, 0.5, 0, 21, 0, 0}},
      {"0.9 m of air over soft clay, 9 m in 30", 0.9, 9, 30, {18, 40, 0.01, 0.5, 0, 21, 0, 0}},
  };
  struct Run {
    std::string report;
    LateralResults nodes;
  };
  auto run = [](const Case& c, bool english) {
    LinearPileProject(c.n);
    gProject.Options.UnitSystem = kUnitsSI;
    gProject.Options.PL = c.L;
    CircularPile();
    gProject.Soil.LayerNo = 2;
    gProject.Soil.LayerThk[1] = c.air;
    gProject.Soil.LayerThk[2] = c.L - c.air;
    gProject.Soil.LayerType[1] = kNullMaterial;
    gProject.Soil.AnalysisModel[1] = 100;
    for (int k = 1; k <= 8; ++k) gProject.Soil.LayerParams(k, 1) = 0;
    gProject.Soil.LayerParams(6, 1) = 11;
    gProject.Soil.LayerType[2] = kCohesiveSoil;
    gProject.Soil.AnalysisModel[2] = 221;
    gProject.Soil.StrengthInput[2] = kDirectStrength;
    for (int k = 1; k <= 8; ++k) gProject.Soil.LayerParams(k, 2) = c.clay[k - 1];
    gProject.Soil.PMultiplier[2] = 1;
    if (english) {
      SwitchProjectToEnglish();
      ReadPileInputPage();
    }
    gLateralSteps = LateralStepResults{};
    gLateralResults = LateralResults{};
    PressStartAnalysis();
    return Run{kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText), gLateralResults};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run si = run(c, false);
    const Run english = run(c, true);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    EXPECT_EQ(english.report, si.report);
    double largest = 0;
    for (int i = 1; i <= c.n + 1; ++i) {
      largest = std::max(largest, std::fabs(si.nodes.LateralDeflection[i]));
    }
    ASSERT_GT(largest, 0.0);
    for (int i = 1; i <= c.n + 1; ++i) {
      EXPECT_NEAR(english.nodes.LateralDeflection[i], si.nodes.LateralDeflection[i], 1e-9 * largest)
          << "node " << i;
      EXPECT_NEAR(english.nodes.LateralSoilReaction[i], si.nodes.LateralSoilReaction[i],
                  1e-9 * std::fabs(si.nodes.LateralSoilReaction[i]) + 1e-12)
          << "node " << i;
    }
  }
}

// Wrong: the unit switch left the bending-stiffness segments in m and
// kN.m^2 while the page, the switch and the run took an English project's
// lengths in feet, and a node on a segment end fell in the segment above
// once the lengths had been to feet and back (63.53 mm at the head against
// 60.80 mm). The segments convert with the project and are looked up by the
// one depth rule: an English twin gives its SI project's results. (The
// rule itself, whatever the rounding of a conversion, is held by
// NodeBendingStiffness.ANodeWithinRoundingOfASegmentEndTakesTheSegmentBelow...)
TEST_F(LateralRun, AnEnglishTwinWithSegmentsGivesTheResultsOfItsSIProject) {
  struct Case {
    const char* name;
    int mode;
    double length[3];
    double value[3];
  } cases[] = {
      // 40 elements of 0.75 m: the ends at 7.5 and 19.5 m stand on nodes.
      {"elastic, segment ends on nodes 11 and 27", 0, {7.5, 12, 10.5}, {5e5, 2e4, 8e5}},
      {"plastic moments", 1, {7.5, 12, 10.5}, {120, 60, 200}},
  };
  struct Run {
    std::string report;
    LateralResults nodes;
  };
  auto run = [](const Case& c, bool english) {
    LinearPileProject(40);
    gProject.Options.UnitSystem = kUnitsSI;
    CircularPile();
    gProject.Loads.ShearForce = 300;
    gProject.Pile.BendingStiffnessMode = c.mode;
    gProject.Pile.SegmentNo = 3;
    for (int k = 1; k <= 3; ++k) {
      gProject.Pile.SegmentLength[k] = c.length[k - 1];
      gProject.Pile.SegmentEI[k] = c.value[k - 1];
    }
    if (english) {
      SwitchProjectToEnglish();
      ReadPileInputPage();
      // The twin is what it says: after feet and back, the beam the run
      // builds has a node a rounding's width above the end of segment 1,
      // where a lookup of its own (not the one depth rule) takes the segment
      // above, 25 (or 2) times stiffer or stronger than the one below.
      LateralBeamInput in;
      LateralBeamInputFromProject(gProject, gLateral, in);
      const double node11 = NodeDepthBelowHead(11, in.L, in.n);
      EXPECT_LT(node11, in.SegmentLength[1]);
      EXPECT_LT(in.SegmentLength[1] - node11, 1e-12 * in.L);
    }
    gLateralSteps = LateralStepResults{};
    gLateralResults = LateralResults{};
    PressStartAnalysis();
    return Run{kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText), gLateralResults};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Run si = run(c, false);
    const Run english = run(c, true);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    ASSERT_NE(gProject.Pile.SegmentLength[1], 7.5);  // the twin holds its segments in feet
    EXPECT_EQ(english.report, si.report);
    ASSERT_GT(std::fabs(si.nodes.LateralDeflection[1]), 0.0);
    for (int i = 1; i <= 41; ++i) {
      EXPECT_NEAR(english.nodes.LateralDeflection[i], si.nodes.LateralDeflection[i],
                  1e-9 * std::fabs(si.nodes.LateralDeflection[1]))
          << "node " << i;
    }
  }
}

// Wrong: a segment length or stiffness outside its rule reached the beam.
// The run is refused with the value named.
TEST_F(LateralRun, ASegmentOutsideItsRuleIsNamedNotComputed) {
  LinearPileProject(40);
  gProject.Options.UnitSystem = kUnitsSI;
  gProject.Pile.SegmentNo = 2;
  gProject.Pile.SegmentLength[1] = 10;
  gProject.Pile.SegmentLength[2] = -20;
  gProject.Pile.SegmentEI[1] = gProject.Pile.SegmentEI[2] = 1e6;
  gLateralSteps = LateralStepResults{};
  PressStartAnalysis();
  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
            "The length of pile segment 2 is -20; it must be 0 to 5000 (m).\n"
            "Correct the pile input before the lateral analysis is started.");
  EXPECT_EQ(gLateralSteps.LateralStepCount, 0);
  // A segment beyond the count is read by nothing and judged by nothing.
  gProject.Pile.SegmentNo = 1;
  PressStartAnalysis();
  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText).substr(0, 27),
            "Lateral force analysis is s");
}

TEST_F(LateralRun, APileWithoutLoadIsReportedNotComputed) {
  LinearPileProject(30);
  gProject.Loads.ShearForce = 0;
  PressStartAnalysis();
  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
            "No lateral load acts on the pile.\n"
            "Give a force or moment at the pile head, a distributed load or a soil movement.");
  EXPECT_EQ(gLateralSteps.LateralStepCount, 0);
}

// The report goes after the lines the message table already holds, and a
// full table is left alone rather than overrun.
TEST_F(LateralRun, OutcomeLinesFollowTheMessageTable) {
  gView.MessageLineCount = 3;
  gView.MessageText[1] = "kept";
  ShowLateralAnalysisOutcome(kLateralTooLarge, 0);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalyzeDialog));
  EXPECT_EQ(kit::test::FieldText(kAnalyzeDialog, kAnalyzeReportText),
            "Pile deflection is larger than the specified allowable deflection.\n"
            "This may be caused by pile overloading or errors in the input file.");
  EXPECT_EQ(gView.MessageText[1], "kept");
  EXPECT_EQ(gView.MessageText[4],
            "Pile deflection is larger than the specified allowable deflection.");
  EXPECT_EQ(gView.MessageText[5],
            "This may be caused by pile overloading or errors in the input file.");
  EXPECT_EQ(gView.MessageLineCount, 3);
  gView.MessageLineCount = kMessageLines - 1;
  ShowLateralAnalysisOutcome(kLateralComplete, kLateralCheckPassed);
  EXPECT_EQ(gView.MessageText[kMessageLines], "");
}

}  // namespace
