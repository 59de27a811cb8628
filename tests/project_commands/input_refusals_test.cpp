// Input the program must refuse rather than change silently, driven through
// its own loop: values outside a field's range, a negative axial force,
// letters in the downdrag grid, a settlement pile longer than the soil
// column; and what a refused run and a failed Save As leave behind.
#include <filesystem>
#include <string>
#include <vector>

#include "base/window_ids.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "project/core/units.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "views/core/profile_geometry.h"
#include "views/views_ids.h"

namespace {

constexpr int kPilePage = kPileInputPage;
constexpr int kDiameterField = kSectionDimFields[0];
constexpr int kSettlementLengthField = kSettlementPileLengthField;
constexpr int kAxialForceField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;
constexpr int kPileTopField = kPileTopDepthField;
constexpr int kPileTopOk = kPileTopOkButton;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kSoilDialog = soil_ids::kDialog;
constexpr int kSoilBasicPage = soil_ids::kBasicPage;
constexpr int kThicknessField = soil_ids::kThickness;
constexpr int kSoilApply = soil_ids::kApplyButton;
constexpr int kDowndragGrid = kDowndragGridControl;
constexpr int kProfileView = 3;

using InputRefusals = ProgramLoop;

struct RangeCase {
  const char* what;
  int command;  // opens the dialog; 0 for the pile page of the input pane
  int dialog;
  int field;
  const char* typed;
  int accept;
  const char* message;
  double (*stored)();
};

// Each value once lay silently at its field's nearest bound.
const RangeCase kRangeCases[] = {
    {"pile-top depth", cmd::PileTopPosition, kPileTopDialog, kPileTopField, "-5", kPileTopOk,
     "Depth of the pile top below the existing ground surface (m) must be from 0 to 5000.\r\n"
     "The value entered, -5, was not taken; the previous value is kept.",
     [] { return gProject.Pile.DBGS; }},
    {"pile diameter", 0, kPilePage, kDiameterField, "-1", kPileApply,
     "Diameter, D (m) must be from 0.001 to 50.\r\n"
     "The value entered, -1, was not taken; the previous value is kept.",
     [] { return gProject.Pile.SectionDim[1]; }},
    {"layer thickness", cmd::SoilLayers, kSoilBasicPage, kThicknessField, "1e9", kSoilApply,
     "Layer Thickness (m) must be from 0.1 to 100.\r\n"
     "The value entered, 1e9, was not taken; the previous value is kept.",
     [] { return gProject.Soil.LayerThk[1]; }},
    {"number of increments", cmd::AnalysisOption, kOptionDialog, kIncrementsField, "1000",
     kOptionOk,
     "Number of increments must be from 10 to 300.\r\n"
     "The value entered, 1000, was not taken; the previous value is kept.",
     [] { return static_cast<double>(gProject.Options.NumIncrements); }},
};

TEST_F(InputRefusals, ValuesOutsideAFieldsRangeAreRefusedByName) {
  StartWithNewProject();
  for (const RangeCase& c : kRangeCases) {
    SCOPED_TRACE(c.what);
    if (c.command != 0) Menu(c.command);
    const double before = c.stored();
    const std::size_t shown = kit::test::MessageBoxes().size();
    Type(c.dialog, c.field, c.typed);
    Press(c.dialog == kSoilBasicPage ? kSoilDialog : c.dialog, c.accept);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(LastMessage(), c.message);
    EXPECT_EQ(c.stored(), before);
  }
  // A value inside the range is taken as typed.
  Menu(cmd::PileTopPosition);
  Type(kPileTopDialog, kPileTopField, "1.25");
  Press(kPileTopDialog, kPileTopOk);
  EXPECT_EQ(gProject.Pile.DBGS, 1.25);
}

TEST_F(InputRefusals, NegativeAxialForceIsRefusedOnApplyAndOnRun) {
  // The loading type gives the direction: a negative force ran as no load
  // and reported a pile that does not settle.
  StartWithNewProject();
  const double before = gProject.Loads.AxialLoad;
  Type(kPilePage, kAxialForceField, "-800");
  Press(kPilePage, kPileApply);
  EXPECT_EQ(gProject.Loads.AxialLoad, before);
  // The field's rule refuses it, naming the range.
  EXPECT_NE(LastMessage().find("must be from 0 to 100000"), std::string::npos) << LastMessage();
  EXPECT_NE(kit::test::FieldText(kPilePage, kAxialForceField).find("2500"), std::string::npos);

  // Run reads the page as Apply does: refused, the field selected, and
  // nothing runs with a value other than the one shown.
  Type(kPilePage, kAxialForceField, "-800");
  std::size_t shown = kit::test::MessageBoxes().size();
  Run();
  EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 1);
  EXPECT_NE(LastMessage().find("must be from 0 to 100000"), std::string::npos) << LastMessage();
  EXPECT_EQ(gProject.Loads.AxialLoad, before);
  EXPECT_TRUE(kit::test::FieldSelected(kPilePage, kAxialForceField));

