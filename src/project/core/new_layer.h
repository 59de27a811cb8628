#pragma once
// What a layer's default boxes stand for, stated once. Every path that
// gives a layer its defaults (a new project, an added or inserted layer, a
// change of soil type, of pile type or of method) takes them from here, so
// that a ticked box holds the value its page gives when it is ticked again.
#include "project/core/project_data.h"

// The limits of unit shaft and base resistance that "Maximum Resistance
// (Default)" stands for, in the unit system's units (kPa or lbs/ft^2).
double DefaultMaxShaft(int unitSystem);
double DefaultMaxBase(int unitSystem);

// Parameters 1 to 5 of a method page (slots 3 to 7).
using MethodParams = Arr1<double, 5>;

// The values a method's parameters take when the method is given to a
// layer: what a ticked "Resistance Parameters (Default)" stands for, from
// the strength f (by its input kind, in the project's units) and the depth z
// in metres of the layer top, and the first values of the rows the box does
// not govern (the rational beta's K/K0, n and m; the user-defined methods'
// resistances, the driven ones from the limits fs-max and fb-max).
MethodParams MethodStartValues(int model, double f, int inputKind, int unitSystem, double z,
                               double maxFs, double maxFb);

// Gives layer k (1..kMaxLayers) every default of its model as the layer now
// is (model, strength and its input kind, place in the profile, downdrag):
// every default box ticked with what it stands for (the method's
// parameters, the limits, an increment of 0) and the method's own curves.
// A layer with downdrag has no limits: 0, its box clear. A null layer has
// no boxes (all clear, no limits); an SPT-based layer keeps its blow count,
// constants and limits, which its Basic page shows without a box.
void SetLayerDefaults(SoilLayerTable& soil, int k, int unitSystem);

// Fills layer k (1..kMaxLayers) as a new layer: a cohesive soil of 10 m
// below the water table, its strength given directly, analysed by the
// first method of its list for the pile type (API clay driven, FHWA clay
// bored) with its defaults, no downdrag. Name and colour are the caller's.
// False, changing nothing, for a position outside the table.
bool MakeNewLayer(SoilLayerTable& soil, int k, int pileType, int unitSystem);
