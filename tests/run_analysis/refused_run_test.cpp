// A run that computes no results of the input leaves none anywhere, as the
// user meets it: the main view draws the profile as a project without
// results does, the strip states nothing, every result command is greyed,
// Copy Graph and Print hold no result, and the project file is written
// without results. A run whose settlement analysis does not converge shows
// the capacities it computed and no settlement.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/section_rules.h"
#include "input/core/soil_layer_editing.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/input_difference.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/core/units.h"
#include "project/project_ids.h"
#include "support/program_fixture.h"
#include "views/core/design_resistances.h"
#include "views/main_view.h"
#include "views/views_ids.h"

namespace {

using kit::test::Picture;

constexpr int kReport = kAnalyzeReportText;
constexpr int kStripText = kSummaryStripText;
constexpr int kDiameterField = kSectionDimFields[0];
constexpr int kPileTopOk = kPileTopOkButton;

// The result commands of the Display menu and their tool-bar twins.
constexpr int kResultCommands[] = {
    cmd::AnalysisResults,      cmd::TzCurvePlot,           cmd::QwCurvePlot,    cmd::LoadSettlement,
    cmd::LoadDistribution,     cmd::AnalysisResultsButton, cmd::TzCurvesButton, cmd::QwCurveButton,
    cmd::LoadSettlementButton, cmd::LoadDistributionButton};

int Differing(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return std::max(a.width * a.height, 1);
  int differ = 0;
  for (std::size_t k = 0; k < a.rgb.size(); ++k) differ += a.rgb[k] != b.rgb[k];
  return differ;
}

// Makes a window the graphics target.
void SelectWindow(int window) {
  kit::KitSelectWindow(window);
  kit::IGrSelect(kit::TargetWindow);
}

std::string Strip() { return kit::test::FieldText(kSummaryStripDialog, kStripText); }

// The results view's titles of the result quantities (set by every drawing
// of it), each as it begins a text under the value axis.
// Every quantity title of the project's design code, from both title
// tables: a project opened without results has drawn none of them.
std::vector<std::string> ResultTitles() {
  std::vector<std::string> titles;
  for (const TitleTable table : {TitleTable::DisplayOptions, TitleTable::ResultsView})
    for (int k = 1; k <= kResultPlotCount; ++k)
      if (const std::string t = DesignQuantityTitle(gProject.Design.DesignCode, k, table);
          !t.empty())
        titles.push_back(t);
  return titles;
}

// A text that states a result: a result quantity's title, or a line of the
// summary.
bool StatesAResult(const std::string& text, const std::vector<std::string>& titles) {
  if (text.find("for the maximum pile length") != std::string::npos ||
      text.find("Pile top settlement") != std::string::npos)
    return true;
  return std::any_of(titles.begin(), titles.end(),
                     [&](const std::string& t) { return text.rfind(t, 0) == 0; });
}

class RefusedRun : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  bool Si() const { return GetParam() == kUnitsSI; }
  // A new project in the unit system of the test, analysed, the report
  // closed: its results shown.
  void NewProjectWithResults() {
    StartWithNewProject();
    if (!Si()) {
      kit::test::AnswerMessageBoxes({1, 1});
      Menu(cmd::EnglishUnits);
      ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    }
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    ASSERT_NE(Strip().find("for the maximum pile length"), std::string::npos) << Strip();
  }
  // Run Analysis from the menu; the report's text, then the report closed.
  static std::string Run() {
    Menu(cmd::RunAnalysis);
    const std::string report = kit::test::FieldText(kAnalyzeDialog, kReport);
    Press(kAnalyzeDialog, kAnalyzeCloseButton);
    return report;
  }

