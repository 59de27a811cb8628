#pragma once
// Read rules of the analysis options and the downdrag table that need no
// dialog.
#include "project/core/project_data.h"

// Limits of the options dialog: the result arrays hold one node more than
// increments, and the settlement model's element arrays hold 200 elements.
constexpr int kMinIncrements = 10;
constexpr int kMinPileElements = 30;
constexpr int kMaxPileElements = 200;
int LimitedIncrements(int n);
int LimitedPileElements(int n);

// The plug setting matters only for open steel sections (H and pipe).
bool PlugApplies(int sectionType);
// Plug condition and internal shaft factor as stored: plugged (or a
// section without plug) takes no reduction; a factor left from an unplugged
// pile becomes 1.0, a plugged pile's stored factor is kept.
void StorePlugSetting(AnalysisOptions& o, int sectionType, int radioPosition, double typedFactor);

// Defaults of the maximum unit shaft and base resistance of a layer.
double DefaultMaxFs(int unitSystem);
double DefaultMaxFb(int unitSystem);

// Negative skin friction of layer i as accepted in the downdrag table.
// Newly ticked, the layer carries `typedForce` and no shaft or base
// resistance; newly unticked, no downdrag, and maxima cleared by the
// earlier tick come back as defaults (a null layer's stay cleared). A tick
// left as it was keeps the layer as it is, but for a ticked layer's force.
void StoreDowndrag(SoilLayerTable& s, int i, int ticked, double typedForce, int unitSystem);
