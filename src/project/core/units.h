#pragma once
// Factors between SI and English units, stated once for the whole program:
// the unit switch converts the stored project with them, the Run Analysis
// driver converts its working copy to SI and its results back.
//
// Each pair multiplies to 1 within the last bit, so a value converted there
// and back may differ from its start in the last bit only.
#include "project/core/one_based.h"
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
// Settlements are computed in metres and shown in inches.
inline constexpr double kSettlementToEnglish = kSectionLengthToEnglish;
inline constexpr double kSettlementToSI = kSectionLengthToSI;

// What a null layer below the water table weighs: water, 10 kN/m^3, in the
// project's units.
inline constexpr double WaterUnitWeight(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 10.0 * kUnitWeightToEnglish : 10.0;
}

using LayerReals = Arr1<double, kMaxLayers>;
using LayerInts = Arr1<int, kMaxLayers>;
using LayerParamArray = Arr2<double, kLayerParamSlots, kMaxLayers>;

// Multiply every dimensional input value in place by its SI-to-English
// (ConvertInputToEnglish) or English-to-SI (ConvertInputToSI) factor, for
// layers 1 to layerNo (clamped to 0..50). They do not look at the project's
// unit system: the caller decides whether a conversion is due. The arrays may
// be the project's own or a caller's copies. `unitSystem` is not used.
//
// Every layer kind converts its unit weight; the SPT-based models (120, 130,
// 220, 230, 240) convert their SPT-N constants a, b and Kb (slots 3 to 5) as
// stresses and keep the blow count. A cone resistance is in MPa or lbs/in^2
// and its increment in MPa/m or lbs/in^2 per ft, for every material, as the
// soil layer dialog labels them.
void ConvertInputToEnglish(Arr1<double, 4>& sectionDim, double& toeArea, double& pilePerimeter,
                           double& secondMoment, double& pileModulus, double& flemingEb, double& pl,
                           double& settlementPileLength, double& groundSurfaceLevel, double& dbgs,
                           LayerReals& layerThk, LayerParamArray& layerParams, LayerReals& maxFs,
                           LayerReals& maxFb, LayerReals& downdragForce, double& axialLoad,
                           int layerNo, int unitSystem, const LayerInts& analysisModel,
                           const LayerInts& strengthInput, int sectionType);
void ConvertInputToSI(Arr1<double, 4>& sectionDim, double& toeArea, double& pilePerimeter,
                      double& secondMoment, double& pileModulus, double& flemingEb, double& pl,
                      double& settlementPileLength, double& groundSurfaceLevel, double& dbgs,
                      LayerReals& layerThk, LayerParamArray& layerParams, LayerReals& maxFs,
                      LayerReals& maxFb, LayerReals& downdragForce, double& axialLoad, int layerNo,
                      int unitSystem, const LayerInts& analysisModel,
                      const LayerInts& strengthInput, int sectionType);

// The same on a whole data set (the project itself or a working copy), with
// layerNo = p.Soil.LayerNo. Neither touches UnitSystem nor the factored loads.
void ConvertInputToEnglish(ProjectDataSet& p);
void ConvertInputToSI(ProjectDataSet& p);
