// Every dialog a command opens, opened on an English project made by the
// unit switch and accepted unchanged (its Apply, its OK, its close box),
// must leave the project record exactly as it was: a field that shows
// fewer digits than it holds, or converts on the way in or out, would
// round or convert the user's values without a word.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/view_state.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "layered_projects.h"
#include "project/core/new_layer.h"
#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project/project_ids.h"
#include "results/results_ids.h"
#include "tools/short_pile_lateral/short_pile_ids.h"
#include "views/core/profile_geometry.h"
#include "views/views_ids.h"

namespace {

constexpr int kCloseBox = 2;
constexpr int kSoilDialog = soil_ids::kDialog;
constexpr int kSoilOk = soil_ids::kOkButton;
constexpr int kTzTab = kTzCurvesTabs;

// The record's fields in file order, each with its difference code and
// its value (reals as numbers, everything else as text).
class RecordFields : public RecordVisitorDefaults {
 public:
  struct Field {
    int code;
    std::string text;
    double number = 0;
    bool real = false;
  };
  std::vector<Field> fields;

  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>& value, const FieldRule& rule) {
    fields.push_back({rule.code, "\"" + value.str() + "\""});
  }
  void Int(const int& value, const FieldRule& rule) {
    fields.push_back({rule.code, std::to_string(value)});
  }
  void Real(const double& value, const FieldRule& rule, const double* mirror) {
    AddReal(rule.code, value);
    if (mirror != nullptr) AddReal(rule.mirrorCode, *mirror);
  }
  // Bit for bit: an untouched field gives back the very value it was
  // filled with, and no page stores a proposal of its own over it.
  static bool Same(const Field& a, const Field& b) { return a.text == b.text; }

 private:
  void AddReal(int code, double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    fields.push_back({code, text, v, true});
  }
};

class DialogsAccepted : public LayeredProjectLoop {
 protected:
  // The project opened from its file, in the unit system asked for, run,
  // as every comparison's reference: what the file holds, not what the
  // dialogs would make of it.
  // `foreign`, when given, changes the project before it is written and
  // opened once more: values the program's own pages would not store.
  void MakeProject(int pileType, const std::vector<Layer>& layers, int settlementMethod,
                   int designCode, int unitSystem,
                   const std::function<void(SoilLayerTable&)>& foreign = {}) {
    OpenProjectOf(pileType, layers, settlementMethod, designCode);
    if (foreign) {
      foreign(gProject.Soil);
      ASSERT_TRUE(WriteProjectFile(InputFileName));
      kit::test::AnswerFileDialog(InputFileName);
      Menu(cmd::Open);
      ASSERT_TRUE(kit::test::MessageBoxes().empty()) << LastMessage();
    }
    if (unitSystem == kUnitsEnglish) {
      Menu(cmd::EnglishUnits);
      ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    }
    RunAndRemember();
  }
  void RunAndRemember() {
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    Remember();
  }

  void Remember() {
    reference_ = Fields();
    referenceBytes_ = ResultBytes();
    messagesSeen_ = kit::test::MessageBoxes().size();
  }

