/*
 * Both answers come from one FindRuleBreaches pass limited to design-factor rules: its first
 * message, or its count.
 */
#include "project/core/design_factor_rules.h"

#include "project/core/project_values_check.h"

std::string DesignFactorBreach(const ProjectDataSet& p) {
  return FindRuleBreaches(p, IsDesignFactorRule).first;
}

bool DesignFactorsUsable(const ProjectDataSet& p) {
  return FindRuleBreaches(p, IsDesignFactorRule).count == 0;
}
