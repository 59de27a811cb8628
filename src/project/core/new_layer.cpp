#include "project/core/new_layer.h"

#include "project/core/analysis_models.h"

double DefaultMaxShaft(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 62656.30263269123 : 3000.0;
}

double DefaultMaxBase(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 18796890.789807368 : 900000.0;
}

void SetNewLayerDefaults(SoilLayerTable& s, int k, int unitSystem) {
  if (k < 1 || k > kMaxLayers) return;
  s.LayerWaterState[k] = 1;
  s.StrengthInput[k] = kDirectStrength;
  s.DefaultStrength[k] = 1;
  s.DefaultStiffness[k] = 1;
  s.DefaultPYPara[k] = 1;
  s.DefaultMaxResistance[k] = 1;
  s.TZCurveOption[k] = 1;
  s.QWCurveOption[k] = 1;
  // What the ticked "Maximum Resistance (Default)" shows is what the layer
  // holds: an untouched page keeps it.
  s.MaxFs[k] = DefaultMaxShaft(unitSystem);
  s.MaxFb[k] = DefaultMaxBase(unitSystem);
  s.NSFFlag[k] = 0;
  s.DowndragForce[k] = 0.0;
}

bool MakeNewLayer(SoilLayerTable& s, int k, int pileType, int unitSystem) {
  if (k < 1 || k > kMaxLayers) return false;
  const bool en = unitSystem == kUnitsEnglish;
  const bool bored = pileType == kBoredPile;
  SetNewLayerDefaults(s, k, unitSystem);
  s.LayerType[k] = kCohesiveSoil;
  s.LayerThk[k] = en ? 32.80839895013123 : 10.0;
  for (int slot = 1; slot <= kLayerParamSlots; ++slot) s.LayerParams(slot, k) = 0.0;
  s.LayerParams(1, k) = en ? 114.58584625466573 : 18.0;
  s.LayerParams(2, k) = en ? 730.9901973813977 : 35.0;
  // The adhesion factor each method's page proposes for a clay of 35 kPa
  // (the FHWA factor is 0.55 below 1.5 atmospheres).
  s.LayerParams(3, k) = bored ? 0.55 : 0.5;
  s.AnalysisModel[k] = bored ? kFhwaClay : kApiClay;
  return true;
}
