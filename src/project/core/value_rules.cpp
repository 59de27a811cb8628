#include "project/core/value_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "base/core/edit_descriptor.h"
#include "base/core/shown_bound.h"
#include "project/core/analysis_models.h"
#include "project/core/units.h"

UnitFactors FamilyFactors(UnitFamily family) {
  switch (family) {
    case UnitFamily::None:
      return {1.0, 1.0};
    case UnitFamily::Length:
      return {kLengthToEnglish, kLengthToSI};
    case UnitFamily::SectionLength:
      return {kSectionLengthToEnglish, kSectionLengthToSI};
    case UnitFamily::SectionArea:
      return {kSectionAreaToEnglish, kSectionAreaToSI};
    case UnitFamily::SecondMoment:
      return {kSecondMomentToEnglish, kSecondMomentToSI};
    case UnitFamily::Modulus:
      return {kModulusToEnglish, kModulusToSI};
    case UnitFamily::Force:
      return {kForceToEnglish, kForceToSI};
    case UnitFamily::UnitWeight:
      return {kUnitWeightToEnglish, kUnitWeightToSI};
    case UnitFamily::Stress:
      return {kStressToEnglish, kStressToSI};
    case UnitFamily::StressIncrement:
      return {kStressIncrementToEnglish, kStressIncrementToSI};
    case UnitFamily::ConeResistance:
      return {kConeResistanceToEnglish, kConeResistanceToSI};
    case UnitFamily::ConeIncrement:
      return {kConeIncrementToEnglish, kConeIncrementToSI};
    case UnitFamily::RockStrength:
      return {kRockStrengthToEnglish, kRockStrengthToSI};
    case UnitFamily::RockIncrement:
      return {kRockIncrementToEnglish, kRockIncrementToSI};
    case UnitFamily::BendingStiffness:
      return {kBendingStiffnessToEnglish, kBendingStiffnessToSI};
    case UnitFamily::Moment:
      return {kMomentToEnglish, kMomentToSI};
  }
  return {1.0, 1.0};
}

double UnitFactor(UnitFamily family, int unitSystem) {
  return unitSystem == kUnitsEnglish ? FamilyFactors(family).toEnglish : 1.0;
}

const char* UnitText(UnitFamily family, int unitSystem) {
  const bool en = unitSystem == kUnitsEnglish;
  switch (family) {
    case UnitFamily::None:
      return "";
    case UnitFamily::Length:
      return en ? "(ft)" : "(m)";
    case UnitFamily::SectionLength:
      return en ? "(in)" : "(m)";
    case UnitFamily::SectionArea:
      return en ? "(in^2)" : "(m^2)";
    case UnitFamily::SecondMoment:
      return en ? "(in^4)" : "(m^4)";
    case UnitFamily::Modulus:
      return en ? "(lbs/in^2)" : "(kPa)";
    case UnitFamily::Force:
      return en ? "(tons)" : "(kN)";
    case UnitFamily::UnitWeight:
      return en ? "(lbs/ft^3)" : "(kN/m^3)";
    case UnitFamily::Stress:
      return en ? "(lbs/ft^2)" : "(kPa)";
    case UnitFamily::StressIncrement:
      return en ? "(lbs/ft^2/ft)" : "(kPa/m)";
    case UnitFamily::ConeResistance:
    case UnitFamily::RockStrength:
      return en ? "(lbs/in^2)" : "(MPa)";
    case UnitFamily::ConeIncrement:
      return en ? "(lbs/in^2/ft)" : "(MPa/m)";
    case UnitFamily::RockIncrement:
      return en ? "(lbs/ft^2/ft)" : "(MPa/m)";
    case UnitFamily::BendingStiffness:
      return en ? "(lbs.in^2)" : "(kN.m^2)";
    case UnitFamily::Moment:
      return en ? "(lbs.in)" : "(kN.m)";
  }
  return "";
}

ValueRange RuleRange(const ValueRule& rule, int unitSystem) {
  const double f = UnitFactor(rule.family, unitSystem);
  return {rule.lo * f, rule.hi * f};
}

