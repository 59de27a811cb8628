// The result dialogs and input summaries as the user reaches them: a new
// project, Run Analysis, then the Display and Define commands through the
// program's own event loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "project/core/design_code_texts.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/profile_texts.h"
#include "support/program_fixture.h"
#include "views/views_ids.h"

namespace {

namespace fs = std::filesystem;
using kit::test::Picture;

constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kSummaryGrid = 1115;
constexpr int kQuantityCombo = kResultQuantityCombo;
constexpr int kMinField = 1326;
constexpr int kMaxField = 1327;
constexpr int kRed = 255;

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Shown(double v, const char* format) {
  return Trim(kit::FormatEditDescriptor(v, format));
}

int CountColour(const Picture& p, int rgb) {
  return static_cast<int>(std::count(p.rgb.begin(), p.rgb.end(), rgb));
}

Picture ControlPicture(int dialogId, int control) {
  kit::WDialogSelect(dialogId);
  kit::IGrSelect(kit::TargetControl, control);
  return kit::test::CurrentPicture();
}

class ResultDialogsLoop : public ProgramTest {
 protected:
  // Pictures for looking at, when MORVANE_SCREENSHOTS names a folder.
  static void Screenshot(int dialogId, const std::string& name) {
    const char* dir = std::getenv("MORVANE_SCREENSHOTS");
    if (dir == nullptr) return;
    fs::create_directories(dir);
    kit::test::GrabDialog(dialogId, (fs::path(dir) / name).string());
  }
};

TEST_F(ResultDialogsLoop, AnalysisResultsOpensOnQuantityOneAndReplotsTheChosenQuantity) {
  // The dialog must open with the caption and quantities of the project's
  // code and a plot of quantity 1; choosing another quantity must redraw
  // that one, and Copy must take the picture that is shown.
  NewProjectAnalysed();
  Menu(cmd::AnalysisResults);
  ASSERT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
  ASSERT_EQ(gProject.Design.DesignCode, kAs2159);
  EXPECT_EQ(kit::test::DialogTitle(kAnalysisResultsDialog),
            "Analysis Results - AS 2159-2009");
  const auto entries = kit::test::FieldEntries(kResultsPlotPage, kQuantityCombo);
  ASSERT_EQ(entries.size(), 11u);
  EXPECT_EQ(entries[0], "1    Ultimate Unit Shaft Resistance - fs");
  EXPECT_EQ(entries[10], "11  The Design Geotechnical Strength in Uplift - Rd,g");
  EXPECT_EQ(kit::test::FieldText(kResultsPlotPage, kQuantityCombo), entries[0]);
  EXPECT_EQ(kit::test::FieldTooltip(kAnalysisResultsDialog, 1190), "Copy the results");
  EXPECT_EQ(kit::test::FieldTooltip(kAnalysisResultsDialog, 1184), "Print the results");
  EXPECT_EQ(kit::test::DialogWidth(kAnalysisResultsDialog) > 0, true);

  const int n = gProject.Options.NumIncrements;
  float baseMax = 0, baseMin = 1e30f;
  for (int i = 1; i <= n + 1; ++i) {
    baseMax = std::max(baseMax, static_cast<float>(gResults.Capacity.BaseCapacity[i]));
    baseMin = std::min(baseMin, static_cast<float>(gResults.Capacity.BaseCapacity[i]));
  }
  Picture first = ControlPicture(kResultsPlotPage, kResultsPlotControl);
  ASSERT_GT(first.width, 100);
  EXPECT_GT(CountColour(first, kRed), 50) << "the red curve of quantity 1";
  const std::string firstMax = kit::test::FieldText(kAnalysisResultsDialog, kMaxField);
  Screenshot(kAnalysisResultsDialog, "177_plot.png");

  // Quantity 3, the base resistance.
  kit::test::ChooseEntry(kResultsPlotPage, kQuantityCombo, 3);
  ASSERT_FALSE(Continue().exited);
  EXPECT_EQ(kit::test::FieldText(kAnalysisResultsDialog, kMaxField), Shown(baseMax, "(F13.1)"));
  EXPECT_EQ(kit::test::FieldText(kAnalysisResultsDialog, kMinField), Shown(baseMin, "(F13.1)"));
  EXPECT_NE(kit::test::FieldText(kAnalysisResultsDialog, kMaxField), firstMax);
  Picture third = ControlPicture(kResultsPlotPage, kResultsPlotControl);
  EXPECT_GT(CountColour(third, kRed), 50);
  EXPECT_NE(first.rgb, third.rgb) << "the plot was not redrawn";

  // A repaint of the dialog keeps the picture, and Copy takes it.
  kit::test::GrabDialog(kAnalysisResultsDialog, Path("repaint.png"));
  kit::test::ProcessPending();
  EXPECT_EQ(ControlPicture(kResultsPlotPage, kResultsPlotControl).rgb, third.rgb);
  kit::test::PressButton(kAnalysisResultsDialog, 1190);
  ASSERT_FALSE(Continue().exited);
  const Picture copied = kit::test::ClipboardPicture();
  EXPECT_GT(copied.width, 100);
  EXPECT_GT(CountColour(copied, kRed), 50);

  // Print with its options dialog cancelled prints nothing and keeps the
  // dialog open.
  kit::test::PressButton(kAnalysisResultsDialog, 1184);
  ASSERT_FALSE(Continue().exited);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));

  // Close hides it; the next opening starts again on quantity 1.
  kit::test::PressButton(kAnalysisResultsDialog, 1185);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::DialogVisible(kAnalysisResultsDialog));
  Menu(cmd::AnalysisResultsButton);
  EXPECT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
  EXPECT_EQ(kit::test::FieldText(kResultsPlotPage, kQuantityCombo), entries[0]);
  EXPECT_EQ(kit::test::FieldText(kAnalysisResultsDialog, kMaxField), firstMax);
  kit::test::PressButton(kAnalysisResultsDialog, 2);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::DialogVisible(kAnalysisResultsDialog));
}