  // A file may still carry one: the page refuses it as it stands, and the
  // run waits.
  gProject.Loads.AxialLoad = -800.0;
  FillPileSectionDialog();
  shown = kit::test::MessageBoxes().size();
  Run();
  EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 1);
  EXPECT_NE(LastMessage().find("The value it holds, -800"), std::string::npos) << LastMessage();
  EXPECT_EQ(gProject.Loads.AxialLoad, -800.0);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
}

TEST_F(InputRefusals, DowndragCellThatIsNoNumberKeepsTheStoredForce) {
  StartWithNewProject();
  EnterDowndrag(1, "150");
  ASSERT_EQ(gProject.Soil.NSFFlag[1], 1);
  ASSERT_EQ(gProject.Soil.DowndragForce[1], 150.0);

  Menu(cmd::Downdrag);
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 1, "abc");
  Press(kDowndragDialog, kDowndragOk);
  EXPECT_EQ(gProject.Soil.DowndragForce[1], 150.0);
  EXPECT_EQ(LastMessage(),
            "Downdrag (kN) of layer 1 must be from 0 to 100000.\r\nThe value entered, abc, was "
            "not taken; the previous value, 150.00, is kept.");
}

TEST_F(InputRefusals, SettlementPileBelowTheSoilColumnIsAnInputCheck) {
  // It ran before, extending the last layer below the column.
  StartWithNewProject();
  Type(kPilePage, kSettlementLengthField, "30.5");
  const std::string report = Run();
  EXPECT_NE(report.find("Warning:\tPile length of the settlement analysis is greater than the "
                        "total thickness of the input soil layers."),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Solution:\tReview the pile length on the pile input page and the soil "
                        "layer input file data."),
            std::string::npos)
      << report;
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  Type(kPilePage, kSettlementLengthField, "30");
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
}

TEST_F(InputRefusals, RefusedRunGreysEveryResultCommandAndThePileDoubleClick) {
  // After a refused run the curves and tables would be an earlier run's.
  StartWithNewProject();
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  for (int command : {cmd::AnalysisResults, cmd::TzCurvePlot, cmd::QwCurvePlot})
    ASSERT_EQ(kit::test::MenuState(command, 1), 1) << command;

  // The input check refuses a settlement pile below the soil column.
  Type(kPilePage, kSettlementLengthField, "30.5");
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 0);
  for (int command : {cmd::AnalysisResults, cmd::TzCurvePlot, cmd::QwCurvePlot, cmd::LoadSettlement,
                      cmd::LoadDistribution, cmd::TzCurvesButton, cmd::QwCurveButton})
    EXPECT_EQ(kit::test::MenuState(command, 1), 0) << command;

  const PileOutline o = ComputePileOutline(gProject);
  kit::KitSelectWindow(kProfileView);
  kit::IGrSelect(kit::TargetWindow);
  int px = 0, py = 0;
  kit::test::UserToPixel(0.0, 0.5 * (o.top + o.toe), px, py);
  kit::test::DoubleClickAt(kProfileView, px, py);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::DialogVisible(kAnalysisResultsDialog));
  EXPECT_TRUE(kit::test::DialogVisible(kPileSummaryDialog));
}

TEST_F(InputRefusals, FailedSaveAsChangesNoFolderAndNewStaysWhereItWas) {
  // A Save As that could not write left the working folder in the chosen
  // one, and the next New failed there.
  StartWithNewProject();
  const std::string first = InputFileName;
  // A folder where the chosen name is taken by a folder: nothing can be
  // written under it.
  const fs::path blocked = dir_ / "blocked";
  fs::create_directories(blocked / "Pier.WQN");
  kit::test::AnswerFileDialog((blocked / "Pier.WQN").string());
  kit::test::AnswerMessageBoxes({1, 1, 1});
  Menu(cmd::SaveAs);
  EXPECT_EQ(InputFileName, first);
  EXPECT_TRUE(fs::equivalent(fs::current_path(), dir_)) << fs::current_path();

  Menu(cmd::New);
  kit::test::PressButton(kStartDialog, kStartNewButton);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(InputFileName, Path("NewFile2.WQN"));
  EXPECT_TRUE(fs::exists(Path("NewFile2.WQN")));
  // The failure was the user's to hear, not a fault of the toolkit.
  EXPECT_EQ(Trace().find("Toolkit error"), std::string::npos) << Trace();
}

struct KeptCase {
  const char* what;
  int command;  // opens the dialog; 0 for the pile page of the input pane
  int dialog;   // where the field lies
  int field;
  const char* typed;
  int accept;           // OK, Apply or the close box
  const char* message;  // how the message begins
};

