#pragma once
// The analysis models a soil layer can carry: one row per model code with
// everything the other tables key on it: its name, the material and the
// pile installation it belongs to, how the unit switch converts its
// parameters, its load-transfer curve group and the name of that curve.
// Every per-model table of the program covers exactly these codes.
#include <span>
#include <string>

#include "project/core/project_data.h"

// Analysis model codes of the layers.
enum AnalysisModelCode {
  kNullAboveWater = 100,
  kNullBelowWater = 150,
  kSptDrivenClay = 120,
  kApiClay = 121,
  kUsaceClay = 123,
  kIcpClay = 124,
  kSptDrivenSand = 130,
  kApiSand = 131,
  kUsaceSand = 133,
  kIcpSand = 134,
  kFugroSand = 135,
  kUwaSand = 136,
  kUserDrivenClay = 200,
  kSptBoredClay = 220,
  kFhwaClay = 221,
  kSptBoredSand = 230,
  kFhwaSand = 231,
  kFhwaGravellySand = 232,
  kFhwaGravel = 233,
  kRationalBeta = 234,
  kSptBoredRock = 240,
  kGeneralRock = 241,
  kUserBoredClay = 250,
  kUserDrivenSand = 300,
  kUserBoredSand = 350,
  kUserRock = 400
};

// An older number of the user-defined driven clay model: no writer
// produces it, but a stored layer may carry it, and the unit switch
// converts it as that model.
constexpr int kOlderUserDrivenClay = 125;
// The model a stored code names, as every reader takes it: an older number
// takes its present one.
constexpr int TakenModelCode(int code) {
  return code == kOlderUserDrivenClay ? kUserDrivenClay : code;
}

// What each parameter slot of a layer holds for the unit switch.
enum class ModelUnits { None, Null, Clay, Sand, UserClay, UserSand, Rock, UserRock, Spt };

struct AnalysisModel {
  int code;
  const char* name;  // as the profile drawing shows it
  int material;      // LayerTypeKind
  int installation;  // PileTypeKind; 0 for any pile
  ModelUnits units;
  int curveGroup;     // 1..8, the family of its t-z and q-w curves
  const char* curve;  // the t-z curve family as the node grid names it
};

// Every model, in the order of the project's model table.
std::span<const AnalysisModel> AnalysisModels();
// The row of a code; none for a code that is no model.
const AnalysisModel* FindAnalysisModel(int code);

// Whether a layer of this model can be analysed for a pile of this type:
// the null models serve every pile, each soil model the installation it
// was made for (the older user-defined driven clay code a driven pile).
// An unknown code belongs to none.
bool ModelBelongsToPileType(int code, int pileType);
// "driven piles" / "bored piles", as a sentence names a pile type's methods.
const char* PileTypeMethodsText(int pileType);

// Name of an analysis model code as the profile drawing shows it; empty for
// an unknown code.
const char* AnalysisModelName(int code);
// How the unit switch converts a layer of this model (the older code 125
// as the user-defined driven clay); None for an unknown code.
ModelUnits ModelUnitsOf(int code);
// The load-transfer curve group of a model code (0 for an unknown code).
int CurveGroup(int modelCode);
// Name of the t-z curve family that a model code gives; empty for an
// unknown code.
std::string TzCurveFamilyText(int modelCode);
