#include "project/core/design_factor_rules.h"

#include <cmath>

bool DesignFactorsDivide(int designCode) { return designCode != kAashto && designCode != kAs2159; }

// Where the factors multiply a capacity, zero is harmless (no design
// resistance); only a negative one, which would turn it round, is refused.
// Where they divide, a factor near zero would make any capacity unbounded.
const ValueRule& DesignFactorRule(int designCode) {
  return DesignFactorsDivide(designCode) ? kDividingFactorRule : kDesignFactorRule;
}

const ValueRule& ModelFactorRule() { return kDividingModelFactorRule; }

bool DesignFactorUsable(int designCode, double factor) {
  return WithinRule(DesignFactorRule(designCode), factor, kUnitsSI);
}

// The factor slots that the chosen design code divides or multiplies by;
// the model factor counts for the Eurocode 7 variants only.
bool DesignFactorsUsable(const DesignSettings& d) {
  int slots[8] = {};
  int n = 0;
  bool modelFactor = false;
  switch (d.DesignCode) {
    case kWorkingLoad:
      n = 4, slots[0] = 1, slots[1] = 2, slots[2] = 3, slots[3] = 4;
      break;
    case kAashto:
    case kAs2159:
      n = 3, slots[0] = 1, slots[1] = 2, slots[2] = 3;
      break;
    case kEc7UkAnnex:
      n = 6, slots[0] = 1, slots[1] = 2, slots[2] = 3, slots[3] = 5, slots[4] = 6, slots[5] = 7;
      modelFactor = true;
      break;
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      n = 3, slots[0] = 1, slots[1] = 2, slots[2] = 3;
      modelFactor = true;
      break;
    default:
      break;
  }
  for (int i = 0; i < n; ++i)
    if (!DesignFactorUsable(d.DesignCode, d.ResistanceFactor[slots[i]])) return false;
  // The model factor always divides.
  return !modelFactor || WithinRule(ModelFactorRule(), d.ModelFactor, kUnitsSI);
}