bool WithinRule(const ValueRule& rule, double value, int unitSystem) {
  if (!std::isfinite(value)) return false;
  if (rule.whole && value != std::floor(value)) return false;
  const ValueRange r = RuleRange(rule, unitSystem);
  // A value converted there and back may differ from its start in the last
  // bits: a bound reached through the unit switch still counts as kept.
  constexpr double kSlack = 1e-12;
  return value >= r.lo - kSlack * std::fabs(r.lo) && value <= r.hi + kSlack * std::fabs(r.hi);
}

double TakenForRule(const ValueRule& rule, double value, int unitSystem) {
  const ValueRange r = RuleRange(rule, unitSystem);
  return TakenAsBound(value, r.lo, r.hi);
}

namespace {

// A count's upper bound at the largest whole number a field can hold is the
// machine's limit, not the ground's: a blow count has no upper bound an
// engineer would name.
bool OpenAbove(const ValueRule& rule) { return rule.whole && rule.hi >= 2147483647.0; }

}  // namespace

std::string WithUnit(const std::string& shown, UnitFamily family, int unitSystem) {
  std::string unit = UnitText(family, unitSystem);
  if (unit.size() > 2) unit = unit.substr(1, unit.size() - 2);
  return unit.empty() ? shown : shown + " " + unit;
}

std::string QuantityText(double value, UnitFamily family, int unitSystem,
                         const std::string& format) {
  return WithUnit(ShownValue(value, format), family, unitSystem);
}

std::string RangeText(const ValueRule& rule, int unitSystem) {
  const ValueRange r = RuleRange(rule, unitSystem);
  const std::string unit = UnitText(rule.family, unitSystem);
  if (OpenAbove(rule)) return BoundText(r.lo) + " or more" + (unit.empty() ? "" : " " + unit);
  return BoundText(r.lo) + " to " + BoundText(r.hi) + (unit.empty() ? "" : " " + unit);
}

std::string ShownValue(double value, const std::string& format) {
  if (format.empty()) return BoundText(value);
  const std::string shown = ShownNumber(value, format);
  const std::size_t from = shown.find_first_not_of(' ');
  return from == std::string::npos ? std::string() : shown.substr(from);
}

std::string WithMoreDecimals(const std::string& format, int extra) {
  // "(Fw.d)", "(ESw.d)", "(Ew.dEe)": the width and the decimals follow the
  // letters; an integer descriptor has no decimals to add.
  constexpr const char* kDigits = "0123456789";
  const std::size_t w = format.find_first_of(kDigits);
  if (extra <= 0 || w == std::string::npos || format.find_first_of("Ii") < w) return format;
  const std::size_t dot = format.find('.', w);
  if (dot == std::string::npos) return format;
  const std::size_t end = std::min(format.find_first_not_of(kDigits, dot + 1), format.size());
  if (end == dot + 1 || format.find_first_not_of(kDigits, w) != dot) return format;
  const int width = std::stoi(format.substr(w, dot - w));
  const int decimals = std::stoi(format.substr(dot + 1, end - dot - 1));
  return format.substr(0, w) + std::to_string(width + extra) + "." +
         std::to_string(decimals + extra) + format.substr(end);
}

std::string FinerFormat(const std::string& a, const std::string& b) {
  const auto decimals = [](const std::string& f) {
    const std::size_t dot = f.find('.');
    return dot == std::string::npos ? 0 : std::atoi(f.c_str() + dot + 1);
  };
  return decimals(a) >= decimals(b) ? a : b;
}

double SentenceFigure::Read() const { return std::strtod(text.c_str(), nullptr); }

void WriteFiguresReadingTrue(std::span<SentenceFigure> figures,
                             const std::function<bool()>& readsTrue) {
  for (int extra = 0; extra <= 12; ++extra) {
    bool more = extra == 0;
    for (SentenceFigure& f : figures) {
      const std::string by = WithMoreDecimals(f.format, extra);
      more = more || by != f.writtenBy;
      f.writtenBy = by;
      f.text = ShownValue(f.value, by);
    }
    if (!more || readsTrue()) return;
  }
}

