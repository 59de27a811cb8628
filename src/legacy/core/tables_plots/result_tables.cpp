#include "legacy/core/tables_plots/result_tables.h"

#include <algorithm>
#include <optional>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "project/core/ground_layers.h"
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

// The colour of the layer that holds the toe of a pile `length` long, its
// top `pileTopDepth` below the ground: the layer every analysis finds at
// that depth, so that a row on a boundary takes the same layer in both
// unit systems and a pile top below the ground shifts no colour; -1 with
// no layers.
int LayerColourAtToe(const SoilLayerTable& soil, double pileTopDepth, double length) {
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  if (layers == 0) return -1;
  double top = 0;
  return soil.LayerColour[LayerHoldingDepth(pileTopDepth + length, layers, soil.LayerThk, top)];
}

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
                           DesignQuantity(d, kDesignCompression, {.Qs = Qs}),
                           DesignQuantity(d, kDesignCompression, {.Qb = Qb}),
                           DesignQuantity(d, kDesignCompression, {.Qs = Qs, .Qb = Qb})};
    for (int i = 0; i < 8; ++i) t.columns[static_cast<std::size_t>(i)].values.push_back(row[i]);
    t.rowLabels.push_back(TrimRight(ShownNumber(length, "(F7.2)")));
    t.rowColours.push_back(LayerColourAtToe(p.Soil, p.Pile.DBGS, length));
  }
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
