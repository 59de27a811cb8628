#include "input/input_ids.h"
#include "project/core/edit_places.h"
#include "project/unit_switch.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/stored_results_check.h"
#include "app/command_table.h"
#include "fixture.h"
#include "input/core/soil_layer_editing.h"
#include "input/soil_layer_ids.h"
#include "loop_fixture.h"
#include "project/core/input_difference.h"
#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project/core/result_units.h"
#include "project/core/units.h"
#include "project/input_dialog_steps.h"
#include "project/project_file.h"
#include "support/result_bits.h"

namespace {

using UnitSwitch = ProjectWindowTest;

double Rel(double got, double want) {
  return std::fabs(got - want) / (std::fabs(want) > 0 ? std::fabs(want) : 1.0);
}

// Layers the new-project defaults lack: an SPT-based clay, a null layer
// below water and a user-defined rock, appended to the two default layers.
void AddOtherLayers(ProjectDataSet& p) {
  p.Soil.LayerNo = 5;
  p.Soil.AnalysisModel[3] = 220;
  p.Soil.StrengthInput[3] = kSptN;
  const double spt[8] = {18.5, 23.0, 2.0, 4.5, 120.0, 0, 0, 0};
  p.Soil.AnalysisModel[4] = 150;
  p.Soil.StrengthInput[4] = 0;
  p.Soil.AnalysisModel[5] = 400;
  p.Soil.StrengthInput[5] = kDirectStrength;
  const double rock[8] = {21.0, 12.5, 300.0, 9000.0, 250000.0, 0.3, 0, 0.4};
  for (int k = 1; k <= 8; ++k) {
    p.Soil.LayerParams(k, 3) = spt[k - 1];
    p.Soil.LayerParams(k, 4) = k == 1 ? 10.0 : 0.0;
    p.Soil.LayerParams(k, 5) = rock[k - 1];
  }
  for (int i = 3; i <= 5; ++i) {
    p.Soil.LayerThk[i] = 2.0 * i;
    p.Soil.MaxFs[i] = 150.0;
    p.Soil.MaxFb[i] = 8000.0;
    p.Soil.DowndragForce[i] = 12.0;
  }
  p.Design.FactoredLoad[1] = 800.0;
  p.Design.FactoredLoad[2] = 3200.0;
}

// The menu's switch must give the engineer the English figures of the
// project he started and tick the right item; the results, converted with
// the input, stay shown.
TEST_F(UnitSwitch, EnglishMenuConvertsTheNewProjectAndKeepsItsResultsShown) {
  NewProject();
  gResults.Capacity.ResultsShown = 1;
  OnMenuCommand(cmd::EnglishUnits);

  EXPECT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  EXPECT_LE(Rel(gProject.Loads.AxialLoad, 281.01118), 1e-15);
  EXPECT_LE(Rel(gProject.Options.PL, 82.02099737532808), 1e-15);
  EXPECT_LE(Rel(gProject.Pile.SectionDim[1], 23.622048182750312), 1e-15);
  EXPECT_LE(Rel(gProject.Soil.LayerParams(1, 1), 108.2199659071843), 1e-15);
  EXPECT_LE(Rel(gProject.Options.PileModulus, 5076320.815148594), 1e-15);
  EXPECT_EQ(kit::test::MenuState(cmd::EnglishUnits, 2), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 0);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);

  OnMenuCommand(cmd::SIUnits);
  EXPECT_EQ(gProject.Options.UnitSystem, kUnitsSI);
  EXPECT_LE(Rel(gProject.Loads.AxialLoad, 2500.0), 1e-12);
  EXPECT_LE(Rel(gProject.Pile.SectionDim[1], 0.6000000238418579), 1e-12);
  EXPECT_EQ(kit::test::MenuState(cmd::SIUnits, 2), 1);
}

