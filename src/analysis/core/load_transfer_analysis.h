#pragma once
// Load-transfer settlement analysis of a pile of the settlement length Ls cut
// into M elements: the soil acts on each element through its t-z law and on
// the toe through its q-w law, the pile shortens elastically. A growing
// series of toe displacements is imposed; for each, one march from the toe
// up to the head gives one point of the load-settlement curve at the head.
// From that curve come the settlement and the axial-force distribution under
// five load levels up to the applied load.
#include <functional>

#include "analysis/core/capacity_profile.h"
#include "analysis/core/load_transfer_curves.h"
#include "base/core/one_based.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

constexpr int kLoadLevelsPerRun = 5;

// Called after each computed load step (2..NP), for a progress display.
using LoadStepProgress = std::function<void(int step)>;

// What one march needs: per node j = 1..M+1 its curve family and parameters
// and the ultimate shaft force F(j) of the segment above it (element i
// carries F(i+1)), the toe unit bearing qt, toe area Ab and axial stiffness.
struct LoadTransferModel {
  int M = 0;
  double Ls = 0, D = 0, qt = 0, Ab = 0, EA = 0;
  // Shaft area of one element (m^2): the perimeter in contact times Ls/M,
  // the area over which F gathers the unit shaft resistance.
  double shaftArea = 0;
  Arr1<int, kMaxNodes> family;
  Arr1<CurveParams, kMaxNodes> curve;  // stiffness per unit of shaft area
  Arr1<double, kMaxNodes> F;
};

// The march model of the SI project `si` from its node resistances over
// PileLNE elements of SettlementPileLength.
LoadTransferModel MakeLoadTransferModel(const ProjectDataSet& si, const NodeResistances& node);

// Shaft force (kN) that element i mobilises at the displacement z (m): the
// t-z law of its top node over the element's shaft area. The ultimate value
// is the element's force F(i+1); the laws with a stiffness of their own
// (the driven-sand hyperbola, the rock curve) hold it per unit of shaft
// area, so it too is taken over that area. A stiffness taken per element
// would stiffen the pile as it is cut finer.
double ElementShaftForce(const LoadTransferModel& model, int i, double z);

struct LoadTransferStep {
  double settlement = 0;      // head settlement (m)
  double load = 0;            // head load (kN)
  Arr1<double, kMaxNodes> N;  // axial force at node j (kN)
};

// One march from the toe to the head for the toe displacement w (m).
void SolveLoadTransferStep(const LoadTransferModel& model, double w, LoadTransferStep& out);

struct LoadTransferResult {
  int M = 0;
  int NP = 0;
  Arr1<double, kLoadSettlePoints> HL;             // head load (kN); point 1 is (0, 0)
  Arr1<double, kLoadSettlePoints> HS;             // head settlement (m)
  Arr1<double, kLoadSettlePoints> w;              // toe displacement of each point (m)
  Arr2<double, kLoadLevelsPerRun, kMaxNodes> AF;  // axial force (level, node) (kN)
  double Qs = 0;                                  // ultimate shaft resistance (kN)
  double Qb = 0;                                  // ultimate base resistance (kN)
  double Wp = 0;                                  // pile weight (kN)
  double qt = 0;                                  // toe unit bearing (kPa); 0 under uplift
  Arr1<double, kMaxNodes> fs;                     // unit shaft resistance per node (kPa)
  double s5 = 0;   // head settlement under the applied load; 0 when it lies beyond the curve
  int status = 0;  // AnalysisStatus of load level 5
};

// Runs the analysis on the SI project `si` (PileLNE elements over
// SettlementPileLength) for NP load-settlement points (at most 50) and the
// total head load Q (kN). Returns false and leaves `out` as it was when the
// element count, the layer count or NP is outside what the arrays hold. A
// pile of no size or no axial stiffness computes its ultimate values but no
// curve, and ends with status 101.
bool RunLoadTransferAnalysis(const ProjectDataSet& si, int NP, double Q, LoadTransferResult& out,
                             const LoadStepProgress& progress = {});