  // The project in memory stored with the results of its run, as only a
  // file could hold it, and the program started afresh on that file.
  void StartOnStoredProject(const std::string& name) {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary)
        << SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
    FreshProgram();
    ASSERT_FALSE(Start({path}).exited);
    ASSERT_EQ(InputFileName, path);
  }

  // A user-defined section of the default perimeter and toe area, as a
  // file holds it: its section values those of the same defaults.
  static Arr1<double, 4> PutUserDefinedSection(PileData& pile) {
    const Arr1<double, 4> d =
        DefaultSectionDimensions(kUserDefinedSection, gProject.Options.UnitSystem);
    pile.SectionType = kUserDefinedSection;
    pile.PilePerimeter = d[2];
    pile.ToeArea = d[3];
    pile.SectionDim = d;
    return d;
  }

  // Define > Pile Top Position Option, the depth typed and OK pressed.
  static void SetPileTop(const std::string& depth) {
    Menu(cmd::PileTopPosition);
    kit::test::TypeField(kPileTopDialog, kPileTopDepthField, depth);
    Press(kPileTopDialog, kPileTopOk);
    ASSERT_FALSE(kit::test::DialogVisible(kPileTopDialog));
  }

  // Nothing of a result is shown, offered, copied, printed or stored.
  void ExpectNoResultAnywhere(const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(gResults.Capacity.ResultsShown, 0);
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);

    // The file as the run wrote it: the project and no result. The t-z
    // node choice belongs to the project and stays.
    auto none = std::make_unique<ResultDataSet>();
    none->Settlement.TZNodeCount = gResults.Settlement.TZNodeCount;
    none->Settlement.TZNodeList = gResults.Settlement.TZNodeList;
    EXPECT_TRUE(FileText(gProject.Info.ProjectFilePath) ==
                SerializeProjectFile(gProject, gView.SelectedResultPlot, *none))
        << "the project file is not the project without results";

    // The strip states nothing.
    EXPECT_EQ(Strip(), "");

    // Every result command and its twin is greyed, and asked for all the
    // same shows nothing.
    for (int command : kResultCommands) {
      EXPECT_EQ(kit::test::MenuState(command, 1), 0) << command;
      EXPECT_FALSE(kit::test::MenuReachable(command)) << command;
    }
    kit::test::QueueMenu(cmd::AnalysisResults);
    ASSERT_FALSE(Continue().exited);
    EXPECT_FALSE(kit::test::DialogVisible(kAnalysisResultsDialog));

    // The main view is the profile as a project without results draws it.
    const std::vector<std::string> titles = ResultTitles();
    ASSERT_FALSE(titles.empty());
    SelectWindow(kProfileView);
    const Picture shown = kit::test::CurrentPicture();
    ASSERT_GT(shown.width, 100);
    for (const kit::test::DrawnText& t : kit::test::CurrentTexts())
      EXPECT_FALSE(StatesAResult(t.text, titles)) << "the view shows \"" << t.text << "\"";
    PictureWithoutResults();
    SelectWindow(kProfileView);
    const Picture bare = kit::test::CurrentPicture();
    EXPECT_EQ(Differing(shown, bare), 0) << "the view is not the profile without results";
    MainViewRedraw();

    // Copy Graph holds the profile without results.
    Menu(cmd::CopyGraph);
    EXPECT_EQ(Differing(kit::test::ClipboardPicture(), bare), 0);

    // Print draws the pane again, the profile view from its record: no
    // result among its texts.
    const std::string pdf = Path("print.pdf");
    std::filesystem::remove(pdf);
    kit::test::AnswerNextPrintDialog(true, pdf);
    Menu(cmd::Print);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    SelectWindow(kProfileView);
    const std::vector<kit::test::DrawnText> printed = kit::test::PrintedTexts(1.0);
    EXPECT_FALSE(printed.empty());
    for (const kit::test::DrawnText& t : printed)
      EXPECT_FALSE(StatesAResult(t.text, titles)) << "the print holds \"" << t.text << "\"";
  }
};

TEST_P(RefusedRun, APileTooShortForItsDiameterTypedInTheInputPaneLeavesNoResult) {
  // Wrong: the refused run kept the results view over capacities it had
  // set to zero, with no curve and no axis numbers, and the strip stated
  // "Rd,g = 0.0 kN for the maximum pile length of 25.0 m".
  NewProjectWithResults();
  // 5 D at or beyond the maximum pile length of 25 m (82 ft).
  kit::test::TypeField(kPileInputPage, kDiameterField, Si() ? "6" : "240");
  const std::string report = Run();
  EXPECT_EQ(report.rfind("Warning:\tPile length is less than 5 times pile diameter.", 0), 0u)
      << report;
  ExpectNoResultAnywhere("refused");

  // Mended, the next run shows its results again.
  kit::test::TypeField(kPileInputPage, kDiameterField, Si() ? "0.6" : "24");
  EXPECT_EQ(Run().rfind("Analysis:", 0), 0u);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_NE(Strip().find("for the maximum pile length"), std::string::npos) << Strip();
  EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), 1);
}

