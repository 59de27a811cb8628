#pragma once
// What a new soil layer holds, stated once: the layers of a new project and
// the layers the soil layer dialog adds or inserts start from it, so that a
// ticked "Maximum Resistance (Default)" stands for one pair of limits
// wherever the layer came from.
#include "project/core/project_data.h"

// The limits of unit shaft and base resistance that "Maximum Resistance
// (Default)" stands for, in the unit system's units (kPa or lbs/ft^2).
double DefaultMaxShaft(int unitSystem);
double DefaultMaxBase(int unitSystem);

// Fills layer k (1..kMaxLayers) as a new layer: a cohesive soil of 10 m
// below the water table, its strength given directly, analysed by the
// first method of its list for the pile type (API clay driven, FHWA clay
// bored) with every default box ticked and the values its pages show for
// it, the default limits, no downdrag. Name and colour are the caller's.
// False, changing nothing, for a position outside the table.
bool MakeNewLayer(SoilLayerTable& soil, int k, int pileType, int unitSystem);

// The default boxes, curve options and limits every new layer starts with,
// whatever its soil: the part of MakeNewLayer that a new project's own
// layers share.
void SetNewLayerDefaults(SoilLayerTable& soil, int k, int unitSystem);
