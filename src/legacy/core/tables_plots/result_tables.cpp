#include "legacy/core/tables_plots/result_tables.h"

#include <algorithm>
#include <optional>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "project/core/project_file_format.h"
#include "views/core/design_resistances.h"
#include "views/core/unit_shaft_depths.h"

namespace {

// Template columns: the curve grid's first holds "(F9.2)", its second
// "(F10.2)"; the summary writes every cell in its grid's second, "(F10.2)".
constexpr int kTemplateF92 = 1;
constexpr int kTemplateF102 = 2;

constexpr int kSummaryBackground = 236 + 256 * 232 + 65536 * 156;

// The design value of quantity 8 (the design compression resistance) under
// the code's own rule; the shaft alone and the base alone are the same rule
// with the other part taken as nothing.
constexpr int kDesignCompression = 8;

bool Si(int unitSystem) { return unitSystem == kUnitsSI; }

}  // namespace

std::string SettlementColumnFormat(const std::vector<double>& values) {
  bool above = false;
  for (double v : values)
    if (v > 9999.0) above = true;
  return above ? "(ES11.3)" : "(F7.3)";
}

void TableWindowPosition(TablePlacement placement, int left, int top, int width, int& x, int& y) {
  y = top;
  if (placement == TablePlacement::RightOfQwDialog) {
    x = left + width;
  } else {
    x = left + width / 2 - kTableWindowWidth / 2;
  }
}

ResultTable LoadSettlementTable(const SettlementResults& s, int unitSystem) {
  const bool si = Si(unitSystem);
  ResultTable t;
  t.rows = std::min(s.LoadSettleNo, kLoadSettlePoints);
  t.title = "Axial Load Settlement Results";
  const int n = std::clamp(s.LoadSettleNo, 0, kLoadSettlePoints);
  TableColumn settlement{kTemplateF102, 100, si ? "Settlement (mm)" : "Settlement (in)", "", {}};
  TableColumn load{kTemplateF92, 100, si ? "Axial Load (kN)" : "Axial Load (tons)", "", {}};
  for (int k = 1; k <= n; ++k) {
    settlement.values.push_back(si ? s.HeadSettlement[k] * 1000 : s.HeadSettlement[k]);
    load.values.push_back(s.HeadLoad[k]);
  }
  settlement.format = SettlementColumnFormat(settlement.values);
  t.columns = {settlement, load};
  return t;
}

ResultTable QwCurveTable(const SettlementResults& s, int unitSystem) {
  const bool si = Si(unitSystem);
  ResultTable t;
  t.rows = kCurvePointsStored;
  t.title = "Q-W Curve Results Table";
  // An English project holds inches and lbs/ft^2: its headings say so and
  // the values stand as stored, with room for the decimals of an inch.
  TableColumn w{
      kTemplateF102, 85, si ? "Settlement (mm)" : "Settlement (in)", si ? "(F6.1)" : "(F7.3)", {}};
  TableColumn q{
      kTemplateF92,
      150,
      si ? "Mobilised End Bearing Resistance (kPa)" : "Mobilised End Bearing Resistance (lbs/ft^2)",
      "(F8.1)",
      {}};
  for (int p = 1; p <= kCurvePointsStored; ++p) {
    w.values.push_back(si ? s.QWDisplacement[p] * 1000 : s.QWDisplacement[p]);
    q.values.push_back(s.QWResistance[p]);
  }
  t.columns = {w, q};
  return t;
}

std::vector<int> LayerRowColours(const SoilLayerTable& soil, double length, int n) {
  const int rows = std::max(n, 0) + 1;
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  std::vector<int> colours(static_cast<std::size_t>(rows), -1);
  if (layers == 0) return colours;
  std::vector<double> top(static_cast<std::size_t>(layers) + 1), bottom(top.size());
  for (int j = 1; j <= layers; ++j) {
    top[static_cast<std::size_t>(j)] = j == 1 ? 0.0 : bottom[static_cast<std::size_t>(j - 1)];
    bottom[static_cast<std::size_t>(j)] = top[static_cast<std::size_t>(j)] + soil.LayerThk[j];
  }
  for (int r = 1; r <= rows; ++r) {
    const double d = n > 0 ? static_cast<double>(r - 1) * length / static_cast<double>(n) : 0.0;
    int layer = layers;  // at or below the deepest bottom: the last layer
    for (int j = 1; j <= layers; ++j) {
      if (top[static_cast<std::size_t>(j)] <= d && d < bottom[static_cast<std::size_t>(j)]) {
        layer = j;
        break;
      }
    }
    colours[static_cast<std::size_t>(r - 1)] = soil.LayerColour[layer];
  }
  return colours;
}

