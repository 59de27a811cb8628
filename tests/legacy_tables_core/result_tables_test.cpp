// What the grid-editor result tables show, alone: headings, formats and
// values by unit system, the summary's row labels, layer colours and design
// columns, the lateral step count held to its arrays, and the placement.
#include "legacy/core/tables_plots/result_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "project/core/units.h"

namespace {

std::vector<std::string> Headings(const ResultTable& t) {
  std::vector<std::string> h;
  for (const TableColumn& c : t.columns) h.push_back(c.heading);
  return h;
}

TEST(SettlementColumnFormat, SwitchesToExponentOnlyAbove9999) {
  // A column that switched at 9999 itself, or on a large negative value,
  // would print the wrong form.
  const struct {
    std::vector<double> values;
    const char* format;
  } cases[] = {
      {{}, "(F7.3)"},
      {{0.0, 12.5, 9999.0}, "(F7.3)"},
      {{0.0, 9999.001}, "(ES11.3)"},
      {{-250000.0, 3.0}, "(F7.3)"},
      {{1.0e6}, "(ES11.3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(SettlementColumnFormat(c.values), c.format);
}

TEST(LoadSettlementTable, MillimetresInSiAndInchesAsStoredInEnglish) {
  auto s = std::make_unique<SettlementResults>();
  s->LoadSettleNo = 3;
  const double load[] = {0.0, 1200.0, 2400.0}, settle[] = {0.0, 0.004, 0.0125};
  for (int k = 1; k <= 3; ++k) s->HeadLoad[k] = load[k - 1], s->HeadSettlement[k] = settle[k - 1];

  const ResultTable si = LoadSettlementTable(*s, kUnitsSI);
  EXPECT_EQ(si.title, "Axial Load Settlement Results");
  EXPECT_EQ(si.rows, 3);
  EXPECT_EQ(si.height, 600);
  EXPECT_EQ(Headings(si), (std::vector<std::string>{"Settlement (mm)", "Axial Load (kN)"}));
  EXPECT_EQ(si.columns[0].templateColumn, 2);
  EXPECT_EQ(si.columns[0].format, "(F7.3)");
  EXPECT_EQ(si.columns[1].format, "");  // the template's (F9.2)
  EXPECT_EQ(si.columns[0].values, (std::vector<double>{0.0, 4.0, 12.5}));
  EXPECT_EQ(si.columns[1].values, (std::vector<double>{0.0, 1200.0, 2400.0}));

  const ResultTable en = LoadSettlementTable(*s, kUnitsEnglish);
  EXPECT_EQ(Headings(en), (std::vector<std::string>{"Settlement (in)", "Axial Load (tons)"}));
  EXPECT_EQ(en.columns[0].values, (std::vector<double>{0.0, 0.004, 0.0125}));

  // Ten metres of settlement: above 9999 mm the column is written in
  // exponent form.
  s->HeadSettlement[3] = 10.0;
  EXPECT_EQ(LoadSettlementTable(*s, kUnitsSI).columns[0].format, "(ES11.3)");

  // Before any run there are no points; a count beyond the stored points is
  // held to them.
  s->LoadSettleNo = 0;
  EXPECT_EQ(LoadSettlementTable(*s, kUnitsSI).rows, 0);
  EXPECT_TRUE(LoadSettlementTable(*s, kUnitsSI).columns[0].values.empty());
  s->LoadSettleNo = 5000;
  EXPECT_EQ(LoadSettlementTable(*s, kUnitsSI).rows, kLoadSettlePoints);
  EXPECT_EQ(LoadSettlementTable(*s, kUnitsSI).columns[1].values.size(), 50u);
}

TEST(QwCurveTable, AlwaysFiftyOneRowsInTheProjectsUnits) {
  // In English units the table must neither call inches millimetres nor
  // multiply them by 1000.
  auto s = std::make_unique<SettlementResults>();
  for (int p = 1; p <= 51; ++p) {
    s->QWDisplacement[p] = 0.001 * (p - 1);
    s->QWResistance[p] = 100.0 * (p - 1);
  }
  const ResultTable si = QwCurveTable(*s, kUnitsSI);
  EXPECT_EQ(si.rows, 51);
  EXPECT_EQ(si.title, "Q-W Curve Results Table");
  EXPECT_EQ(Headings(si), (std::vector<std::string>{"Settlement (mm)",
                                                    "Mobilised End Bearing Resistance (kPa)"}));
  EXPECT_EQ(si.columns[0].format, "(F6.1)");
  EXPECT_EQ(si.columns[1].format, "(F8.1)");
  EXPECT_EQ(si.columns[0].width, 85);
  EXPECT_EQ(si.columns[1].width, 150);
  EXPECT_DOUBLE_EQ(si.columns[0].values[50], 50.0);
  EXPECT_DOUBLE_EQ(si.columns[1].values[50], 5000.0);

  const ResultTable en = QwCurveTable(*s, kUnitsEnglish);
  EXPECT_EQ(Headings(en), (std::vector<std::string>{
                              "Settlement (in)", "Mobilised End Bearing Resistance (lbs/ft^2)"}));
  EXPECT_DOUBLE_EQ(en.columns[0].values[50], 0.05);
  EXPECT_EQ(en.columns[0].format, "(F7.3)");
}

ProjectDataSet SummaryProject(int designCode) {
  ProjectDataSet p;
  p.Options.UnitSystem = kUnitsSI;
  p.Options.NumIncrements = 100;
  p.Options.PL = 25.0;
  p.Pile.PileLC = 25.0;
  // The settlement pile, whose nodes hold the unit shaft resistance, as long
  // and as finely divided as the capacity profile.
  p.Options.PileLNE = 100;
  p.Pile.SettlementPileLength = 25.0;
  p.Pile.PileDiameter = 0.6;
  p.Design.DesignCode = designCode;
  p.Soil.LayerNo = 3;
  const double thk[] = {5.0, 7.5, 2.5};
  const int colour[] = {0x0000ff, 0x00ff00, 0xff0000};
  for (int j = 1; j <= 3; ++j)
    p.Soil.LayerThk[j] = thk[j - 1], p.Soil.LayerColour[j] = colour[j - 1];
  return p;
}

TEST(ResultsSummaryTable, RowsLabelledByLengthAndColouredByTheLayerAtTheirDepth) {
  // A depth on a layer boundary belongs to the lower layer; rows below the
  // deepest layer keep the last layer's colour.
  const ProjectDataSet p = SummaryProject(kWorkingLoad);
  auto c = std::make_unique<CapacityResults>();
  const ResultTable t = ResultsSummaryTable(p, *c);
  ASSERT_EQ(t.rows, 101);
  ASSERT_EQ(t.rowLabels.size(), 101u);
  ASSERT_EQ(t.rowColours.size(), 101u);
  EXPECT_EQ(t.title, "Analysis Results Summary");
  EXPECT_EQ(t.placement, TablePlacement::CentredOnCapacityPlot);
  EXPECT_EQ(t.rowHeading, "Length (m)");
  EXPECT_EQ(t.columnBackground, 236 + 256 * 232 + 65536 * 156);
  const struct {
    int row;
    const char* label;
    int colour;
  } rows[] = {
      {1, "   0.00", 0x0000ff},  {20, "   4.75", 0x0000ff},  {21, "   5.00", 0x00ff00},
      {50, "  12.25", 0x00ff00}, {51, "  12.50", 0xff0000},  {60, "  14.75", 0xff0000},
      {61, "  15.00", 0xff0000}, {101, "  25.00", 0xff0000},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(t.rowLabels[static_cast<std::size_t>(r.row - 1)], r.label) << "row " << r.row;
    EXPECT_EQ(t.rowColours[static_cast<std::size_t>(r.row - 1)], r.colour) << "row " << r.row;
  }
  // Without layers no row has a colour of its own.
  ProjectDataSet bare = p;
  bare.Soil.LayerNo = 0;
  for (int colour : ResultsSummaryTable(bare, *c).rowColours) EXPECT_EQ(colour, -1);
  // Without increments: one row at the pile head, not a division by zero.
  ProjectDataSet none = p;
  none.Options.NumIncrements = 0;
  const ResultTable one = ResultsSummaryTable(none, *c);
  EXPECT_EQ(one.rows, 1);
  EXPECT_EQ(one.rowLabels, (std::vector<std::string>{"   0.00"}));
}

TEST(ResultsSummaryTable, EachRowTakesTheLayerAtItsToeBelowTheGroundInBothUnitSystems) {
  // Wrong: the table looked its layers up by a rule of its own, from the
  // pile top as if it stood at the ground: a pile top below the ground
  // shifted every colour, and in the English twin (the same project in
  // feet) rows on a boundary took the layer above.
  // Fifteen layers of 0.2 m to 1.8 m under a 20 m pile of 100 increments:
  // rows every 0.2 m, so that many rows fall on a boundary. Lengths are
  // counted in steps of 0.2 m.
  constexpr int kLayers = 15;
  constexpr double kStep = 0.2;
  int bottomStep[kLayers + 1] = {0};
  for (int k = 1; k <= kLayers; ++k) bottomStep[k] = bottomStep[k - 1] + 1 + (k * 7) % 9;
  auto exactLayer = [&](int step) {
    for (int k = 1; k <= kLayers; ++k)
      if (step < bottomStep[k]) return k;
    return kLayers;
  };
  int boundaryRows = 0;
  for (const int topStep : {0, 6, 13}) {
    for (const bool english : {false, true}) {
      SCOPED_TRACE(std::string(english ? "English" : "SI") + ", pile top " +
                   std::to_string(topStep * kStep) + " m below the ground");
      ProjectDataSet p = SummaryProject(kWorkingLoad);
      p.Options.PL = p.Pile.PileLC = 20.0;
      p.Soil.LayerNo = kLayers;
      for (int k = 1; k <= kLayers; ++k) {
        // As typed: the number nearest the decimal thickness.
        p.Soil.LayerThk[k] = (bottomStep[k] - bottomStep[k - 1]) / 5.0;
        p.Soil.LayerColour[k] = 1000 + k;
      }
      p.Pile.DBGS = topStep / 5.0;
      if (english) {
        ConvertInputToEnglish(p);
        p.Options.UnitSystem = kUnitsEnglish;
        p.Pile.PileLC = p.Options.PL;
      }
      auto c = std::make_unique<CapacityResults>();
      const ResultTable t = ResultsSummaryTable(p, *c);
      ASSERT_EQ(t.rowColours.size(), 101u);
      for (int r = 1; r <= 101; ++r) {
        const int step = topStep + r - 1;
        const int layer = exactLayer(step);
        if (layer > 1 && step == bottomStep[layer - 1]) ++boundaryRows;
        EXPECT_EQ(t.rowColours[static_cast<std::size_t>(r - 1)], 1000 + layer)
            << "row " << r << " " << t.rowLabels[static_cast<std::size_t>(r - 1)];
      }
    }
  }
  EXPECT_GT(boundaryRows, 60);
}

TEST(ResultsSummaryTable, UnitShaftResistanceAndEachCodesOwnDesignRule) {
  // The fs column once showed a segment force, and the factored columns
  // multiplied by the factors under every code, though working-load design
  // and the Eurocodes divide.
  auto c = std::make_unique<CapacityResults>();
  c->UnitShaftResult[3] = 48.5;
  c->SegmentShaftForce[3] = 910.0;
  c->ShaftCapacity[3] = 100.0;
  c->BaseCapacity[3] = 60.0;
  const struct {
    int code;
    double rf1, rf3, rf4, model;
    double shaft, base, total;
  } cases[] = {
      // Working load: Qa = min((Qs + Qb) / Fst, Qs / Fs + Qb / Fb), by part.
      {kWorkingLoad, 2.0, 3.0, 2.5, 0.0, 40.0, 20.0, 64.0},
      // AASHTO multiplies by its resistance factors.
      {kAashto, 0.45, 0.4, 0.0, 0.0, 45.0, 24.0, 69.0},
      // Eurocode 7: each part by its partial factor times the model factor.
      {kEc7Others, 1.3, 1.6, 0.0, 1.4, 100.0 / 1.82, 60.0 / 2.24, 100.0 / 1.82 + 60.0 / 2.24},
  };
  for (const auto& k : cases) {
    ProjectDataSet p = SummaryProject(k.code);
    p.Design.ResistanceFactor[1] = k.rf1;
    p.Design.ResistanceFactor[3] = k.rf3;
    p.Design.ResistanceFactor[4] = k.rf4;
    p.Design.ModelFactor = k.model;
    const ResultTable t = ResultsSummaryTable(p, *c);
    EXPECT_EQ(Headings(t), (std::vector<std::string>{
                               "Pile Width (m)", "ULS Unit fs (kPa)", "ULS Total Fs (kN)",
                               "ULS Fb (kN)", "ULS Total Capacity (kN)", "Factored Total Fs (kN)",
                               "Factored Fb (kN)", "Factored Total Capacity (kN)"}));
    auto at = [&](int column) { return t.columns[static_cast<std::size_t>(column - 1)].values[2]; };
    EXPECT_DOUBLE_EQ(at(1), 0.6);
    EXPECT_DOUBLE_EQ(at(2), 48.5);
    EXPECT_DOUBLE_EQ(at(3), 100.0);
    EXPECT_DOUBLE_EQ(at(4), 60.0);
    EXPECT_DOUBLE_EQ(at(5), 160.0);
    EXPECT_NEAR(at(6), k.shaft, 1e-9) << "code " << k.code;
    EXPECT_NEAR(at(7), k.base, 1e-9) << "code " << k.code;
    EXPECT_NEAR(at(8), k.total, 1e-9) << "code " << k.code;
  }
}

TEST(ResultsSummaryTable, UnitShaftResistanceAtEachRowsOwnDepth) {
  // Wrong: the fs column listed the settlement node of the row's number, so
  // with a settlement pile of 20 m under a profile of 25 m every value stood
  // 25/20 too deep, and rows below the settlement pile showed old values.
  ProjectDataSet p = SummaryProject(kWorkingLoad);
  p.Soil.LayerNo = 1;
  p.Soil.LayerThk[1] = 30.0;
  p.Pile.SettlementPileLength = 20.0;
  auto c = std::make_unique<CapacityResults>();
  for (int j = 1; j <= kMaxNodes; ++j) c->UnitShaftResult[j] = j;  // node j: j kPa
  const ResultTable t = ResultsSummaryTable(p, *c);
  const std::vector<double>& fs = t.columns[1].values;
  ASSERT_EQ(fs.size(), 101u);
  EXPECT_DOUBLE_EQ(fs[0], 1.0);     // the pile top: node 1
  EXPECT_DOUBLE_EQ(fs[60], 76.0);   // 15 m: node 76 (0.2 m apart)
  EXPECT_DOUBLE_EQ(fs[61], 77.25);  // 15.25 m: a quarter past node 77
  EXPECT_DOUBLE_EQ(fs[80], 101.0);  // 20 m: the settlement pile's toe
  for (std::size_t r = 81; r < fs.size(); ++r) EXPECT_TRUE(std::isnan(fs[r])) << "row " << r + 1;
}

TEST(ResultsSummaryTable, EnglishHeadingsOverTheStoredValues) {
  ProjectDataSet p = SummaryProject(kWorkingLoad);
  p.Options.UnitSystem = kUnitsEnglish;
  auto c = std::make_unique<CapacityResults>();
  const ResultTable t = ResultsSummaryTable(p, *c);
  EXPECT_EQ(t.rowHeading, "Length (ft)");
  EXPECT_EQ(Headings(t),
            (std::vector<std::string>{"Pile Width (in)", "ULS Unit fs (lbs/ft^2)",
                                      "ULS Total Fs (tons)", "ULS Fb (tons)",
                                      "ULS Total Capacity (tons)", "Factored Total Fs (tons)",
                                      "Factored Fb (tons)", "Factored Total Capacity (tons)"}));
}

TEST(LateralLoadDeflectionTable, ZeroRowThenOneRowPerStepHeldToTheArrays) {
  // An unchecked step count read past the 500-value arrays.
  auto steps = std::make_unique<LateralStepResults>();
  PileHeadLoads loads;
  loads.ShearForce = 200.0;
  loads.HeadMoment = 50.0;

  ResultTable t = LateralLoadDeflectionTable(*steps, loads);
  EXPECT_EQ(t.rows, 1);
  EXPECT_EQ(t.height, 800);
  EXPECT_EQ(t.title, "Pile Top Load Deflection Curve Results Table");
  EXPECT_EQ(Headings(t),
            (std::vector<std::string>{"Load Factor", "Top Lateral Load (kN)", "Top Bending kN.m)",
                                      "Top Deflection (mm)", "Top Rotation (Rad)",
                                      "Maximum Bending (kN.m)"}));
  for (const TableColumn& c : t.columns) EXPECT_EQ(c.values, (std::vector<double>{0.0}));

  steps->LateralStepCount = 2;
  steps->LateralStepLoadFactor[1] = 0.5, steps->LateralStepLoadFactor[2] = 1.0;
  steps->LateralStepHeadDeflection[2] = 0.0123;
  steps->LateralStepHeadRotation[2] = 0.0021;
  steps->LateralStepMaxMoment[2] = 310.0;
  t = LateralLoadDeflectionTable(*steps, loads);
  EXPECT_EQ(t.rows, 3);
  EXPECT_EQ(t.columns[0].values, (std::vector<double>{0.0, 0.5, 1.0}));
  EXPECT_EQ(t.columns[1].values, (std::vector<double>{0.0, 100.0, 200.0}));
  EXPECT_EQ(t.columns[2].values, (std::vector<double>{0.0, 25.0, 50.0}));
  EXPECT_DOUBLE_EQ(t.columns[3].values[2], 12.3);
  EXPECT_DOUBLE_EQ(t.columns[4].values[2], 0.0021);
  EXPECT_DOUBLE_EQ(t.columns[5].values[2], 310.0);
  EXPECT_EQ(t.columns[0].format, "(F7.3)");
  EXPECT_EQ(t.columns[4].format, "(F12.6)");

  for (int count : {-4, 499, 500, 100000}) {
    steps->LateralStepCount = count;
    t = LateralLoadDeflectionTable(*steps, loads);
    const int expected = count < 0 ? 1 : (count > 499 ? 500 : count + 1);
    EXPECT_EQ(t.rows, expected) << count;
    EXPECT_EQ(t.columns[5].values.size(), static_cast<std::size_t>(expected)) << count;
  }
}

TEST(TableWindowPosition, BesideTheQwDialogOrCentredOnTheCapacityPlot) {
  int x = 0, y = 0;
  TableWindowPosition(TablePlacement::RightOfQwDialog, 120, 80, 700, x, y);
  EXPECT_EQ(x, 820);
  EXPECT_EQ(y, 80);
  TableWindowPosition(TablePlacement::CentredOnCapacityPlot, 100, 40, 501, x, y);
  EXPECT_EQ(x, 100 + 250 - 320);
  EXPECT_EQ(y, 40);
}

}  // namespace
