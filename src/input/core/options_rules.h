#pragma once
// Read rules of the analysis options and the downdrag table that need no
// dialog.
#include <string>
#include <vector>

#include "project/core/project_data.h"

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

// The heading of the downdrag grid's force column, in the unit system's
// unit; the grid's refusal names a force by it.
std::string DowndragHeading(int unitSystem);

// A force of the downdrag grid that its read refused: the layer's row,
// whether the user typed into the cell (else the cell held the layer's
// stored force, outside its rule), the cell's text as read, and the text
// of the force the layer keeps.
struct RefusedDowndrag {
  int layer = 0;
  bool typed = false;
  std::string entered;
  std::string kept;
  bool keptOutside = false;  // the force kept lies outside the rule too
};
// The grid's refusal as every dialog words one: each force by the column's
// label and its layer, what the column takes, the value the cell held and
// what happens to it. Empty when nothing was refused.
std::string DowndragRefusalText(const std::vector<RefusedDowndrag>& refused, int unitSystem);
