#pragma once
// Suggested parameter values of the analysis methods, from a layer's
// strength (direct, SPT-N or cone resistance) and the depth of its top.
// The correlations and the values every default box stands for
// (MethodStartValues, SetLayerDefaults) are stated once below the dialogs;
// this is what the method page proposes from them while it is shown.
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/soil_correlations.h"

inline constexpr double kAtmosphericPressure = 101.3;  // kPa

// What a page proposes while it is shown for a stored layer: f and inputKind
// as on the Basic page, z the depth of the layer top, `stored` the layer's
// slots 3 to 7. The rows tied to "Resistance Parameters (Default)" take the
// values the box stands for (MethodStartValues); the others keep the
// stored ones.
MethodParams SuggestionsOnDisplay(int model, double f, int inputKind, int unitSystem, double z,
                                  const MethodParams& stored);
