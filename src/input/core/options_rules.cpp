#include "input/core/options_rules.h"

#include "base/core/shown_bound.h"
#include "project/core/value_rules.h"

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

std::string DowndragHeading(int unitSystem) {
  return std::string("Downdrag ") + UnitText(UnitFamily::Force, unitSystem);
}

std::string DowndragRefusalText(const std::vector<RefusedDowndrag>& refused, int unitSystem) {
  const ValueRange r = RuleRange(kDowndragForceRule, unitSystem);
  const std::string takes = "from " + BoundText(r.lo) + " to " + BoundText(r.hi);
  std::string text;
  for (const RefusedDowndrag& f : refused) {
    if (!text.empty()) text += "\r\n";
    text += DowndragHeading(unitSystem) + " of layer " + std::to_string(f.layer) + " must be " +
            takes + ".\r\n";
    if (!f.typed) {
      text +=
          "The value it holds, " + f.kept + ", lies outside that range; enter a value within it.";
      continue;
    }
    text += f.entered.empty() ? std::string("The cell was left empty")
                              : "The value entered, " + f.entered + ", was not taken";
    text += "; the previous value, " + f.kept + ", is kept.";
    if (f.keptOutside) text += " It lies outside that range too; enter a value within it.";
  }
  return text;
}
