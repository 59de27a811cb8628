#include "analysis/run_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/input_check.h"
#include "analysis/core/stored_results_check.h"
#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/units.h"
#include "project/project_file.h"
#include "shell/project_commands.h"
#include "support/project_window_fixture.h"
#include "support/soil_profile.h"
#include "views/main_view.h"
#include "views/summary_strip.h"
#include "views/views_ids.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReport = kAnalyzeReportText;

// Display commands and their tool-bar twins.
constexpr int kResultsPlot = cmd::AnalysisResults, kTzCurves = cmd::TzCurvePlot,
              kQwCurve = cmd::QwCurvePlot, kLoadSettlement = cmd::LoadSettlement,
              kLoadDistribution = cmd::LoadDistribution;
constexpr int kResultsPlotButton = cmd::AnalysisResultsButton,
              kLoadSettlementButton = cmd::LoadSettlementButton,
              kLoadDistributionButton = cmd::LoadDistributionButton;

std::string Report() { return kit::test::FieldText(kAnalyzeDialog, kReport); }
bool Enabled(int command) { return kit::test::MenuState(command, 1) == 1; }

const ResultDataSet& BlankResults() {
  static const auto* blank = new ResultDataSet();
  return *blank;
}

class RunAnalysisTest : public ProjectWindowByHand {
 protected:
  void SetUp() override {
    ProjectWindowByHand::SetUp();
    path_ = gProject.Info.ProjectFilePath;
  }

  std::string path_;
};

TEST_F(RunAnalysisTest, DefaultProjectSucceedsEnablesItsCommandsAndSavesItsResults) {
  // The whole road of a run: a sound project must give results, say so,
  // offer every result command, and keep the results in its file.
  RunAnalysis();
  EXPECT_EQ(Report().rfind("Analysis:\tAxial force analysis is successfully completed", 0), 0u)
      << Report();
  const CapacityResults& cap = gResults.Capacity;
  EXPECT_EQ(cap.ResultsShown, 1);
  EXPECT_EQ(cap.ResultsValid, 1);
  EXPECT_GT(cap.ShaftCapacity[101], 0.0);
  EXPECT_GT(cap.BaseCapacity[101], 0.0);
  EXPECT_EQ(cap.ShaftCapacity[1], 0.0);  // a pile of length 0
  EXPECT_GT(gResults.Settlement.TopSettlement, 0.0);
  EXPECT_GT(gResults.Settlement.QWResistance[51], 0.0);
  EXPECT_EQ(gProject.Pile.PileLC, gProject.Options.PL);
  EXPECT_EQ(kit::test::FieldValue(kAnalyzeDialog, 1223), 50);  // the last load step
  for (int command : {kResultsPlot, kTzCurves, kQwCurve, kLoadSettlement, kLoadDistribution,
                      kResultsPlotButton, kLoadSettlementButton, kLoadDistributionButton})
    EXPECT_TRUE(Enabled(command)) << command;

  // The redraw ends with the summary of design code 5 (AS 2159).
  WriteResultsSummary();
  const std::string strip = kit::test::FieldText(kSummaryStripDialog, kSummaryStripText);
  EXPECT_EQ(strip.rfind("The Design Geotechnical Strength - Rd,g =  ", 0), 0u) << strip;
  EXPECT_NE(strip.find("The Design Geotechnical Strength in Uplift - Rd,g =  "), std::string::npos);
  EXPECT_NE(strip.find("Pile top settlement =  "), std::string::npos) << strip;

  // The file on disk holds the results and reads back equal.
  ASSERT_TRUE(fs::exists(path_));
  auto ran = std::make_unique<ResultDataSet>(gResults);
  gResults = BlankResults();
  int status = 0;
  ReadProjectFile(path_, status, StoredResultsMismatch);
  ASSERT_GT(status, 0) << (kit::test::MessageBoxes().empty()
                               ? ""
                               : kit::test::MessageBoxes().back().text);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(gResults.Capacity.ShaftCapacity == ran->Capacity.ShaftCapacity);
  EXPECT_TRUE(gResults.Capacity.BaseCapacity == ran->Capacity.BaseCapacity);
  EXPECT_TRUE(gResults.Capacity.UnitShaftResult == ran->Capacity.UnitShaftResult);
  EXPECT_TRUE(gResults.Capacity.NodeStressResult == ran->Capacity.NodeStressResult);
  EXPECT_TRUE(gResults.Settlement.HeadLoad == ran->Settlement.HeadLoad);
  EXPECT_TRUE(gResults.Settlement.HeadSettlement == ran->Settlement.HeadSettlement);
  EXPECT_TRUE(gResults.Settlement.LoadDistribution == ran->Settlement.LoadDistribution);
  EXPECT_EQ(gResults.Settlement.TopSettlement, ran->Settlement.TopSettlement);
}