// A switch there and back that loses or drifts values corrupts the project
// a little more every time.
TEST_F(UnitSwitch, RoundTripGivesBackEveryValue) {
  NewProject();
  AddOtherLayers(gProject);
  const ProjectDataSet before = gProject;
  SwitchProjectToEnglish();
  SwitchProjectToSI();
  for (int i = 1; i <= before.Soil.LayerNo; ++i) {
    for (int k = 1; k <= 8; ++k)
      EXPECT_LE(Rel(gProject.Soil.LayerParams(k, i), before.Soil.LayerParams(k, i)), 1e-12)
          << "layer " << i << " slot " << k;
    EXPECT_LE(Rel(gProject.Soil.LayerThk[i], before.Soil.LayerThk[i]), 1e-12);
    EXPECT_LE(Rel(gProject.Soil.DowndragForce[i], before.Soil.DowndragForce[i]), 1e-12);
  }
  for (int k = 1; k <= 4; ++k)
    EXPECT_LE(Rel(gProject.Design.FactoredLoad[k], before.Design.FactoredLoad[k]), 1e-12);
  EXPECT_LE(Rel(gProject.Options.FlemingEb, before.Options.FlemingEb), 1e-12);
  EXPECT_LE(Rel(gProject.Pile.SecondMoment, before.Pile.SecondMoment), 1e-12);
}

// Values the conversion routines leave alone would be read as SI by the
// analysis after the switch: factored loads, SPT constants, water weight.
TEST_F(UnitSwitch, ConvertsFactoredLoadsSptConstantsAndWaterWeight) {
  NewProject();
  AddOtherLayers(gProject);
  SwitchProjectToEnglish();
  EXPECT_LE(Rel(gProject.Design.FactoredLoad[2], 3200.0 * kForceToEnglish), 1e-15);
  EXPECT_LE(Rel(gProject.Soil.LayerParams(1, 3), 18.5 * kUnitWeightToEnglish), 1e-15);
  EXPECT_EQ(gProject.Soil.LayerParams(2, 3), 23.0);  // the blow count has no unit
  EXPECT_LE(Rel(gProject.Soil.LayerParams(5, 3), 120.0 * kStressToEnglish), 1e-15);
  EXPECT_LE(Rel(gProject.Soil.LayerParams(1, 4), 10.0 * kUnitWeightToEnglish), 1e-15);
  EXPECT_LE(Rel(gProject.Soil.LayerParams(5, 5), 250000.0 * kModulusToEnglish), 1e-15);

  // A water layer stored as 10 whatever the units still weighs 10 kN/m^3.
  gProject.Soil.LayerParams(1, 4) = 10.0;
  SwitchProjectToSI();
  EXPECT_EQ(gProject.Soil.LayerParams(1, 4), 10.0);
}

// Choosing the unit system in use must not convert the project a second
// time.
TEST_F(UnitSwitch, TheSystemInUseChangesNothing) {
  NewProject();
  SwitchProjectToSI();
  EXPECT_EQ(gProject.Loads.AxialLoad, 2500.0);
  SwitchProjectToEnglish();
  SwitchProjectToEnglish();
  EXPECT_LE(Rel(gProject.Loads.AxialLoad, 281.01118), 1e-15);
}

// Save reads the options dialog back into the project: a switch that left
// the dialog showing SI values would store them as English ones.
TEST_F(UnitSwitch, SaveAfterTheSwitchStoresTheConvertedOptions) {
  NewProject();
  OnMenuCommand(cmd::EnglishUnits);
  OnMenuCommand(cmd::Save);
  gProject.Options.PL = 0;
  gProject.Options.PileModulus = 0;
  int status = 0;
  ReadProjectFile(InputFileName, status, StoredResultsMismatch);
  ASSERT_GT(status, 0);
  EXPECT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
  EXPECT_LE(Rel(gProject.Options.PL, 82.02099737532808), 1e-9);
  EXPECT_LE(Rel(gProject.Options.PileModulus, 5076320.815148594), 1e-9);
}

// Layer types for the layers AddOtherLayers appends, as a file must hold
// them to be opened.
void TypeOtherLayers(ProjectDataSet& p) {
  p.Soil.LayerType[3] = kCohesiveSoil;
  p.Soil.LayerType[4] = kNullMaterial;
  p.Soil.LayerType[5] = kRock;
}

