#pragma once
// Which design factors a design code can compute with. The rules of the
// factor slots are the value rules' (DesignFactorRule, ModelFactorRule); the
// input check, the design-code dialogs and the project reader ask here.
#include <string>

#include "project/core/project_data.h"
#include "project/core/value_rules.h"

// The sentence naming the first factor the chosen code uses that lies
// outside its rule ("The partial factor 1 is 0.5; it must be 1 to 100."),
// or empty when every one keeps its rule.
std::string DesignFactorBreach(const DesignSettings& d);

// Whether every factor the chosen code uses keeps its rule.
bool DesignFactorsUsable(const DesignSettings& d);
