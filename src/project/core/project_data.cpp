/*
 * Storage of the single project and the defaults a new project starts from.
 * ApplyNewProjectDefaults fills the info, options, design, pile, load and two-layer soil records
 * in SI units. It derives the section's perimeter, area and second moment from its dimensions, and
 * finishes both layers through SetLayerDefaults.
 */
#include "project/core/project_data.h"

#include "project/core/new_layer.h"
#include "project/core/section_properties.h"

ProjectDataSet gProject;

void ApplyNewProjectDefaults(ProjectDataSet& p, const std::string& today) {
  ProjectInfo& info = p.Info;
  info.ProjectTitle = "Project Name Put Here";
  info.JobNumber = "Job AA0001-2014";
  info.ProjectDate = today;
  info.DesignEngineer = "Engineer Name Put Here";
  info.ProjectDescription = "Notes";
  info.ClientName = "Client Name Put Here";

  AnalysisOptions& o = p.Options;
  o.NumIncrements = 100;
  o.PileLNE = 100;
  // SI here selects the SI branches of the layer defaults at the end.
  o.UnitSystem = kUnitsSI;
  o.PlugCondition = kPlugged;
  o.InternalShaftFactor = 0.8;
  o.DepthParamX1 = 0.0;
  o.DepthParamX2 = 0.0;
  o.MinPileLength = 0.0;
  o.PL = 25.0;
  o.PileModulus = 35000000.0;
  o.SettlementMethod = kLoadTransferMethod;
  o.FlemingMs = 0.001;
  o.FlemingKe = 0.65;
  o.FlemingEb = 50000.0;

  DesignSettings& d = p.Design;
  d.DesignCode = kAs2159;
  d.FactoredLoad.fill(0.0);
  d.ModelFactor = 1.4;
  d.ResistanceFactor.fill(0.5);
  d.ExplicitSLS = 1;

  PileData& pile = p.Pile;
  pile.PileType = kBoredPile;
  pile.SectionType = kCircular;
  // Single-precision literals widened to double, as the echo prints them.
  pile.SectionDim[1] = static_cast<double>(0.6f);
  pile.SectionDim[2] = 0.5;
  pile.SectionDim[3] = static_cast<double>(0.05f);
  pile.SectionDim[4] = static_cast<double>(0.05f);
  pile.PileDiameter = static_cast<double>(0.6f);
  pile.SettlementPileLength = 25.0;
  pile.GroundSurfaceLevel = 0.0;
  pile.DBGS = 0.0;
  // Cleared so that SectionProperties receives zero perimeter and area.
  pile.PilePerimeter = 0.0;
  pile.ToeArea = 0.0;
  const SectionProps s = SectionProperties(
      pile.SectionType, pile.SectionDim[1], pile.SectionDim[2], pile.SectionDim[3],
      pile.SectionDim[4], SectionProps{pile.PilePerimeter, pile.ToeArea, 0.0, pile.SecondMoment});
  // All three derived properties take the results of SectionProperties.
  pile.PilePerimeter = s.perimeter;
  pile.ToeArea = s.grossArea;
  pile.SecondMoment = s.secondMoment;

  p.Loads.LoadingType = kCompression;
  p.Loads.AxialLoad = 2500.0;

  SoilLayerTable& soil = p.Soil;
  soil.LayerNo = 2;
  soil.LayerName[1] = "FHWA Sand - Bored Pile";
  soil.LayerColour[1] = RgbColour(224, 244, 246);
  soil.LayerType[1] = kCohesionlessSoil;
  soil.AnalysisModel[1] = 231;
  soil.LayerName[2] = "General Rock - Bored Pile";
  soil.LayerColour[2] = RgbColour(236, 232, 156);
  soil.LayerType[2] = kRock;
  soil.AnalysisModel[2] = 241;
  // Both layers are 15 m thick, so the stack ends at 30 m and the 25 m pile from depth 0 ends
  // inside layer 2.
  const double weight[] = {17.0, 20.0}, strength[] = {35.0, 5.0};
  for (int i = 1; i <= 2; ++i) {
    soil.LayerThk[i] = 15.0;
    soil.LayerWaterState[i] = 1;
    soil.StrengthInput[i] = kDirectStrength;
    soil.NSFFlag[i] = 0;
    soil.DowndragForce[i] = 0.0;
    // Every slot is cleared before weight and strength are placed in slots 1 and 2.
    for (int k = 1; k <= kLayerParamSlots; ++k) soil.LayerParams(k, i) = 0.0;
    soil.LayerParams(1, i) = weight[i - 1];
    soil.LayerParams(2, i) = strength[i - 1];
  }
  // Both layers hold what their pages give them with every default box
  // ticked, as every new layer does.
  for (int i = 1; i <= 2; ++i) SetLayerDefaults(soil, i, o.UnitSystem);
}