// Where two input images first differ ("" when they do not).
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "byte " + std::to_string(i) + " of " + std::to_string(a.size());
}

// Wrong: each switch scaled by its factors, so English and back stored the
// default layers as 14.999999999999998 m (and a pile length of
// 34.99999999999999, a dimension of 0.8600000000000001) and the elevation
// scale lost its last number. Any number of switches there and back with no
// edit between gives the project back bit for bit, from either system, and
// a save stores the file it started from.
TEST_F(UnitSwitch, SwitchesThereAndBackWithoutAnEditGiveEveryValueBackBitForBit) {
  for (int start : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(start);
    NewProject();
    AddOtherLayers(gProject);
    gProject.Options.PL = 35.0;
    gProject.Pile.SectionType = kRectangular;
    gProject.Pile.SectionDim[2] = 0.86;
    gProject.Pile.DBGS = 2.0;
    gProject.Pile.SegmentNo = 2;
    gProject.Pile.SegmentLength[1] = 15.0;
    gProject.Pile.SegmentLength[2] = 20.0;
    gProject.Pile.SegmentEI[1] = 1.1e6;
    gProject.Pile.SegmentEI[2] = 7.3e5;
    TypeOtherLayers(gProject);
    // The pages show the project as they do when it is opened, and derive
    // what they derive from the section.
    RunInputDialogStep(&InputDialogSteps::showProject);
    if (start == kUnitsEnglish) OnMenuCommand(cmd::EnglishUnits);
    OnMenuCommand(cmd::Save);
    const std::string file = FileText(InputFileName);
    const std::string input = InputImage(gProject);
    const int other = start == kUnitsSI ? cmd::EnglishUnits : cmd::SIUnits;
    const int back = start == kUnitsSI ? cmd::SIUnits : cmd::EnglishUnits;
    for (int round = 1; round <= 3; ++round) {
      OnMenuCommand(other);
      ASSERT_NE(gProject.Options.UnitSystem, start);
      OnMenuCommand(back);
      ASSERT_EQ(gProject.Options.UnitSystem, start);
      EXPECT_EQ(FirstDifference(InputImage(gProject), input), "") << "round " << round;
    }
    if (start == kUnitsSI) {
      EXPECT_EQ(gProject.Soil.LayerThk[1], 15.0);
      EXPECT_EQ(gProject.Options.PL, 35.0);
      EXPECT_EQ(gProject.Pile.SectionDim[2], 0.86);
      EXPECT_EQ(gProject.Pile.DBGS, 2.0);
      EXPECT_EQ(gProject.Pile.SegmentLength[1], 15.0);
    }
    OnMenuCommand(cmd::Save);
    EXPECT_EQ(FileText(InputFileName), file);
  }
}

// Wrong: one edit between made every field take the plain conversion, so a
// 15 m layer came back as 14.999999999999998 m and the next save wrote it;
// restoring everything would throw the edit away. The edited field takes
// the plain conversion, every other comes back bit for bit and is saved so,
// and a later switch there and back keeps the edited project.
TEST_F(UnitSwitch, AnEditBetweenConvertsThatFieldAloneAndTheSaveWritesTheRestAsItWas) {
  NewProject();
  AddOtherLayers(gProject);
  TypeOtherLayers(gProject);
  RunInputDialogStep(&InputDialogSteps::showProject);
  OnMenuCommand(cmd::Save);
  const auto expected = std::make_unique<ProjectDataSet>(gProject);
  OnMenuCommand(cmd::EnglishUnits);
  gProject.Loads.AxialLoad = 300.0;
  OnMenuCommand(cmd::SIUnits);
  EXPECT_EQ(gProject.Loads.AxialLoad, 300.0 * kForceToSI);
  EXPECT_EQ(gProject.Soil.LayerThk[1], 15.0);
  expected->Loads.AxialLoad = 300.0 * kForceToSI;
  EXPECT_EQ(FirstDifference(InputImage(gProject), InputImage(*expected)), "");

  // What the save writes is what the file gives back.
  OnMenuCommand(cmd::Save);
  gProject.Soil.LayerThk[1] = 1.0;
  gProject.Loads.AxialLoad = 1.0;
  int status = 0;
  ReadProjectFile(InputFileName, status, StoredResultsMismatch);
  ASSERT_GT(status, 0);
  expected->Pile.PileLC = expected->Options.PL;  // the reader's plot length
  EXPECT_EQ(FirstDifference(InputImage(gProject), InputImage(*expected)), "");

  OnMenuCommand(cmd::EnglishUnits);
  OnMenuCommand(cmd::SIUnits);
  EXPECT_EQ(FirstDifference(InputImage(gProject), InputImage(*expected)), "");
}