TEST_F(ResultDialogsLoop, EveryDesignCodeIsNamedOneWayWhereverTheUserReadsIt) {
  // Wrong: AS 2159 read "AS 2159 - 2009" in the menu, "Australian Standard
  // - AS 2159-2009" on its dialog and "(AUS - 2159)" under the plots (and
  // AASHTO "ASSHTO"); every code must read as the one table of names has
  // it in the menu, on its dialog, in the profile's pile block, in the
  // Analysis Results caption and in the capacity plots' titles and legend.
  const char* olderForms[] = {"ASSHTO", "AUS", "2159 - 2009", "Australian Standard",
                              "Working Load Approach", "Working Load Design Method",
                              "UK (DA1)", "Eurocode 7 (", "(Others)", "Singapore Annex",
                              "Malaysia Annex", "Limit State Design"};
  StartWithNewProject();
  for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
    const std::string name = DesignCodeName(code);
    SCOPED_TRACE(name);
    const DesignCodeForm* form = DesignCodeFormOf(code);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(kit::test::MenuText(form->command), name);
    Menu(form->command);
    ASSERT_TRUE(kit::test::DialogVisible(form->dialog));
    EXPECT_EQ(kit::test::DialogTitle(form->dialog), name);
    Press(form->dialog, form->okButton);
    ASSERT_EQ(gProject.Design.DesignCode, code);
    std::string labels, values;
    PileSectionBlock(gProject, labels, values);
    EXPECT_EQ(values.substr(values.rfind('\r') + 1), name) << values;
    RunAnalysisAndCloseReport();
    Menu(cmd::AnalysisResults);
    ASSERT_TRUE(kit::test::DialogVisible(kAnalysisResultsDialog));
    EXPECT_EQ(kit::test::DialogTitle(kAnalysisResultsDialog), "Analysis Results - " + name);
    // Quantity 2 has one curve, which the legend names with the code; the
    // title may take two lines, which read on from one to the other.
    Choose(kResultsPlotPage, kQuantityCombo, 2);
    std::string drawn;
    for (const std::string& t : kit::test::BitmapTexts(gView.ResultsPlotBitmap)) drawn += t + " ";
    for (std::size_t at = drawn.find("  "); at != std::string::npos; at = drawn.find("  "))
      drawn.erase(at, 1);
    std::size_t named = 0;
    for (std::size_t at = drawn.find("(" + name + ")"); at != std::string::npos;
         at = drawn.find("(" + name + ")", at + 1))
      ++named;
    EXPECT_GE(named, 2u) << drawn;
    for (const char* older : olderForms) EXPECT_EQ(drawn.find(older), std::string::npos) << drawn;
    kit::test::PressButton(kAnalysisResultsDialog, 2);
    ASSERT_FALSE(Continue().exited);
  }
}