struct RefusedCase {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;
  // The sentence that leads the remedy, naming the value again.
  const char* named = "";
  // Where the remedy sends the user to mend it; empty: the code's own
  // solution.
  const char* remedy = "";
  // Whether the project, converted to English units, is refused alike (a
  // pile exactly five diameters long is no longer exactly so once
  // converted).
  bool english = true;
};

const RefusedCase kRefused[] = {
    {"only null layers",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 10}, {1, 20}});
     },
     kOnlyNullLayers},
    {"pile within null layers",
     [](ProjectDataSet& p) {
       Layers(p, {{1, 30}, {2, 5}});
     },
     kPileWithinNullLayers},
    {"null below strength",
     [](ProjectDataSet& p) {
       Layers(p, {{2, 20}, {1, 10}});
     },
     kNullLayerBelowStrength},
    {"pile too long", [](ProjectDataSet& p) { p.Options.PL = 31.0; }, kPileLongerThanLayers},
    {"dry below wet", [](ProjectDataSet& p) { p.Soil.LayerWaterState[2] = 0; }, kDryLayerBelowWet},
    {"pile too short", [](ProjectDataSet& p) { p.Options.PL = 3.0; }, kPileTooShort, "", "", false},
    {"English pile too short",
     [](ProjectDataSet& p) {
       ConvertInputToEnglish(p);
       p.Options.UnitSystem = kUnitsEnglish;
       p.Pile.SectionDim[1] = 24.0;
       p.Options.PL = 10.0;
     },
     kPileTooShort, "", "", false},
    // A value the run refuses on its own lies outside its rule: the
    // refusal names its field and where to mend it.
    {"no pile size", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = 0.0; }, kValueOutsideRange,
     "The Diameter, D is 0.000; it must be 0.001 to 50 (m).",
     "Correct it in the Project Input pane, which shows the field's range."},
    {"no toe area",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kRectangular;
       p.Pile.SectionDim[2] = 0.0;
     },
     kValueOutsideRange, "The Height, H is 0.000; it must be 0.001 to 50 (m).",
     "Correct it in the Project Input pane, which shows the field's range."},
    {"no material area",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kPipeSection;
       p.Pile.SectionDim[2] = p.Pile.SectionDim[1];
     },
     kMaterialAreaNotPositive},
    {"too many increments", [](ProjectDataSet& p) { p.Options.NumIncrements = 1000; },
     kValueOutsideRange,
     "The Number of increments is 1000; it must be a whole number from 10 to 300.",
     "Correct it in the Option dialog (Define > Analysis Option), which shows the field's range."},
    {"too many pile elements", [](ProjectDataSet& p) { p.Options.PileLNE = 301; },
     kValueOutsideRange,
     "The Number of Pile Elements is 301; it must be a whole number from 30 to 200.",
     "Correct it in the Option dialog (Define > Analysis Option), which shows the field's range."},
    {"pile elements of an older file's 20 increments",
     [](ProjectDataSet& p) { p.Options.PileLNE = 20; }, kValueOutsideRange,
     "The Number of Pile Elements is 20; it must be a whole number from 30 to 200.",
     "Correct it in the Option dialog (Define > Analysis Option), which shows the field's range."},
    {"negative design factor", [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = -0.5; },
     kDesignFactorOutsideRule,
     "The Geotechnical Reduction Factor for Compression, φgc is -0.50; it must be 0 to 1.",
     "Correct it in the AS 2159-2009 dialog (Define > Pile Capacity Design "
     "Code > AS 2159-2009), which shows the field's range."},
    {"AS 2159 phi_gc 5", [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 5.0; },
     kDesignFactorOutsideRule,
     "The Geotechnical Reduction Factor for Compression, φgc is 5.00; it must be 0 to 1.",
     "Correct it in the AS 2159-2009 dialog (Define > Pile Capacity Design "
     "Code > AS 2159-2009), which shows the field's range."},
    {"working load factor of safety 0.5",
     [](ProjectDataSet& p) {
       p.Design.DesignCode = kWorkingLoad;
       p.Design.ResistanceFactor[1] = 1.5;
       p.Design.ResistanceFactor[2] = 0.5;
       p.Design.ResistanceFactor[3] = 3.0;
       p.Design.ResistanceFactor[4] = 2.5;
     },
     kDesignFactorOutsideRule,
     "The Partial Factor for Tensile Resistance, Fst is 0.50; it must be 1 to 100.",
     "Correct it in the Working Load Design Approach dialog (Define > Pile Capacity Design Code > "
     "Working Load Design Approach), which shows the field's range."},
    {"sand unit weight outside its rule",
     [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = 99.0; }, kValueOutsideRange,
     "The Total Unit Weight of layer 1 is 99.00; it must be 5 to 50 (kN/m^3).",
     "Correct it in the Soil Layer dialog (Define > Soil Layers and Properties), layer 1, Basic "
     "page, which shows the field's range."},
    {"too many layers", [](ProjectDataSet& p) { p.Soil.LayerNo = 51; }, kLayerCountOutOfRange},
    {"settlement pile longer than the soil column",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 30.5; },
     kSettlementPileLongerThanLayers},
    {"negative axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = -100.0; },
     kAxialLoadNegative},
};