TEST_P(RefusedRun, AZeroDiameterTypedInTheInputPaneIsNeverShownWithAResult) {
  // Wrong: D = 0 typed in the pane, Run refused the pile ("Pile diameter
  // (pile size) is zero or negative ...") and the strip stated the design
  // strengths as 0.0 kN.
  NewProjectWithResults();
  const double before = gProject.Pile.SectionDim[1];
  kit::test::TypeField(kPileInputPage, kDiameterField, "0");
  const std::string report = Run();
  if (gProject.Pile.SectionDim[1] == 0.0) {
    // The pane took it: the run refuses it and shows nothing.
    EXPECT_EQ(report.rfind("Warning:", 0), 0u) << report;
    ExpectNoResultAnywhere("taken and refused by the run");
  } else {
    // The pane refused it: the input and its results stay as they were.
    EXPECT_EQ(gProject.Pile.SectionDim[1], before);
    EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  }
}

struct RefusedFile {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  // The warning the run and the note at opening give; empty: any.
  const char* warning = "";
};

TEST_P(RefusedRun, AFileWhoseInputTheRunRefusesRunsToNoResult) {
  // Wrong: a bored file holding a driven method showed "Factored Axial
  // Resistance - Rr = 10734.7 kN" before Run and "Rr = 0.0 kN" after its
  // refusal.
  const RefusedFile files[] = {
      {"a driven method in a bored pile",
       [](ProjectDataSet& p) {
         ASSERT_EQ(p.Pile.PileType, kBoredPile);
         ResetLayerForPileType(p.Soil, 1, kDrivenPile, p.Options.UnitSystem);
       }},
      {"a unit weight outside its rule", [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = 1e4; }},
      {"only null layers",
       [](ProjectDataSet& p) {
         for (int k = 1; k <= p.Soil.LayerNo; ++k) p.Soil.LayerType[k] = 1;
       }},
      // Judged by the null layers between the pile top and the toe: the
      // 10 m pile stands 4 m into the rock, and the water below is the
      // reason (not "The whole pile length is within null-material layers",
      // their 10 m summed wherever they lie).
      {"water, rock and water again",
       [](ProjectDataSet& p) {
         const int units = p.Options.UnitSystem;
         SoilLayerTable& s = p.Soil;
         s.LayerNo = 3;
         MakeNewLayer(s, 3, p.Pile.PileType, units);
         for (const int k : {1, 3}) {
           s.LayerType[k] = kNullMaterial;
           s.AnalysisModel[k] = kNullBelowWater;
           SetLayerDefaults(s, k, units);
         }
         const double metre = units == kUnitsSI ? 1.0 : 1.0 / 0.3048;
         s.LayerThk[1] = 6.0 * metre;
         s.LayerThk[2] = 20.0 * metre;
         s.LayerThk[3] = 4.0 * metre;
         p.Options.PL = 10.0 * metre;
         p.Pile.SettlementPileLength = 10.0 * metre;
       },
       "Null-material layers cannot be below the soil/rock layers with strength."},
  };
  for (const RefusedFile& f : files) {
    SCOPED_TRACE(f.name);
    FreshProgram();
    NewProjectWithResults();
    // The project changed as only a file could hold it, stored with the
    // results of the run.
    f.change(gProject);
    StartOnStoredProject("refused.WQN");
    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    const std::string note = kit::test::MessageBoxes().back().text;
    EXPECT_NE(note.find(std::string("Run Analysis refuses this input. ") + f.warning),
              std::string::npos)
        << note;
    const std::string report = Run();
    EXPECT_EQ(report.rfind(std::string("Warning:\t") + f.warning, 0), 0u) << report;
    ExpectNoResultAnywhere(f.name);
  }
}

