#pragma once
// The t-z curve of every node of the settlement model and the q-w curve at
// the pile toe, 51 points each, tabulated for the result dialogs.
#include "base/core/one_based.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

constexpr int kCurveSetPoints = 51;

// Factors from SI to the project's units for the stored curves: 1 for an SI
// project; for an English one the stress (kPa -> lbs/ft^2) and settlement
// (m -> in) factors of the unit switch.
struct ResultUnitScale {
  double stress = 1.0;
  double length = 1.0;
};

// Node table of the settlement model: model code, the eight layer
// parameters (slot 7 holding the node's friction angle for the sand models
// that derive one) and the unit shaft resistance (kPa) of nodes 1..M+1.
struct CurveNodeTable {
  int M = 0;
  Arr1<int, kMaxNodes> model;
  Arr2<double, kLayerParamSlots, kMaxNodes> slots;
  Arr1<double, kMaxNodes> fs;
};

using CurveSetGrid = Arr2<double, kCurvePoints, kMaxNodes>;  // (point, node)

// Points p = 1..51 of the t-z curves of the listed nodes, displacements from
// 0 to 5 % of D, in SI: z(p) goes to column node of `z`, t(p) likewise. The
// curves are per unit of shaft area (kPa).
void BuildTzCurvePoints(const CurveNodeTable& nodes, double D, const int* nodeList, int nodeCount,
                        CurveSetGrid& z, CurveSetGrid& t);
// Points p = 1..51 of the q-w curve at the toe (node M+1), displacements from
// 0 to 10 % of D, in SI.
void BuildQwCurvePoints(const CurveNodeTable& nodes, double qmax, double D,
                        Arr1<double, kCurvePoints>& w, Arr1<double, kCurvePoints>& q);

// Builds the node table from the SI project `si` and the stored results of
// the run (UnitShaftResult and ToeUnitBearing in the project's units, which
// `scale` turns back into SI), then fills TZDisplacement, TZResistance (zero
// outside the 51 x (M+1) curves), QWDisplacement and QWResistance in the
// project's units. Returns false and writes nothing when PileLNE or the
// layer count is outside what the arrays hold.
bool BuildLoadTransferCurves(const ProjectDataSet& si, const ResultUnitScale& scale,
                             const CapacityResults& capacity, SettlementResults& settlement);
