// Results belong to the input they were computed for: an edit lets them
// go for good (also from a file saved after it), a unit switch does not.
// Driven through the running program, its dialogs and real files.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/windows.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "results/results_ids.h"
#include "views/views_ids.h"

namespace {

constexpr int kAxialLoadField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;
constexpr int kSummaryText = kSummaryStripText;
constexpr int kLoadSettlementGrid = 1369;
constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kProjectPropertiesOk = 1347;
constexpr int kMaxLengthField = kMaxPileLengthField;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kSettlementMethodCombo = kOptionSettlementMethodCombo;

const std::vector<int> kResultCommands = {
    cmd::AnalysisResults,      cmd::TzCurvePlot,           cmd::QwCurvePlot,    cmd::LoadSettlement,
    cmd::LoadDistribution,     cmd::AnalysisResultsButton, cmd::TzCurvesButton, cmd::QwCurveButton,
    cmd::LoadSettlementButton, cmd::LoadDistributionButton};

// How the saved project is opened again.
enum class Reopen { ByOpen, ByRestart };

class ResultsBelong : public ProgramLoop, public ::testing::WithParamInterface<Reopen> {
 protected:
  void Reopened(const std::string& path) {
    if (GetParam() == Reopen::ByOpen) {
      kit::test::AnswerFileDialog(path);
      Menu(cmd::Open);
    } else {
      // The program ended and started again on the file.
      FreshProgram();
      ASSERT_FALSE(Start({path}).exited);
    }
    ASSERT_EQ(InputFileName, path);
  }

  static int CommandsEnabled() {
    int on = 0;
    for (int command : kResultCommands) on += kit::test::MenuState(command, 1) == 1;
    return on;
  }
  static std::string Strip() { return kit::test::FieldText(kSummaryStripDialog, kSummaryText); }
  // No result in memory, on a command, in the profile or in the strip.
  static void ExpectNoResultsAnywhere() {
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
    EXPECT_EQ(CommandsEnabled(), 0);
    EXPECT_FALSE(ProfileShowsResults());
    EXPECT_EQ(Strip().find("Pile top settlement"), std::string::npos) << Strip();
  }
  // No message of this program (since its start) says that stored results
  // were left out.
  static void ExpectNothingLeftOut() {
    for (const auto& shown : kit::test::MessageBoxes())
      EXPECT_EQ(shown.text.find("left out"), std::string::npos) << shown.text;
  }
  // Whether the profile view carries the results' curves and legends.
  static bool ProfileShowsResults() {
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts())
      if (t.text.find("Combined Plot") != std::string::npos) return true;
    return false;
  }
  // The load-settlement dialog, reached even where its command is greyed
  // (as a dialog left open would be): its table and the texts of its plot.
  std::string LoadSettlementShown() {
    OnMenuCommand(cmd::LoadSettlement);
    EXPECT_FALSE(Continue().exited);
    std::string shown;
    const int rows = kit::test::GridRowCount(kLoadSettlementDialog, kLoadSettlementGrid);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= 2; ++c)
        shown += kit::test::GridCellText(kLoadSettlementDialog, kLoadSettlementGrid, c, r) + " ";
    kit::WDialogSelect(kLoadSettlementDialog);
    kit::IGrSelect(kit::TargetControl, kLoadSettlementPlot);
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) shown += t.text + "|";
    return shown;
  }
  // The first rows of the Analysis Results table.
  std::string ResultsTableShown() {
    OnMenuCommand(cmd::AnalysisResults);
    EXPECT_FALSE(Continue().exited);
    std::string shown;
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= kit::test::GridColumnCount(kResultsTablePage, kResultsGrid); ++c)
        shown += kit::test::GridCellText(kResultsTablePage, kResultsGrid, c, r) + " ";
    return shown;
  }
};

