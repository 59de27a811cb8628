#pragma once
// Factors between SI and English units, stated once for the whole program:
// the unit switch converts the stored project with them, the Run Analysis
// driver converts its working copy to SI and its results back.
//
// Each pair multiplies to 1 within the last bit, so a value converted there
// and back may differ from its start in the last bit; the unit switch
// therefore gives back the values it started from where nothing was edited
// between (UnitSwitchMemory, input_difference.h).
#include "base/core/one_based.h"
#include "project/core/project_data.h"

// SI to English.
inline constexpr double kSectionLengthToEnglish = 39.37007874015748;   // m -> in
inline constexpr double kSectionAreaToEnglish = 1550.0031000062002;    // m^2 -> in^2
inline constexpr double kSecondMomentToEnglish = 2402509.6100288304;   // m^4 -> in^4
inline constexpr double kModulusToEnglish = 0.14503773757567412;       // kPa -> lbs/in^2
inline constexpr double kLengthToEnglish = 3.280839895013123;          // m -> ft
inline constexpr double kForceToEnglish = 0.112404472;                 // kN -> tons
inline constexpr double kUnitWeightToEnglish = 6.365880347481429;      // kN/m^3 -> lbs/ft^3
inline constexpr double kStressToEnglish = 20.885434210897078;         // kPa -> lbs/ft^2
inline constexpr double kConeResistanceToEnglish = 145.0377375756741;  // MPa -> lbs/in^2
inline constexpr double kConeIncrementToEnglish = 44.20750241306547;   // MPa/m -> lbs/in^2 per ft
inline constexpr double kRockStrengthToEnglish = 145.0377375756741;    // MPa -> lbs/in^2
inline constexpr double kRockIncrementToEnglish = 6365.880347481429;   // MPa/m -> lbs/ft^2 per ft

// English to SI.
inline constexpr double kSectionLengthToSI = 0.0254;
inline constexpr double kSectionAreaToSI = 0.00064516;
inline constexpr double kSecondMomentToSI = 4.1623142559999997e-07;
inline constexpr double kModulusToSI = 6.894757300514601;
inline constexpr double kLengthToSI = 0.3048;
inline constexpr double kForceToSI = 8.896443194893527;
inline constexpr double kUnitWeightToSI = 0.15708746401362003;
inline constexpr double kStressToSI = 0.04788025903135139;
inline constexpr double kConeResistanceToSI = 0.0068947573005146015;
inline constexpr double kConeIncrementToSI = 0.02262059481796129;
inline constexpr double kRockStrengthToSI = 0.0068947573005146015;
inline constexpr double kRockIncrementToSI = 0.00015708746401362004;

// A stress increment with depth (kPa/m to lbs/ft^2 per ft) has the
// dimension of a unit weight.
inline constexpr double kStressIncrementToEnglish = kUnitWeightToEnglish;
inline constexpr double kStressIncrementToSI = kUnitWeightToSI;
// A bending stiffness is the pile modulus times a second moment; a moment
// is a bending stiffness times a curvature (1/m, 1/in).
inline constexpr double kBendingStiffnessToEnglish = kModulusToEnglish * kSecondMomentToEnglish;
inline constexpr double kBendingStiffnessToSI = kModulusToSI * kSecondMomentToSI;
inline constexpr double kMomentToEnglish =
    kModulusToEnglish * kSecondMomentToEnglish / kSectionLengthToEnglish;
inline constexpr double kMomentToSI = kModulusToSI * kSecondMomentToSI / kSectionLengthToSI;
// Settlements are computed in metres and shown in inches.
inline constexpr double kSettlementToEnglish = kSectionLengthToEnglish;
inline constexpr double kSettlementToSI = kSectionLengthToSI;

// What a null layer below the water table weighs: water, 10 kN/m^3, in the
// project's units.
inline constexpr double WaterUnitWeight(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 10.0 * kUnitWeightToEnglish : 10.0;
}

// Multiply every dimensional input value of the data set (the project
// itself or a working copy) in place by its SI-to-English
// (ConvertInputToEnglish) or English-to-SI (ConvertInputToSI) factor: each
// real of the record walk, stored or kept in memory, by the unit family of
// its rule (value_rules.h), for layers 1 to LayerNo. The pile diameter and
// the plot length follow the values they mirror, and a null layer below
// water takes what water weighs in the new units. They do not look at the
// project's unit system, nor set it: the caller decides whether a
// conversion is due.
void ConvertInputToEnglish(ProjectDataSet& p);
void ConvertInputToSI(ProjectDataSet& p);

struct RealConversion;  // converted_reals.h
// One real `v` of the walk converted into the `target` units as its kind
// says.
double ConvertedReal(double v, const RealConversion& conversion, int target);
