#include "project/core/result_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

ResultDataSet gResults;

HeadLoads HeadLoadsOf(const ProjectDataSet& p) {
  HeadLoads h;
  h.axial = h.total = p.Loads.AxialLoad;
  const int n = std::clamp(p.Soil.LayerNo, 0, kMaxLayers);
  // Only where the box is ticked: the downdrag dialog shows an unticked
  // layer's force as 0. The total adds each force to the load in turn, as
  // the analysis always has.
  for (int i = 1; i <= n; ++i) {
    if (p.Soil.NSFFlag[i] != 1) continue;
    h.downdrag += p.Soil.DowndragForce[i];
    h.total += p.Soil.DowndragForce[i];
  }
  return h;
}

void DropRunResults(ResultDataSet& r) {
  CapacityResults& c = r.Capacity;
  for (auto* column : {&c.UnitShaftResult, &c.ShaftCapacity, &c.BaseCapacity, &c.PileWeightResult,
                       &c.SegmentShaftForce, &c.NodeStressResult})
    column->fill(0.0);
  c.ResultsShown = 0;
  c.ResultsValid = 0;
  // Filled in place: the record is too large to build anew on the stack.
  SettlementResults& s = r.Settlement;
  s.LoadSettleNo = 0;
  s.HeadLoad.fill(0.0);
  s.HeadSettlement.fill(0.0);
  s.LoadDistribution.fill(0.0);
  s.ShaftUltimate = s.BaseUltimate = s.PileWeight = s.ToeUnitBearing = s.TopSettlement = 0.0;
  s.HeadAxialLoad = s.HeadDowndrag = 0.0;
  s.TZDisplacement.fill(0.0);
  s.TZResistance.fill(0.0);
  s.QWDisplacement.fill(0.0);
  s.QWResistance.fill(0.0);
}

std::string FirstNonFiniteResult(const ResultDataSet& r, int N, int M) {
  const CapacityResults& c = r.Capacity;
  const SettlementResults& s = r.Settlement;
  struct Column {
    const char* name;
    const Arr1<double, kMaxNodes>& values;
    int count;
  };
  const Column columns[] = {
      {"effective stress", c.NodeStressResult, N + 1},
      {"segment shaft force", c.SegmentShaftForce, N + 1},
      {"shaft capacity", c.ShaftCapacity, N + 1},
      {"base capacity", c.BaseCapacity, N + 1},
      {"pile weight", c.PileWeightResult, N + 1},
      {"unit shaft resistance", c.UnitShaftResult, M + 1},
  };
  for (const Column& col : columns)
    for (int i = 1; i <= col.count && i <= kMaxNodes; ++i)
      if (!std::isfinite(col.values[i])) return col.name;
  const std::pair<const char*, double> singles[] = {{"ultimate shaft resistance", s.ShaftUltimate},
                                                    {"ultimate base resistance", s.BaseUltimate},
                                                    {"pile weight", s.PileWeight},
                                                    {"unit base resistance", s.ToeUnitBearing},
                                                    {"pile top settlement", s.TopSettlement}};
  for (const auto& [name, value] : singles)
    if (!std::isfinite(value)) return name;
  for (int k = 1; k <= s.LoadSettleNo && k <= kLoadSettlePoints; ++k) {
    if (!std::isfinite(s.HeadLoad[k])) return "pile head load";
    if (!std::isfinite(s.HeadSettlement[k])) return "pile head settlement";
  }
  for (int level = 1; level <= 5; ++level)  // the load levels a run fills
    for (int j = 1; j <= M + 1 && j <= kMaxNodes; ++j)
      if (!std::isfinite(s.LoadDistribution(level, j))) return "axial load distribution";
  return {};
}