TEST_F(RunAnalysisTest, RefusedProjectShowsItsConditionAndRemedyAndComputesNothing) {
  // A refused project must say why and what to do, leave no capacities
  // behind, offer no settlement curves, and store no results in its file.
  // Refused after a run whose results are shown, it shows none of them:
  // no value in the strip, the profile drawn as without results.
  for (const RefusedCase& c : kRefused) {
    for (const bool english : {false, true}) {
      if (english && !c.english) continue;
      SCOPED_TRACE(std::string(c.name) + (english ? " (English units)" : ""));
      auto sound = std::make_unique<ProjectDataSet>();
      ApplyNewProjectDefaults(*sound, "01/01/2026");
      sound->Info.ProjectFilePath = path_;
      auto refused = std::make_unique<ProjectDataSet>(*sound);
      c.change(*refused);
      for (ProjectDataSet* p : {sound.get(), refused.get()}) {
        if (!english || p->Options.UnitSystem == kUnitsEnglish) continue;
        ConvertInputToEnglish(*p);
        p->Options.UnitSystem = kUnitsEnglish;
      }
      gProject = *sound;
      RunAnalysis();
      ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
      ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
      ASSERT_GT(gResults.Capacity.ShaftCapacity[50], 0.0);

      gProject = *refused;
      RunAnalysis();
      // A refusal for a value outside its rule names the value again: the
      // note given on opening may long be gone.
      const std::string warning = std::string("Warning:\t") + InputCheckWarning(c.code) + "\n";
      if (english) {
        EXPECT_EQ(Report().rfind(warning, 0), 0u) << Report();
      } else {
        const std::string named = *c.named == 0 ? "" : std::string(c.named) + " ";
        const std::string remedy = *c.remedy == 0 ? InputCheckSolution(c.code) : c.remedy;
        EXPECT_EQ(Report(), warning + "Solution:\t" + named + remedy);
      }
      EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
      EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
      EXPECT_EQ(gResults.Capacity.ShaftCapacity[50], 0.0);
      EXPECT_EQ(kit::test::FieldText(kSummaryStripDialog, kSummaryStripText), "");
      kit::KitSelectWindow(kProfileView);
      kit::IGrSelect(kit::TargetWindow);
      const kit::test::Picture shown = kit::test::CurrentPicture();
      DrawProfile(0);
      kit::KitSelectWindow(kProfileView);
      kit::IGrSelect(kit::TargetWindow);
      EXPECT_TRUE(shown.rgb == kit::test::CurrentPicture().rgb)
          << "the view is not the profile without results";
      // Nothing of an earlier run is offered beside the refusal.
      EXPECT_FALSE(Enabled(kResultsPlot));
      EXPECT_FALSE(Enabled(kResultsPlotButton));
      EXPECT_FALSE(Enabled(kLoadSettlement));
      EXPECT_FALSE(Enabled(kLoadDistribution));
      EXPECT_FALSE(Enabled(kTzCurves));
      EXPECT_FALSE(Enabled(kQwCurve));
      // The file keeps the project without results; counts beyond what the
      // program holds make a file the reader refuses, as a Save would.
      const bool readable = c.code != kLayerCountOutOfRange &&
                            gProject.Options.NumIncrements <= kMaxIncrements &&
                            gProject.Options.PileLNE <= kMaxIncrements;
      gResults = BlankResults();
      int status = 0;
      ReadProjectFile(path_, status, StoredResultsMismatch);
      EXPECT_EQ(status > 0, readable);
      EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
      EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
    }
  }
}

