#pragma once
// The rule of every real value of the project, stated once: the range a
// real pile or soil can have and the program can compute with, and the unit
// family that carries the range from SI into English units. The dialog that
// takes a value limits its field to the rule, the project readers name a
// value outside it, and the input check refuses the run until it is mended.
//
// A range is stated in SI units; its English form is the SI bounds times
// the family's factor, the factor the unit switch converts the value with.
// A value within the SI range is therefore within the English range after
// the switch, and back, up to the last bit that the check allows for.
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "project/core/project_data.h"

enum class UnitFamily {
  None,             // a count, a factor, an angle in degrees
  Length,           // m / ft
  SectionLength,    // m / in
  SectionArea,      // m^2 / in^2
  SecondMoment,     // m^4 / in^4
  Modulus,          // kPa / lbs/in^2
  Force,            // kN / tons
  UnitWeight,       // kN/m^3 / lbs/ft^3
  Stress,           // kPa / lbs/ft^2
  StressIncrement,  // kPa/m / lbs/ft^2 per ft
  ConeResistance,   // MPa / lbs/in^2
  ConeIncrement,    // MPa/m / lbs/in^2 per ft
  RockStrength,     // MPa / lbs/in^2
  RockIncrement,    // MPa/m / lbs/ft^2 per ft
  BendingStiffness, // kN.m^2 / lbs.in^2 (the pile modulus times the second moment)
  Moment,           // kN.m / lbs.in (a bending stiffness times a curvature)
};

struct ValueRule {
  const char* name;  // as a sentence names the value
  UnitFamily family;
  double lo;  // SI bounds, both inclusive
  double hi;
  // Only a whole number keeps the rule (a count the record holds as a real).
  bool whole = false;
};

struct ValueRange {
  double lo;
  double hi;
};

// A family's two factors, SI to English and English to SI (units.h): the
// unit switch scales a value by one of them, so the two directions are
// mirrors by construction.
struct UnitFactors {
  double toEnglish;
  double toSI;
};
UnitFactors FamilyFactors(UnitFamily family);
// The factor from SI into the unit system's unit of a family (1 for SI).
double UnitFactor(UnitFamily family, int unitSystem);
// The unit a family is written in, e.g. "(kPa)"; empty for None.
const char* UnitText(UnitFamily family, int unitSystem);
// The rule's bounds in the unit system's units.
ValueRange RuleRange(const ValueRule& rule, int unitSystem);
// Whether `value`, held in the unit system's units, is a finite number
// within the rule, and a whole one where the rule asks for it (a bound
// converted there and back may move by a few units in the last place,
// which the check allows).
bool WithinRule(const ValueRule& rule, double value, int unitSystem);
// A value typed into a field of the rule: the bound itself where the figure
// typed is the one RangeText writes for that bound and the value lies just
// outside it; otherwise the value as typed.
double TakenForRule(const ValueRule& rule, double value, int unitSystem);
// "10.00 m": a value with its unit, as a field of edit descriptor `format`
// shows it (ShownValue); as BoundText writes it where no format is known.
std::string QuantityText(double value, UnitFamily family, int unitSystem,
                         const std::string& format = {});
// "10.00 m": a figure already written (`shown`) with the family's unit.
std::string WithUnit(const std::string& shown, UnitFamily family, int unitSystem);
// "0 to 5000 (m)": the rule's range in the unit system's units, each bound
// written as BoundText writes it.
std::string RangeText(const ValueRule& rule, int unitSystem);
// A value as a field of edit descriptor `format` shows it ("82.02" by
// "(F10.2)"), so that a sentence naming it names what the user reads in
// its field; as BoundText writes it where no format is known (empty).
std::string ShownValue(double value, const std::string& format);
// `format` with `extra` more decimals and as much more width ("(F10.2)"
// and 1: "(F11.3)"); unchanged for an integer descriptor, or empty.
std::string WithMoreDecimals(const std::string& format, int extra);
// Of two descriptors, the one with more decimals (the first where they
// have as many): a sum of two figures is written by it.
std::string FinerFormat(const std::string& a, const std::string& b);
// A figure that a sentence states, written as its field shows it and read
// back as the user reads it.
struct SentenceFigure {
  SentenceFigure(double v, std::string f) : value(v), format(std::move(f)) {}
  double value;
  std::string format;     // the field's edit descriptor; empty: none known
  std::string text;       // as the sentence writes it
  std::string writtenBy;  // the descriptor it is written by
  double Read() const;
};
// Writes each figure as its field shows it; where `readsTrue` does not hold
// of what they read (a depth the sentence calls above another reading as
// below it, a sum that does not add up), writes them all again with one
// more decimal each, up to twelve more, until it does or no format gives
// more.
void WriteFiguresReadingTrue(std::span<SentenceFigure> figures,
                             const std::function<bool()>& readsTrue);
