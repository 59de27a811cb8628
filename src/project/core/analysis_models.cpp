/*
 * Holds the single table of analysis models and the lookups over it. Each lookup scans kModels
 * linearly for the code and returns an empty string, zero, None or false when no row has it, so
 * only FindAnalysisModel's callers need a null check. The older code 125 is mapped to 200 only by
 * ModelBelongsToPileType and ModelUnitsOf; the name, curve-group and curve-family lookups find no
 * row for it.
 */
#include "project/core/analysis_models.h"

namespace {

using U = ModelUnits;

// Curve-family names shared by several rows, written once so rows of the same group give identical
// text.
constexpr char kNullAir[] = "Null Material above Water";
constexpr char kNullWater[] = "Null Material under Water";
constexpr char kApiClayCurve[] = "API Clay - Driven Pile";
constexpr char kApiSandCurve[] = "API Sand - Driven Pile";
constexpr char kCoyleReese[] = "Coyle and Reese (1966) Clay - Driven Pile";
constexpr char kMosher[] = "Mosher (1984) Sand - Driven Pile";
constexpr char kONeillClay[] = "O'Neill and Reese (1999) Clay - Bored Pile";
constexpr char kONeillSand[] = "O'Neill and Reese (1999) Sand - Bored Pile";
constexpr char kONeillHassan[] = "O'Neill and Hassan (1994) Rock - Bored Pile";

// 26 rows with distinct codes, so the first match is the only match. Curve groups follow material
// and installation: null rows 1, driven clay 2 or 4, driven sand 3 or 5, bored clay 6, bored sand
// 7, rock 8; for example 123 gives group 4 and the Coyle and Reese curve.
constexpr AnalysisModel kModels[] = {
    {100, "Null(Air)", kNullMaterial, 0, U::Null, 1, kNullAir},
    {150, "Null(Water)", kNullMaterial, 0, U::Null, 1, kNullWater},
    {120, "SPT-based Approach - Driven Pile", kCohesiveSoil, kDrivenPile, U::Spt, 2, kApiClayCurve},
    {121, "API Clay(2010) - Driven Pile", kCohesiveSoil, kDrivenPile, U::Clay, 2, kApiClayCurve},
    {123, "USACE Clay - Driven Pile", kCohesiveSoil, kDrivenPile, U::Clay, 4, kCoyleReese},
    {124, "ICP Clay - Driven Pile", kCohesiveSoil, kDrivenPile, U::Clay, 4, kCoyleReese},
    {200, "User-Defined Clay - Driven Pile", kCohesiveSoil, kDrivenPile, U::UserClay, 4,
     kCoyleReese},
    {130, "SPT-based Approach - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Spt, 3,
     kApiSandCurve},
    {131, "API Sand(2010) - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Sand, 3,
     kApiSandCurve},
    {133, "USACE Sand - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Sand, 5, kMosher},
    {134, "ICP Sand - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Sand, 5, kMosher},
    {135, "Fugro Sand - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Sand, 5, kMosher},
    {136, "UWA Sand - Driven Pile", kCohesionlessSoil, kDrivenPile, U::Sand, 5, kMosher},
    {300, "User-Defined Sand - Driven Pile", kCohesionlessSoil, kDrivenPile, U::UserSand, 5,
     kMosher},
    {220, "SPT-based Approach - Bored Pile", kCohesiveSoil, kBoredPile, U::Spt, 6, kONeillClay},
    {221, "FHWA Clay - Bored Pile", kCohesiveSoil, kBoredPile, U::Clay, 6, kONeillClay},
    {250, "User-Defined Clay - Bored Pile", kCohesiveSoil, kBoredPile, U::UserClay, 6, kONeillClay},
    {230, "SPT-based Approach - Bored Pile", kCohesionlessSoil, kBoredPile, U::Spt, 7, kONeillSand},
    {231, "FHWA Sand - Bored Pile", kCohesionlessSoil, kBoredPile, U::Sand, 7, kONeillSand},
    {232, "FHWA Gravelly Sand - Bored Pile", kCohesionlessSoil, kBoredPile, U::Sand, 7,
     kONeillSand},
    {233, "FHWA Gravel - Bored Pile", kCohesionlessSoil, kBoredPile, U::Sand, 7, kONeillSand},
    {234, "FHWA Rational Beta - Bored Pile", kCohesionlessSoil, kBoredPile, U::Sand, 7,
     kONeillSand},
    {350, "User-Defined Sand - Bored Pile", kCohesionlessSoil, kBoredPile, U::UserSand, 7,
     kONeillSand},
    {240, "SPT-based Approach - Bored Pile", kRock, kBoredPile, U::Spt, 8, kONeillHassan},
    {241, "General Rock - Bored Pile", kRock, kBoredPile, U::Rock, 8, kONeillHassan},
    {400, "User-Defined Rock - Bored Pile", kRock, kBoredPile, U::UserRock, 8, kONeillHassan},
};

}  // namespace

std::span<const AnalysisModel> AnalysisModels() { return kModels; }

const AnalysisModel* FindAnalysisModel(int code) {
  // Linear scan; the table is small and its order is the order AnalysisModels returns.
  for (const AnalysisModel& m : kModels)
    if (m.code == code) return &m;
  return nullptr;
}

bool ModelBelongsToPileType(int code, int pileType) {
  // Same mapping as TakenModelCode. The null rows have installation 0 and so accept any pile type,
  // while 121 with a bored pile returns false because its row is driven.
  if (code == kOlderUserDrivenClay) code = kUserDrivenClay;
  const AnalysisModel* m = FindAnalysisModel(code);
  return m != nullptr && (m->installation == 0 || m->installation == pileType);
}

const char* PileTypeMethodsText(int pileType) {
  // Any value other than kDrivenPile, including an unknown one, reads as bored.
  return pileType == kDrivenPile ? "driven piles" : "bored piles";
}

const char* AnalysisModelName(int code) {
  const AnalysisModel* m = FindAnalysisModel(code);
  // 125 is not mapped here, so it gives an empty name.
  return m == nullptr ? "" : m->name;
}

ModelUnits ModelUnitsOf(int code) {
  // 125 is mapped first, so it converts as UserClay.
  const AnalysisModel* m = FindAnalysisModel(TakenModelCode(code));
  return m == nullptr ? ModelUnits::None : m->units;
}

int CurveGroup(int modelCode) {
  const AnalysisModel* m = FindAnalysisModel(modelCode);
  // An unmapped 125 gives 0.
  return m == nullptr ? 0 : m->curveGroup;
}

std::string TzCurveFamilyText(int modelCode) {
  const AnalysisModel* m = FindAnalysisModel(modelCode);
  // For example, 231 gives "O'Neill and Reese (1999) Sand - Bored Pile".
  return m == nullptr ? "" : m->curve;
}
