#include "input/core/derived_values.h"

#include "input/core/options_rules.h"

void SetDerivedValuesAside(ProjectDataSet& project) {
  PileData& pile = project.Pile;
  pile.SecondMoment = 0.0;
  if (pile.SectionType == kUserDefinedSection) pile.SectionDim[1] = 0.0;
  pile.PileDiameter = pile.SectionDim[1];
  SoilLayerTable& soil = project.Soil;
  for (int i = 1; i <= soil.LayerNo && i <= kMaxLayers; ++i)
    if (soil.LayerType[i] == kNullMaterial) soil.LayerColour[i] = RgbColour(255, 255, 255);
  if (!PlugApplies(pile.SectionType)) {
    project.Options.PlugCondition = kPlugged;
    project.Options.InternalShaftFactor = 1.0;
  }
}
