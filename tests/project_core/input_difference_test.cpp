#include "project/core/input_difference.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "project/core/analysis_models.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/core/units.h"

namespace {

// The new-project defaults with what a unit switch converts in a special
// way: factored loads, a null layer below water, downdrag.
std::unique_ptr<ProjectDataSet> Project() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "05/03/2021");
  p->Design.FactoredLoad[1] = 800.0;
  p->Design.FactoredLoad[2] = 3200.0;
  p->Soil.LayerNo = 3;
  p->Soil.AnalysisModel[3] = kNullBelowWater;
  p->Soil.LayerParams(1, 3) = WaterUnitWeight(kUnitsSI);
  p->Soil.LayerThk[3] = 2.0;
  p->Soil.DowndragForce[2] = 12.0;
  p->Pile.PileDiameter = p->Pile.SectionDim[1];
  return p;
}

std::string FileOf(const ProjectDataSet& p) {
  static const ResultDataSet noResults{};
  return SerializeProjectFile(p, 9, noResults);
}

TEST(CompareProjectBytes, AUnitSwitchOrAnEditMakesTheProjectDifferFromItsFile) {
  // Wrong: a switched project compared with its file as the same project,
  // so that the question to save before leaving let the switch go unsaved;
  // an edit made after a switch must count too.
  const struct {
    const char* what;
    int units;  // the system the project is switched to before the edit
    std::function<void(ProjectDataSet&)> edit;
    bool changed;
  } cases[] = {
      {"nothing", kUnitsSI, [](ProjectDataSet&) {}, false},
      {"switched to English", kUnitsEnglish, [](ProjectDataSet&) {}, true},
      {"English, axial force edited", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 300.0; }, true},
      {"SI, axial force edited", kUnitsSI, [](ProjectDataSet& p) { p.Loads.AxialLoad = 3000.0; },
       true},
      {"SI, layer 2 thicker", kUnitsSI, [](ProjectDataSet& p) { p.Soil.LayerThk[2] += 1.0; },
       true},
      {"SI, a factored load edited", kUnitsSI,
       [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = 100.0; }, true},
      {"SI, the diameter typed", kUnitsSI,
       [](ProjectDataSet& p) { p.Pile.SectionDim[1] = p.Pile.PileDiameter = 0.75; }, true},
      {"SI, a design factor edited", kUnitsSI,
       [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 0.6; }, true},
  };
  const auto saved = Project();
  const std::string file = FileOf(*saved);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = std::make_unique<ProjectDataSet>(*saved);
    ConvertProjectUnits(*p, c.units);
    c.edit(*p);
    EXPECT_EQ(CompareProjectBytes(file, *p) != kCompareNoDifference, c.changed);
  }
}

TEST(CompareProjectBytes, ASwitchedProjectSavedComparesEqualToItsFile) {
  // Wrong: the switch left the pile diameter in the old units, so a project
  // saved after the switch differed from its own file (the diameter against
  // the first section dimension) and asked to be saved again.
  for (int units : {kUnitsEnglish, kUnitsSI}) {
    SCOPED_TRACE(units);
    const auto p = Project();
    ConvertProjectUnits(*p, kUnitsEnglish);
    ConvertProjectUnits(*p, units);
    EXPECT_EQ(CompareProjectBytes(FileOf(*p), *p), kCompareNoDifference);
  }
}

TEST(CompareProjectBytes, AFileCutShortStaysADifference) {
  // A file that ends early proves nothing about the input.
  const auto p = Project();
  const std::string file = FileOf(*p);
  EXPECT_EQ(CompareProjectBytes(file.substr(0, 700), *p), kCompareShortFile);
}

TEST(CompareProjectBytesExactly, TheSmallestEditIsADifferenceAndNothingElseIs) {
  // Wrong: a project in memory compared with the file written of it within
  // the file comparison's tolerance, so 2500 kN made 2500.001 kN was no
  // change and leaving the project lost the edit without a question.
  const auto p = Project();
  p->Soil.LayerParams(3, 2) = std::numeric_limits<double>::quiet_NaN();
  const std::string file = FileOf(*p);
  EXPECT_EQ(CompareProjectBytesExactly(file, *p), kCompareNoDifference);
  const auto edited = std::make_unique<ProjectDataSet>(*p);
  edited->Loads.AxialLoad = 2500.001;
  EXPECT_NE(CompareProjectBytesExactly(file, *edited), kCompareNoDifference);
}

