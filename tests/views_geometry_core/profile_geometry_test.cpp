#include "views/core/profile_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

// The new project: two 15 m layers (sand over rock), a 25 m pile from the
// ground surface at level 0.
ProjectDataSet DefaultProject() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  return p;
}

TEST(ProfileFrameTest, ColumnFillsEightyPercentOfThePicture) {
  // Wrong scaling would put clicks and drawing at different places.
  struct Case {
    const char* name;
    double level, dbgs, pl;
    int layers;
    double thk;
    double T, B;
  } cases[] = {
      {"column deeper than the pile", 0, 0, 25, 2, 15, 0, -30},
      {"pile longer than the column", 0, 0, 40, 2, 15, 0, -60},
      {"single layer stretched", 0, 0, 25, 1, 10, 0, -37.5},
      {"negative ground level shifts the frame", -5, 2, 25, 2, 15, -5, -35},
      // The pile top's depth adds no soil: 30 m of layers end at -30.
      {"pile top below the ground", 0, 2, 25, 2, 15, 0, -30},
      // A toe below the layers (refused by the run, drawn while edited):
      // one and a half pile lengths below the pile top.
      {"toe below the layers", 0, 10, 10, 1, 15, 0, -25},
      {"no layers", 0, 0, 25, 0, 0, 0, -37.5},
      {"nothing at all keeps a unit height", 0, 0, 0, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = DefaultProject();
    p.Pile.GroundSurfaceLevel = c.level;
    p.Pile.DBGS = c.dbgs;
    p.Options.PL = c.pl;
    p.Soil.LayerNo = c.layers;
    for (int i = 1; i <= c.layers; ++i) p.Soil.LayerThk[i] = c.thk;
    const ProfileFrame f = ComputeProfileFrame(p);
    EXPECT_DOUBLE_EQ(f.T, c.T);
    EXPECT_DOUBLE_EQ(f.B, c.B);
    EXPECT_NEAR((f.T - f.B) / f.H, 0.8, 1e-12);
    EXPECT_NEAR(f.M / f.H, 0.16, 1e-12);
    EXPECT_GT(f.H, 0);
  }
}

TEST(ProfileFrameTest, BandsRunFromTheSurfaceAndEachEndsAtItsLayersBottom) {
  // A gap or an overlap between bands leaves parts of the picture
  // unpainted or painted twice; a last band stretched below its layer
  // draws soil where the project has none.
  ProjectDataSet p = DefaultProject();
  p.Soil.LayerNo = 3;
  p.Soil.LayerThk[1] = 4, p.Soil.LayerThk[2] = 6, p.Soil.LayerThk[3] = 2;
  const ProfileFrame f = ComputeProfileFrame(p);  // column 12 < pile 25: B = -37.5
  ASSERT_DOUBLE_EQ(f.B, -37.5);
  const BandEdges b1 = LayerBandEdges(p, f, 1), b2 = LayerBandEdges(p, f, 2),
                  b3 = LayerBandEdges(p, f, 3);
  EXPECT_DOUBLE_EQ(b1.top, 0);
  EXPECT_DOUBLE_EQ(b1.bottom, -4);
  EXPECT_DOUBLE_EQ(b2.top, -4);
  EXPECT_DOUBLE_EQ(b2.bottom, -10);
  EXPECT_DOUBLE_EQ(b3.top, -10);
  EXPECT_DOUBLE_EQ(b3.bottom, -12);
  EXPECT_DOUBLE_EQ(f.soilBottom, -12);
  float xs[4], ys[4];
  LayerBandPolygon(b2, xs, ys);
  EXPECT_FLOAT_EQ(xs[0], -42.5f);
  EXPECT_FLOAT_EQ(ys[1], -10.0f);
  EXPECT_FLOAT_EQ(xs[2], 45.0f);
  EXPECT_FLOAT_EQ(ys[3], -4.0f);
  const PileOutline o = ComputePileOutline(p);
  EXPECT_DOUBLE_EQ(o.top, 0);
  EXPECT_DOUBLE_EQ(o.toe, -25);
}

TEST(HitTestTest, DefaultProjectTable) {
  // A click must report what lies under it: the pile over the layers it
  // crosses, a boundary point for the lower layer, nothing beside the column.
  const ProjectDataSet p = DefaultProject();
  struct Case {
    const char* name;
    double x, y;
    int hit;
  } cases[] = {
      {"pile in layer 1", 0.0, -5.0, -1},
      {"pile in layer 2", 0.6, -20.0, -1},
      {"pile top edge", 0.0, 0.0, -1},
      {"layer 1 beside the pile", -20.0, -5.0, 1},
      {"layer 2 beside the pile", 30.0, -20.0, 2},
      {"layer 2 below the toe", 0.0, -27.0, 2},
      {"boundary of layers 1 and 2", -20.0, -15.0, 2},
      {"ground surface", -20.0, 0.0, 1},
      {"column bottom", -20.0, -30.0, 2},
      {"above the ground", -20.0, 3.0, 0},
      {"left of the column", -45.0, -5.0, 0},
      {"right of the column", 47.0, -5.0, 0},
      {"below the column", -20.0, -31.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HitTestProfileAt(p, c.x, c.y), c.hit);
  }
}

TEST(HitTestTest, PileBelowTheColumnAndNoLayers) {
  // The pile is found where it sticks out below the layers, no layer is
  // found below the last one's bottom, and a project without layers finds
  // nothing, not even the pile.
  ProjectDataSet p = DefaultProject();
  p.Soil.LayerThk[1] = 5, p.Soil.LayerThk[2] = 5;  // column 10, pile 25: B = -37.5
  EXPECT_EQ(HitTestProfileAt(p, 0.0, -24.0), -1);
  EXPECT_EQ(HitTestProfileAt(p, -20.0, -24.0), 0);
  EXPECT_EQ(HitTestProfileAt(p, -20.0, -9.5), 2);
  HitTestTrace trace;
  EXPECT_EQ(HitTestProfileAt(p, -20.0, -2.0, &trace), 1);
  EXPECT_EQ(trace.insideLayer.size(), 1u);
  p.Soil.LayerNo = 0;
  EXPECT_EQ(HitTestProfileAt(p, 0.0, -5.0), 0);
}

TEST(ElevationScaleTest, StepsAndTicks) {
  // Wrong steps or counts shift the elevation labels against the layers.
  ProfileFrame f;
  f.T = 0, f.B = -30;  // f = 0.3: h = 0.2
  EXPECT_DOUBLE_EQ(ElevationMinorStep(f), 0.2);
  auto major = ElevationTicks(f, 2.0);
  ASSERT_EQ(major.size(), 16u);  // 0, -2, ..., -30
  EXPECT_DOUBLE_EQ(major.front(), 0.0);
  EXPECT_DOUBLE_EQ(major.back(), -30.0);
  f.T = -5, f.B = -37;  // T below zero: ticks from the first multiple below T
  auto t = ElevationTicks(f, 2.0);
  ASSERT_FALSE(t.empty());
  EXPECT_DOUBLE_EQ(t.front(), -6.0);
  f.T = 3, f.B = -700;
  EXPECT_DOUBLE_EQ(ElevationMinorStep(f), 5.0);
  // A project read with a length far outside its rule (1e7 m) once drew two
  // million ticks, a minute of drawing; the deepest ground the layers can
  // hold (5000 m) keeps all of its own.
  f.T = 0, f.B = -1.0e7;
  EXPECT_LE(ElevationTicks(f, ElevationMinorStep(f)).size(), 4001u);
  f.T = 0, f.B = -5000;
  EXPECT_EQ(ElevationTicks(f, ElevationMinorStep(f)).size(), 1001u);
}

TEST(ElevationScaleTest, TheLastTickStaysWhateverTheRounding) {
  // Wrong: two layers of 15 m taken to feet and back stood 29.999999999999996
  // m deep, and the scale ended at -28 without its -30. A level a rounding
  // off a tick, at the bottom or the top, keeps that tick.
  const struct {
    double T, B, s;
    double first, last;
  } cases[] = {
      {0, -29.999999999999996, 2, 0, -30},
      {0, -30.000000000000004, 2, 0, -30},
      {0, -29.999999999999996, 0.2, 0, -30},
      {5.9999999999999991, -30, 2, 6, -30},
      {0.9, -29.05, 1, 0, -29},
      {-5, -37, 2, -6, -36},
      {-6.0000000000000009, -36.999999999999993, 2, -8, -38 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.T << " to " << c.B << " by " << c.s);
    ProfileFrame f;
    f.T = c.T, f.B = c.B;
    const std::vector<double> t = ElevationTicks(f, c.s);
    ASSERT_FALSE(t.empty());
    EXPECT_NEAR(t.front(), c.first, 1e-9);
    EXPECT_NEAR(t.back(), c.last, 1e-9);
  }
}

TEST(ResultScaleTest, TickStepIsTheNearestMultipleOfTen) {
  // A wrong step puts the axis labels against the wrong values.
  EXPECT_DOUBLE_EQ(ResultAxisTickStep(1234), 120);
  EXPECT_DOUBLE_EQ(ResultAxisTickStep(12), 10);
  EXPECT_DOUBLE_EQ(ResultAxisTickStep(1000000), 50000);
  EXPECT_DOUBLE_EQ(ResultAxisTickStep(1250), 120);  // tie: the smaller
  EXPECT_DOUBLE_EQ(ResultAxisTickStep(std::numeric_limits<double>::infinity()), 10);
}

TEST(ResultScaleTest, AxisMaximumUsesTheNodesOfThisRunOnly) {
  // Values left from an earlier, longer run must not stretch the axis.
  ProjectDataSet p = DefaultProject();
  p.Options.NumIncrements = 4;
  CapacityResults r;
  for (int i = 1; i <= 5; ++i) {
    r.ShaftCapacity[i] = 100.0 * (i - 1);
    r.UpliftShaftCapacity[i] = 80.0 * (i - 1);
    r.BaseCapacity[i] = 50.0;
    r.UnitShaftResult[i] = 16.0 * i;
  }
  r.ShaftCapacity[200] = 1e6;  // stale
  r.UpliftShaftCapacity[200] = 1e6;
  r.UnitShaftResult[250] = 1e6;
  EXPECT_DOUBLE_EQ(UltimateTotalMaximum(p, r), 450.0);
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 4), 450.0);
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 1), 100.0);  // 1.25 x 80
  // The uplift quantities' axis holds the pile pulled out.
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 10), 320.0);
  // AS 2159 defaults: RF1 = RF3 = 0.5.
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 8), 0.5 * 400 + 0.5 * 50);
  p.Options.NumIncrements = 0;
  EXPECT_EQ(RunNodeCount(p), 0);
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 4), 0.0);
  EXPECT_FALSE(UsableAxisMaximum(0.0));
  EXPECT_FALSE(UsableAxisMaximum(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(UsableAxisMaximum(std::nan("")));
}

TEST(ResultScaleTest, UndefinedPlotNumbersFallBack) {
  // Quantity 12 exists only under the UK annex; elsewhere the view must not
  // index a title or a formula the code lacks.
  EXPECT_EQ(DefinedResultPlot(kAs2159, 12), 11);
  EXPECT_EQ(DefinedResultPlot(kEc7UkAnnex, 12), 12);
  EXPECT_EQ(DefinedResultPlot(kWorkingLoad, 0), 1);
  EXPECT_EQ(DefinedResultPlot(kAashto, 5), 5);
  EXPECT_EQ(DefinedResultPlot(0, 3), 0);
}

TEST(ResultScaleTest, CombinedCurvesAndTheirLegends) {
  // Swapped members would label the shaft curve as the base.
  const CurveMembers c5 = ResultCurveMembers(5);
  ASSERT_EQ(c5.count, 3);
  EXPECT_EQ(c5.quantity[0], 4);
  EXPECT_EQ(c5.legend[0], 5);
  EXPECT_EQ(c5.quantity[1], 2);
  EXPECT_EQ(c5.quantity[2], 3);
  const CurveMembers c9 = ResultCurveMembers(9);
  EXPECT_EQ(c9.quantity[0], 8);
  EXPECT_EQ(c9.legend[0], 9);
  EXPECT_EQ(ResultCurveMembers(7).count, 1);
}

TEST(CapacityPlotTest, ScalesOfTheExamples) {
  // The axes of the capacity plot: wrong spacings or margins misplace every
  // label.
  const CapacityPlotFrame f = ComputeCapacityPlotFrame(2500, 25);
  EXPECT_NEAR(f.x1, -357.142857, 1e-5);
  EXPECT_NEAR(f.xL, 0.0, 1e-9);
  EXPECT_NEAR(f.xR, 2357.142857, 1e-5);
  EXPECT_DOUBLE_EQ(NearestCapacityTickSpacing(f.W / 70), 25);
  EXPECT_DOUBLE_EQ(PileLengthAxisStep(25), 0.2);
  EXPECT_DOUBLE_EQ(PileLengthAxisStep(9), 0.1);
  EXPECT_DOUBLE_EQ(NearestCapacityTickSpacing(37.5), 25);  // tie: the earlier
  EXPECT_DOUBLE_EQ(NearestCapacityTickSpacing(1e6), 45000);
}

TEST(CapacityPlotTest, BandsOfTheLayersThePilePasses) {
  // Bands must start at the pile top and stop at its toe.
  SoilLayerTable soil;
  soil.LayerNo = 2;
  soil.LayerThk[1] = 5, soil.LayerThk[2] = 30;
  auto bands = CapacityPlotBands(soil, 3.0, 25.0);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].layer, 1);
  EXPECT_DOUBLE_EQ(bands[0].top, 0);
  EXPECT_DOUBLE_EQ(bands[0].bottom, -2);
  EXPECT_DOUBLE_EQ(bands[1].top, -2);
  EXPECT_DOUBLE_EQ(bands[1].bottom, -25);
  // A toe below the last layer: no bands rather than a wrong one.
  EXPECT_TRUE(CapacityPlotBands(soil, 3.0, 40.0).empty());
  soil.LayerNo = 0;
  EXPECT_TRUE(CapacityPlotBands(soil, 0.0, 25.0).empty());
}

