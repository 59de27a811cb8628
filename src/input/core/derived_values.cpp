#include "input/core/derived_values.h"

#include <memory>

#include "input/core/options_rules.h"
#include "project/core/input_difference.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"

void SetDerivedValuesAside(ProjectDataSet& project) {
  PileData& pile = project.Pile;
  pile.SecondMoment = 0.0;
  if (pile.SectionType == kUserDefinedSection) pile.SectionDim[1] = 0.0;
  pile.PileDiameter = pile.SectionDim[1];
  pile.PileLC = project.Options.PL;
  SoilLayerTable& soil = project.Soil;
  for (int i = 1; i <= soil.LayerNo && i <= kMaxLayers; ++i)
    if (soil.LayerType[i] == kNullMaterial) soil.LayerColour[i] = RgbColour(255, 255, 255);
  if (!PlugApplies(pile.SectionType)) {
    project.Options.PlugCondition = kPlugged;
    project.Options.InternalShaftFactor = 1.0;
  }
}

namespace {

// The project as the user gave it: what the program derives set aside.
std::unique_ptr<ProjectDataSet> UsersInput(const ProjectDataSet& project) {
  auto input = std::make_unique<ProjectDataSet>(project);
  SetDerivedValuesAside(*input);
  return input;
}

}  // namespace

int UsersEditSince(const ProjectDataSet& then, const ProjectDataSet& now) {
  static const ResultDataSet noResults{};
  return CompareProjectBytesExactly(SerializeProjectFile(*UsersInput(then), 0, noResults),
                                    *UsersInput(now));
}

std::string ResultsBasis(const ProjectDataSet& project) {
  auto input = UsersInput(project);
  // The ground surface level only places the drawings on a level scale: the
  // analysis measures every depth from the ground surface itself, so no
  // result rests on the level, and a new level keeps the results. It is
  // the user's value all the same, and the question to save counts it.
  input->Pile.GroundSurfaceLevel = 0.0;
  return InputImage(*input);
}