TEST(ConvertProjectUnits, ConvertsOnlyFromTheOtherSystem) {
  // Wrong: choosing the system already in use converted the values again.
  const auto p = Project();
  ConvertProjectUnits(*p, kUnitsSI);
  EXPECT_EQ(p->Loads.AxialLoad, 2500.0);
  ConvertProjectUnits(*p, kUnitsEnglish);
  EXPECT_NEAR(p->Loads.AxialLoad, 2500.0 * kForceToEnglish, 1e-9);
  EXPECT_NEAR(p->Pile.PileDiameter, p->Pile.SectionDim[1], 1e-12);
  EXPECT_NEAR(p->Design.FactoredLoad[2], 3200.0 * kForceToEnglish, 1e-9);
  EXPECT_EQ(p->Soil.LayerParams(1, 3), WaterUnitWeight(kUnitsEnglish));
  EXPECT_EQ(p->Options.UnitSystem, kUnitsEnglish);
  const double english = p->Loads.AxialLoad;
  ConvertProjectUnits(*p, kUnitsEnglish);
  EXPECT_EQ(p->Loads.AxialLoad, english);
}

}  // namespace

namespace {

// Whether two input images are the same, told without printing them.
bool SameInput(const std::string& a, const std::string& b) { return a == b; }

// The switch as Define > Unit makes it, on a project alone.
void Switch(UnitSwitchMemory& memory, ProjectDataSet& p, int target) {
  const auto before = std::make_unique<ProjectDataSet>(p);
  memory.Convert(p, target);
  memory.Remember(*before, p);
}

int Other(int units) { return units == kUnitsSI ? kUnitsEnglish : kUnitsSI; }

// Project() held in `units`: as made in SI, or as an English file holds it
// (converted by the factors, as a file switched and saved holds it).
std::unique_ptr<ProjectDataSet> ProjectIn(int units) {
  auto p = Project();
  p->Pile.SegmentNo = 1;
  p->Pile.SegmentLength[1] = 0.3;
  p->Pile.SegmentEI[1] = 0.7;
  ConvertProjectUnits(*p, units);
  return p;
}

TEST(UnitSwitchMemory, ThereAndBackWithNoEditBetweenRestoresEveryValueBitForBit) {
  // Wrong: the factors alone took 15 m to feet and back as
  // 14.999999999999998 m. Every field the walk holds, segments and hidden
  // section values included, comes back, round after round, from either
  // system.
  for (int start : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(start);
    const auto p = ProjectIn(start);
    const std::string image = InputImage(*p);
    const auto plain = std::make_unique<ProjectDataSet>(*p);
    ConvertProjectUnits(*plain, Other(start));
    ConvertProjectUnits(*plain, start);
    ASSERT_FALSE(SameInput(InputImage(*plain), image));  // what the factors alone give
    UnitSwitchMemory memory;
    for (int round = 1; round <= 3; ++round) {
      Switch(memory, *p, Other(start));
      EXPECT_EQ(p->Options.UnitSystem, Other(start));
      Switch(memory, *p, start);
      EXPECT_TRUE(SameInput(InputImage(*p), image)) << "round " << round;
    }
  }
  const auto plain = ProjectIn(kUnitsSI);
  ConvertProjectUnits(*plain, kUnitsEnglish);
  ConvertProjectUnits(*plain, kUnitsSI);
  EXPECT_EQ(plain->Soil.LayerThk[1], 14.999999999999998);
}

TEST(UnitSwitchMemory, AnEditBetweenConvertsThatFieldAloneAndGivesBackEveryOther) {
  // Wrong: one edit between made every field take the plain conversion
  // (15 m came back as 14.999999999999998 m), or a restore undid the edit.
  // The edited field, and one whose unit changed with an edit of its
  // layer, take the plain conversion; every other comes back bit for bit.
  // Any field of the walk counts, the ones kept in memory only as well.
  using Fields = void (*)(ProjectDataSet&, const ProjectDataSet&);  // to, from
  const struct {
    const char* what;
    void (*edit)(ProjectDataSet&);
    Fields edited;  // copies the fields the edit touched
  } cases[] = {
      {"axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad *= 1.2; },
       [](ProjectDataSet& to, const ProjectDataSet& from) {
         to.Loads.AxialLoad = from.Loads.AxialLoad;
       }},
      {"layer 2 thicker", [](ProjectDataSet& p) { p.Soil.LayerThk[2] += 1.0; },
       [](ProjectDataSet& to, const ProjectDataSet& from) {
         to.Soil.LayerThk[2] = from.Soil.LayerThk[2];
       }},
      {"a layer name", [](ProjectDataSet& p) { p.Soil.LayerName[1] = "Renamed"; },
       [](ProjectDataSet& to, const ProjectDataSet& from) {
         to.Soil.LayerName[1] = from.Soil.LayerName[1];
       }},
      // The friction angle (no unit) read as a cone resistance from now on.
      {"a sand layer's strength input", [](ProjectDataSet& p) { p.Soil.StrengthInput[1] = kCpt; },
       [](ProjectDataSet& to, const ProjectDataSet& from) {
         to.Soil.StrengthInput[1] = from.Soil.StrengthInput[1];
         to.Soil.LayerParams(2, 1) = from.Soil.LayerParams(2, 1);
       }},
      {"a segment length", [](ProjectDataSet& p) { p.Pile.SegmentLength[3] = 4.0; },
       [](ProjectDataSet& to, const ProjectDataSet& from) {
         to.Pile.SegmentLength[3] = from.Pile.SegmentLength[3];
       }},
      {"the plot length", [](ProjectDataSet& p) { p.Pile.PileLC = 1.0; },
       [](ProjectDataSet& to, const ProjectDataSet& from) { to.Pile.PileLC = from.Pile.PileLC; }},
  };
  for (int start : {kUnitsSI, kUnitsEnglish}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (start == kUnitsSI ? ", from SI" : ", from English"));
      const auto p = ProjectIn(start);
      const auto expected = std::make_unique<ProjectDataSet>(*p);
      UnitSwitchMemory memory;
      Switch(memory, *p, Other(start));
      c.edit(*p);
      const auto plain = std::make_unique<ProjectDataSet>(*p);
      ConvertProjectUnits(*plain, start);
      c.edited(*expected, *plain);
      Switch(memory, *p, start);
      EXPECT_TRUE(SameInput(InputImage(*p), InputImage(*expected)));
      // What the plain conversion would have drifted.
      if (start == kUnitsSI) {
        EXPECT_EQ(p->Soil.LayerThk[1], 15.0);
      }
    }
  }
}

TEST(UnitSwitchMemory, AForgottenSwitchGivesThePlainConversion) {
  // Wrong: the memory of a switch outlived its project, so that a value of
  // another project holding the same bits took back what this one held.
  const auto p = ProjectIn(kUnitsSI);
  UnitSwitchMemory memory;
  Switch(memory, *p, kUnitsEnglish);
  memory.Forget();
  const auto plain = std::make_unique<ProjectDataSet>(*p);
  ConvertProjectUnits(*plain, kUnitsSI);
  Switch(memory, *p, kUnitsSI);
  EXPECT_TRUE(SameInput(InputImage(*p), InputImage(*plain)));
  EXPECT_EQ(p->Soil.LayerThk[1], 14.999999999999998);
}

TEST(UnitSwitchMemory, TheSaveDateIsNoEdit) {
  const auto p = Project();
  const std::string start = InputImage(*p);
  UnitSwitchMemory memory;
  Switch(memory, *p, kUnitsEnglish);
  p->Info.ProjectDate = "06/03/2021";
  Switch(memory, *p, kUnitsSI);
  p->Info.ProjectDate = "05/03/2021";
  EXPECT_TRUE(SameInput(InputImage(*p), start));
}

}  // namespace