// "The maximum pile length is 6000.00; it must be 0 to 5000 (m)."
// `where` follows the name (" of layer 2"); the value is written as its
// field shows it (`format`, ShownValue), with more decimals where that
// would read as within the range (or as a whole count, for a count).
std::string OutsideRuleSentence(const ValueRule& rule, double value, int unitSystem,
                                const std::string& where = {}, const std::string& format = {});

// --- Analysis options ------------------------------------------------------
// Lengths along the pile stay within the deepest ground the layer table can
// describe (50 layers of at most 100 m).
inline constexpr ValueRule kMaxPileLengthRule{"maximum pile length", UnitFamily::Length, 0.0,
                                              5000.0};
inline constexpr ValueRule kMinPileLengthRule{"minimum pile length", UnitFamily::Length, 0.0,
                                              5000.0};
// Stiffer than any material a pile is made of.
inline constexpr ValueRule kPileModulusRule{"elastic modulus of the pile material",
                                            UnitFamily::Modulus, 0.0001, 1.0e9};
inline constexpr ValueRule kInternalShaftFactorRule{
    "reduction factor for the internal shaft resistance", UnitFamily::None, 0.1, 1.0};
inline constexpr ValueRule kDepthX1Rule{"depth parameter X1", UnitFamily::None, 0.0, 10.0};
inline constexpr ValueRule kDepthX2Rule{"depth parameter X2", UnitFamily::None, 0.0, 10.0};
inline constexpr ValueRule kFlemingMsRule{"flexibility factor Ms", UnitFamily::None, 0.0, 1.0};
inline constexpr ValueRule kFlemingKeRule{"effective length coefficient Ke", UnitFamily::None, 0.0,
                                          10.0};
// Fleming's base hyperbola needs a stiffness: at zero its settlement
// equation has no quadratic term left to solve for. 1 kPa is softer than
// any ground a pile could stand on.
inline constexpr ValueRule kFlemingEbRule{"soil stiffness at the pile base Eb", UnitFamily::Modulus,
                                          1.0, 1.0e9};

// --- Design code -------------------------------------------------------------
// Forces stay where every form that shows them ("(F8.1)" the narrowest) can
// write them, in both unit systems.
inline constexpr ValueRule kAxialLoadRule{"axial force", UnitFamily::Force, 0.0, 100000.0};
inline constexpr ValueRule kFactoredLoadRule{"factored load", UnitFamily::Force, 0.0, 100000.0};
// No design factor may lift a design resistance above the ultimate one. A
// resistance or reduction factor multiplies (AASHTO, AS 2159): from 0 (no
// design resistance) to 1 (the ultimate). A factor of safety, a partial
// factor and the model factor divide: from 1 (the ultimate) to 100.
inline constexpr ValueRule kReductionFactorRule{"resistance factor", UnitFamily::None, 0.0, 1.0};
inline constexpr ValueRule kPartialFactorRule{"partial factor", UnitFamily::None, 1.0, 100.0};
inline constexpr ValueRule kModelFactorRule{"model factor", UnitFamily::None, 1.0, 100.0};
// The name of a factor slot its design code does not use; its range is
// never judged.
inline constexpr ValueRule kUnusedFactorRule{"design factor", UnitFamily::None, 0.0, 0.0};
// The rule of ResistanceFactor(slot) (1..8) under `designCode`, by what the
// code does with it; nullptr where the code uses no such factor.
const ValueRule* DesignFactorRule(int designCode, int slot);
// The rule of the model factor under `designCode` (the Eurocode 7 codes);
// nullptr where the code has none.
const ValueRule* ModelFactorRule(int designCode);
// Whether `rule` is one that DesignFactorRule or ModelFactorRule gives: the
// value it judges is a design factor of the chosen code.
bool IsDesignFactorRule(const ValueRule& rule);

// The counts of the capacity analysis and of the settlement model: the
// result arrays hold one node more than increments (kMaxIncrements), and
// the options dialog offers these ranges. Whole numbers, held as integers.
inline constexpr ValueRule kIncrementsRule{.name = "number of increments",
                                           .family = UnitFamily::None,
                                           .lo = 10.0,
                                           .hi = 300.0,
                                           .whole = true};
inline constexpr ValueRule kPileElementsRule{.name = "number of pile elements",
                                             .family = UnitFamily::None,
                                             .lo = 30.0,
                                             .hi = 200.0,
                                             .whole = true};