TEST_P(RefusedRun, APileWhoseToeStandsBelowTheLayersIsRefusedAtRunAndNamedAtOpening) {
  // Wrong: the new project (30 m of layers, Lmax and L 25 m) with its pile
  // top 10 m down ran, its toe 5 m below the last layer, and stated Qs
  // 17,514 kN at the toe from rock carried on below the profile.
  NewProjectWithResults();
  const std::string unit = Si() ? " m" : " ft";
  SetPileTop(Si() ? "10" : "32.8084");
  std::string report = Run();
  EXPECT_EQ(report.rfind("Warning:\tThe pile toe at the maximum pile length lies below the input "
                         "soil layers",
                         0),
            0u)
      << report;
  // Each length as its field shows it (the layers' bottom as a layer's
  // thickness is shown); wrong: "32.8084 ft, plus the maximum pile length,
  // 82.02099738 ft", figures no field shows.
  EXPECT_NE(report.find(Si() ? "Solution:\tThe depth of the pile top, 10.00 m, plus the maximum "
                               "pile length, 25.00 m, puts the pile toe at 35.00 m below the "
                               "ground surface, below the bottom of the soil layers at 30.000 m."
                             : "Solution:\tThe depth of the pile top, 32.81 ft, plus the maximum "
                               "pile length, 82.02 ft, puts the pile toe at 114.83 ft below the "
                               "ground surface, below the bottom of the soil layers at 98.425 ft."),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Reduce the depth of the pile top in the Pile Top Position Option dialog "
                        "(Define > Pile Top Position Option) or the maximum pile length in the "
                        "Option dialog (Define > Analysis Option), or add soil layers below in the "
                        "Soil Layer dialog"),
            std::string::npos)
      << report;
  ExpectNoResultAnywhere("toe below the layers");

  // The toe on the bottom of the last layer runs: 5 m (in feet, the
  // figure the conversion gives, which lies on the bottom up to its
  // rounding).
  SetPileTop(Si() ? "5" : "16.404199475065617");
  EXPECT_EQ(Run().rfind("Analysis:", 0), 0u);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);

  // A file that holds the pile top 10 m down beside results (as an older
  // version ran it) opens, its input kept, and its note names the
  // refusal with its place; the run then refuses it as the note said.
  gProject.Pile.DBGS = Si() ? 10.0 : 10.0 / 0.3048;
  StartOnStoredProject("below.WQN");
  ASSERT_FALSE(kit::test::MessageBoxes().empty());
  const std::string note = kit::test::MessageBoxes().back().text;
  EXPECT_NE(note.find("The stored results were left out: Run Analysis refuses this input. The "
                      "depth of the pile top, " +
                      std::string(Si() ? "10.00" : "32.81") + unit + ", plus"),
            std::string::npos)
      << note;
  EXPECT_NE(note.find("Reduce the depth of the pile top in the Pile Top Position Option dialog"),
            std::string::npos)
      << note;
  EXPECT_EQ(gProject.Pile.DBGS, Si() ? 10.0 : 10.0 / 0.3048);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  report = Run();
  EXPECT_EQ(report.rfind("Warning:\tThe pile toe at the maximum pile length", 0), 0u) << report;
  ExpectNoResultAnywhere("opened with the toe below the layers");
}

// A downdrag that no soil around the pile gives, entered as the user
// enters it on the new project (sand over rock, 15 m each; both pile
// lengths 10 m), and how the remedy says to mend it. Texts in SI, then in
// English units.
struct RefusedDowndrag {
  const char* name;
  // The sand made water, as a file brought it.
  bool water;
  int layer;             // the Downdrag dialog's row ticked
  const char* force[2];  // typed in its cell
  const char* top[2];    // typed in the Pile Top Position Option dialog; "": left at 0
  const char* warning;
  const char* named[2];
  const char* remedy[2];
  // The mend: a pile top or a settlement pile length typed, or the tick
  // cleared (both empty).
  const char* mendTop[2];
  const char* mendLength[2];
};

// The remedy of a downdrag on the sand above the pile top: the pile top
// raised into the sand, which ends 15 m down.
constexpr const char* kRaiseTopIntoTheSand[] = {
    "Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 1, or "
    "reduce the depth of the pile top in the Pile Top Position Option dialog (Define > Pile Top "
    "Position Option) to less than 15.00 m.",
    "Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 1, or "
    "reduce the depth of the pile top in the Pile Top Position Option dialog (Define > Pile Top "
    "Position Option) to less than 49.21 ft."};