TEST_F(RunAnalysisTest, AResultThatIsNoNumberIsReportedAsAFailureAndNeverKept) {
  // Values that pass the input check but make no number (a unit weight or a
  // pile-top depth that is not a number) must
  // never be reported as a completed run, shown or saved as results.
  const std::pair<const char*, std::function<void(ProjectDataSet&)>> cases[] = {
      {"unit weight", [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = std::nan(""); }},
      {"pile-top depth", [](ProjectDataSet& p) { p.Pile.DBGS = std::nan(""); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    gProject = ProjectDataSet{};
    ApplyNewProjectDefaults(gProject, "01/01/2026");
    gProject.Info.ProjectFilePath = path_;
    change(gProject);
    RunAnalysis();
    // The input check names a value that is no number before anything
    // computes with it; a later stage would say it could not be formed.
    EXPECT_TRUE(Report().find("could not be formed") != std::string::npos ||
                Report().find(InputCheckWarning(kValueOutsideRange)) != std::string::npos)
        << Report();
    EXPECT_EQ(Report().find("successfully"), std::string::npos);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    EXPECT_FALSE(Enabled(kResultsPlot));
    EXPECT_FALSE(Enabled(kLoadSettlement));
  }
}

TEST_F(RunAnalysisTest, ReportAndCommandsFollowTheSettlementMethodThatIsKept) {
  // With Fleming's method kept, a report of the load-transfer run would
  // call results valid that are not, or the other way round.
  gProject.Loads.AxialLoad = 100.0;
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const double Qs = gResults.Settlement.ShaftUltimate;
  const double Qb = gResults.Settlement.BaseUltimate;
  // Fleming's curve ends at 0.95 (Qs + Qb): within the load-transfer curve,
  // beyond Fleming's.
  gProject.Loads.AxialLoad = 0.97 * (Qs + Qb);

  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1) << "load-transfer run must converge here";

  gProject.Options.SettlementMethod = kFlemingMethod;
  RunAnalysis();
  EXPECT_EQ(Report().rfind("Warning:\tAxial force analysis cannot be completed", 0), 0u)
      << Report();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_FALSE(Enabled(kLoadSettlement));
  EXPECT_FALSE(Enabled(kLoadSettlementButton));
  EXPECT_FALSE(Enabled(kTzCurves));
  EXPECT_FALSE(Enabled(kQwCurve));
  EXPECT_TRUE(Enabled(kResultsPlot));

  gProject.Loads.AxialLoad = 0.5 * Qs;  // within both curves
  RunAnalysis();
  EXPECT_EQ(Report().rfind("Analysis:", 0), 0u) << Report();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(Enabled(kLoadSettlement));
  EXPECT_TRUE(Enabled(kLoadSettlementButton));
  EXPECT_FALSE(Enabled(kLoadDistribution));  // a load-transfer result only
  EXPECT_FALSE(Enabled(kLoadDistributionButton));
}

TEST_F(RunAnalysisTest, LoadBeyondThePilesCapacityWarnsAndGreysTheSettlementCurves) {
  // Curves of a run that did not converge must not be offered as results,
  // nor a settlement shown for them.
  RunAnalysis();
  ASSERT_TRUE(Enabled(kLoadSettlement));
  gProject.Loads.AxialLoad = 1.0e5;  // the largest force the field takes
  RunAnalysis();
  EXPECT_EQ(Report(),
            "Warning:\tAxial force analysis cannot be completed within the specified tolerance.\n"
            "Reason:\tThis may be caused by the excessive axial force at the pile head or other "
            "errors in the input file.");
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_EQ(gResults.Settlement.TopSettlement, 0.0);
  EXPECT_FALSE(Enabled(kLoadSettlement));
  EXPECT_FALSE(Enabled(kLoadDistribution));
  EXPECT_FALSE(Enabled(kLoadSettlementButton));
  EXPECT_TRUE(Enabled(kTzCurves));
  EXPECT_EQ(ResultsSummaryText().find("settlement"), std::string::npos);
}

TEST_F(RunAnalysisTest, WithoutLoadThePileDoesNotSettleAndTheResultsAreValid) {
  // A project without load is sound: warning of an "excessive axial force"
  // would send the engineer looking for a fault that is not there.
  struct Case {
    const char* name;
    double axialLoad;
    double downdragLayer1, downdragLayer3;
    bool settles;
    int ticked = 1;  // the negative skin friction boxes of layers 1 and 3
  } const cases[] = {
      {"no load", 0.0, 0.0, 0.0, false},
      {"downdrag of a deleted layer does not count", 0.0, 0.0, 200.0, false},
      {"downdrag alone loads the pile", 0.0, 200.0, 0.0, true},
      {"downdrag of a layer whose box is unticked does not count", 0.0, 200.0, 0.0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gProject.Loads.AxialLoad = c.axialLoad;
    gProject.Soil.NSFFlag[1] = gProject.Soil.NSFFlag[3] = c.ticked;
    gProject.Soil.DowndragForce[1] = c.downdragLayer1;
    gProject.Soil.DowndragForce[3] = c.downdragLayer3;
    RunAnalysis();
    EXPECT_EQ(Report().rfind("Analysis:\t", 0), 0u) << Report();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
    EXPECT_EQ(gResults.Settlement.TopSettlement > 0.0, c.settles);
    EXPECT_EQ(gResults.Settlement.HeadLoad[50] > 0.0, c.settles);
    EXPECT_GT(gResults.Capacity.UnitShaftResult[50], 0.0);
    EXPECT_GT(gResults.Settlement.ShaftUltimate, 0.0);
    EXPECT_GT(gResults.Settlement.BaseUltimate, 0.0);
    EXPECT_GT(gResults.Settlement.PileWeight, 0.0);
    EXPECT_TRUE(Enabled(kLoadSettlement));
  }
}

TEST_F(RunAnalysisTest, AnUntickedDowndragForceActsOnNothingAndStaysInTheFile) {
  // The dialog shows the layer as "No / 0.00"; a force of 500 kN stored
  // behind it loaded the pile with 3000 kN instead of 2500 and settled it
  // 4.9 mm instead of 3.9, while the title said 2500.
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1) << Report();
  auto shown = std::make_unique<ResultDataSet>(gResults);
  gProject.Soil.NSFFlag[1] = 0;
  gProject.Soil.DowndragForce[1] = 500.0;
  gResults = BlankResults();
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1) << Report();
  EXPECT_EQ(gResults.Settlement.TopSettlement, shown->Settlement.TopSettlement);
  EXPECT_TRUE(gResults.Settlement.HeadLoad == shown->Settlement.HeadLoad);
  EXPECT_TRUE(gResults.Settlement.HeadSettlement == shown->Settlement.HeadSettlement);
  // The stored force is the user's: kept in memory and in the file.
  EXPECT_EQ(gProject.Soil.DowndragForce[1], 500.0);
  gProject = ProjectDataSet{};
  int status = 0;
  ReadProjectFile(path_, status, StoredResultsMismatch);
  ASSERT_GT(status, 0);
  EXPECT_EQ(gProject.Soil.NSFFlag[1], 0);
  EXPECT_EQ(gProject.Soil.DowndragForce[1], 500.0);
}

