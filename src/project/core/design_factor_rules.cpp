#include "project/core/design_factor_rules.h"

std::string DesignFactorBreach(const DesignSettings& d) {
  for (int k = 1; k <= 8; ++k) {
    const ValueRule* rule = DesignFactorRule(d.DesignCode, k);
    if (rule != nullptr && !WithinRule(*rule, d.ResistanceFactor[k], kUnitsSI))
      return OutsideRuleSentence(*rule, d.ResistanceFactor[k], kUnitsSI, " " + std::to_string(k));
  }
  const ValueRule* model = ModelFactorRule(d.DesignCode);
  if (model != nullptr && !WithinRule(*model, d.ModelFactor, kUnitsSI))
    return OutsideRuleSentence(*model, d.ModelFactor, kUnitsSI);
  return {};
}

bool DesignFactorsUsable(const DesignSettings& d) { return DesignFactorBreach(d).empty(); }