std::string OutsideRuleSentence(const ValueRule& rule, double value, int unitSystem,
                                const std::string& where, const std::string& format) {
  std::string s = std::string("The ") + rule.name + where;
  if (!std::isfinite(value)) return s + " is not a number.";
  // A value just outside a bound would read as the bound itself, or as one
  // within the range, in the digits its field shows: it is written with as
  // many more as it takes, so that the sentence never names a value as
  // outside a range that seems to hold it.
  const ValueRange r = RuleRange(rule, unitSystem);
  const bool inRange = value >= r.lo && value <= r.hi;
  const auto readsKept = [&](const std::string& shown) {
    const double read = std::strtod(shown.c_str(), nullptr);
    // Likewise a count just off a whole number would read as whole.
    const bool readsWhole = rule.whole && value != std::floor(value) && read == std::floor(read);
    const bool readsInRange =
        shown == BoundText(r.lo) || shown == BoundText(r.hi) || (read >= r.lo && read <= r.hi);
    return (!inRange && readsInRange) || readsWhole;
  };
  std::string shown = ShownValue(value, format);
  for (int extra = 1; extra <= 12 && !format.empty() && readsKept(shown); ++extra) {
    const std::string more = WithMoreDecimals(format, extra);
    if (more == format) break;
    shown = ShownValue(value, more);
  }
  if (readsKept(shown)) {
    std::ostringstream full;
    full.precision(17);
    full << value;
    shown = full.str();
  }
  const char* whole = !rule.whole       ? ""
                      : OpenAbove(rule) ? "a whole number, "
                                        : "a whole number from ";
  return s + " is " + shown + "; it must be " + whole + RangeText(rule, unitSystem) + ".";
}

// --- Pile ------------------------------------------------------------------

const ValueRule& SectionDimRule(int sectionType, int k) {
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      return k == 1 ? kSectionSizeRule : kSectionDimensionRule;
    case kRectangular:
    case kHSection:
      // The width and the height: the toe area is their product.
      return k == 1 || k == 2 ? kSectionSizeRule : kSectionDimensionRule;
    case kPipeSection:
      return k == 1 ? kSectionSizeRule : kSectionDimensionRule;
    case kUserDefinedSection:
      if (k == 1) return kSectionSizeRule;
      if (k == 2) return kPilePerimeterRule;
      if (k == 3) return kToeAreaRule;
      return kSectionDimensionRule;
    default:
      return kSectionDimensionRule;
  }
}

const ValueRule& SectionFieldRule(int sectionType, int field) {
  if (sectionType == kUserDefinedSection && field == 1) return kPilePerimeterRule;
  if (sectionType == kUserDefinedSection && field == 2) return kToeAreaRule;
  return SectionDimRule(sectionType, field);
}

// --- Design code -------------------------------------------------------------

// The slots each code's formulas and dialog use: working load its four
// factors of safety, AASHTO shaft, tension and base, AS 2159 compression
// (shaft and base alike) and tension, the UK annex both combinations, the
// other annexes combination 1. A slot no formula reads (AS 2159's slot 3,
// which a file keeps as it was) is judged and named by nothing.
const ValueRule* DesignFactorRule(int designCode, int slot) {
  switch (designCode) {
    case kAashto:
      return slot >= 1 && slot <= 3 ? &kReductionFactorRule : nullptr;
    case kAs2159:
      return slot >= 1 && slot <= 2 ? &kReductionFactorRule : nullptr;
    case kWorkingLoad:
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      return slot >= 1 && slot <= 4 ? &kPartialFactorRule : nullptr;
    case kEc7UkAnnex:
      return slot >= 1 && slot <= 8 ? &kPartialFactorRule : nullptr;
    default:
      return nullptr;
  }
}

bool IsDesignFactorRule(const ValueRule& rule) {
  return &rule == &kReductionFactorRule || &rule == &kPartialFactorRule ||
         &rule == &kModelFactorRule;
}

const ValueRule* ModelFactorRule(int designCode) {
  switch (designCode) {
    case kEc7UkAnnex:
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      return &kModelFactorRule;
    default:
      return nullptr;
  }
}

// --- Soil layers -------------------------------------------------------------

