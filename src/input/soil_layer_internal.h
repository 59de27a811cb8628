#pragma once
// Routines the soil layer dialog's files share among themselves.
#include "input/core/soil_suggestions.h"

// The Advanced page for stored layer k (ShowLayerMethodPage for a layer
// known to the caller).
void ShowLayerMethodPageFor(int k);
// Limits the fields of the Basic page (the current dialog) to the rules of
// a layer of this type and strength input.
void LimitBasicPageFields(int soilType, int strengthInput, int unitSystem);
// The Advanced page in the configuration of `model`: default boxes, stored
// and proposed parameters, the limits shown while "Maximum Resistance
// (Default)" is clear, the curve options. False when the model has no page.
bool FillMethodPage(int model, int defaultParams, int defaultMax, const MethodParams& stored,
                    const MethodParams& suggested, double maxFs, double maxFb, int tzOption,
                    int qwOption, int unitSystem, int settlementMethod);
// The layer picked in the dialog's list (else the current layer), or 0.
int PickedSoilLayer();