// --- Pile ------------------------------------------------------------------
// A dimension a section can do without: a pipe's inside diameter (0 is a
// closed tube), an H section's web or flange thickness (the steel area
// they leave together is the input check's business).
inline constexpr ValueRule kSectionDimensionRule{"section dimension", UnitFamily::SectionLength,
                                                 0.0, 50.0};
// The dimension that gives the pile its size (the diameter, a width, a
// height): at zero the pile has no toe area, and the run refuses it. 1 mm
// is smaller than any pile.
inline constexpr ValueRule kSectionSizeRule{"section dimension", UnitFamily::SectionLength, 0.001,
                                            50.0};
// A circle of this perimeter stays within the section size's rule, both
// ways: a change of the pile type takes the perimeter over pi as the
// diameter of a circle. A pile without perimeter has no size.
inline constexpr ValueRule kPilePerimeterRule{"pile perimeter", UnitFamily::SectionLength, 0.004,
                                              150.0};
// 1 mm^2, less than any pile's toe.
inline constexpr ValueRule kToeAreaRule{"pile toe area", UnitFamily::SectionArea, 1.0e-6, 2500.0};
// The rule of dimension `k` (1..4) as a section of `sectionType` holds it
// in SectionDim (the user-defined section: its perimeter in 2, its toe
// area in 3; its 1 is the perimeter over pi).
const ValueRule& SectionDimRule(int sectionType, int k);
// The rule of the pile page's dimension field `field` (1..4) under a
// section type: a user-defined section's fields show its perimeter and toe
// area.
const ValueRule& SectionFieldRule(int sectionType, int field);
inline constexpr ValueRule kSecondMomentRule{"second moment of area", UnitFamily::SecondMoment, 0.0,
                                             1.0e6};
inline constexpr ValueRule kSettlementPileLengthRule{"pile length of the settlement analysis",
                                                     UnitFamily::Length, 0.0001, 5000.0};
inline constexpr ValueRule kPileTopDepthRule{"depth of the pile top", UnitFamily::Length, 0.0,
                                             5000.0};
inline constexpr ValueRule kGroundLevelRule{"ground surface level", UnitFamily::Length, -10000.0,
                                            10000.0};

// The lateral input's bending stiffness, held in memory only: segments from
// the pile head down, each a length along the pile and, by the mode, an
// elastic bending stiffness or a plastic moment (SegmentValueRule).
inline constexpr ValueRule kSegmentLengthRule{"length of pile segment", UnitFamily::Length, 0.0,
                                              5000.0};
// Within the pile modulus's and the second moment's rules multiplied.
inline constexpr ValueRule kSegmentStiffnessRule{"bending stiffness of pile segment",
                                                 UnitFamily::BendingStiffness, 0.0, 1.0e15};
// A plastic moment of zero would leave a bent segment without stiffness.
inline constexpr ValueRule kSegmentMomentRule{"plastic moment of pile segment", UnitFamily::Moment,
                                              0.1, 1.0e12};
// The value a segment holds in the bending-stiffness mode (1 non-linear:
// its plastic moment; any other: its bending stiffness).
inline const ValueRule& SegmentValueRule(int bendingStiffnessMode) {
  return bendingStiffnessMode == 1 ? kSegmentMomentRule : kSegmentStiffnessRule;
}

// --- Soil layers -------------------------------------------------------------
// The share of its soil resistance a layer keeps in a pile group (lateral
// input, held in memory only).
inline constexpr ValueRule kPMultiplierRule{"p-multiplier", UnitFamily::None, 0.0, 1.0e3};
inline constexpr ValueRule kLayerThicknessRule{"thickness", UnitFamily::Length, 0.1, 100.0};
inline constexpr ValueRule kDowndragForceRule{"downdrag", UnitFamily::Force, 0.0, 100000.0};
// Limits of the unit shaft and base resistance wherever the method page
// states none of its own.
inline constexpr ValueRule kMaxShaftRule{"shaft resistance limit", UnitFamily::Stress, 0.0, 1.0e5};
inline constexpr ValueRule kMaxBaseRule{"base resistance limit", UnitFamily::Stress, 0.0, 1.0e7};
// The SPT-N blow count, a whole number held as a real. A count that is not
// whole can come only from a file the program did not write: it opens,
// named, and the run waits until it is mended, so that the layer page, the
// record and the run never stand for different counts.
inline constexpr ValueRule kSptCountRule{.name = "SPT-N value",
                                         .family = UnitFamily::None,
                                         .lo = 0.0,
                                         .hi = 2147483647.0,
                                         .whole = true};
