#include "legacy/core/fe_axial/load_settlement_interpolation.h"

#include "analysis/core/shaft_resistance.h"

LoadSettlementAtLoad InterpolateLoadSettlement(const LoadTransferModel& model,
                                               const LoadSettlementTable& table, double P) {
  LoadSettlementAtLoad out;
  out.status = kStatusNotCompleted;
  const int m = table.m;
  if (m < 2 || m > kLoadSettlePoints || !NodeCountInRange(model.M)) return out;
  const auto& H = table.H;
  for (int i = 1; i <= m - 1; ++i) {
    if (!(H[i] <= P && P <= H[i + 1])) continue;
    out.status = kStatusCompleted;
    if (i == 1) {
      // The straight line from the origin to point 2, whatever point 1
      // holds; with no load at point 2 the line gives nothing to scale.
      const double r = H[2] != 0 ? P / H[2] : 0.0;
      out.headSettlement = r * table.S[2];
      out.toeDisplacement = r * table.W[2];
      return out;
    }
    // Equal loads at both ends (a plateau) carry P at the lower point.
    const double rise = H[i + 1] - H[i];
    const double r = rise != 0 ? (H[i + 1] - P) / rise : 1.0;
    out.toeDisplacement = table.W[i + 1] - (table.W[i + 1] - table.W[i]) * r;
    LoadTransferStep step;
    SolveLoadTransferStep(model, out.toeDisplacement, step);
    out.headSettlement = step.settlement;
    return out;
  }
  return out;
}