namespace {

// A null layer weighs nothing, or what water weighs below the water table.
constexpr ValueRule kNullUnitWeight{"unit weight", UnitFamily::UnitWeight, 0.0, 50.0};
constexpr ValueRule kClayUnitWeight{"unit weight", UnitFamily::UnitWeight, 0.001, 50.0};
constexpr ValueRule kUnitWeight{"unit weight", UnitFamily::UnitWeight, 5.0, 50.0};

constexpr ValueRule kUndrainedStrength{"undrained shear strength", UnitFamily::Stress, 0.001,
                                       1000.0};
// What a sand or gravel can have, and where every parameter the methods
// propose from it stays within its own range: the shaft friction factor
// tan(phi - 5), and the in-situ stress coefficient K0 of the rational beta
// method, which passes its limit of 5 above about 47 degrees.
constexpr ValueRule kFrictionAngle{"friction angle", UnitFamily::None, 0.001, 45.0};
constexpr ValueRule kRockStrength{"unconfined compressive strength", UnitFamily::RockStrength,
                                  0.001, 1000.0};
constexpr ValueRule kConeResistance{"cone resistance", UnitFamily::ConeResistance, 0.001, 200.0};
constexpr ValueRule kNoStrength{"strength", UnitFamily::None, 0.0, 0.0};

constexpr ValueRule kStressIncrement{"strength increment", UnitFamily::StressIncrement, 0.0, 500.0};
constexpr ValueRule kRockIncrement{"strength increment", UnitFamily::RockIncrement, 0.0, 500.0};
constexpr ValueRule kConeIncrement{"strength increment", UnitFamily::ConeIncrement, 0.0, 500.0};
// Sand has no increment of its own; the hidden field keeps the number.
constexpr ValueRule kPlainIncrement{"strength increment", UnitFamily::None, 0.0, 500.0};

// The user-defined methods' unit shaft and base resistance.
constexpr ValueRule kUserFs{"ultimate shaft resistance fs", UnitFamily::Stress, 0.0, 3000.0};
constexpr ValueRule kUserFb{"ultimate end bearing fb", UnitFamily::Stress, 0.0, 900000.0};

constexpr ValueRule kAlpha5{"adhesion factor alpha", UnitFamily::None, 0.001, 5.0};
constexpr ValueRule kAlpha1{"adhesion factor alpha", UnitFamily::None, 0.001, 1.0};
// The ICP clay shaft grows as YSR^0.42 and tan(phi-f) and falls with log St:
// a YSR or phi-f of 0 takes the layer's shaft away, and a sensitivity
// below 1 (which no clay has) drives the log towards an infinite shaft.
constexpr ValueRule kYsr{"yield stress ratio YSR", UnitFamily::None, 0.001, 100.0};
constexpr ValueRule kSt{"sensitivity St", UnitFamily::None, 1.0, 100.0};
constexpr ValueRule kPhiF{"friction angle at failure", UnitFamily::None, 0.001, 50.0};
constexpr ValueRule kBeta5{"friction factor beta", UnitFamily::None, 0.001, 5.0};
constexpr ValueRule kBeta2{"friction factor beta", UnitFamily::None, 0.001, 2.0};
constexpr ValueRule kNq{"bearing capacity factor Nq", UnitFamily::None, 0.001, 1000.0};
constexpr ValueRule kPhiCv{"friction angle at failure", UnitFamily::None, 0.001, 50.0};
constexpr ValueRule kK0{"in-situ stress coefficient K0", UnitFamily::None, 0.001, 5.0};
constexpr ValueRule kKK0{"construction effect coefficient K/K0", UnitFamily::None, 0.001, 1.5};
constexpr ValueRule kN{"preconsolidation coefficient n", UnitFamily::None, 0.001, 1.0};
// An exponent of the blow count: 0 leaves K0 a sound number.
constexpr ValueRule kM{"preconsolidation coefficient m", UnitFamily::None, 0.0, 1.0};
constexpr ValueRule kRockAlpha{"empirical shaft factor alpha", UnitFamily::None, 0.0, 1.0};
constexpr ValueRule kRockBeta{"empirical shaft factor beta", UnitFamily::None, 0.0, 1.0};
constexpr ValueRule kNcr{"bearing capacity factor Ncr", UnitFamily::None, 0.0, 10.0};
constexpr ValueRule kRockModulus{"rock mass modulus", UnitFamily::Modulus, 10.0, 1.0e9};
constexpr ValueRule kUserRockModulus{"rock mass modulus", UnitFamily::Modulus, 0.0, 1.0e9};
constexpr ValueRule kRockPoisson{"Poisson's ratio of the rock mass", UnitFamily::None, 0.1, 0.5};
constexpr ValueRule kUserRockPoisson{"Poisson's ratio of the rock mass", UnitFamily::None, 0.0,
                                     0.5};

constexpr ValueRule kTzCurveFrictionAngle{"friction angle of the t-z curve", UnitFamily::None, 0.0,
                                          50.0};

struct ModelRules {
  int model;
  const ValueRule* rows[5];
};

const ModelRules kModelRules[] = {
    {kApiClay, {&kAlpha5}},
    {kUsaceClay, {&kAlpha1}},
    {kIcpClay, {&kYsr, &kSt, &kPhiF}},
    {kUserDrivenClay, {&kUserFs, &kUserFb}},
    {kApiSand, {&kBeta5, &kNq}},
    {kUsaceSand, {&kBeta2, &kNq}},
    {kIcpSand, {&kPhiCv}},
    {kFugroSand, {&kPhiCv}},
    {kUwaSand, {&kPhiCv}},
    {kUserDrivenSand, {&kUserFs, &kUserFb}},
    {kFhwaClay, {&kAlpha1}},
    {kUserBoredClay, {&kUserFs, &kUserFb}},
    {kFhwaSand, {&kBeta2}},
    {kFhwaGravellySand, {&kBeta2}},
    {kFhwaGravel, {&kBeta5}},
    {kRationalBeta, {&kK0, &kKK0, &kN, &kM}},
    {kUserBoredSand, {&kUserFs, &kUserFb}},
    {kGeneralRock, {&kRockAlpha, &kRockBeta, &kNcr, &kRockModulus, &kRockPoisson}},
    {kUserRock, {&kUserFs, &kUserFb, &kUserRockModulus, &kUserRockPoisson}},
    {kSptDrivenClay, {&kSptAlphaRule, &kSptBetaRule, &kSptKbRule}},
    {kSptDrivenSand, {&kSptAlphaRule, &kSptBetaRule, &kSptKbRule}},
    {kSptBoredClay, {&kSptAlphaRule, &kSptBetaRule, &kSptKbRule}},
    {kSptBoredSand, {&kSptAlphaRule, &kSptBetaRule, &kSptKbRule}},
    {kSptBoredRock, {&kSptAlphaRule, &kSptBetaRule, &kSptKbRule}},
};

bool IsSptModel(int model) {
  return model == kSptDrivenClay || model == kSptDrivenSand || model == kSptBoredClay ||
         model == kSptBoredSand || model == kSptBoredRock;
}

}  // namespace

