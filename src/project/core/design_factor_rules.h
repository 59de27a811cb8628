#pragma once
// Which design factors a design code can compute with. The input check, the
// design-code dialogs and the project reader share one rule.
#include "project/core/project_data.h"
#include "project/core/value_rules.h"

// Whether the resistances are divided by the design code's factors; AASHTO
// and AS 2159 multiply by them instead.
bool DesignFactorsDivide(int designCode);

// The smallest factor a code may divide by.
constexpr double kSmallestDividingFactor = kDividingFactorRule.lo;

// The rule of a resistance factor under `designCode`: the dividing rule
// where the code divides by its factors, else the multiplying one.
const ValueRule& DesignFactorRule(int designCode);
// The rule of the model factor, which always divides.
const ValueRule& ModelFactorRule();

// Whether a factor can be used by the code: within DesignFactorRule.
bool DesignFactorUsable(int designCode, double factor);

// Whether every factor the chosen code uses can be used; the model factor
// counts for the Eurocode 7 variants only, and always divides.
bool DesignFactorsUsable(const DesignSettings& d);
