#include "project/core/input_difference.h"

#include <gtest/gtest.h>

#include <functional>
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

TEST(CompareInputBytes, AUnitSwitchIsNoChangeOfTheInputButAnEditIs) {
  // Wrong: the check compared a switched project with its file field by
  // field and took the switch for an edit, so every later check (and Save)
  // hid the converted results that still belonged to the project; an edit
  // made after a switch must still count.
  const struct {
    const char* what;
    int units;  // the system the project is switched to before the edit
    std::function<void(ProjectDataSet&)> edit;
    bool changed;
  } cases[] = {
      {"nothing", kUnitsSI, [](ProjectDataSet&) {}, false},
      {"switched to English", kUnitsEnglish, [](ProjectDataSet&) {}, false},
      {"English, axial force edited", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 300.0; }, true},
      {"English, layer 2 thicker", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Soil.LayerThk[2] += 1.0; }, true},
      {"English, a factored load edited", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = 100.0; }, true},
      {"English, the diameter typed", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Pile.SectionDim[1] = p.Pile.PileDiameter = 30.0; }, true},
      {"SI, axial force edited", kUnitsSI, [](ProjectDataSet& p) { p.Loads.AxialLoad = 3000.0; },
       true},
      {"a design factor edited (not converted)", kUnitsEnglish,
       [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 0.6; }, true},
  };
  const auto saved = Project();
  const std::string file = FileOf(*saved);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = std::make_unique<ProjectDataSet>(*saved);
    ConvertProjectUnits(*p, c.units);
    c.edit(*p);
    EXPECT_EQ(CompareInputBytes(file, *p) != kCompareNoDifference, c.changed);
    // The whole project differs from its file after any switch: what the
    // save question asks about.
    EXPECT_EQ(CompareProjectBytes(file, *p) != kCompareNoDifference,
              c.changed || c.units != kUnitsSI);
  }
}

TEST(CompareInputBytes, ASwitchedProjectSavedComparesEqualBothWays) {
  // Wrong: the switch left the pile diameter in the old units, so a project
  // saved after the switch differed from its own file (the diameter against
  // the first section dimension) and lost its results at the next check.
  for (int units : {kUnitsEnglish, kUnitsSI}) {
    SCOPED_TRACE(units);
    const auto p = Project();
    ConvertProjectUnits(*p, kUnitsEnglish);
    ConvertProjectUnits(*p, units);
    EXPECT_EQ(CompareInputBytes(FileOf(*p), *p), kCompareNoDifference);
    EXPECT_EQ(CompareProjectBytes(FileOf(*p), *p), kCompareNoDifference);
    // And the file of the other system takes it as the same input.
    const auto twin = std::make_unique<ProjectDataSet>(*p);
    ConvertProjectUnits(*twin, units == kUnitsSI ? kUnitsEnglish : kUnitsSI);
    EXPECT_EQ(CompareInputBytes(FileOf(*twin), *p), kCompareNoDifference);
  }
}

TEST(CompareInputBytes, AFileCutShortStaysADifference) {
  // A file that ends early proves nothing about the input: it must not pass
  // for the same input in other units.
  const auto p = Project();
  const std::string file = FileOf(*p);
  ConvertProjectUnits(*p, kUnitsEnglish);
  EXPECT_EQ(CompareInputBytes(file.substr(0, 700), *p), kCompareShortFile);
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