TEST_F(ResultDialogsLoop, ResultsTableHasOneRowPerPileLengthWithTheCodesColumns) {
  // The table must list every pile length of the run, from the pile head to
  // the maximum length, with the design values of the project's code.
  NewProjectAnalysed();
  Menu(cmd::AnalysisResults);
  kit::test::SelectTab(kAnalysisResultsDialog, kResultsTab, kResultsTablePage);
  ASSERT_FALSE(Continue().exited);
  Screenshot(kAnalysisResultsDialog, "177_table.png");

  const ProjectDataSet& p = gProject;
  const CapacityResults& r = gResults.Capacity;
  const int n = p.Options.NumIncrements;
  ASSERT_EQ(kit::test::GridRowCount(kResultsTablePage, kResultsGrid), n + 1);
  ASSERT_EQ(kit::test::GridColumnCount(kResultsTablePage, kResultsGrid), 10);
  const char* headings[] = {"Pile Length (m)", "fs (kPa)",         "Qs (kN)",          "Qb (kN)",
                            "Rd,ug (kN)",      "Factored Qs (kN)", "Factored Qb (kN)", "Rd,g (kN)",
                            "Rdt,ug (kN)",     "Rdt,g (kN)"};
  for (int c = 1; c <= 10; ++c)
    EXPECT_EQ(kit::test::GridHeading(kResultsTablePage, kResultsGrid, c), headings[c - 1]);
  EXPECT_EQ(kit::test::GridHeading(kResultsTablePage, kResultsGrid, 0), "No");
  EXPECT_EQ(Trim(kit::test::GridRowLabel(kResultsTablePage, kResultsGrid, 1)), "1");

  // AS 2159 multiplies: shaft by factor 1, base by factor 3, uplift by 2.
  const auto& F = p.Design.ResistanceFactor;
  for (int i : {1, n / 2 + 1, n + 1}) {
    SCOPED_TRACE("row " + std::to_string(i));
    const auto cell = [&](int c) {
      return Trim(kit::test::GridCellText(kResultsTablePage, kResultsGrid, c, i));
    };
    const double Qs = r.ShaftCapacity[i], Qb = r.BaseCapacity[i];
    EXPECT_EQ(cell(1), Shown((i - 1) * p.Options.PL / n, "(F13.3)"));
    EXPECT_EQ(cell(2), Shown(r.UnitShaftResult[i], "(F13.2)"));
    EXPECT_EQ(cell(3), Shown(Qs, "(F13.2)"));
    EXPECT_EQ(cell(5), Shown(Qs + Qb, "(F13.2)"));
    EXPECT_EQ(cell(8), Shown(F[1] * Qs + F[3] * Qb, "(F13.2)"));
    EXPECT_EQ(cell(10), Shown(F[2] * Qs, "(F13.2)"));
    const int white = RgbColour(255, 255, 255), grey = RgbColour(243, 243, 243);
    EXPECT_EQ(kit::test::GridCellBackground(kResultsTablePage, kResultsGrid, 4, i),
              i % 2 == 1 ? white : grey);
  }
  EXPECT_EQ(Trim(kit::test::GridCellText(kResultsTablePage, kResultsGrid, 1, n + 1)),
            Shown(p.Options.PL, "(F13.3)"));
}