TEST_F(RunAnalysisTest, EnglishProjectKeepsItsInputAndHoldsResultsInItsOwnUnits) {
  // Converting the project itself, or storing SI results in an English
  // project, would show every number off by a unit factor.
  RunAnalysis();
  auto siResults = std::make_unique<ResultDataSet>(gResults);

  ConvertInputToEnglish(gProject);
  gProject.Options.UnitSystem = kUnitsEnglish;
  auto englishInput = std::make_unique<ProjectDataSet>(gProject);
  gResults = BlankResults();
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1) << Report();

  EXPECT_EQ(gProject.Options.PL, englishInput->Options.PL);
  EXPECT_EQ(gProject.Loads.AxialLoad, englishInput->Loads.AxialLoad);
  EXPECT_TRUE(gProject.Soil.LayerParams == englishInput->Soil.LayerParams);
  EXPECT_TRUE(gProject.Soil.LayerThk == englishInput->Soil.LayerThk);
  EXPECT_EQ(gProject.Pile.PileLC, englishInput->Options.PL);

  const auto near = [](double english, double si, double factor) {
    return std::fabs(english - si * factor) <= 1e-6 * std::fabs(si * factor) + 1e-12;
  };
  const CapacityResults& cap = gResults.Capacity;
  for (int i : {2, 41, 101}) {
    EXPECT_TRUE(near(cap.ShaftCapacity[i], siResults->Capacity.ShaftCapacity[i], kForceToEnglish))
        << i;
    EXPECT_TRUE(near(cap.BaseCapacity[i], siResults->Capacity.BaseCapacity[i], kForceToEnglish));
    EXPECT_TRUE(
        near(cap.NodeStressResult[i], siResults->Capacity.NodeStressResult[i], kStressToEnglish));
  }
  EXPECT_TRUE(near(gResults.Settlement.TopSettlement, siResults->Settlement.TopSettlement,
                   kSettlementToEnglish));
  EXPECT_TRUE(
      near(gResults.Settlement.HeadLoad[30], siResults->Settlement.HeadLoad[30], kForceToEnglish));
}

