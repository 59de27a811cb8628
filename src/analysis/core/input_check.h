#pragma once
// The check that runs before every analysis: can the project be analysed at
// all, and if not, which condition fails first.
#include <string>

#include "project/core/design_factor_rules.h"
#include "project/core/project_data.h"

// The result of the input check; 0 when the project can be analysed.
enum InputCheckCode {
  kInputAccepted = 0,
  kOnlyNullLayers = 21,
  kPileWithinNullLayers = 22,
  kNullLayerBelowStrength = 23,
  kPileLongerThanLayers = 24,
  kDryLayerBelowWet = 25,
  kSettlementPileLongerThanLayers = 26,
  kPileTooShort = 28,
  // Conditions the computations cannot take.
  kPileSizeNotPositive = 30,
  kToeAreaNotPositive = 31,
  kMaterialAreaNotPositive = 32,
  kIncrementsOutOfRange = 33,
  kPileElementsOutOfRange = 34,
  kDesignFactorOutsideRule = 35,
  kLayerCountOutOfRange = 36,
  kLayerCodeUnknown = 37,
  kAxialLoadNegative = 38,
  kValueOutsideRange = 39,
  kMethodOfOtherPileType = 40,
  // The pile reaches below the layers only because its top stands below
  // the ground surface (codes 24 and 26 hold a pile longer than the layers
  // are thick): at the maximum pile length, and at the settlement
  // analysis's pile length.
  kPileToeBelowLayers = 41,
  kSettlementToeBelowLayers = 42,
  // A downdrag is entered on a layer wholly above the pile top: the pile
  // does not pass through that soil, so none of it drags the pile down.
  kDowndragAbovePileTop = 43,
  // The pile of the settlement analysis lies wholly within the null layers
  // (code 22 holds the pile of the maximum length).
  kSettlementPileWithinNullLayers = 44,
  // A downdrag is entered on a null layer, whose air or water has no skin
  // friction to give; or on a layer wholly below the toe of the settlement
  // analysis's pile, which the downdrag loads and which does not reach it.
  kDowndragOnNullLayer = 45,
  kDowndragBelowSettlementToe = 46
};

// Checks the project in its own units and returns the code of the first
// condition that fails. Judges the section as a run takes it: a
// user-defined section's values follow its perimeter and toe area
// (TakeSectionAsRun), on a copy, so that the project keeps the values its
// file gave. When the soil profile passes (codes 21 to 26 and 41 to 46),
// refreshes the derived PileDiameter from the first section dimension as
// the run takes it; nothing else of the project changes.
int CheckAnalysisInput(ProjectDataSet& project);

// The sentence naming the value that a refusal is about, so that the
// report can name it again: the first design factor outside its rule
// (code 35), the first value outside its rule (code 39), the first
// layer whose method belongs to the other pile type (code 40), where the
// pile toe would stand below the layers (codes 41 and 42), or the layer
// whose downdrag no soil around the pile gives (codes 43, 45 and 46); empty
// for the other codes.
std::string RefusedValueSentence(int code, const ProjectDataSet& project);

// What to do about a refusal that names a value: where to correct it, the
// dialog (with its layer and page) that edits the value named by
// RefusedValueSentence. For the other codes, and where no dialog edits the
// value, the code's solution (InputCheckSolution).
std::string InputCheckRemedy(int code, const ProjectDataSet& project);

// What failed and what to do about it; empty for 0 and for unknown codes.
const char* InputCheckWarning(int code);
const char* InputCheckSolution(int code);