const ValueRule& UnitWeightRule(int layerType) {
  switch (layerType) {
    case kNullMaterial:
      return kNullUnitWeight;
    case kCohesiveSoil:
      return kClayUnitWeight;
    default:
      return kUnitWeight;
  }
}

const ValueRule& StrengthRule(int layerType, int strengthInput) {
  if (layerType == kNullMaterial) return kNoStrength;
  if (strengthInput == kSptN) return kSptCountRule;
  if (strengthInput == kCpt) return kConeResistance;
  switch (layerType) {
    case kCohesiveSoil:
      return kUndrainedStrength;
    case kCohesionlessSoil:
      return kFrictionAngle;
    default:
      return kRockStrength;
  }
}

const ValueRule& IncrementRule(int layerType, int strengthInput) {
  if (strengthInput == kCpt) return kConeIncrement;
  switch (layerType) {
    case kCohesiveSoil:
      return kStressIncrement;
    case kRock:
      return kRockIncrement;
    default:
      return kPlainIncrement;
  }
}

const ValueRule* MethodParamRule(int model, int row) {
  if (row < 1 || row > 5) return nullptr;
  model = TakenModelCode(model);
  for (const ModelRules& m : kModelRules)
    if (m.model == model) return m.rows[row - 1];
  return nullptr;
}