const RefusedDowndrag kRefusedDowndrags[] = {
    {"on the sand, which ends 15 m down, above a pile top 20 m down",
     false,
     1,
     {"200", "20"},
     {"20", "65"},
     "A downdrag is entered on a soil layer wholly above the pile top",
     // Each figure as its field shows it: the force as the Downdrag grid,
     // the layer's bottom as a thickness, the pile top as its own field.
     {"The downdrag of layer 1, 200.00 kN, acts on a layer wholly above the pile top, through "
      "which the pile does not pass: layer 1 ends 15.000 m below the ground surface, and the depth "
      "of the pile top is 20.00 m.",
      "The downdrag of layer 1, 20.00 tons, acts on a layer wholly above the pile top, through "
      "which the pile does not pass: layer 1 ends 49.213 ft below the ground surface, and the "
      "depth of the pile top is 65.00 ft."},
     {kRaiseTopIntoTheSand[0], kRaiseTopIntoTheSand[1]},
     {"14", "45.9318"},
     {"", ""}},
    // In feet the top typed lies a little below the sand's bottom: the
    // figures take the decimals that show it (not "ends 49.213 ft", "is
    // 49.21 ft").
    {"on the sand, the pile top on its bottom",
     false,
     1,
     {"200", "20"},
     {"15", "49.2126"},
     "A downdrag is entered on a soil layer wholly above the pile top",
     {"The downdrag of layer 1, 200.00 kN, acts on a layer wholly above the pile top, through "
      "which the pile does not pass: layer 1 ends 15.000 m below the ground surface, and the depth "
      "of the pile top is 15.00 m.",
      "The downdrag of layer 1, 20.00 tons, acts on a layer wholly above the pile top, through "
      "which the pile does not pass: layer 1 ends 49.2126 ft below the ground surface, and the "
      "depth of the pile top is 49.213 ft."},
     {kRaiseTopIntoTheSand[0], kRaiseTopIntoTheSand[1]},
     {"14.99", "49.2"},
     {"", ""}},
    // An offshore pipe: its top 3 m up in the water.
    {"on the water around the pile",
     true,
     1,
     {"500", "50"},
     {"12", "39.37"},
     "A downdrag is entered on a null-material layer",
     {"The downdrag of layer 1, 500.00 kN, acts on a null-material layer: air and water give the "
      "pile no negative skin friction.",
      "The downdrag of layer 1, 50.00 tons, acts on a null-material layer: air and water give "
      "the pile no negative skin friction."},
     {"Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 1.",
      "Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 1."},
     {"", ""},
     {"", ""}},
    {"on the rock below the toe",
     false,
     2,
     {"200", "20"},
     {"", ""},
     "A downdrag is entered on a soil layer wholly below the pile toe of the settlement analysis",
     {"The downdrag of layer 2, 200.00 kN, acts on a layer wholly below the pile toe of the "
      "settlement analysis, which the pile does not reach: layer 2 begins 15.000 m below the "
      "ground surface, and the depth of the pile top, 0.00 m, plus the pile length of the "
      "settlement analysis, 10.00 m, puts the pile toe at 10.00 m.",
      "The downdrag of layer 2, 20.00 tons, acts on a layer wholly below the pile toe of the "
      "settlement analysis, which the pile does not reach: layer 2 begins 49.213 ft below the "
      "ground surface, and the depth of the pile top, 0.00 ft, plus the pile length of the "
      "settlement analysis, 32.80 ft, puts the pile toe at 32.80 ft."},
     {"Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 2, or "
      "increase the pile length of the settlement analysis in the Project Input pane to more than "
      "15.00 m and at most 30.00 m.",
      "Untick the downdrag in the Downdrag Option dialog (Define > Downdrag Option), layer 2, or "
      "increase the pile length of the settlement analysis in the Project Input pane to more than "
      "49.213 ft and at most 98.425 ft."},
     {"", ""},
     {"20", "65.6"}},
};

