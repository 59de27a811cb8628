// The lateral "Run" dialog in the running program: its Start Analysis button
// handled by the program's own loop, the results kept per node and the
// outcome reported in the Analyze dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/view_state.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "lateral/core/beam/beam_analysis.h"
#include "lateral/core/beam/lateral_outcome.h"
#include "lateral/core/lateral_input.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_commands.h"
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
    gProject.Pile.SegmentNo = 0;
    gProject.Loads.ShearForce = 100;
    gProject.Soil.LayerNo = 1;
    gProject.Soil.LayerThk[1] = 30;
    gProject.Soil.LayerType[1] = kCohesiveSoil;
    gProject.Soil.LayerParams(4, 1) = 1e4;
    gProject.Soil.LayerParams(6, 1) = 52;
    gProject.Soil.PMultiplier[1] = 1;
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
  EXPECT_EQ(gView.MessageText[1].str(),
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
  EXPECT_EQ(gView.MessageText[1].str(), "kept");
  EXPECT_EQ(gView.MessageText[4].str(),
            "Pile deflection is larger than the specified allowable deflection.");
  EXPECT_EQ(gView.MessageText[5].str(),
            "This may be caused by pile overloading or errors in the input file.");
  EXPECT_EQ(gView.MessageLineCount, 3);
  gView.MessageLineCount = kMessageLines - 1;
  ShowLateralAnalysisOutcome(kLateralComplete, kLateralCheckPassed);
  EXPECT_EQ(gView.MessageText[kMessageLines].str(), "");
}

}  // namespace