// Wrong: the memory of a switch outlived its project, so that a value of
// an opened or new project holding the bits that switch made took back
// what the project before had held.
TEST_F(UnitSwitch, AProjectOpenedOrCreatedTakesNothingBackFromASwitchBefore) {
  // Opened: the English file the switch made, holding its bits.
  NewProject();
  OnMenuCommand(cmd::EnglishUnits);
  OnMenuCommand(cmd::Save);
  std::string path = InputFileName;
  FreshMainWindow();
  ASSERT_EQ(OpenProject(0, path), 1);
  kit::test::ProcessPending();
  OnMenuCommand(cmd::SIUnits);
  EXPECT_EQ(gProject.Soil.LayerThk[1], 14.999999999999998);  // the factors' rounding

  // Created: a unit weight typed one bit below 17 kN/m^3 converted, which
  // converts to 17 exactly, as the new project's default is.
  NewProject();
  OnMenuCommand(cmd::EnglishUnits);
  const double typed = 108.21996590718429;
  ASSERT_NE(typed, 17.0 * kUnitWeightToEnglish);
  gProject.Soil.LayerParams(1, 1) = typed;
  OnMenuCommand(cmd::SIUnits);
  ASSERT_EQ(gProject.Soil.LayerParams(1, 1), 17.0);
  NewProject();
  OnMenuCommand(cmd::EnglishUnits);
  EXPECT_EQ(gProject.Soil.LayerParams(1, 1), 17.0 * kUnitWeightToEnglish);
}

// A file of either system opened and saved with no edit is written again
// as it was.
TEST_F(UnitSwitch, AFileOpenedAndSavedWithoutAnEditKeepsEveryValue) {
  for (int units : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(units);
    NewProject();
    AddOtherLayers(gProject);
    TypeOtherLayers(gProject);
    if (units == kUnitsEnglish) OnMenuCommand(cmd::EnglishUnits);
    OnMenuCommand(cmd::Save);
    const std::string file = FileText(InputFileName);
    std::string path = InputFileName;
    FreshMainWindow();
    ASSERT_EQ(OpenProject(0, path), 1);
    kit::test::ProcessPending();
    ASSERT_EQ(gProject.Options.UnitSystem, units);
    OnMenuCommand(cmd::Save);
    EXPECT_EQ(FileText(InputFileName), file);
  }
}

// The switch driven through the running program on a project with results,
// from either system: the menu's switch, the pile page, Run and Save.
class UnitSwitchWithResults : public ProgramLoop, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kAxialLoadField = kPileLoadField;
  static constexpr int kPileApply = kPilePageApplyButton;

  int Start() const { return GetParam(); }
  int Other() const { return Start() == kUnitsSI ? kUnitsEnglish : kUnitsSI; }
  static void SwitchTo(int units) {
    Menu(units == kUnitsSI ? cmd::SIUnits : cmd::EnglishUnits);
    ASSERT_EQ(gProject.Options.UnitSystem, units);
  }
  // A new project in the start's units, run, and saved.
  void StartAnalysed() {
    StartWithNewProject();
    if (Start() == kUnitsEnglish) SwitchTo(kUnitsEnglish);
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    Menu(cmd::Save);
  }
};