TEST(CapacityPlotTest, ADepthARoundingFromABoundaryStandsOnIt) {
  // Wrong: a toe on the last layer's bottom, moved by a unit conversion's
  // rounding (the input check lets it stand there), found no last layer
  // and the plots drew no band at all; a top a rounding above a boundary
  // started in the layer above it.
  SoilLayerTable soil;
  soil.LayerNo = 2;
  soil.LayerThk[1] = 15, soil.LayerThk[2] = 15;
  const double up = std::nextafter(30.0, 40.0), upMore = 30.0 * (1 + 8e-15);
  for (double toeDepth : {30.0, up, upMore}) {
    SCOPED_TRACE(toeDepth);
    const auto bands = CapacityPlotBands(soil, 5.9, toeDepth - 5.9);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].layer, 2);
    EXPECT_DOUBLE_EQ(bands[1].bottom, -(toeDepth - 5.9));
  }
  // A toe clearly below the layers finds none.
  EXPECT_TRUE(CapacityPlotBands(soil, 5.9, 24.2).empty());
  // A top a rounding above the boundary at 15 m starts in layer 2.
  const auto bands = CapacityPlotBands(soil, std::nextafter(15.0, 0.0), 10.0);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].layer, 2);
}

}  // namespace

namespace {

TEST(ResultsViewFrameTest, TheValueAxisTextsBelowTheToeAlwaysStandInsideThePicture) {
  // Wrong: with the toe on the profile's bottom the value axis's numbers
  // and title stood below the picture's edge, and the main view left them
  // out; the results view showed an axis without numbers or title.
  struct Case {
    const char* name;
    double pl;          // the pile length; the two default layers make 30 m
    double linePixels;  // a line of text, in pixels
    int heightPixels;   // the picture's height
    bool deepened;      // the picture reaches below the profile's own frame
  } cases[] = {
      {"toe on the bottom, large picture", 30, 14, 900, true},
      {"toe on the bottom, small picture", 30, 14, 300, true},
      {"toe a little above the bottom", 29.5, 14, 500, true},
      {"toe well above the bottom", 20, 14, 500, false},
      {"pile longer than the column", 40, 14, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = DefaultProject();
    p.Options.PL = c.pl;
    const ProfileFrame base = ComputeProfileFrame(p);
    const ProfileFrame f = ComputeResultsViewFrame(p, c.linePixels, c.heightPixels);
    // Only the bottom moves: the profile, its scale and its top margin are
    // drawn where they were.
    EXPECT_EQ(f.T, base.T);
    EXPECT_EQ(f.B, base.B);
    EXPECT_EQ(f.Ymax, base.Ymax);
    EXPECT_EQ(f.M, base.M);
    EXPECT_DOUBLE_EQ(f.H, f.Ymax - f.Ymin);
    EXPECT_EQ(f.Ymin < base.Ymin, c.deepened);
    const double line = c.linePixels * f.H / (c.heightPixels - 1);
    const ResultAxisLevels l = ComputeResultAxisLevels(f, ComputePileOutline(p).toe, line);
    // The title's line inside the picture, the numbers a line above it.
    EXPECT_GE(l.title - 0.5 * line, f.Ymin);
    EXPECT_GE(l.numbers - l.title, line);
    EXPECT_GE(ComputePileOutline(p).toe - l.numbers, line);
    // No more room than the texts need: the title's line ends within a
    // line of the picture's bottom where the picture was deepened.
    if (c.deepened) {
      EXPECT_LE(l.title - 0.5 * line - f.Ymin, line);
    }
  }
}

TEST(ResultsViewFrameTest, APictureTooLowForTheTextsOrWithoutSizeKeepsTheProfileFrame) {
  // Wrong: a picture a few lines high, or one not yet on the screen, would
  // grow without end chasing texts that grow with it.
  ProjectDataSet p = DefaultProject();
  p.Options.PL = 30;
  const ProfileFrame base = ComputeProfileFrame(p);
  for (const auto& [line, height] :
       {std::pair{14.0, 30}, std::pair{0.0, 500}, std::pair{14.0, 0}, std::pair{-1.0, 500}}) {
    SCOPED_TRACE(std::to_string(line) + " in " + std::to_string(height));
    const ProfileFrame f = ComputeResultsViewFrame(p, line, height);
    EXPECT_EQ(f.Ymin, base.Ymin);
    EXPECT_EQ(f.H, base.H);
  }
}

}  // namespace

namespace {

TEST(ResultsViewFrameTest, TheLegendsBandStandsAboveEveryTextOfTheProfile) {
  // Wrong: in a small picture the legend was laid over the top of the
  // profile: the elevations, the first layer's texts, the pile head and the
  // axial force under it.
  struct Case {
    const char* name;
    double pl;
    double linePixels;
    int heightPixels;
    LegendShape legend;
  } cases[] = {
      {"one row, large picture", 25, 14, 900, {1, 1}},
      {"three rows, 720 x 540 window", 25, 14, 330, {3, 3}},
      {"three names wrapped, small picture", 25, 14, 330, {3, 6}},
      {"toe on the bottom: room below and above", 30, 14, 330, {3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = DefaultProject();
    p.Options.PL = c.pl;
    const ProfileFrame base = ComputeProfileFrame(p);
    const ProfileFrame deepened = ComputeResultsViewFrame(p, c.linePixels, c.heightPixels);
    const ProfileFrame f = ComputeResultsViewFrame(p, c.linePixels, c.heightPixels, 1, c.legend);
    ASSERT_TRUE(f.legendBand);
    EXPECT_FALSE(deepened.legendBand);
    // The profile stands where it stood; the picture reaches further up.
    EXPECT_EQ(f.T, base.T);
    EXPECT_EQ(f.B, base.B);
    EXPECT_EQ(f.M, base.M);
    EXPECT_GT(f.Ymax, base.Ymax);
    EXPECT_DOUBLE_EQ(f.H, f.Ymax - f.Ymin);
    const double line = c.linePixels * f.H / (c.heightPixels - 1);
    // The legend's lowest line clear of the profile's highest text, its
    // highest inside the picture.
    const double lowest = LegendTopLowestRow(f, line, c.legend);
    EXPECT_GE(lowest - 0.5 * line, ProfileTextsTop(f, line) + 0.3 * line - 1e-9);
    EXPECT_LE(lowest + ResultLegendHeight(f, line, c.legend) + 0.5 * line, f.Ymax);
    // No more room than it needs.
    EXPECT_LE(lowest - 0.5 * line - ProfileTextsTop(f, line), 0.5 * line);
    // The value axis's texts below the toe still inside the picture.
    const ResultAxisLevels l = ComputeResultAxisLevels(f, ComputePileOutline(p).toe, line);
    EXPECT_GE(l.title - 0.5 * line, f.Ymin);
  }
  // A picture too low for the band goes without it.
  ProjectDataSet p = DefaultProject();
  const ProfileFrame f = ComputeResultsViewFrame(p, 14, 90, 1, {3, 6});
  EXPECT_FALSE(f.legendBand);
}

TEST(PileSectionRoomTest, TheFrameHoldsEveryLineOfTheBlockAboveItsFloor) {
  // Wrong: the pile-section block stood at a share of the picture's height
  // above the ground, and its last rows ("Design Code:" among them) went
  // where that share held fewer lines than the block has.
  struct Case {
    const char* name;
    PileSectionShape block;
    int heightPixels;
    bool results;
  } cases[] = {
      {"four lines beside the title, large picture", {4, false}, 900, false},
      {"seven lines beside the title, 720 x 540", {7, false}, 330, false},
      {"seven lines above the title, 720 x 540", {7, true}, 330, false},
      {"five lines above the title, results", {5, true}, 330, true},
      {"eight lines beside the title, results", {8, false}, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectDataSet p = DefaultProject();
    p.Options.PL = 25;
    const ProfileFrame base = ComputeProfileFrame(p);
    const ProfileFrame f = c.results
                               ? ComputeResultsViewFrame(p, 14, c.heightPixels, 1, {}, c.block)
                               : ComputeProfileViewFrame(p, 14, c.heightPixels, c.block);
    // Said to be held, as the frame holds it (the program widens a block
    // until this says so).
    EXPECT_TRUE(PileSectionHeld(14, c.heightPixels, c.block, c.results ? 1 : 0));
    // The profile stands where it stood.
    EXPECT_EQ(f.T, base.T);
    EXPECT_EQ(f.B, base.B);
    EXPECT_EQ(f.M, base.M);
    EXPECT_DOUBLE_EQ(f.H, f.Ymax - f.Ymin);
    const double line = 14 * f.H / (c.heightPixels - 1);
    const double top = PileSectionTop(f, line, c.block);
    const double floor = PileSectionFloor(f, line, c.block.aboveElevationTitle);
    // Every line between the floor and the picture's top edge, and the
    // floor above the elevation title where the block stands over it.
    EXPECT_GE(top - c.block.lines * line, floor - 1e-9 * f.H);
    EXPECT_LE(top, f.Ymax);
    if (c.block.aboveElevationTitle) {
      EXPECT_GE(floor, ComputeElevationTitleLevels(f, line).title + 0.5 * line);
    }
    // No more room than it needs.
    if (f.Ymax > base.Ymax) {
      EXPECT_LE(f.Ymax - top, line);
    }
    if (c.results) {
      const ResultAxisLevels l = ComputeResultAxisLevels(f, ComputePileOutline(p).toe, line);
      EXPECT_GE(l.title - 0.5 * line, f.Ymin);
    }
  }
  // A picture too low for the block beside the value axis's texts keeps
  // the texts: the block gives way, not the axis.
  ProjectDataSet p = DefaultProject();
  p.Options.PL = 25;
  const ProfileFrame f = ComputeResultsViewFrame(p, 14, 200, 1, {}, {9, true});
  EXPECT_FALSE(PileSectionHeld(14, 200, {9, true}, 1));
  const double line = 14 * f.H / 199;
  EXPECT_GE(ComputeResultAxisLevels(f, ComputePileOutline(p).toe, line).title - 0.5 * line, f.Ymin);
  EXPECT_EQ(f.Ymax, ComputeProfileFrame(p).Ymax);
}

TEST(ResultCurveExtentTest, EveryQuantityEndsAtTheLengthTheRunAnalysed) {
  // Wrong: with the settlement pile 22 m long and Lmax 18 m, the main view
  // drew the unit shaft resistance down to 22 m, below the toe and through
  // the value axis's texts, and the Analysis Results plot stopped it at
  // 18 m: one quantity, two extents.
  ProjectDataSet p = DefaultProject();
  p.Options.NumIncrements = 90;
  p.Options.PileLNE = 55;
  p.Options.PL = p.Pile.PileLC = 18.0;
  p.Pile.SettlementPileLength = 22.0;
  const int fs = ResultCurveNodeCount(p, 1);
  EXPECT_EQ(fs, 46);  // 45 elements of 0.4 m reach 18 m
  EXPECT_NEAR(ResultCurveNodeDepth(p, 1, fs), 18.0, 1e-9);
  EXPECT_EQ(ResultCurveNodeCount(p, 2), 91);
  EXPECT_NEAR(ResultCurveNodeDepth(p, 2, 91), 18.0, 1e-9);
  // The axis maximum is taken over the drawn nodes alone.
  CapacityResults r;
  for (int j = 1; j <= 56; ++j) r.UnitShaftResult[j] = j <= fs ? 40.0 : 400.0;
  EXPECT_DOUBLE_EQ(ResultAxisMaximum(p, r, 1), 50.0);
  // A settlement pile shorter than Lmax keeps all its nodes; so does a
  // project no run has given a length yet.
  p.Pile.SettlementPileLength = 11.0;
  EXPECT_EQ(ResultCurveNodeCount(p, 1), 56);
  p.Pile.SettlementPileLength = 22.0;
  p.Pile.PileLC = 0;
  EXPECT_EQ(ResultCurveNodeCount(p, 1), 56);
}

}  // namespace

namespace {

TEST(CapacityPlotFrameTest, TheLegendsBandStandsAboveTheQuantityAxissNumbers) {
  // Wrong: the legend stood inside the frame, where the curves and the grid
  // lines ran through its text.
  CapacityPlotTexts texts;
  texts.titleLine = 0.03;
  texts.legendLine = 0.027;
  texts.legendEntries = {1, 2, 1};
  const CapacityPlotFrame base = ComputeCapacityPlotFrame(2500, 25);
  const CapacityPlotFrame f = ComputeCapacityPlotFrame(2500, 25, texts);
  ASSERT_TRUE(f.legendBand);
  EXPECT_FALSE(base.legendBand);
  // The frame, its ticks and numbers stand where they stood.
  EXPECT_EQ(f.topMargin, base.topMargin);
  EXPECT_EQ(f.xL, base.xL);
  EXPECT_EQ(f.y1, base.y1);
  // The band holds the legend's lines, with the gaps, above the numbers'
  // top (0.45 T and half a line above the frame).
  const double H = f.y2 - f.y1;
  const double legendLine = texts.legendLine * H, numbersTop = 0.45 * f.topMargin + 0.5 * 0.03 * H;
  const double lines = 2 * kLegendGap + 1.0 + 1 + 2 * kLegendEntryPitch;
  EXPECT_NEAR(f.y2 - std::max(numbersTop, f.topMargin), lines * legendLine, 1e-9 * H);
  // A title of two lines takes its room below as well.
  texts.titleLines = 2;
  const CapacityPlotFrame g = ComputeCapacityPlotFrame(2500, 25, texts);
  EXPECT_TRUE(g.legendBand);
  EXPECT_NEAR(g.bottomMargin, 2.6 * 0.03 * (g.y2 - g.y1), 1e-9 * (g.y2 - g.y1));
  // A picture too low for them keeps its frame.
  texts.legendLine = 0.2;
  const CapacityPlotFrame low = ComputeCapacityPlotFrame(2500, 25, texts);
  EXPECT_FALSE(low.legendBand);
  EXPECT_EQ(low.y2, base.y2);
}

}  // namespace