// The method parameters the analysis does not read while the layer's
// "Resistance Parameters (Default)" box is ticked: the alpha and beta
// methods and rational beta work their first parameter (alpha, beta, K0)
// out themselves, and Fugro's method reads no phi-cv at all. Every other
// parameter is read in this state too and keeps its rule, which admits
// what the page proposes; a 0 that an older file holds where it would take
// the layer's resistance away (Nq, phi-cv, YSR, phi-f, K/K0, n) is named
// on opening, and the run waits until the layer is mended.
bool UnreadWhileDefault(int model, int slot) {
  if (slot != 3) return false;
  switch (model) {
    case kApiClay:
    case kUsaceClay:
    case kApiSand:
    case kUsaceSand:
    case kFugroSand:
    case kFhwaClay:
    case kFhwaSand:
    case kFhwaGravellySand:
    case kFhwaGravel:
    case kRationalBeta:
      return true;
    default:
      return false;
  }
}

const ValueRule* LayerParamRule(int layerType, int strengthInput, int model, int slot,
                                bool defaultParameters) {
  if (defaultParameters && UnreadWhileDefault(model, slot)) return nullptr;
  if (slot == 1) return &UnitWeightRule(layerType);
  // A null layer has only its weight.
  if (layerType == kNullMaterial) return nullptr;
  // The SPT-based models read slot 2 as the blow count, whatever strength
  // input the layer names, and the unit switch keeps it so.
  if (slot == 2 && IsSptModel(model)) return &kSptCountRule;
  if (slot == 2) return &StrengthRule(layerType, strengthInput);
  // The t-z curve of Fugro's sand, which works without a friction angle,
  // takes its stiffness from the angle in slot 7, which no method page shows
  // (the layer dialog stores 0 there, and the curve limits it to 28 to 38
  // degrees). The UWA sand's curve takes the angle its method finds at the
  // node, and reads nothing there.
  if (slot == 7 && model == kFugroSand) return &kTzCurveFrictionAngle;
  if (slot >= 3 && slot <= 7) return MethodParamRule(model, slot - 2);
  // The SPT-based models keep slot 8 as it was, and the user-defined rock
  // takes its resistances as entered: neither reads an increment (nor does
  // the unit switch convert it, but for a cone resistance's).
  if (slot == 8 && !IsSptModel(model) && !(model == kUserRock && strengthInput != kCpt))
    return &IncrementRule(layerType, strengthInput);
  return nullptr;
}

namespace {

bool IsUserDefinedModel(int model) {
  return model == kUserDrivenClay || model == kOlderUserDrivenClay || model == kUserBoredClay ||
         model == kUserDrivenSand || model == kUserBoredSand || model == kUserRock;
}

// The increment with depth of slot 8: the clay methods and general rock
// add it to a direct strength or a cone resistance; the sand methods take
// a friction angle as it stands and add the increment to a cone
// resistance only; the SPT-based and user-defined methods never read it.
bool IncrementRead(int model, int strengthInput) {
  if (strengthInput == kSptN) return false;
  switch (model) {
    case kApiClay:
    case kUsaceClay:
    case kIcpClay:
    case kFhwaClay:
    case kGeneralRock:
      return true;
    case kApiSand:
    case kUsaceSand:
    case kIcpSand:
    case kFugroSand:
    case kUwaSand:
    case kFhwaSand:
    case kFhwaGravellySand:
    case kFhwaGravel:
    case kRationalBeta:
      return strengthInput == kCpt;
    default:
      return false;
  }
}

}  // namespace

bool LayerParamRead(int layerType, int strengthInput, int model, int slot, bool defaultParameters) {
  if (LayerParamRule(layerType, strengthInput, model, slot, defaultParameters) == nullptr)
    return false;
  switch (slot) {
    case 2:
      // The user-defined methods take fs and fb as entered; of them only
      // the driven sand's t-z curve reads the friction angle.
      return model == kUserDrivenSand || !IsUserDefinedModel(model);
    case 3:
      // Fugro's method works from the cone resistance alone.
      return model != kFugroSand;
    case 5:
    case 6:
      // Rational beta works K0 out of n and m, and only while its box is
      // ticked; unticked, it takes the K0 entered.
      return model != kRationalBeta || defaultParameters;
    case 8:
      return IncrementRead(model, strengthInput);
    default:
      return true;
  }
}

bool ModelReadsResistanceLimits(int model) {
  return model != kNullAboveWater && model != kNullBelowWater && !IsUserDefinedModel(model);
}

int SptBlowCount(double storedValue) {
  if (!std::isfinite(storedValue)) return 0;
  return static_cast<int>(std::clamp(std::trunc(storedValue), -2147483647.0, 2147483647.0));
}
