#pragma once
// Which design factors a design code can compute with. The input check, the
// design-code dialogs and the project reader share one rule.
#include "project/core/project_data.h"

// Whether the resistances are divided by the design code's factors; AASHTO
// and AS 2159 multiply by them instead.
bool DesignFactorsDivide(int designCode);

// The smallest factor a code may divide by: the smallest a factor field can
// show, and far enough from zero that no capacity divided by it overflows.
constexpr double kSmallestDividingFactor = 0.01;

// Whether a factor can be used by the code: a finite number, not negative,
// and at least kSmallestDividingFactor where the code divides by it.
bool DesignFactorUsable(int designCode, double factor);

// Whether every factor the chosen code uses can be used; the model factor
// counts for the Eurocode 7 variants only, and always divides.
bool DesignFactorsUsable(const DesignSettings& d);
