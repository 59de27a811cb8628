#pragma once
// Small SI projects for the analysis tests.
#include <array>

#include "project/core/project_data.h"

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

}  // namespace fixtures
