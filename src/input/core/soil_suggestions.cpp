/*
 * Builds the values a method page shows for a stored layer: the stored parameters, with each
 * labelled row tied to the default box taking the start values proposed from strength and depth.
 */
#include "input/core/soil_suggestions.h"

#include "input/core/soil_method_pages.h"

MethodParams SuggestionsOnDisplay(int model, double f, int inputKind, int unitSystem, double z,
                                  const MethodParams& stored) {
  MethodParams s = stored;  // pages without a proposal show the stored values
  const MethodPage* page = MethodPageOf(model);
  // An unknown model or a user-defined page proposes nothing, so the stored values stand.
  if (page == nullptr || page->userDefined) return s;
  const MethodParams proposed = MethodStartValues(model, f, inputKind, unitSystem, z, 0.0, 0.0);
  // Index i is shown on row i - 1; an unlabelled or untied row keeps its stored value.
  for (int i = 1; i <= 5; ++i)
    if (page->rows[i - 1].label != nullptr && page->rows[i - 1].tied) s[i] = proposed[i];
  return s;
}