TEST_P(UnitSwitchWithResults, ThereAndBackWithNoEditGivesInputAndResultsBackAndTheSameFile) {
  // Wrong: the input came back bit for bit but the stored results did not
  // (12.75 became 12.750000000000002): the saved file differed from the one
  // it started from in 2,558 bytes.
  StartAnalysed();
  const std::string file = FileText(InputFileName);
  const std::string input = InputImage(gProject);
  const auto results = std::make_unique<ResultDataSet>(gResults);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    SwitchTo(Other());
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    SwitchTo(Start());
    EXPECT_EQ(FirstDifference(InputImage(gProject), input), "");
    EXPECT_EQ(FirstResultDifference(gResults, *results), "");
    EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
    Menu(cmd::Save);
    EXPECT_EQ(FirstDifference(FileText(InputFileName), file), "");
  }
}

TEST_P(UnitSwitchWithResults, ARunBetweenGivesItsOwnResultsPlainlyConverted) {
  // Wrong: the results of a run made between took back what the switch
  // had converted from, the earlier run's, where their bits met. The input,
  // which the run does not change, still comes back.
  StartAnalysed();
  const std::string input = InputImage(gProject);
  SwitchTo(Other());
  Run();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  const auto expected = std::make_unique<ResultDataSet>(gResults);
  if (Start() == kUnitsSI) {
    ConvertStoredResultsToSI(*expected);
  } else {
    ConvertStoredResultsToEnglish(*expected);
  }
  SwitchTo(Start());
  EXPECT_EQ(FirstResultDifference(gResults, *expected), "");
  EXPECT_EQ(FirstDifference(InputImage(gProject), input), "");
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
}

TEST_P(UnitSwitchWithResults, AnEditOnThePileBetweenConvertsTheLoadAloneAndLetsTheResultsGo) {
  // Wrong: the axial load typed between took every field with it into the
  // plain conversion (the layers came back 14.999999999999998 m thick). The
  // results, computed for another load, go.
  StartAnalysed();
  const auto expected = std::make_unique<ProjectDataSet>(gProject);
  SwitchTo(Other());
  const bool si = Start() == kUnitsSI;
  Type(kPileInputPage, kAxialLoadField, si ? "300" : "3000");
  Press(kPileInputPage, kPileApply);
  SwitchTo(Start());
  expected->Loads.AxialLoad = si ? 300.0 * kForceToSI : 3000.0 * kForceToEnglish;
  EXPECT_EQ(gProject.Loads.AxialLoad, expected->Loads.AxialLoad);
  EXPECT_EQ(FirstDifference(InputImage(gProject), InputImage(*expected)), "");
  if (si) {
    EXPECT_EQ(gProject.Soil.LayerThk[1], 15.0);
  }
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
}

INSTANTIATE_TEST_SUITE_P(, UnitSwitchWithResults, ::testing::Values(kUnitsSI, kUnitsEnglish),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == kUnitsSI ? "FromSI" : "FromEnglish");
                         });

// The file's own bits of every field of layer i as the file holds it.
class LayerBits : public RecordVisitorDefaults {
 public:
  template <int N>
  void Text(const FixedText<N>& t, const FieldRule&) {
    bits.append(t.raw());
  }
  void Int(int v, const FieldRule&) { Append(&v, sizeof v); }
  void Real(double v, const FieldRule&, const double*) { Append(&v, sizeof v); }
  std::string bits;

 private:
  void Append(const void* p, std::size_t n) { bits.append(static_cast<const char*>(p), n); }
};

// Each layer of the project a file holds, as the file holds it.
std::vector<std::string> LayersOfFile(const std::string& bytes) {
  auto p = std::make_unique<ProjectDataSet>();
  auto r = std::make_unique<ResultDataSet>();
  int plot = 1;
  EXPECT_TRUE(ParseProjectFile(bytes, *p, plot, *r).accepted);
  std::vector<std::string> layers;
  for (int i = 1; i <= p->Soil.LayerNo; ++i) {
    LayerBits b;
    WalkOneLayer(b, std::as_const(p->Soil), i);
    layers.push_back(b.bits);
  }
  return layers;
}

