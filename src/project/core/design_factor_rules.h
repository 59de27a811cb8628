#pragma once
// Whether the factors a design code uses keep their rules (DesignFactorRule,
// ModelFactorRule in value_rules.h), for the input check and for the
// project reader, which keeps no results beside factors that break them.
// The factors are judged in the record's order, as every value is
// (FindRuleBreaches), so that the factor named on opening a project is the
// one its run names.
#include <string>

#include "project/core/project_data.h"
#include "project/core/value_rules.h"

// The sentence naming the first factor the chosen code uses that lies
// outside its rule ("The partial factor 3 is 0.6; it must be 1 to 100."),
// or empty when every one keeps its rule.
std::string DesignFactorBreach(const ProjectDataSet& project);

// Whether every factor the chosen code uses keeps its rule.
bool DesignFactorsUsable(const ProjectDataSet& project);
