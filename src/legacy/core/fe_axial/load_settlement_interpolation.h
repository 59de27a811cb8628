#pragma once
// The pile-head settlement under one load P read from a load-settlement
// table of the load-transfer analysis: the toe displacement is interpolated
// in the interval that holds P, and the live engine's march from the toe
// runs again at it.
#include "analysis/core/load_transfer_analysis.h"
#include "base/core/one_based.h"
#include "project/core/result_data.h"

// Points j = 1..m in ascending order of load, the first the origin.
struct LoadSettlementTable {
  int m = 0;
  Arr1<double, kLoadSettlePoints> H;  // head load (kN)
  Arr1<double, kLoadSettlePoints> S;  // head settlement (m)
  Arr1<double, kLoadSettlePoints> W;  // toe displacement (m)
};

struct LoadSettlementAtLoad {
  double toeDisplacement = 0;  // w (m)
  double headSettlement = 0;   // s_h (m)
  int status = 0;              // AnalysisStatus: 100 in the table, 101 not
};

// The first interval i with H(i) <= P <= H(i + 1) holds P. In the first
// interval both w and s_h lie on the line from the origin to point 2, and
// nothing is re-run; in a later one w is interpolated and s_h is the head
// settlement of `model` at that toe displacement. A load outside the table,
// a table of fewer than two points (or more than it holds) and a model the
// march cannot take give status 101 with w = s_h = 0.
LoadSettlementAtLoad InterpolateLoadSettlement(const LoadTransferModel& model,
                                               const LoadSettlementTable& table, double P);