class UnitSwitchLayerEdits : public ProgramLoop {
 protected:
  static constexpr int kSoilDialog = soil_ids::kDialog;
  static constexpr int kSoilOk = soil_ids::kOkButton;

  // Layers of 10, 15 and 5 m, each with values of its own (downdrag
  // included), saved: the file the edits below start from.
  void StartThreeLayers() {
    StartWithNewProject();
    SoilLayerTable& s = gProject.Soil;
    s.LayerNo = 3;
    CopyLayer(s, 1, 3);
    s.LayerName[3] = "Sand below";
    const double thickness[3] = {10.0, 15.0, 5.0};
    for (int i = 1; i <= 3; ++i) {
      s.LayerThk[i] = thickness[i - 1];
      s.LayerParams(1, i) = 17.3 + 0.7 * i;
      s.NSFFlag[i] = i == 2 ? 0 : 1;
      s.DowndragForce[i] = 11.1 * i;
    }
    RunInputDialogStep(&InputDialogSteps::showProject);
    Menu(cmd::Save);
  }
};

TEST_F(UnitSwitchLayerEdits, LayersAnEditMovesComeBackBitForBitAndTheSaveWritesThemSo) {
  // Wrong: the switch remembered a value by its place in the record, so a
  // layer that an edit of the list moved came back by the plain conversion
  // (15 m as 14.999999999999998 m) and the next save wrote it. The layers
  // the edit did not touch are saved as they were, wherever they now lie.
  enum Edit {
    kInsert = soil_ids::kInsertButton,
    kDelete = soil_ids::kDeleteButton,
    kAdd = soil_ids::kAddButton
  };
  const struct {
    const char* what;
    std::vector<std::pair<int, Edit>> steps;  // the layer picked, the button
    std::vector<int> from;  // for each layer after the edit, the one it was (0: new)
  } cases[] = {
      {"delete layer 1", {{1, kDelete}}, {2, 3}},
      {"delete layer 2", {{2, kDelete}}, {1, 3}},
      {"delete layer 3", {{3, kDelete}}, {1, 2}},
      {"insert at layer 1", {{1, kInsert}}, {0, 1, 2, 3}},
      {"insert at layer 3", {{3, kInsert}}, {1, 2, 0, 3}},
      {"add below layer 3", {{3, kAdd}}, {1, 2, 3, 0}},
      {"layer 1 moved to the bottom", {{1, kDelete}, {2, kAdd}}, {2, 3, 0}},
      {"insert at 2, then delete layer 1", {{2, kInsert}, {1, kDelete}}, {0, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    StartThreeLayers();
    const std::vector<std::string> before = LayersOfFile(FileText(InputFileName));
    ASSERT_EQ(before.size(), 3u);
    Menu(cmd::EnglishUnits);
    Menu(cmd::SoilLayers);
    for (const auto& [layer, button] : c.steps) {
      Choose(kSoilDialog, soil_ids::kLayerList, layer);
      Press(kSoilDialog, button);
    }
    Press(kSoilDialog, kSoilOk);
    ASSERT_EQ(gProject.Soil.LayerNo, static_cast<int>(c.from.size()));
    Menu(cmd::SIUnits);
    Menu(cmd::Save);
    const std::vector<std::string> after = LayersOfFile(FileText(InputFileName));
    ASSERT_EQ(after.size(), c.from.size());
    for (std::size_t j = 0; j < c.from.size(); ++j) {
      if (c.from[j] == 0) continue;
      EXPECT_EQ(after[j], before[c.from[j] - 1]) << "layer " << j + 1 << ", was " << c.from[j];
    }
    if (c.from[0] == 2) {
      EXPECT_EQ(gProject.Soil.LayerThk[1], 15.0);
    }
  }
}

}  // namespace
