// Files whose every count fits but whose codes no version writes or whose
// reals are no numbers: the reader refuses each with a sentence naming the
// field, and keeps accepting every file the program itself writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "project/core/project_file_format.h"
#include "project_file_core/layout_builder.h"

namespace {

struct HostileCase {
  const char* field;  // what the refusal must name
  std::function<void(ProjectDataSet&)> change;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const HostileCase kHostile[] = {
    {"layer type of layer 1", [](ProjectDataSet& p) { p.Soil.LayerType[1] = 2147483647; }},
    {"layer type of layer 2", [](ProjectDataSet& p) { p.Soil.LayerType[2] = -1; }},
    {"unit system", [](ProjectDataSet& p) { p.Options.UnitSystem = 0; }},
    {"unit system", [](ProjectDataSet& p) { p.Options.UnitSystem = 3; }},
    {"loading type", [](ProjectDataSet& p) { p.Loads.LoadingType = -1; }},
    {"loading type", [](ProjectDataSet& p) { p.Loads.LoadingType = 3; }},
    {"analysis model of layer 2", [](ProjectDataSet& p) { p.Soil.AnalysisModel[2] = 999; }},
    {"t-z curve option of layer 1", [](ProjectDataSet& p) { p.Soil.TZCurveOption[1] = 7; }},
    {"strength input of layer 1", [](ProjectDataSet& p) { p.Soil.StrengthInput[1] = 0; }},
    {"design code", [](ProjectDataSet& p) { p.Design.DesignCode = 8; }},
    {"unit weight of layer 1", [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = kNaN; }},
    {"depth of the pile top", [](ProjectDataSet& p) { p.Pile.DBGS = kNaN; }},
    {"resistance factor 2", [](ProjectDataSet& p) { p.Design.ResistanceFactor[2] = kInf; }},
    {"maximum pile length", [](ProjectDataSet& p) { p.Options.PL = kNaN; }},
    {"axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = -kInf; }},
};

TEST(HostileProjectFile, EveryUnusableCodeOrValueIsRefusedByName) {
  for (const HostileCase& c : kHostile) {
    layout::Fixture f;
    c.change(f.project);
    const std::string bytes = SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
    layout::Fixture into;
    const ProjectFileReadOutcome out =
        ParseProjectFile(bytes, into.project, into.selectedResultPlot, *into.results);
    SCOPED_TRACE(c.field);
    EXPECT_FALSE(out.accepted);
    EXPECT_NE(out.problem.find(c.field), std::string::npos) << out.problem;
  }
}

TEST(HostileProjectFile, FilesTheProgramWritesAreNeverRefused) {
  // An older file carries its values into the current layout when saved;
  // that file, and a project in English units with its own values, must
  // read back.
  for (const char* version : {"Morvane 2.0", "Morvane 2.2", "Morvane 2.3"}) {
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(std::string(version) + (units == kUnitsSI ? " SI" : " English"));
      layout::Fixture f;
      f.project.Options.UnitSystem = units;
      const std::string old = layout::Build(version, f.project, 3, *f.results);
      layout::Fixture read;
      ASSERT_TRUE(
          ParseProjectFile(old, read.project, read.selectedResultPlot, *read.results).accepted);
      const std::string saved =
          SerializeProjectFile(read.project, read.selectedResultPlot, *read.results);
      layout::Fixture again;
      const ProjectFileReadOutcome out =
          ParseProjectFile(saved, again.project, again.selectedResultPlot, *again.results);
      EXPECT_TRUE(out.accepted) << out.problem;
    }
  }
}

TEST(HostileProjectFile, ANullLayerAsTheLayerDialogStoresItIsAccepted) {
  // The layer dialog stores strength input 0 for a null layer: refusing it
  // made every project with a null layer impossible to open again.
  layout::Fixture f;
  f.project.Soil.LayerType[1] = kNullMaterial;
  f.project.Soil.AnalysisModel[1] = 100;
  f.project.Soil.StrengthInput[1] = 0;
  const std::string bytes = SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  layout::Fixture into;
  const ProjectFileReadOutcome out =
      ParseProjectFile(bytes, into.project, into.selectedResultPlot, *into.results);
  EXPECT_TRUE(out.accepted) << out.problem;
  // A layer with strength keeps its refusal.
  f.project.Soil.LayerType[2] = kCohesiveSoil;
  f.project.Soil.StrengthInput[2] = 0;
  const std::string other = SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  EXPECT_FALSE(
      ParseProjectFile(other, into.project, into.selectedResultPlot, *into.results).accepted);
}

}  // namespace