TEST_P(RefusedRun, ADowndragNoSoilAroundThePileGivesIsRefusedAtRunAndNamedAtOpening) {
  // Wrong: 200 of downdrag ticked on the sand, which ends 15 m down, loaded
  // a pile whose top stands 20 m down, below it; 500 ticked on the water
  // around an offshore pipe loaded it (10.5 mm against 8.9 mm); 200 on the
  // rock below a 10 m pile's toe loaded it; each run was reported
  // completed, the settlement stated "under ... the downdrag". Or the
  // remedy sent the user where the downdrag was refused again.
  const int u = Si() ? 0 : 1;
  for (const RefusedDowndrag& c : kRefusedDowndrags) {
    SCOPED_TRACE(c.name);
    FreshProgram();
    NewProjectWithResults();
    gProject.Options.PL = Si() ? 10.0 : 10.0 / 0.3048;
    if (c.water) {
      // The sand made water, as a file holds it.
      gProject.Soil.LayerType[1] = kNullMaterial;
      gProject.Soil.AnalysisModel[1] = kNullBelowWater;
      SetLayerDefaults(gProject.Soil, 1, gProject.Options.UnitSystem);
      StartOnStoredProject("water.WQN");
    }
    kit::test::TypeField(kPileInputPage, kSettlementPileLengthField, Si() ? "10" : "32.8");
    // A load the mended pile carries: a layer with downdrag gives it no
    // resistance.
    kit::test::TypeField(kPileInputPage, kPileLoadField, Si() ? "500" : "50");
    Menu(cmd::Downdrag);
    kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGridControl, 1, c.layer);
    ASSERT_FALSE(Continue().exited);  // the tick opens the force's cell
    kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGridControl, 6, c.layer, c.force[u]);
    Press(kDowndragDialog, kDowndragOkButton);
    ASSERT_EQ(gProject.Soil.NSFFlag[c.layer], 1);
    if (*c.top[u] != 0) SetPileTop(c.top[u]);
    std::string report = Run();
    EXPECT_EQ(report.rfind(std::string("Warning:\t") + c.warning, 0), 0u) << report;
    EXPECT_NE(report.find(std::string("Solution:\t") + c.named[u] + " " + c.remedy[u]),
              std::string::npos)
        << report;
    ExpectNoResultAnywhere(c.name);

    // The file opens as it is, and its note names the downdrag and where
    // to mend it; the run then refuses it as the note said.
    StartOnStoredProject("downdrag.WQN");
    ASSERT_FALSE(kit::test::MessageBoxes().empty());
    const std::string note = kit::test::MessageBoxes().back().text;
    std::string remedy = c.remedy[u];
    remedy[0] = 'u';
    EXPECT_NE(
        note.find(std::string(c.named[u]) +
                  "\r\nThe project was opened as it is; before running the analysis, " + remedy),
        std::string::npos)
        << note;
    EXPECT_EQ(gProject.Soil.NSFFlag[c.layer], 1);
    report = Run();
    EXPECT_EQ(report.rfind(std::string("Warning:\t") + c.warning, 0), 0u) << report;

    // Mended as the remedy says, the run goes on.
    if (*c.mendTop[u] != 0) {
      SetPileTop(c.mendTop[u]);
    } else if (*c.mendLength[u] != 0) {
      kit::test::TypeField(kPileInputPage, kSettlementPileLengthField, c.mendLength[u]);
    } else {
      Menu(cmd::Downdrag);
      kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGridControl, 1, c.layer);
      ASSERT_FALSE(Continue().exited);
      Press(kDowndragDialog, kDowndragOkButton);
      ASSERT_EQ(gProject.Soil.NSFFlag[c.layer], 0);
    }
    report = Run();
    EXPECT_EQ(report.rfind("Analysis:", 0), 0u) << report;
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  }
}

TEST_P(RefusedRun, AUserDefinedSectionOpensJudgedAsTheRunTakesIt) {
  // Wrong: a file of a user-defined section holding 0 as its stored first
  // value (which no field shows; the run takes the size from the
  // perimeter) opened with "Run Analysis refuses this input. Pile diameter
  // (pile size) is zero or negative.", its results left out, and Run then
  // ran it.
  NewProjectWithResults();
  PileData& pile = gProject.Pile;
  PutUserDefinedSection(pile);
  FillPileSectionDialog();
  EXPECT_EQ(Run().rfind("Analysis:", 0), 0u);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);

  pile.SectionDim[1] = 0.0;
  StartOnStoredProject("userdefined.WQN");
  for (const auto& shown : kit::test::MessageBoxes())
    EXPECT_EQ(shown.text.find("refuses"), std::string::npos) << shown.text;
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(Run().rfind("Analysis:", 0), 0u);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
}

TEST_P(RefusedRun, TheSettlementToeRefusalWritesEachLengthAsItsFieldShowsIt) {
  // Wrong: in English units the refusal read "The depth of the pile top,
  // 16.5 ft, plus the pile length of the settlement analysis, 82.02099738
  // ft, puts the pile toe at 98.52099738 ft ..., below the bottom of the
  // soil layers at 98.42519685 ft." where the fields show 16.50 and 82.02.
  NewProjectWithResults();
  // Lmax 20 m leaves its toe within the layers; L stays 25 m.
  gProject.Options.PL = Si() ? 20.0 : 20.0 / 0.3048;
  SetPileTop(Si() ? "5.03" : "16.5");
  const std::string report = Run();
  EXPECT_NE(report.find(Si() ? "Solution:\tThe depth of the pile top, 5.03 m, plus the pile "
                               "length of the settlement analysis, 25.00 m, puts the pile toe at "
                               "30.03 m below the ground surface, below the bottom of the soil "
                               "layers at 30.000 m."
                             : "Solution:\tThe depth of the pile top, 16.50 ft, plus the pile "
                               "length of the settlement analysis, 82.02 ft, puts the pile toe at "
                               "98.52 ft below the ground surface, below the bottom of the soil "
                               "layers at 98.425 ft."),
            std::string::npos)
      << report;
}

