#pragma once
// Routines the soil layer dialog's files share among themselves.
#include "input/core/soil_suggestions.h"

// The Advanced page for stored layer k (ShowLayerMethodPage for a layer
// known to the caller). It shows the layer's own parameters and limits
// unless `propose` asks for the page's proposals (the user chose something
// they follow from) or the strength shown is other than the stored one.
void ShowLayerMethodPageFor(int k, bool propose = false);
// Whether a strength shown (value and input kind) is other than the one
// stored: only then do the parameters tied to "Resistance Parameters
// (Default)" follow it. A layer as stored keeps its own, whatever the page
// would propose for it today.
inline bool StrengthDiffers(double shown, int shownKind, double stored, int storedKind) {
  return shown != stored || shownKind != storedKind;
}
// Limits the fields of the Basic page (the current dialog) to the rules of
// a layer of this type and strength input.
void LimitBasicPageFields(int soilType, int strengthInput, int unitSystem);
// The Advanced page in the configuration of `model`: default boxes, stored
// and proposed parameters, the limits (while "Maximum Resistance (Default)"
// is ticked the default ones when `proposeLimits`, else these), the curve
// options. False when the model has no page.
bool FillMethodPage(int model, int defaultParams, int defaultMax, const MethodParams& stored,
                    const MethodParams& suggested, double maxFs, double maxFb, int tzOption,
                    int qwOption, int unitSystem, int settlementMethod, bool proposeLimits);
// The layer picked in the dialog's list (else the current layer), or 0.
int PickedSoilLayer();
