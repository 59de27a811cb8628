#pragma once
// Small SI projects for the analysis tests.
#include <array>
#include <iterator>

#include "project/core/analysis_models.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"

namespace fixtures {

// A driven circular pile of D = 0.5 m, 10 m long in 10 increments (node i at
// i - 1 m), top at the ground surface, in one dry 20 m layer of unit weight
// 18 kN/m^3 whose model uses the method's own correlations; resistance
// limits high enough not to bind.
inline ProjectDataSet OneLayer(int model, int layerType, int input,
                               const std::array<double, 8>& params) {
  ProjectDataSet p;
  p.Options.NumIncrements = 10;
  p.Options.PileLNE = 10;
  p.Options.UnitSystem = kUnitsSI;
  p.Options.PlugCondition = kPlugged;
  p.Options.InternalShaftFactor = 0.8;
  p.Options.PL = 10.0;
  p.Options.PileModulus = 35e6;
  p.Options.SettlementMethod = kLoadTransferMethod;
  p.Options.FlemingMs = 0.001;
  p.Options.FlemingKe = 0.65;
  p.Options.FlemingEb = 50000;
  p.Pile.PileType = kDrivenPile;
  p.Pile.SectionType = kCircular;
  p.Pile.SectionDim[1] = 0.5;
  p.Pile.SettlementPileLength = 10.0;
  p.Loads.LoadingType = kCompression;
  p.Loads.AxialLoad = 500;
  SoilLayerTable& s = p.Soil;
  s.LayerNo = 1;
  s.LayerThk[1] = 20.0;
  s.LayerType[1] = layerType;
  s.LayerWaterState[1] = 0;
  s.StrengthInput[1] = input;
  s.AnalysisModel[1] = model;
  s.DefaultPYPara[1] = 1;
  s.MaxFs[1] = 1e6;
  s.MaxFb[1] = 1e9;
  for (int k = 1; k <= 8; ++k) s.LayerParams(k, 1) = params[static_cast<std::size_t>(k - 1)];
  return p;
}

// Appends a layer below the existing ones, copying its settings from the
// first layer unless changed afterwards.
inline void AddLayer(ProjectDataSet& p, double thickness, int model, int layerType,
                     const std::array<double, 8>& params) {
  SoilLayerTable& s = p.Soil;
  const int k = ++s.LayerNo;
  s.LayerThk[k] = thickness;
  s.LayerType[k] = layerType;
  s.LayerWaterState[k] = s.LayerWaterState[1];
  s.StrengthInput[k] = kDirectStrength;
  s.AnalysisModel[k] = model;
  s.DefaultPYPara[k] = 1;
  s.MaxFs[k] = s.MaxFs[1];
  s.MaxFb[k] = s.MaxFb[1];
  for (int j = 1; j <= 8; ++j) s.LayerParams(j, k) = params[static_cast<std::size_t>(j - 1)];
}

// The default new project: FHWA sand over general rock, bored circular pile
// of 0.6 m, 25 m long in 100 increments.
inline ProjectDataSet DefaultProject() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  return p;
}

// The new project with its first layer given `model`, for the pile type the
// model belongs to, as the layer dialog gives it: its strength typed as a
// user would, every default box ticked. A null layer stands on the new
// project's rock, which then carries the pile.
inline ProjectDataSet NewProjectWithModel(const AnalysisModel& m) {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  SoilLayerTable& s = p.Soil;
  p.Pile.PileType = m.installation == kDrivenPile ? kDrivenPile : kBoredPile;
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.SettlementPileLength = 20.0;
  s.LayerThk[1] = 40.0;
  s.LayerType[1] = m.material;
  s.AnalysisModel[1] = m.code;
  const bool spt = m.units == ModelUnits::Spt;
  s.StrengthInput[1] = spt ? kSptN : kDirectStrength;
  double f = 80.0;                                    // a firm clay (kPa)
  if (m.material == kCohesionlessSoil) f = 33.0;      // a dense sand (degrees)
  if (m.material == kRock) f = 5.0;                   // a weak rock (MPa)
  s.LayerParams(2, 1) = spt ? 30.0 : f;
  SetLayerDefaults(s, 1, kUnitsSI);
  // The values these pages leave to the engineer: the SPT constants (fs =
  // 2 N kPa, qb = 400 N kPa) and the user-defined resistances (kPa).
  if (spt) {
    s.LayerParams(3, 1) = 0.0;
    s.LayerParams(4, 1) = 2.0;
    s.LayerParams(5, 1) = 400.0;
  }
  const bool userDefined = m.units == ModelUnits::UserClay || m.units == ModelUnits::UserSand ||
                           m.units == ModelUnits::UserRock;
  if (userDefined) {
    s.LayerParams(3, 1) = m.material == kRock ? 400.0 : 60.0;
    s.LayerParams(4, 1) = m.material == kRock ? 20000.0 : 4000.0;
  }
  if (m.material == kNullMaterial) {
    s.LayerThk[1] = 8.0;
    s.LayerNo = 2;
  } else {
    s.LayerNo = 1;
  }
  return p;
}