TEST_P(ResultsBelong, AnEditThenSaveLeavesNoResultInTheReopenedFile) {
  // Wrong: results hidden by an edit stayed valid, Save stored them, and
  // the reopened file offered the 2500 kN run's settlement beside the new
  // 3000 kN load on every Display command.
  StartWithNewProject();
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string stale = LoadSettlementShown();
  ASSERT_NE(stale.find("Axial Load (kN) = 2500.0"), std::string::npos) << stale;

  Type(kPileInputPage, kAxialLoadField, "3000");
  Press(kPileInputPage, kPileApply);
  EXPECT_EQ(CommandsEnabled(), 0);
  EXPECT_FALSE(ProfileShowsResults());
  Menu(cmd::Save);
  const std::string path = InputFileName;
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  // The results block alone is some 90 kB.
  EXPECT_LT(fs::file_size(path), 10000u);

  Reopened(path);
  ASSERT_EQ(gProject.Loads.AxialLoad, 3000.0);
  ExpectNoResultsAnywhere();
  const std::string shown = LoadSettlementShown();
  EXPECT_EQ(shown.find("Settlement (mm) ="), std::string::npos) << shown;
  EXPECT_EQ(shown.find("2500"), std::string::npos) << shown;
  EXPECT_NE(shown.find("No load-settlement points to plot."), std::string::npos) << shown;
  // The file written by the edit's Save holds no results either.
  Menu(cmd::Save);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);

  // Run makes results belong again.
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(CommandsEnabled(), static_cast<int>(kResultCommands.size()));
}

TEST_P(ResultsBelong, AUnitSwitchThenSaveKeepsTheResultsShownAndReopensThem) {
  // Wrong: Save after Define > Unit > English took the switch for an edit:
  // the profile's curves and the summary strip went and every Display
  // command greyed; the reopened file offered its dialogs but left the
  // profile and the strip empty.
  StartWithNewProject();
  Run();
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  const std::string strip = Strip();
  // The new project's figures in English units.
  ASSERT_NE(strip.find("740.6  tons"), std::string::npos) << strip;
  ASSERT_NE(strip.find("Pile top settlement =  0.2  inch"), std::string::npos) << strip;
  const std::string table = ResultsTableShown();
  const std::string loadSettlement = LoadSettlementShown();
  ASSERT_NE(loadSettlement.find("tons"), std::string::npos) << loadSettlement;

  Menu(cmd::Save);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(CommandsEnabled(), static_cast<int>(kResultCommands.size()));
  EXPECT_TRUE(ProfileShowsResults());
  EXPECT_EQ(Strip(), strip);
  // Dialogs accepted unchanged after the save keep them too.
  Menu(cmd::ProjectProperties);
  Press(kProjectPropertiesDialog, kProjectPropertiesOk);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  Press(kPileInputPage, kPileApply);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  const std::string path = InputFileName;

  Reopened(path);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(CommandsEnabled(), static_cast<int>(kResultCommands.size()));
  EXPECT_TRUE(ProfileShowsResults());
  EXPECT_EQ(Strip(), strip);
  EXPECT_EQ(ResultsTableShown(), table);
  EXPECT_EQ(LoadSettlementShown(), loadSettlement);
  EXPECT_TRUE(kit::test::MessageBoxes().empty()) << LastMessage();
}

