#pragma once
// Fleming's hyperbolic method for the load-settlement curve at the pile
// head: the shaft and the base each follow a hyperbola fixed by the ultimate
// resistance and one stiffness parameter, the pile is rigid for the soil
// response, and its elastic shortening is added.
#include "base/core/one_based.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

struct FlemingResult {
  Arr1<double, kLoadSettlePoints> P;  // head load (kN); point 1 is (0, 0)
  Arr1<double, kLoadSettlePoints> S;  // head settlement (m)
  double st = 0;                      // settlement under the applied load (m)
  int status = 0;                     // AnalysisStatus; 0 when NP < 2
};

// `si` is the project in SI units: FlemingMs, FlemingKe, FlemingEb, the pile
// section (its size, and its material area for the elastic shortening),
// SettlementPileLength, the pile-top depth DBGS, PileModulus, the loading
// type and the layer table are read from it, the section as the run takes
// it (TakeSectionAsRun); the free length is the
// part of the pile from its top to its toe within null-material layers.
// Qs, Qb and Wp are the ultimate shaft and base resistances and the pile
// weight of the load-transfer analysis, Q the total head load (kN). NP is
// clamped to the 50 points the results hold.
//  - A base of no stiffness (Eb <= 0) carries nothing, so the curve is the
//    shaft's alone, up to 0.95 Qs.
//  - A pile of no size, no material area or no modulus has no curve: all points 0, status 101.
//  - An uplift load that the pile's own weight outweighs moves nothing: the
//    settlement is 0 and the status 100.
FlemingResult FlemingSettlement(const ProjectDataSet& si, int NP, double Qs, double Qb, double Wp,
                                double Q);
