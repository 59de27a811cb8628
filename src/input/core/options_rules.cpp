#include "input/core/options_rules.h"

int LimitedIncrements(int n) {
  if (n < kMinIncrements) return kMinIncrements;
  return n > kMaxIncrements ? kMaxIncrements : n;
}

int LimitedPileElements(int n) {
  if (n < kMinPileElements) return kMinPileElements;
  return n > kMaxPileElements ? kMaxPileElements : n;
}

bool PlugApplies(int sectionType) {
  return sectionType == kHSection || sectionType == kPipeSection;
}

void StorePlugSetting(AnalysisOptions& o, int sectionType, int radioPosition, double typedFactor) {
  if (PlugApplies(sectionType) && radioPosition == kUnplugged) {
    o.PlugCondition = kUnplugged;
    o.InternalShaftFactor = typedFactor;
  } else {
    // No inside shaft to reduce. A pile that was plugged already keeps its
    // stored factor, which plays no part, so that reading an untouched
    // dialog never makes the project differ from its file.
    if (o.PlugCondition != kPlugged) o.InternalShaftFactor = 1.0;
    o.PlugCondition = kPlugged;
  }
}

double DefaultMaxFs(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 62656.30263269123 : 3000.0;
}
double DefaultMaxFb(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 18796890.789807368 : 900000.0;
}

void StoreDowndrag(SoilLayerTable& s, int i, int ticked, double typedForce, int unitSystem) {
  // A tick left as it was changes no more than the force of a ticked
  // layer: what goes with the tick is set when the user ticks or clears it.
  if ((ticked == 1) == (s.NSFFlag[i] == 1)) {
    if (ticked == 1) s.DowndragForce[i] = typedForce;
    return;
  }
  s.NSFFlag[i] = ticked == 1 ? 1 : 0;
  if (ticked == 1) {
    s.DowndragForce[i] = typedForce;
    s.DefaultMaxResistance[i] = 0;
    s.MaxFs[i] = 0.0;
    s.MaxFb[i] = 0.0;
    return;
  }
  s.DowndragForce[i] = 0.0;
  // A null layer has no shaft or base resistance to limit: its maxima stay
  // cleared, as the soil layer dialog stores them.
  if (s.LayerType[i] == kNullMaterial) return;
  if (s.MaxFs[i] <= 1.0e-8) {
    s.MaxFs[i] = DefaultMaxFs(unitSystem);
    s.DefaultMaxResistance[i] = 1;
  }
  if (s.MaxFb[i] <= 1.0e-8) {
    s.MaxFb[i] = DefaultMaxFb(unitSystem);
    s.DefaultMaxResistance[i] = 1;
  }
}
