#pragma once
// Whether the factors a design code uses keep their rules (DesignFactorRule,
// ModelFactorRule in value_rules.h), for the input check and for the
// project reader, which keeps no results beside factors that break them.
#include <string>

#include "project/core/project_data.h"
#include "project/core/value_rules.h"

// The sentence naming the first factor the chosen code uses that lies
// outside its rule ("The partial factor 1 is 0.5; it must be 1 to 100."),
// or empty when every one keeps its rule.
std::string DesignFactorBreach(const DesignSettings& d);

// Whether every factor the chosen code uses keeps its rule.
bool DesignFactorsUsable(const DesignSettings& d);