TEST_P(ResultsBelong, TheSaveBeforeLeavingKeepsSwitchedResultsAndDropsEditedOnes) {
  // Wrong: "Yes" to the save-changes question always wrote the file without
  // results, so a project left after a unit switch lost results that still
  // belonged to it; those of an edited input must go all the same.
  struct Case {
    const char* what;
    bool edit;
  } cases[] = {{"unit switch", false}, {"unit switch and an edit", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    StartWithNewProject();
    Run();
    Menu(cmd::EnglishUnits);
    if (c.edit) {
      Type(kPileInputPage, kAxialLoadField, "300");
      Press(kPileInputPage, kPileApply);
    }
    const std::string path = InputFileName;
    const std::string other = Path(std::string("Other") + (c.edit ? "2" : "1") + ".WQN");
    fs::copy_file(path, other, fs::copy_options::overwrite_existing);
    kit::test::AnswerMessageBoxes({1});
    kit::test::AnswerFileDialog(other);
    Menu(cmd::Open);
    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    ASSERT_EQ(kit::test::MessageBoxes().front().title, "Saving File Confirm");
    ASSERT_EQ(InputFileName, other);

    Reopened(path);
    EXPECT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    EXPECT_EQ(gResults.Capacity.ResultsValid, c.edit ? 0 : 1);
    EXPECT_EQ(gResults.Capacity.ResultsShown, c.edit ? 0 : 1);
    EXPECT_EQ(CommandsEnabled(), c.edit ? 0 : static_cast<int>(kResultCommands.size()));
    EXPECT_EQ(ProfileShowsResults(), !c.edit);
    EXPECT_EQ(Strip().find("tons") != std::string::npos, !c.edit) << Strip();
  }
}

TEST_P(ResultsBelong, SaveAsStoresResultsOnlyForTheInputTheyWereRunFor) {
  // Wrong: Save As read the options dialog (a length typed there but not
  // yet applied) and wrote the file with the earlier run's results as valid.
  struct Case {
    const char* what;
    const char* typed;  // in the options dialog's maximum pile length
    bool kept;
  } cases[] = {{"nothing typed", nullptr, true}, {"a new maximum length typed", "20", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    StartWithNewProject();
    Run();
    Menu(cmd::AnalysisOption);
    if (c.typed != nullptr) kit::test::TypeField(kOptionDialog, kMaxLengthField, c.typed);
    const std::string path = Path(std::string("Copy") + (c.kept ? "1" : "2") + ".WQN");
    kit::test::AnswerFileDialog(path);
    Menu(cmd::SaveAs);
    ASSERT_EQ(InputFileName, path);
    EXPECT_EQ(gProject.Options.PL, c.kept ? 25.0 : 20.0);

    Reopened(path);
    EXPECT_EQ(gResults.Capacity.ResultsValid, c.kept ? 1 : 0);
    EXPECT_EQ(CommandsEnabled(), c.kept ? static_cast<int>(kResultCommands.size()) : 0);
    EXPECT_EQ(ProfileShowsResults(), c.kept);
  }
}

TEST_P(ResultsBelong, ARunAndItsReopenedFileOfferTheSameResultCommands) {
  // Wrong: a finished run and an opened file each offered the Display
  // commands by a rule of their own, from lists of their own.
  const struct {
    int method;
    std::vector<int> offered;  // by kResultCommands
  } cases[] = {
      {kLoadTransferMethod, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // Fleming's method gives no t-z or q-w curves and no load distribution.
      {kFlemingMethod, {1, 0, 0, 1, 0, 1, 0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    FreshProgram();
    StartWithNewProject();
    if (c.method == kFlemingMethod) {
      Menu(cmd::AnalysisOption);
      Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
      Press(kOptionDialog, kOptionOk);
    }
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    std::vector<int> afterRun;
    for (int command : kResultCommands) afterRun.push_back(kit::test::MenuState(command, 1));
    EXPECT_EQ(afterRun, c.offered);

    const std::string path = InputFileName;
    Reopened(path);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    std::vector<int> reopened;
    for (int command : kResultCommands) reopened.push_back(kit::test::MenuState(command, 1));
    EXPECT_EQ(reopened, afterRun);
  }
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_P(ResultsBelong, AFileKeepsItsRunsResultsByteForByteAndLosesThemWhenItsInputChanged) {
  // Wrong: the new project's file, run at 25 m and given a maximum pile
  // length of 24 m by another program, opened with its results, and the
  // strip stated "Rd,g = 6588.3 kN for the maximum pile length of 24.0 m"
  // where a run gives 6119.7 kN. The same in English units, which a
  // judgement of SI files alone would pass over.
  for (int units : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(units == kUnitsSI ? "SI" : "English");
    FreshProgram();
    StartWithNewProject();
    if (units == kUnitsEnglish) Menu(cmd::EnglishUnits);
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    const std::string path = InputFileName;
    const std::string ran = FileBytes(path);
    const std::string ranStrip = Strip();

    // The file the run wrote opens with its results and is saved unchanged.
    Reopened(path);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
    EXPECT_TRUE(ProfileShowsResults());
    EXPECT_NE(Strip().find("Rd,g"), std::string::npos) << Strip();
    EXPECT_EQ(Strip(), ranStrip);
    Menu(cmd::Save);
    EXPECT_TRUE(FileBytes(path) == ran) << "open then save changed the file";

    // The maximum pile length follows the modulus and the second moment of
    // the circular section's one dimension.
    constexpr std::size_t kMaxLengthAt = 843 + 8 + 16;
    double length = 0.0;
    std::memcpy(&length, ran.data() + kMaxLengthAt, sizeof length);
    ASSERT_EQ(length, gProject.Options.PL);
    std::string changed = ran;
    const double shorter = units == kUnitsSI ? 24.0 : 0.96 * length;
    std::memcpy(changed.data() + kMaxLengthAt, &shorter, sizeof shorter);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;

    const std::size_t messages = kit::test::MessageBoxes().size();
    // Open asks whether to save the project shown over the changed file: No.
    if (GetParam() == Reopen::ByOpen) kit::test::AnswerMessageBoxes({2});
    Reopened(path);
    ASSERT_EQ(gProject.Options.PL, shorter);
    EXPECT_EQ(gProject.Options.UnitSystem, units);
    ExpectNoResultsAnywhere();
    EXPECT_EQ(Strip().find("Rd,g"), std::string::npos) << Strip();
    EXPECT_EQ(Strip().find("6588.3"), std::string::npos) << Strip();
    const auto& shown = kit::test::MessageBoxes();
    ASSERT_GT(shown.size(), messages);
    EXPECT_NE(shown.back().text.find("not those a run of this input gives"), std::string::npos)
        << shown.back().text;

    // A run of the input shows what it gives.
    Run();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
    char at[32];
    std::snprintf(at, sizeof at, "of %.1f", shorter);
    EXPECT_NE(Strip().find(at), std::string::npos) << Strip();
  }
}

// The smallest change a field takes: a share of its value far below the
// figures any field shows (2500 kN made 2500.001 kN), or, for a value that
// is compared absolutely in the file (levels, depths, forces), a few
// tenths of a millionth.
struct SmallestChange {
  const char* what;
  std::function<void()> prepare;  // before the run: what makes the field editable
  int command;                    // opens the dialog; 0: the pane, always shown
  int page;                       // the soil layer page of the field; 0: none
  int dialog, field;              // where the value is typed (the downdrag grid: its cell)
  int window, ok;                 // the dialog whose button reads it
  std::function<double&()> value;
  double share;  // of the value; 0 (or a value of 0): the absolute step below
};

constexpr double kAbsoluteStep = 5e-7;

std::string Typed(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.12g", v);
  return text;
}

TEST_P(ResultsBelong, EveryFieldsSmallestChangeLetsTheResultsGoAndNoSavedFileKeepsThem) {
  // Wrong: the results followed the input by the file comparison's
  // tolerance: 2500.001 kN typed in the pane kept the 2500 kN run's
  // settlement (3.906828 mm where a run gives 3.906830 mm) on screen, Save
  // wrote it, and opening that file left it out with a note.
  using namespace soil_ids;
  const auto tickDowndrag = [] {
    EnterDowndrag(1, "100");
    ASSERT_EQ(gProject.Soil.DowndragForce[1], 100.0);
  };
  const auto fleming = [] {
    Menu(cmd::AnalysisOption);
    Choose(kOptionDialog, kSettlementMethodCombo, kFlemingMethod);
    Press(kOptionDialog, kOptionOk);
    ASSERT_EQ(gProject.Options.SettlementMethod, kFlemingMethod);
  };
  const DesignCodeForm& as2159 = *DesignCodeFormOf(kAs2159);
  const SmallestChange cases[] = {
      {"pane: axial force", {}, 0, 0, kPileInputPage, kPileLoadField, kPileInputPage, kPileApply,
       []() -> double& { return gProject.Loads.AxialLoad; }, 4e-7},
      {"pane: diameter", {}, 0, 0, kPileInputPage, kSectionDimFields[0], kPileInputPage,
       kPileApply, []() -> double& { return gProject.Pile.SectionDim[1]; }, -1e-7},
      {"pane: settlement pile length", {}, 0, 0, kPileInputPage, kSettlementPileLengthField,
       kPileInputPage, kPileApply, []() -> double& { return gProject.Pile.SettlementPileLength; },
       -3e-7},
      {"option: pile modulus", {}, cmd::AnalysisOption, 0, kOptionDialog, kPileModulusField,
       kOptionDialog, kOptionOk, []() -> double& { return gProject.Options.PileModulus; }, 3e-8},
      {"option: depth parameter X1", {}, cmd::AnalysisOption, 0, kOptionDialog, kDepthX1Field,
       kOptionDialog, kOptionOk, []() -> double& { return gProject.Options.DepthParamX1; }, 3e-7},
      {"soil layer: thickness", {}, cmd::SoilLayers, kBasicPage, kBasicPage, kThickness, kDialog,
       kOkButton, []() -> double& { return gProject.Soil.LayerThk[1]; }, 3e-7},
      {"soil layer: unit weight", {}, cmd::SoilLayers, kBasicPage, kBasicPage, kUnitWeight,
       kDialog, kOkButton, []() -> double& { return gProject.Soil.LayerParams(1, 1); }, 3e-7},
      {"design factor", {}, as2159.command, 0, kAs2159Dialog, 1414, kAs2159Dialog,
       as2159.okButton, []() -> double& { return gProject.Design.ResistanceFactor[1]; }, 3e-7},
      {"downdrag force", tickDowndrag, cmd::Downdrag, 0, kDowndragDialog, kDowndragGridControl,
       kDowndragDialog, kDowndragOk, []() -> double& { return gProject.Soil.DowndragForce[1]; },
       0.0},
      {"pile top depth", {}, cmd::PileTopPosition, 0, kPileTopDialog, kPileTopDepthField,
       kPileTopDialog, kPileTopOkButton, []() -> double& { return gProject.Pile.DBGS; }, 0.0},
      {"Fleming's Ms", fleming, cmd::Fleming, 0, kFlemingDialog, kFlemingMsField, kFlemingDialog,
       kFlemingOkButton, []() -> double& { return gProject.Options.FlemingMs; }, 3e-7},
  };
  for (const SmallestChange& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    StartWithNewProject();
    if (c.prepare) c.prepare();
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    ASSERT_TRUE(ProfileShowsResults());

    const double before = c.value();
    const double typed =
        c.share != 0.0 && before != 0.0 ? before * (1.0 + c.share) : before + kAbsoluteStep;
    if (c.command != 0) Menu(c.command);
    if (c.page != 0) {
      Choose(kDialog, kLayerList, 1);
      kit::test::SelectTab(kDialog, kTab, c.page);
      ASSERT_FALSE(Continue().exited);
    }
    if (c.dialog == kDowndragDialog) {
      kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGridControl, kDowndragForceColumn, 1,
                                  Typed(typed));
      ASSERT_FALSE(Continue().exited);
    } else {
      Type(c.dialog, c.field, Typed(typed));
    }
    const std::size_t messages = kit::test::MessageBoxes().size();
    Press(c.window, c.ok);
    ASSERT_EQ(kit::test::MessageBoxes().size(), messages) << LastMessage();
    // The field took the value typed.
    ASSERT_NE(c.value(), before);
    EXPECT_NEAR(c.value(), typed, 1e-12 * (1.0 + std::fabs(typed)));
    {
      SCOPED_TRACE("after the change");
      ExpectNoResultsAnywhere();
    }
    // Wrong: the question to save compared within the file comparison's
    // tolerance, so that File > New, Open or Exit left the project without
    // a word and the edit was lost. Cancel keeps the project.
    kit::test::AnswerMessageBoxes({0});
    kit::test::QueueMenu(cmd::New);
    ASSERT_FALSE(Continue().exited);
    ASSERT_EQ(kit::test::MessageBoxes().size(), messages + 1);
    EXPECT_EQ(kit::test::MessageBoxes().back().title, "Saving File Confirm");
    ASSERT_NE(c.value(), before);

    // Saved and opened again: the file holds none, and opening has no
    // stored results to leave out.
    Menu(cmd::Save);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    const std::string path = InputFileName;
    Reopened(path);
    ExpectNothingLeftOut();
    ExpectNoResultsAnywhere();
  }
}

TEST_P(ResultsBelong, ANewGroundLevelKeepsTheResultsAndStillAsksToSave) {
  // Wrong: the Display Options dialog let the results go when its ground
  // level changed, though no computation reads the level (a file saved
  // with a new level reopens with its results). It stays the user's value:
  // leaving the project asks to save it.
  StartWithNewProject();
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string strip = Strip();
  Menu(cmd::Save);

  Menu(cmd::DisplaySettingsButton);
  Type(kDisplayOptionsDialog, kGroundSurfaceLevelField, "12.5");
  const std::size_t messages = kit::test::MessageBoxes().size();
  Press(kDisplayOptionsDialog, kDisplayOptionsOkButton);
  ASSERT_EQ(kit::test::MessageBoxes().size(), messages) << LastMessage();
  ASSERT_EQ(gProject.Pile.GroundSurfaceLevel, 12.5);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(CommandsEnabled(), static_cast<int>(kResultCommands.size()));
  EXPECT_TRUE(ProfileShowsResults());
  EXPECT_EQ(Strip(), strip);

  // File > New asks; Cancel keeps the project.
  kit::test::AnswerMessageBoxes({0});
  kit::test::QueueMenu(cmd::New);
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), messages + 1);
  EXPECT_EQ(kit::test::MessageBoxes().back().title, "Saving File Confirm");
  ASSERT_EQ(gProject.Pile.GroundSurfaceLevel, 12.5);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);

  // Saved and opened again: the level and the results.
  Menu(cmd::Save);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string path = InputFileName;
  Reopened(path);
  ExpectNothingLeftOut();
  EXPECT_EQ(gProject.Pile.GroundSurfaceLevel, 12.5);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(ProfileShowsResults());
  EXPECT_EQ(Strip(), strip);
}

TEST_P(ResultsBelong, AnUntouchedDialogOrARefusedValueKeepsTheResultsAndTheFileKeepsThem) {
  // The exact rule must not take what is no edit for one: a dialog
  // accepted as it was filled gives back the very values it was given, and
  // a refused value leaves the one the project held.
  StartWithNewProject();
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const std::string strip = Strip();
  const DesignCodeForm& code = *DesignCodeFormOf(gProject.Design.DesignCode);

  Press(kPileInputPage, kPileApply);
  Menu(cmd::AnalysisOption);
  Press(kOptionDialog, kOptionOk);
  Menu(code.command);
  Press(code.dialog, code.okButton);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  // Refused: a diameter of 0 (the previous value is kept).
  const std::size_t messages = kit::test::MessageBoxes().size();
  Type(kPileInputPage, kSectionDimFields[0], "0");
  Press(kPileInputPage, kPileApply);
  ASSERT_EQ(kit::test::MessageBoxes().size(), messages + 1);
  EXPECT_NE(LastMessage().find("was not taken"), std::string::npos) << LastMessage();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(CommandsEnabled(), static_cast<int>(kResultCommands.size()));
  EXPECT_EQ(Strip(), strip);

  Menu(cmd::Save);
  const std::string path = InputFileName;
  Reopened(path);
  ExpectNothingLeftOut();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(ProfileShowsResults());
  EXPECT_EQ(Strip(), strip);
}

INSTANTIATE_TEST_SUITE_P(, ResultsBelong, ::testing::Values(Reopen::ByOpen, Reopen::ByRestart),
                         [](const auto& info) {
                           return info.param == Reopen::ByOpen ? std::string("ByOpen")
                                                               : std::string("ByRestart");
                         });

}  // namespace