// The whole blow count a stored SPT-N value stands for: truncated, and held
// to what an integer field takes (a file may hold any finite value).
int SptBlowCount(double storedValue);
// The SPT-N constants alpha, beta and Kb (slots 3 to 5 of the SPT models).
inline constexpr ValueRule kSptAlphaRule{"SPT-N constant alpha", UnitFamily::Stress, 0.0, 1.0e5};
inline constexpr ValueRule kSptBetaRule{"SPT-N constant beta", UnitFamily::Stress, 0.0, 1.0e5};
inline constexpr ValueRule kSptKbRule{"SPT-N constant Kb", UnitFamily::Stress, 0.0, 1.0e5};

// Slot 1, the unit weight, by layer type.
const ValueRule& UnitWeightRule(int layerType);
// Slot 2, the strength, by layer type and strength input.
const ValueRule& StrengthRule(int layerType, int strengthInput);
// Slot 8, the strength increment, by layer type and strength input.
const ValueRule& IncrementRule(int layerType, int strengthInput);
// Parameter `row` (1..5, slot row + 2) of a model's method page or of an
// SPT-based model; nullptr where the model has no such parameter.
const ValueRule* MethodParamRule(int model, int row);

// Whether the analysis leaves layer parameter `slot` of a model unread
// while the layer's "Resistance Parameters (Default)" box is ticked: it
// works the value out itself at each depth (the alpha and beta methods'
// alpha or beta, the rational beta's K0), or, Fugro's phi-cv, never reads
// it. What the page and the summaries show in place of such a value:
bool UnreadWhileDefault(int model, int slot);
inline constexpr const char* kWorkedOutText = "at each depth";

// The name of a layer parameter the analysis does not read ("parameter 7
// of layer 2"); its range is never judged.
inline constexpr ValueRule kLayerParameterRule{"parameter", UnitFamily::None, 0.0, 0.0};
// The rule of layer parameter `slot` (1..8) for a layer of this type,
// strength input and model; nullptr where the analysis reads no such
// parameter (the strength and the method's parameters of a null layer, the
// slots a model has no parameter in, the increment of the SPT-based models,
// a parameter the analysis works out itself while the default box is
// ticked). `defaultParameters`: the layer's "Resistance Parameters
// (Default)" box is ticked; every parameter the analysis reads in that
// state keeps the same rule as with the box unticked.
const ValueRule* LayerParamRule(int layerType, int strengthInput, int model, int slot,
                                bool defaultParameters = false);
// Whether the analysis reads layer parameter `slot` in this state: only a
// value it reads is judged (a value it does not read must not stop a run,
// nor send the user to a field that does nothing). LayerParamRule also
// names, and gives the unit family of, a few values no computation reads
// (a user-defined method's strength, a sand's increment without cone
// input, Fugro's phi-cv), so that the unit switch still converts them.
bool LayerParamRead(int layerType, int strengthInput, int model, int slot,
                    bool defaultParameters = false);
// Whether the analysis limits a layer's unit shaft and base resistance by
// its MaxFs and MaxFb: every soil model but the user-defined ones, which
// take their resistances as entered.
bool ModelReadsResistanceLimits(int model);

// The codes an integer field may hold at all: every one that this program
// or an older version writes. A file holding another is refused.
struct CodeRule {
  const char* name;  // as a sentence names the field
  int lo;
  int hi;
  bool model = false;  // an analysis model code (analysis_models.h)
};
inline constexpr CodeRule kUnitSystemCodes{"unit system", kUnitsSI, kUnitsEnglish};
inline constexpr CodeRule kPlugConditionCodes{"plug condition", kPlugged, kUnplugged};
inline constexpr CodeRule kSettlementMethodCodes{"settlement method", kLoadTransferMethod,
                                                 kFlemingMethod};
inline constexpr CodeRule kDesignCodeCodes{"design code", kWorkingLoad, kEc7Malaysia};
inline constexpr CodeRule kPileTypeCodes{"pile type", kDrivenPile, kBoredPile};
// Uplift is stored as 2, and as 0 by the field-change handler; every
// reader takes any value but 1 as uplift.
inline constexpr CodeRule kLoadingTypeCodes{"loading type", 0, kUplift};
inline constexpr CodeRule kLayerTypeCodes{"layer type", kNullMaterial, kRock};
inline constexpr CodeRule kWaterStateCodes{"water state", 0, 1};
inline constexpr CodeRule kStrengthInputCodes{"strength input", kDirectStrength, kCpt};
// A null layer has no strength: the layer dialog stores 0 for it.
inline constexpr CodeRule kNullStrengthInputCodes{"strength input", 0, kCpt};
inline constexpr CodeRule kAnalysisModelCodes{"analysis model", 0, 0, true};
inline constexpr CodeRule kTzCurveOptionCodes{"t-z curve option", 0, 2};
inline constexpr CodeRule kQwCurveOptionCodes{"q-w curve option", 0, 2};