  static std::vector<RecordFields::Field> Fields() {
    RecordFields r;
    WalkProjectRecord(r, std::as_const(gProject), std::as_const(gResults.Settlement));
    return r.fields;
  }
  // The stored results as the file holds them.
  static std::string ResultBytes() {
    // The file without results gives where they start; the flag is set
    // back at once rather than copying the whole result set for it.
    const int valid = std::exchange(gResults.Capacity.ResultsValid, 0);
    const std::string input = SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
    gResults.Capacity.ResultsValid = valid;
    return SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults).substr(input.size());
  }

  // The record as remembered, field by field; then the whole file with its
  // stored results (bit for bit: a run of the same input gives the same).
  void ExpectUnchanged(const std::string& after, bool withResults = true) {
    auto now = Fields();
    ASSERT_EQ(now.size(), reference_.size()) << after;
    int reported = 0;
    for (std::size_t k = 0; k < now.size() && reported < 40; ++k) {
      if (RecordFields::Same(now[k], reference_[k])) continue;
      ++reported;
      ADD_FAILURE() << after << ": field #" << k << " (code " << now[k].code << ") was "
                    << reference_[k].text << ", now " << now[k].text;
    }
    std::string bytes = ResultBytes();
    if (reported == 0 && withResults) {
      EXPECT_TRUE(bytes == referenceBytes_) << after << ": stored results";
      // Still shown, and the project still equals its file.
      EXPECT_EQ(gResults.Capacity.ResultsShown, 1) << after;
      EXPECT_EQ(DifferenceFromFile(), 0) << after;
    }
    // A fault is reported once, where it happens: what was just read
    // becomes the reference, without walking the record again; results
    // let go are made again, so that each later step is judged alone.
    reference_ = std::move(now);
    referenceBytes_ = std::move(bytes);
    EXPECT_EQ(kit::test::MessageBoxes().size(), messagesSeen_) << after << ": " << LastMessage();
    messagesSeen_ = kit::test::MessageBoxes().size();
    if (withResults && gResults.Capacity.ResultsShown != 1) RunAndRemember();
  }

  // Opens the dialog by its command, presses each button in turn, then
  // opens it again and closes it by its close box; the record is compared
  // after each. A greyed command (the t-z and q-w curves under Fleming's
  // method) opens nothing.
  void AcceptByCommand(int command, int dialog, std::initializer_list<int> buttons,
                       const std::function<void()>& onOpen = {}) {
    const std::string name = "dialog " + std::to_string(dialog);
    if (kit::test::MenuState(command, 1) == 0) return;
    Menu(command);
    ASSERT_TRUE(kit::test::DialogVisible(dialog)) << name;
    ExpectLabelsWhole(dialog);
    if (onOpen) onOpen();
    for (int button : buttons) {
      Press(dialog, button);
      ExpectUnchanged(name + ", button " + std::to_string(button));
    }
    Menu(command);
    ASSERT_TRUE(kit::test::DialogVisible(dialog)) << name;
    if (onOpen) onOpen();
    Press(dialog, kCloseBox);
    ExpectUnchanged(name + ", close box");
  }

  // Every label the dialog shows in full: a unit in English is longer
  // than its SI twin.
  void ExpectLabelsWhole(int dialog) const {
    for (const std::string& text : kit::test::CutLabels(dialog))
      ADD_FAILURE() << "dialog " << dialog << " cuts its label \"" << text << "\"";
  }

  void Tab(int dialog, int tabControl, int page) {
    kit::test::SelectTab(dialog, tabControl, page);
    ASSERT_FALSE(Continue().exited);
  }

  // The soil layer dialog visits every layer on both of its pages.
  void VisitEveryLayer() {
    for (int k = 1; k <= gProject.Soil.LayerNo; ++k) {
      kit::test::ChooseEntry(kSoilDialog, soil_ids::kLayerList, k);
      ASSERT_FALSE(Continue().exited);
      Tab(kSoilDialog, soil_ids::kTab, soil_ids::kMethodPage);
      ExpectLabelsWhole(soil_ids::kMethodPage);
      Tab(kSoilDialog, soil_ids::kTab, soil_ids::kBasicPage);
      ExpectLabelsWhole(soil_ids::kBasicPage);
      Press(kSoilDialog, soil_ids::kApplyButton);
      ExpectUnchanged("soil layer " + std::to_string(k));
    }
  }

  void AcceptEveryDialog() {
    // The pile page, always shown: Apply, then its Run button and the
    // report's Close (a run of the same input stores the same results).
    ExpectLabelsWhole(kPileInputPage);
    Press(kPileInputPage, 1246);
    ExpectUnchanged("pile page, Apply");
    Press(kPileInputPage, kPilePageRunButton);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
    ExpectUnchanged("pile page, Run");
    Run();
    ExpectUnchanged("Run Analysis");

    AcceptByCommand(cmd::ProjectProperties, kProjectPropertiesDialog, {1348, 1347});
    AcceptByCommand(cmd::AnalysisOption, kOptionDialog,
                    {kOptionDetailsButton, kOptionApplyButton, kOptionOkButton});
    AcceptByCommand(cmd::SoilLayers, kSoilDialog, {kSoilOk}, [this] { VisitEveryLayer(); });
    AcceptByCommand(cmd::Downdrag, kDowndragDialog, {kDowndragOkButton});
    AcceptByCommand(cmd::PileTopPosition, kPileTopDialog, {kPileTopApplyButton, kPileTopOkButton});
    if (gProject.Options.SettlementMethod == kFlemingMethod)
      AcceptByCommand(cmd::Fleming, kFlemingDialog, {kFlemingApplyButton, kFlemingOkButton});
    AcceptByCommand(cmd::DisplaySettingsButton, kDisplayOptionsDialog, {kDisplayOptionsOkButton});
    AcceptByCommand(cmd::Brennock, short_pile_ids::kShortPileDialog, {1352, 1351});

    // The project's own code first; another code's command makes it the
    // project's code with that code's factors, and its dialog is accepted
    // against the record as the command left it.
    const int code = gProject.Design.DesignCode;
    const DesignCodeForm& own = *DesignCodeFormOf(code);
    AcceptByCommand(own.command, own.dialog, {own.okButton});
    for (int c = 1; c <= 7; ++c) {
      if (c == code) continue;
      SCOPED_TRACE("design code " + std::to_string(c));
      const DesignCodeForm& other = *DesignCodeFormOf(c);
      Menu(other.command);
      Remember();
      // The results of the project's own code are stale under another.
      Press(other.dialog, other.okButton);
      ExpectUnchanged("design code OK", false);
      Menu(other.command);
      Press(other.dialog, kCloseBox);
      ExpectUnchanged("design code close box", false);
    }
    Menu(own.command);
    Press(own.dialog, kCloseBox);
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Remember();

    // What shows results and input summaries.
    AcceptByCommand(cmd::AnalysisResults, kAnalysisResultsDialog, {1185}, [this] {
      Tab(kAnalysisResultsDialog, kResultsTab, kResultsTablePage);
      Tab(kAnalysisResultsDialog, kResultsTab, kResultsPlotPage);
    });
    // Plot/Update as shown first: ticking or clearing every node is the
    // user's change of the selection, which the buttons after it leave
    // unapplied.
    AcceptByCommand(cmd::TzCurvePlot, kTzCurvesDialog, {1194, 1373, 1374, 1199}, [this] {
      Tab(kTzCurvesDialog, kTzTab, kTzCurvesGridPage);
      Tab(kTzCurvesDialog, kTzTab, kTzPlotPage);
    });
    AcceptByCommand(cmd::QwCurvePlot, kQwCurveDialog, {});
    AcceptByCommand(cmd::LoadSettlement, kLoadSettlementDialog,
                    {kSettlementDetailsButton, kSettlementDetailsButton});
    AcceptByCommand(cmd::LoadDistribution, kLoadTransferDialog, {1227});
    AcceptByCommand(cmd::PileInputSummary, kPileSummaryDialog, {});
    AcceptByCommand(cmd::SoilLayerSummary, kSoilSummaryDialog, {});
  }

  std::vector<RecordFields::Field> reference_;
  std::string referenceBytes_;
  std::size_t messagesSeen_ = 0;
};