TEST_F(ResultDialogsLoop, InputSummariesShowThePileAndEveryLayer) {
  // The Define menu's summaries must show the project as entered: the pile
  // row by row, and one coloured column per layer, all layers included.
  NewProjectAnalysed();
  Menu(cmd::PileInputSummary);
  ASSERT_TRUE(kit::test::DialogVisible(kPileSummaryDialog));
  EXPECT_EQ(kit::test::DialogTitle(kPileSummaryDialog), "Summarised Pile Properties");
  Screenshot(kPileSummaryDialog, "190.png");
  EXPECT_EQ(kit::test::GridRowCount(kPileSummaryDialog, kSummaryGrid), 13);
  EXPECT_EQ(kit::test::GridColumnCount(kPileSummaryDialog, kSummaryGrid), 3);
  EXPECT_EQ(kit::test::GridHeading(kPileSummaryDialog, kSummaryGrid, 2), "Pile Parameters");
  EXPECT_EQ(kit::test::GridHeading(kPileSummaryDialog, kSummaryGrid, 3), "Values");
  EXPECT_EQ(kit::test::GridCellText(kPileSummaryDialog, kSummaryGrid, 2, 10), "Pile Length (m)");
  EXPECT_EQ(kit::test::GridCellText(kPileSummaryDialog, kSummaryGrid, 3, 10),
            Shown(gProject.Options.PL, "(F8.3)"));
  EXPECT_EQ(kit::test::GridCellText(kPileSummaryDialog, kSummaryGrid, 3, 1),
            gProject.Pile.PileType == kDrivenPile ? "Driven Pile" : "Bored Pile / Drilled Shaft");
  EXPECT_EQ(kit::test::GridCellBackground(kPileSummaryDialog, kSummaryGrid, 3, 5),
            RgbColour(224, 244, 246));
  kit::test::PressButton(kPileSummaryDialog, 2);
  ASSERT_FALSE(Continue().exited);
  EXPECT_FALSE(kit::test::DialogVisible(kPileSummaryDialog));

  // Twenty layers: more columns than the grid's resource declares.
  SoilLayerTable& s = gProject.Soil;
  for (int k = s.LayerNo + 1; k <= 20; ++k) {
    s.LayerType[k] = kCohesiveSoil;
    s.LayerThk[k] = 1.0;
    s.AnalysisModel[k] = 121;
    s.StrengthInput[k] = kDirectStrength;
    s.LayerColour[k] = RgbColour(200, 100 + k, 50);
    s.LayerName[k] = "Clay " + std::to_string(k);
  }
  s.LayerNo = 20;
  Menu(cmd::SoilLayerSummaryButton);
  ASSERT_TRUE(kit::test::DialogVisible(kSoilSummaryDialog));
  EXPECT_EQ(kit::test::DialogTitle(kSoilSummaryDialog), "Summarised Soil Properties");
  Screenshot(kSoilSummaryDialog, "108.png");
  EXPECT_EQ(kit::test::GridRowCount(kSoilSummaryDialog, kSummaryGrid), 31);
  ASSERT_EQ(kit::test::GridColumnCount(kSoilSummaryDialog, kSummaryGrid), 22);
  EXPECT_EQ(kit::test::GridHeading(kSoilSummaryDialog, kSummaryGrid, 2), "Layer Parameters");
  EXPECT_EQ(kit::test::GridHeading(kSoilSummaryDialog, kSummaryGrid, 3), "Layer No 1");
  EXPECT_EQ(kit::test::GridHeading(kSoilSummaryDialog, kSummaryGrid, 22), "Layer No20");
  EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 2, 30), "T-Z Curve Option");
  // Wrong: the longest parameter names (row 15) were cut at the column's
  // edge.
  for (int row = 1; row <= 31; ++row)
    EXPECT_TRUE(kit::test::GridCellShownWhole(kSoilSummaryDialog, kSummaryGrid, 2, row)) << row;
  for (int k : {1, 2, 20}) {
    SCOPED_TRACE("layer " + std::to_string(k));
    EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, k + 2, 4),
              s.LayerName[k].str());
    EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, k + 2, 7),
              std::to_string(s.AnalysisModel[k]));
    EXPECT_EQ(kit::test::GridCellBackground(kSoilSummaryDialog, kSummaryGrid, k + 2, 12),
              s.LayerColour[k]);
  }
  EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 22, 8),
            "API Soft Clay - Driven Pile");
}

TEST_F(ResultDialogsLoop, EndBearingSketchShowsOnceTheOptionsDialogWidens) {
  // The schematic beside X1 and X2 must be drawn when the details open and
  // be whole: three coloured layers, their outline and the end-bearing line.
  NewProjectAnalysed();
  Menu(cmd::AnalysisOption);
  kit::test::PressButton(kOptionDialog, 1368);
  ASSERT_FALSE(Continue().exited);
  Screenshot(kOptionDialog, "104.png");
  ASSERT_NE(kit::test::FieldState(kOptionDialog, kEndBearingSketch), -1);
  EXPECT_TRUE(kit::test::FieldSeenWhole(kOptionDialog, kEndBearingSketch));
  kit::WDialogSelect(kOptionDialog);
  kit::IGrSelect(kit::TargetControl, kEndBearingSketch);
  const Picture pic = kit::test::CurrentPicture();
  ASSERT_GT(pic.width, 100);
  const auto at = [&](double x, double y) {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, y, px, py);
    return pic.at(px, py);
  };
  const struct {
    double x, y;
    int rgb;
    const char* what;
  } probes[] = {
      {10, 15, RgbColour(224, 244, 246), "upper layer"},
      {-5, -6, RgbColour(236, 232, 156), "middle layer"},
      {12, -14, RgbColour(97, 245, 139), "lower layer"},
      {-17.5, 0, RgbColour(255, 255, 255), "outside the layers"},
      {-15, 0, RgbColour(60, 60, 60), "layer outline"},
      {11.5, 0.5 * (7.5 + 2.5) + 1, RgbColour(60, 60, 60), "X1 dimension line"},
  };
  for (const auto& p : probes) EXPECT_EQ(at(p.x, p.y), p.rgb) << p.what;
  // The broken end-bearing line in the lower layer, at x = 5.
  int blue = 0;
  for (double y = -16; y <= -11; y += 0.05) blue += at(5, y) == RgbColour(0, 0, 255) ? 1 : 0;
  EXPECT_GT(blue, 5);

  // Drawn again on the same field: one picture, not two.
  DrawEndBearingSketch();
  const Picture again = kit::test::CurrentPicture();
  EXPECT_EQ(again.rgb, pic.rgb);
}