TEST_F(RunAnalysisTest, RunWritesOnlyTheProjectsOwnFile) {
  // A run must never create a file the user did not choose, such as a bare
  // "NewFile.WQN" in whatever folder is current.
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  gProject.Info.ProjectFilePath = "NewFile.WQN";
  InputFileName.clear();
  RunAnalysis();
  EXPECT_FALSE(fs::exists(dir_ / "NewFile.WQN"));
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);

  const std::string chosen = (dir_ / "Chosen.WQN").string();
  InputFileName = chosen;
  RunAnalysis();
  EXPECT_TRUE(fs::exists(chosen));
  fs::current_path(before);
}

TEST_F(RunAnalysisTest, FewerIncrementsClearTheCapacitiesBeyondTheNewToe) {
  // Capacities of a longer earlier profile left beyond the new last node
  // would be read as piles that this run never computed.
  RunAnalysis();
  const double weight80 = gResults.Capacity.PileWeightResult[80];
  gProject.Options.NumIncrements = 50;
  RunAnalysis();
  EXPECT_GT(gResults.Capacity.ShaftCapacity[51], 0.0);
  for (int i = 52; i <= 101; ++i) {
    EXPECT_EQ(gResults.Capacity.ShaftCapacity[i], 0.0) << i;
    EXPECT_EQ(gResults.Capacity.BaseCapacity[i], 0.0) << i;
  }
  EXPECT_EQ(gResults.Capacity.PileWeightResult[80], weight80);
}

}  // namespace