// Each once closed its dialog after the message, or took letters and empty
// fields silently back to the stored value.
const KeptCase kKeptCases[] = {
    {"increments, OK", cmd::AnalysisOption, kOptionDialog, kIncrementsField, "1000", kOptionOk,
     "Number of increments must be from 10 to "},
    {"increments, close box", cmd::AnalysisOption, kOptionDialog, kIncrementsField, "5",
     kCloseButton, "Number of increments must be from 10 to "},
    {"maximum length, letters", cmd::AnalysisOption, kOptionDialog, 1042, "abc", kOptionOk,
     "Maximum Pile Length, Lmax (m) must be "},
    {"elements, empty", cmd::AnalysisOption, kOptionDialog, 1029, "", kOptionOk, ""},
    {"pile-top depth, OK", cmd::PileTopPosition, kPileTopDialog, kPileTopField, "-5", kPileTopOk,
     "Depth of the pile top below the existing ground surface (m) must be from 0 to "},
    {"pile-top depth, close box", cmd::PileTopPosition, kPileTopDialog, kPileTopField, "x2",
     kCloseButton,
     "Depth of the pile top below the existing ground surface (m) must be from 0 to "},
    {"pile diameter, letters", 0, kPilePage, kDiameterField, "0.6m", kPileApply,
     "Diameter, D (m) must be from 0.001 to "},
    {"pile diameter, empty", 0, kPilePage, kDiameterField, "", kPileApply,
     "Diameter, D (m) must be from 0.001 to "},
};

TEST_F(InputRefusals, ARefusedValueKeepsItsDialogOpenWithTheFieldSelected) {
  // Wrong: the dialog closed after the message and the user had to open it
  // again to correct the value; or letters and an empty field were put back
  // without a word.
  StartWithNewProject();
  const std::string stored = Trace();
  for (const KeptCase& c : kKeptCases) {
    SCOPED_TRACE(c.what);
    if (c.command != 0) Menu(c.command);
    const std::string before = kit::test::FieldText(c.dialog, c.field);
    const std::size_t shown = kit::test::MessageBoxes().size();
    Type(c.dialog, c.field, c.typed);
    Press(c.dialog, c.accept);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
    EXPECT_EQ(LastMessage().rfind(c.message, 0), 0u) << LastMessage();
    EXPECT_NE(LastMessage().find(*c.typed == '\0'
                                     ? std::string("The field was left empty; the previous value "
                                                   "is kept.")
                                     : "The value entered, " + std::string(c.typed) +
                                           ", was not taken; the previous value is kept."),
              std::string::npos)
        << LastMessage();
    // The close box names the value and lets the user leave; the stored
    // value is kept.
    if (c.accept == kCloseButton) {
      EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
      continue;
    }
    EXPECT_TRUE(kit::test::DialogVisible(c.dialog));
    EXPECT_EQ(kit::test::FieldText(c.dialog, c.field), before);
    EXPECT_TRUE(kit::test::FieldSelected(c.dialog, c.field));
    // Corrected where it is, the value is taken and the dialog closes.
    Type(c.dialog, c.field, before);
    const std::size_t after = kit::test::MessageBoxes().size();
    Press(c.dialog, c.accept);
    EXPECT_EQ(kit::test::MessageBoxes().size(), after);
    if (c.command != 0) {
      EXPECT_FALSE(kit::test::DialogVisible(c.dialog));
    }
  }

  // The downdrag grid: a force that is no number keeps the dialog open.
  EnterDowndrag(1, "abc");
  EXPECT_EQ(LastMessage().rfind("Downdrag (kN) of layer 1 must be from ", 0), 0u) << LastMessage();
  EXPECT_TRUE(kit::test::DialogVisible(kDowndragDialog));
  EXPECT_TRUE(kit::test::FieldSelected(kDowndragDialog, kDowndragGrid));
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 1, "120");
  Press(kDowndragDialog, kDowndragOk);
  EXPECT_FALSE(kit::test::DialogVisible(kDowndragDialog));
  EXPECT_EQ(gProject.Soil.DowndragForce[1], 120.0);

  // The user's typing is no toolkit fault: the trace tells each refusal
  // as an ordinary line.
  const std::string trace = Trace();
  EXPECT_EQ(trace.find("Toolkit error"), std::string::npos) << trace.substr(stored.size());
  EXPECT_NE(trace.find("Refused in dialog " + std::to_string(kPileTopDialog)), std::string::npos);
}

TEST_F(InputRefusals, TheSoilStrengthRefusalNamesItsField) {
  // Wrong: the message said only "The value (kPa) must be ...", naming no
  // field.
  StartWithNewProject();
  Menu(cmd::SoilLayers);
  kit::test::ChooseEntry(kSoilDialog, soil_ids::kSoilTypeCombo, kCohesiveSoil);
  ASSERT_FALSE(Continue().exited);
  Type(kSoilBasicPage, soil_ids::kStrength, "0");
  Press(kSoilDialog, kSoilApply);
  EXPECT_EQ(LastMessage().rfind("Undrained Shear Strength (kPa) must be ", 0), 0u) << LastMessage();
}

}  // namespace