// The heaviest project a user can make: 50 layers of 1 m cycling through
// every method of the pile type with direct, SPT and CPT input, dry over
// wet, a pile 48 m long in the most increments (300) and pile elements (200)
// the options take, with end-bearing zones above and below the toe. The
// driven pile is an unplugged pipe, the bored one a circular shaft of 1.2 m.
inline ProjectDataSet HeaviestProject(int pileType = kDrivenPile) {
  struct Recipe {
    int model, layerType, input;
    std::array<double, 8> params;
  };
  static const Recipe kDriven[] = {
      {121, 2, 1, {18, 40, 0.5, 0, 0, 0, 0, 2}},  {123, 2, 3, {18, 1.2, 0.5, 0, 0, 0, 0, 0.05}},
      {124, 2, 1, {18, 60, 2, 5, 25, 0, 0, 1}},   {120, 2, 2, {18, 15, 10, 2, 30, 0, 0, 0}},
      {131, 3, 3, {19, 12, 0, 25, 0, 0, 0, 0.1}}, {133, 3, 2, {19, 25, 0.4, 30, 0, 0, 0, 0}},
      {134, 3, 3, {19, 15, 29, 0, 0, 0, 0, 0.2}}, {135, 3, 2, {19, 30, 29, 0, 0, 0, 0, 0}},
      {136, 3, 1, {19, 34, 29, 0, 0, 0, 0, 0}},   {130, 3, 2, {19, 35, 5, 2, 40, 0, 0, 0}},
      {200, 2, 1, {18, 50, 60, 900, 0, 0, 0, 0}}, {300, 3, 1, {19, 33, 70, 4000, 0, 0, 0, 0}},
  };
  static const Recipe kBored[] = {
      {221, 2, 1, {18, 60, 0.55, 0, 0, 0, 0, 2}},     {220, 2, 2, {18, 15, 10, 2, 30, 0, 0, 0}},
      {250, 2, 1, {18, 50, 50, 1000, 0, 0, 0, 0}},    {231, 3, 1, {19, 33, 0.8, 0, 0, 0, 0, 0}},
      {232, 3, 1, {19, 35, 0.9, 0, 0, 0, 0, 0}},      {233, 3, 1, {20, 38, 1.2, 0, 0, 0, 0, 0}},
      {234, 3, 1, {19, 34, 0.8, 1, 0.47, 0.8, 0, 0}}, {230, 3, 2, {19, 25, 5, 2, 40, 0, 0, 0}},
      {350, 3, 1, {19, 33, 80, 4000, 0, 0, 0, 0}},    {241, 4, 1, {22, 5, 0.63, 0.5, 2.5, 2e6, 0.25, 0}},
      {240, 4, 2, {21, 50, 10, 2, 30, 0, 0, 0}},      {400, 4, 1, {22, 10, 500, 7500, 2e6, 0.25, 0, 0}},
  };
  static_assert(std::size(kDriven) == std::size(kBored));
  const bool bored = pileType == kBoredPile;
  ProjectDataSet p = DefaultProject();
  p.Options.NumIncrements = static_cast<int>(kIncrementsRule.hi);
  p.Options.PileLNE = static_cast<int>(kPileElementsRule.hi);
  p.Options.PL = 48.0;
  p.Options.DepthParamX1 = 4.0;
  p.Options.DepthParamX2 = 3.0;
  p.Options.PlugCondition = kUnplugged;
  p.Options.PileModulus = bored ? 3.5e7 : 2.0e8;
  p.Pile.PileType = bored ? kBoredPile : kDrivenPile;
  p.Pile.SectionType = bored ? kCircular : kPipeSection;
  p.Pile.SectionDim[1] = bored ? 1.2 : 0.9;
  p.Pile.SectionDim[2] = bored ? 0.0 : 0.85;
  p.Pile.SettlementPileLength = 48.0;
  p.Loads.AxialLoad = 3000;
  SoilLayerTable& s = p.Soil;
  s.LayerNo = kMaxLayers;
  for (int k = 1; k <= kMaxLayers; ++k) {
    const std::size_t recipe = static_cast<std::size_t>(k - 1) % std::size(kDriven);
    const Recipe& r = bored ? kBored[recipe] : kDriven[recipe];
    s.LayerThk[k] = 1.0;
    s.LayerType[k] = r.layerType;
    s.LayerWaterState[k] = k > 5 ? 1 : 0;
    s.StrengthInput[k] = r.input;
    s.AnalysisModel[k] = r.model;
    s.DefaultPYPara[k] = k % 3 == 0 ? 0 : 1;
    s.MaxFs[k] = 3000;
    s.MaxFb[k] = 90000;
    for (int j = 1; j <= 8; ++j) s.LayerParams(j, k) = r.params[static_cast<std::size_t>(j - 1)];
  }
  return p;
}

}  // namespace fixtures
