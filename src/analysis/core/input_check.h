#pragma once
// The check that runs before every analysis: can the project be analysed at
// all, and if not, which condition fails first.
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
  kDesignFactorNotPositive = 35,
  kLayerCountOutOfRange = 36,
  kLayerCodeUnknown = 37,
  kAxialLoadNegative = 38
};

// Whether the resistances are divided by the design code's factors; AASHTO
// and AS 2159 multiply by them instead.
bool DesignFactorsDivide(int designCode);

// The smallest factor a code may divide by: the smallest a factor field can
// show, and far enough from zero that no capacity divided by it overflows.
constexpr double kSmallestDividingFactor = 0.01;

// Whether a factor can be used by the code: a finite number, not negative,
// and at least kSmallestDividingFactor where the code divides by it.
bool DesignFactorUsable(int designCode, double factor);

// Checks the project in its own units and returns the code of the first
// condition that fails. When the soil profile passes (codes 21 to 25), also
// refreshes PileDiameter from the first section dimension.
int CheckAnalysisInput(ProjectDataSet& project);

// What failed and what to do about it; empty for 0 and for unknown codes.
const char* InputCheckWarning(int code);
const char* InputCheckSolution(int code);