ResultTable ResultsSummaryTable(const ProjectDataSet& p, const CapacityResults& c) {
  const bool si = Si(p.Options.UnitSystem);
  // The result arrays hold nodes 1 .. 301; no increments means one row at
  // the pile head rather than a division by zero.
  const int n = std::clamp(p.Options.NumIncrements, 0, kMaxIncrements);
  ResultTable t;
  t.source = TableSource::SummaryGrid;
  t.rows = n + 1;
  t.title = "Analysis Results Summary";
  t.placement = TablePlacement::CentredOnCapacityPlot;
  t.columnBackground = kSummaryBackground;
  t.rowHeading = si ? "Length (m)" : "Length (ft)";
  const std::string force = si ? " (kN)" : " (tons)";
  const std::string headings[8] = {si ? "Pile Width (m)" : "Pile Width (in)",
                                   si ? "ULS Unit fs (kPa)" : "ULS Unit fs (lbs/ft^2)",
                                   "ULS Total Fs" + force,
                                   "ULS Fb" + force,
                                   "ULS Total Capacity" + force,
                                   "Factored Total Fs" + force,
                                   "Factored Fb" + force,
                                   "Factored Total Capacity" + force};
  const int widths[8] = {60, 70, 70, 70, 90, 80, 70, 100};
  for (int i = 0; i < 8; ++i) t.columns.push_back({kTemplateF102, widths[i], headings[i], "", {}});
  const DesignSettings& d = p.Design;
  for (int r = 1; r <= n + 1; ++r) {
    const double length =
        n > 0 ? static_cast<double>(r - 1) * p.Pile.PileLC / static_cast<double>(n) : 0.0;
    // The unit shaft resistance where the settlement analysis gives one at
    // this toe depth; none below its pile.
    const std::optional<double> fs = UnitShaftAtDepth(p, c, length);
    const double Qs = c.ShaftCapacity[r], Qb = c.BaseCapacity[r];
    const double row[8] = {p.Pile.PileDiameter,
                           fs ? *fs : kNoTableValue,
                           Qs,
                           Qb,
                           Qs + Qb,
                           DesignQuantity(d, kDesignCompression, 0.0, Qs, 0.0),
                           DesignQuantity(d, kDesignCompression, 0.0, 0.0, Qb),
                           DesignQuantity(d, kDesignCompression, 0.0, Qs, Qb)};
    for (int i = 0; i < 8; ++i) t.columns[static_cast<std::size_t>(i)].values.push_back(row[i]);
    t.rowLabels.push_back(TrimRight(ShownNumber(length, "(F7.2)")));
  }
  t.rowColours = LayerRowColours(p.Soil, p.Options.PL, n);
  return t;
}

ResultTable LateralLoadDeflectionTable(const LateralStepResults& steps,
                                       const PileHeadLoads& loads) {
  // A count the arrays cannot hold is cut to them rather than read past.
  const int n = std::clamp(steps.LateralStepCount, 0, kMostLateralTableSteps);
  ResultTable t;
  t.rows = n + 1;
  t.title = "Pile Top Load Deflection Curve Results Table";
  t.height = 800;
  t.columns = {{kTemplateF102, 50, "Load Factor", "(F7.3)", {0.0}},
               {kTemplateF92, 85, "Top Lateral Load (kN)", "", {0.0}},
               {kTemplateF102, 85, "Top Bending kN.m)", "", {0.0}},
               {kTemplateF102, 85, "Top Deflection (mm)", "", {0.0}},
               {kTemplateF102, 85, "Top Rotation (Rad)", "(F12.6)", {0.0}},
               {kTemplateF102, 95, "Maximum Bending (kN.m)", "", {0.0}}};
  for (int s = 1; s <= n; ++s) {
    const double f = steps.LateralStepLoadFactor[s];
    const double row[6] = {f,
                           f * loads.ShearForce,
                           f * loads.HeadMoment,
                           steps.LateralStepHeadDeflection[s] * 1000,
                           steps.LateralStepHeadRotation[s],
                           steps.LateralStepMaxMoment[s]};
    for (int i = 0; i < 6; ++i) t.columns[static_cast<std::size_t>(i)].values.push_back(row[i]);
  }
  return t;
}