TEST_F(ResultDialogsLoop, EndBearingSketchWithoutItsDialogLeavesOtherPicturesAlone) {
  // Before a project is open the options dialog is not loaded; a resize of
  // the input pane then must not clear and paint over the current picture.
  const int surface = kit::test::MakeTestSurface(200, 150);
  ASSERT_GT(surface, 1000);
  kit::IGrSelect(kit::TargetWindow, surface);
  kit::KitColourMode(24);
  kit::IGrColourN(RgbColour(0, 128, 0));
  kit::KitFillStyle(4);
  kit::IGrRectangle(0.0, 0.0, 1.0, 1.0);
  const Picture before = kit::test::CurrentPicture();
  ASSERT_GT(CountColour(before, RgbColour(0, 128, 0)), 1000);
  DrawEndBearingSketch();
  kit::IGrSelect(kit::TargetWindow, surface);
  EXPECT_EQ(kit::test::CurrentPicture().rgb, before.rgb);
}

TEST_F(ResultDialogsLoop, ResultDialogsWithoutUsableResultsStillOpen) {
  // A project whose increments are missing or beyond the result arrays
  // (a damaged file) must neither divide by zero nor read past the arrays.
  gProject = ProjectDataSet{};
  gResults = *std::make_unique<ResultDataSet>();
  gProject.Design.DesignCode = kWorkingLoad;
  gProject.Options.UnitSystem = kUnitsSI;
  gProject.Options.PL = 20;
  kit::WDialogLoad(kAnalysisResultsDialog);
  kit::WDialogPutDouble(kMaxField, 1234.5);
  for (int increments : {0, 5000}) {
    SCOPED_TRACE(increments);
    gProject.Options.NumIncrements = increments;
    ShowAnalysisResultsDialog();
    FillResultsTable();
    const int rows = increments == 0 ? 1 : kMaxNodes;
    EXPECT_EQ(kit::test::GridRowCount(kResultsTablePage, kResultsGrid), rows);
    EXPECT_EQ(Trim(kit::test::GridCellText(kResultsTablePage, kResultsGrid, 1, 1)), "0.000");
    EXPECT_EQ(kit::test::DialogTitle(kAnalysisResultsDialog),
              "Analysis Results - Working Load Design Approach");
    // No value of an earlier project stays in the summary.
    const std::string max = kit::test::FieldText(kAnalysisResultsDialog, kMaxField);
    EXPECT_TRUE(max.empty() || max == "0.0") << max;
  }

  // A quantity chosen while no plot bitmap exists makes one.
  kit::WBitmapDestroy(gView.ResultsPlotBitmap);
  gView.ResultsPlotBitmap = -1;
  kit::WDialogSelect(kResultsPlotPage);
  kit::WDialogPutOption(kQuantityCombo, 2);
  ChooseResultQuantity();
  EXPECT_GT(gView.ResultsPlotBitmap, 0);

  // A layer count beyond the table shows the 50 layers it holds.
  gProject.Soil.LayerNo = 60;
  ShowSoilLayerInputSummary();
  EXPECT_EQ(kit::test::GridColumnCount(kSoilSummaryDialog, kSummaryGrid), kMaxLayers + 2);
}

TEST_F(ResultDialogsLoop, SoilSummaryShowsTheValuesOfAnSptLayer) {
  // Wrong: a layer entered by its SPT-N blow count read "-" in every row of
  // the summary, the blow count included.
  StartWithNewProject();
  Menu(cmd::SoilLayers);
  kit::test::ClickCheck(soil_ids::kBasicPage, soil_ids::kSptRadio);
  ASSERT_FALSE(Continue().exited);
  kit::test::TypeField(soil_ids::kBasicPage, soil_ids::kSptCount, "23");
  ASSERT_FALSE(Continue().exited);
  Press(soil_ids::kDialog, soil_ids::kOkButton);
  ASSERT_EQ(gProject.Soil.StrengthInput[1], kSptN);
  Menu(cmd::SoilLayerSummary);
  ASSERT_TRUE(kit::test::DialogVisible(kSoilSummaryDialog));
  EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 3, 13), "23.0");
  EXPECT_EQ(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 3, 8)
                .rfind("SPT-based Approach - ", 0),
            0u);
  EXPECT_NE(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 3, 28), "-");
  EXPECT_NE(kit::test::GridCellText(kSoilSummaryDialog, kSummaryGrid, 3, 30), "-");
}

}  // namespace