TEST_P(RefusedRun, RunChangesNothingOfAHandEditedFilesInput) {
  // Wrong: the input check took a user-defined section as the run takes it
  // on the project itself, so that Run restated the project's section
  // values from its perimeter and toe area, an edit nobody made. Run
  // judges and computes on copies: the input it leaves, and the file it
  // writes, are the input that was opened.
  NewProjectWithResults();
  PileData& pile = gProject.Pile;
  const Arr1<double, 4> d = PutUserDefinedSection(pile);
  // As a hand-edited file holds it: a first value of 0, which no field
  // shows.
  pile.SectionDim[1] = 0.0;
  StartOnStoredProject("handedited.WQN");
  const std::string path = InputFileName;
  const auto opened = std::make_unique<ProjectDataSet>(gProject);

  EXPECT_EQ(Run().rfind("Analysis:", 0), 0u);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  EXPECT_TRUE(InputImage(gProject) == InputImage(*opened)) << "Run changed the input";
  EXPECT_EQ(gProject.Pile.PilePerimeter, d[2]);
  EXPECT_EQ(gProject.Pile.ToeArea, d[3]);
  // The file the run wrote holds the input that was opened.
  EXPECT_EQ(CompareProjectBytesExactly(FileText(path), *opened), 0);
  // Run alone is no edit: leaving the project asks nothing.
  const std::size_t messages = kit::test::MessageBoxes().size();
  kit::test::AnswerMessageBoxes({0});
  kit::test::QueueMenu(cmd::New);
  ASSERT_FALSE(Continue().exited);
  for (std::size_t k = messages; k < kit::test::MessageBoxes().size(); ++k)
    EXPECT_NE(kit::test::MessageBoxes()[k].title, "Saving File Confirm");
}

TEST_P(RefusedRun, ASettlementAnalysisThatDoesNotConvergeShowsOnlyWhatWasComputed) {
  // The capacities do not depend on the load: a run under a load beyond
  // the pile's resistance computes the same ones and no settlement.
  NewProjectWithResults();
  const std::string converged = Strip();
  const std::size_t settlementLine = converged.find("Pile top settlement");
  ASSERT_NE(settlementLine, std::string::npos) << converged;
  const std::string capacities = converged.substr(0, converged.rfind('\n', settlementLine));

  // The largest axial force the pane takes.
  kit::test::TypeField(kPileInputPage, kPileLoadField, Si() ? "100000" : "11000");
  const std::string report = Run();
  EXPECT_EQ(report.rfind("Warning:\tAxial force analysis cannot be completed", 0), 0u) << report;
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_EQ(Strip(), capacities);
  for (int command : {cmd::LoadSettlement, cmd::LoadDistribution, cmd::LoadSettlementButton,
                      cmd::LoadDistributionButton})
    EXPECT_EQ(kit::test::MenuState(command, 1), 0) << command;
  EXPECT_EQ(kit::test::MenuState(cmd::AnalysisResults, 1), 1);
  // The file holds no results that were not valid.
  auto none = std::make_unique<ResultDataSet>();
  none->Capacity.ResultsShown = 1;
  none->Settlement.TZNodeCount = gResults.Settlement.TZNodeCount;
  none->Settlement.TZNodeList = gResults.Settlement.TZNodeList;
  EXPECT_TRUE(FileText(gProject.Info.ProjectFilePath) ==
              SerializeProjectFile(gProject, gView.SelectedResultPlot, *none));

  // Then refused: nothing of those capacities is left either.
  kit::test::TypeField(kPileInputPage, kDiameterField, Si() ? "6" : "240");
  EXPECT_EQ(Run().rfind("Warning:\tPile length is less than 5 times pile diameter.", 0), 0u);
  ExpectNoResultAnywhere("refused after a run that did not converge");
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, RefusedRun, ::testing::Values(kUnitsSI, kUnitsEnglish),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == kUnitsSI ? "SI" : "English");
                         });

}  // namespace