// Layers as a file may hold them and no page of the program would store
// them: an increment kept under a ticked "Set to Default Value", limits
// other than the defaults under a ticked "Maximum Resistance (Default)",
// a layer with downdrag whose limits were never cleared. (The null layers
// hold curve options, flags and limits, and the first three layers a
// downdrag force under a clear box, in every layered project.)
void HoldWhatNoPageProposes(SoilLayerTable& s) {
  s.DefaultStrength[3] = 1;  // its increment of 2 stays
  s.MaxFs[4] = 1000.0;
  s.MaxFb[4] = 90000.0;
  s.NSFFlag[5] = 1;
  s.DowndragForce[5] = 20.0;
}

TEST_F(DialogsAccepted, DrivenPileEveryModelAndStrengthInput) {
  MakeProject(kDrivenPile, kDrivenLayers, kLoadTransferMethod, kWorkingLoad, kUnitsEnglish);
  AcceptEveryDialog();
}

TEST_F(DialogsAccepted, BoredPileWithFlemingsMethod) {
  MakeProject(kBoredPile, kBoredLayers, kFlemingMethod, kEc7UkAnnex, kUnitsEnglish);
  AcceptEveryDialog();
}

TEST_F(DialogsAccepted, DrivenPileOpenedFromItsFileInSI) {
  MakeProject(kDrivenPile, kDrivenLayers, kLoadTransferMethod, kAashto, kUnitsSI,
              HoldWhatNoPageProposes);
  AcceptEveryDialog();
}

TEST_F(DialogsAccepted, BoredPileOpenedFromItsFileInSI) {
  MakeProject(kBoredPile, kBoredLayers, kLoadTransferMethod, kAs2159, kUnitsSI,
              HoldWhatNoPageProposes);
  AcceptEveryDialog();
}

// A new project, run, and each of its layers opened by a double click on
// the profile and accepted untouched: its own defaults stay as they are
// (an Er-m of 4.8E+05, a beta held as 1.2 in single precision), and so do
// its results.
TEST_F(DialogsAccepted, NewProjectLayersOpenedByDoubleClick) {
  StartWithNewProject();
  RunAndRemember();
  for (int k : {2, 1}) {
    const ProfileFrame f = ComputeProfileFrame(gProject);
    const BandEdges e = LayerBandEdges(gProject, f, k);
    kit::KitSelectWindow(kProfileView);
    kit::IGrSelect(kit::TargetWindow);
    int px = 0, py = 0;
    kit::test::UserToPixel(-30.0, 0.5 * (e.top + e.bottom), px, py);
    kit::test::DoubleClickAt(kProfileView, px, py);
    ASSERT_FALSE(Continue().exited);
    ASSERT_TRUE(kit::test::DialogVisible(kSoilDialog));
    ASSERT_EQ(gView.CurrentLayer, k);
    Press(kSoilDialog, kSoilOk);
    ExpectUnchanged("layer " + std::to_string(k) + " opened by a double click, OK");
  }
}

TEST_F(DialogsAccepted, NewProjectEveryDialog) {
  StartWithNewProject();
  RunAndRemember();
  AcceptEveryDialog();
}

// A change of the pile type gives every layer the default limits under a
// ticked "Maximum Resistance (Default)"; the pages show and keep them.
TEST_F(DialogsAccepted, NewProjectMadeDrivenEveryDialog) {
  StartWithNewProject();
  kit::test::AnswerMessageBoxes({1});  // the rock layer made clay is named
  kit::test::ChooseEntry(kPileInputPage, 1124, 1);
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(gProject.Pile.PileType, kDrivenPile);
  ASSERT_EQ(gProject.Soil.MaxFs[1], DefaultMaxShaft(kUnitsSI));
  RunAndRemember();
  AcceptEveryDialog();
}

TEST_F(DialogsAccepted, NewProjectInEnglishUnitsEveryDialog) {
  StartWithNewProject();
  Menu(cmd::EnglishUnits);
  ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  RunAndRemember();
  AcceptEveryDialog();
}

}  // namespace
