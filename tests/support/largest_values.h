#pragma once
// A project and its results at the largest values the field rules admit,
// in either unit system, for the tests that every table, field and text
// writes them without a row of asterisks.
#include <cmath>
#include <string>
#include <vector>

#include "kit/grids.h"
#include "kit/test_seam.h"
#include "project/core/design_factor_rules.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"

// The rule's bound of the largest magnitude, in the unit system's units.
inline double Largest(const ValueRule& rule, int unitSystem) {
  const ValueRange r = RuleRange(rule, unitSystem);
  return std::fabs(r.lo) > std::fabs(r.hi) ? r.lo : r.hi;
}

// Sets every ruled value of the project to its largest bound and every
// result to the largest a pile of those bounds could give: the shaft
// limit along the longest pile of the widest perimeter, the base limit
// over the largest toe, displacements as long as the pile, and the design
// factors that make the design values largest. The design code is left as
// it is; `n` nodes are filled (1 .. n + 1).
inline void SetLargestValues(ProjectDataSet& p, ResultDataSet& r, int unitSystem) {
  const int u = unitSystem;
  p.Options.UnitSystem = u;
  p.Options.PL = Largest(kMaxPileLengthRule, u);
  p.Pile.PileLC = p.Options.PL;  // a run copies it
  p.Options.PileModulus = Largest(kPileModulusRule, u);
  p.Options.DepthParamX1 = Largest(kDepthX1Rule, u);
  p.Options.DepthParamX2 = Largest(kDepthX2Rule, u);
  for (int i = 1; i <= 4; ++i) p.Pile.SectionDim[i] = Largest(kSectionDimensionRule, u);
  p.Pile.PileDiameter = Largest(kSectionDimensionRule, u);
  p.Pile.PilePerimeter = Largest(kPilePerimeterRule, u);
  p.Pile.ToeArea = Largest(kToeAreaRule, u);
  p.Pile.SecondMoment = Largest(kSecondMomentRule, u);
  p.Pile.SettlementPileLength = Largest(kSettlementPileLengthRule, u);
  p.Pile.DBGS = Largest(kPileTopDepthRule, u);
  p.Pile.GroundSurfaceLevel = Largest(kGroundLevelRule, u);
  p.Loads.AxialLoad = Largest(kAxialLoadRule, u);
  for (int i = 1; i <= 4; ++i) p.Design.FactoredLoad[i] = Largest(kFactoredLoadRule, u);
  // A factor that divides gives the largest value at its smallest; one that
  // multiplies, at its largest.
  const auto largestFactor = [](const ValueRule* rule, double& factor) {
    if (rule != nullptr) factor = rule->lo > 0 ? rule->lo : rule->hi;
  };
  for (int i = 1; i <= 8; ++i)
    largestFactor(DesignFactorRule(p.Design.DesignCode, i), p.Design.ResistanceFactor[i]);
  largestFactor(ModelFactorRule(p.Design.DesignCode), p.Design.ModelFactor);
  SoilLayerTable& s = p.Soil;
  for (int k = 1; k <= s.LayerNo; ++k) {
    s.LayerThk[k] = Largest(kLayerThicknessRule, u);
    s.MaxFs[k] = Largest(kMaxShaftRule, u);
    s.MaxFb[k] = Largest(kMaxBaseRule, u);
    s.DowndragForce[k] = Largest(kDowndragForceRule, u);
    for (int slot = 1; slot <= kLayerParamSlots; ++slot) {
      const ValueRule* rule = LayerParamRule(s.LayerType[k], s.StrengthInput[k], s.AnalysisModel[k],
                                             slot, s.DefaultPYPara[k] == 1);
      if (rule != nullptr) s.LayerParams(slot, k) = Largest(*rule, u);
    }
  }

  const double fs = Largest(kMaxShaftRule, u), fb = Largest(kMaxBaseRule, u);
  // Forces: the stress limits over the largest areas, in SI, then carried
  // into the unit system as a force.
  const double shaftSi = kPilePerimeterRule.hi * kMaxPileLengthRule.hi * kMaxShaftRule.hi;
  const double baseSi = kToeAreaRule.hi * kMaxBaseRule.hi;
  const double force = UnitFactor(UnitFamily::Force, u);
  const double Qs = shaftSi * force, Qb = baseSi * force, Q = Qs + Qb;
  // Settlements and curve displacements: metres in SI, inches otherwise.
  const double reach = kMaxPileLengthRule.hi * UnitFactor(UnitFamily::SectionLength, u);
  CapacityResults& c = r.Capacity;
  for (int i = 1; i <= kMaxNodes; ++i) {
    c.UnitShaftResult[i] = fs;
    c.ShaftCapacity[i] = Qs;
    c.BaseCapacity[i] = Qb;
    c.PileWeightResult[i] = Qb;
    c.SegmentShaftForce[i] = Qs;
    c.NodeStressResult[i] = fb;
  }
  SettlementResults& t = r.Settlement;
  for (int k = 1; k <= kLoadSettlePoints; ++k) {
    t.HeadLoad[k] = Q * k / kLoadSettlePoints;
    t.HeadSettlement[k] = reach * k / kLoadSettlePoints;
  }
  for (int level = 1; level <= 5; ++level)
    for (int j = 1; j <= kMaxNodes; ++j)
      t.LoadDistribution(level, j) = j == 1 ? p.Loads.AxialLoad : Q;
  t.ShaftUltimate = Qs;
  t.BaseUltimate = Qb;
  t.PileWeight = Qb;
  t.ToeUnitBearing = fb;
  t.TopSettlement = reach;
  for (int point = 1; point <= 51; ++point) {
    const double x = reach * (point - 1) / 50.0;
    for (int j = 1; j <= kMaxNodes; ++j) {
      t.TZDisplacement(point, j) = x;
      t.TZResistance(point, j) = fs * (point - 1) / 50.0;
    }
    t.QWDisplacement[point] = x;
    t.QWResistance[point] = fb * (point - 1) / 50.0;
  }
}

// The cells of a grid (row labels included) that show asterisks, as
// "column,row: text".
inline std::vector<std::string> StarredCells(int dialogId, int grid) {
  std::vector<std::string> starred;
  const int rows = kit::test::GridRowCount(dialogId, grid);
  const int columns = kit::test::GridColumnCount(dialogId, grid);
  for (int row = 1; row <= rows; ++row) {
    const std::string label = kit::test::GridRowLabel(dialogId, grid, row);
    if (label.find('*') != std::string::npos)
      starred.push_back("0," + std::to_string(row) + ": " + label);
    for (int column = 1; column <= columns; ++column) {
      const std::string text = kit::test::GridCellText(dialogId, grid, column, row);
      if (text.find('*') != std::string::npos)
        starred.push_back(std::to_string(column) + "," + std::to_string(row) + ": " + text);
    }
  }
  return starred;
}

// The texts drawn on the current graphics target that show asterisks.
inline std::vector<std::string> StarredTexts() {
  std::vector<std::string> starred;
  for (const kit::test::DrawnText& t : kit::test::CurrentTexts())
    if (t.text.find('*') != std::string::npos) starred.push_back(t.text);
  return starred;
}
