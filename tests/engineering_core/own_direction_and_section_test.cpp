// Each quantity is of its own direction and its own section: a column
// titled "uplift" is the pile pulled out whatever loading type the run was
// made with, a compression value the pile pushed in, and a pile shortens
// by its own material area times its modulus whatever settlement method
// is chosen. Held against the engineering, for every method of the
// registry and every section, not against worked values of one case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/fleming_settlement.h"
#include "analysis/core/input_check.h"
#include "analysis_core/analysis_fixtures.h"
#include "input/core/design_factors.h"
#include "project/core/analysis_models.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "project/core/section_properties.h"
#include "views/core/design_resistances.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The new project with its first layer given `model`, a 20 m pile in 40
// increments and elements over 40 m of that soil (a null layer standing on
// the new project's rock).
ProjectDataSet WithModel(const AnalysisModel& m) {
  ProjectDataSet p = fixtures::NewProjectWithModel(m);
  p.Options.PL = 20.0;
  p.Options.NumIncrements = 40;
  p.Options.PileLNE = 40;
  return p;
}

std::unique_ptr<ResultDataSet> RunAs(ProjectDataSet p, int loadingType) {
  p.Loads.LoadingType = loadingType;
  auto r = std::make_unique<ResultDataSet>();
  const RunComputation run = ComputeRunResults(p, *r);
  EXPECT_EQ(run.checkCode, kInputAccepted);
  return r;
}

TEST(OwnDirection, ThePilesQuantitiesAreTheSameUnderEitherLoadingType) {
  // Wrong: under "Comp" the uplift columns made of the compression shaft
  // (23 to 54 % above the uplift law for ICP-05 sand, UWA-05 and the third
  // cone method, on the unsafe side), and under "Uplift" the compression
  // columns made of the uplift shaft. Every quantity but the unit shaft
  // resistance, which goes with the settlement analysis, is the same pile's
  // whatever the loading type, for every method and every design code; and
  // each direction's shaft is the one the settlement analysis finds for
  // the pile loaded that way.
  for (const AnalysisModel& m : AnalysisModels()) {
    SCOPED_TRACE(m.code);
    const ProjectDataSet p = WithModel(m);
    const auto pushed = RunAs(p, kCompression);
    const auto pulled = RunAs(p, kUplift);
    const int toe = p.Options.NumIncrements + 1;
    EXPECT_NEAR(pushed->Settlement.ShaftUltimate, pushed->Capacity.ShaftCapacity[toe],
                1e-9 * (1 + pushed->Settlement.ShaftUltimate));
    EXPECT_NEAR(pulled->Settlement.ShaftUltimate, pulled->Capacity.UpliftShaftCapacity[toe],
                1e-9 * (1 + pulled->Settlement.ShaftUltimate));
    for (int code = 1; code <= 7; ++code) {
      DesignSettings d = p.Design;
      d.DesignCode = code;
      SetDesignCodeDefaults(d, code, p.Pile.PileType);
      for (int k = 2; k <= DesignQuantityCount(code); ++k) {
        for (int i = 1; i <= toe; i += 8) {
          const double a = DesignQuantityAtNode(d, pushed->Capacity, k, i);
          const double b = DesignQuantityAtNode(d, pulled->Capacity, k, i);
          ASSERT_NEAR(a, b, 1e-12 * (1 + std::fabs(a)))
              << "code " << code << " quantity " << k << " node " << i;
        }
      }
    }
  }
}

TEST(OwnDirection, ADrivenPileInOneSandLayerAsWorkedApart) {
  // The shafts of a driven 0.6 m pile 12 m long in one dry sand layer
  // (19 kN/m^3), pushed in and pulled out, worked apart: the uplift laws
  // of these methods give less, and a "Comp" run stated the larger as its
  // uplift resistance (and an "Uplift" run the smaller as Qs).
  struct Case {
    int model, input;
    double strength;             // as the input gives it
    double increment;            // of the cone resistance with depth (MPa/m)
    double compression, uplift;  // kN
  } const cases[] = {{kIcpSand, kCpt, 15.0, 0.2, 2171.7, 1765.8},
                     {kFugroSand, kSptN, 30.0, 0.0, 2284.5, 1486.0},
                     {kUwaSand, kDirectStrength, 34.0, 0.0, 728.2, 546.1}};
  for (const Case& c : cases) {
    ProjectDataSet p = WithModel(*FindAnalysisModel(c.model));
    SoilLayerTable& s = p.Soil;
    s.StrengthInput[1] = c.input;
    s.LayerWaterState[1] = 0;
    s.LayerParams(1, 1) = 19.0;
    s.LayerParams(2, 1) = c.strength;
    SetLayerDefaults(s, 1, kUnitsSI);
    s.LayerParams(8, 1) = c.increment;
    p.Options.PL = 12.0;
    p.Options.NumIncrements = 24;
    p.Pile.SettlementPileLength = 12.0;
    p.Options.PileLNE = 30;
    for (int loading : {kCompression, kUplift}) {
      SCOPED_TRACE(testing::Message() << c.model << (loading == kUplift ? " uplift" : ""));
      const auto r = RunAs(p, loading);
      EXPECT_NEAR(r->Capacity.ShaftCapacity[25], c.compression, 0.05);
      EXPECT_NEAR(r->Capacity.UpliftShaftCapacity[25], c.uplift, 0.05);
    }
  }
}

// A pile `section` of the same outside size as a solid circle of diameter
// D, with the modulus that gives it the circle's axial stiffness Ep A.
struct SectionCase {
  const char* name;
  int type;
  Arr1<double, 4> dims;
};

TEST(OwnSection, SectionsOfTheSameAxialStiffnessShortenAlikeUnderEitherMethod) {
  // Wrong: Fleming's method shortened every pile as a solid circle of its
  // first dimension (a pipe's outside diameter, an H's flange width, a
  // square's side), so a plugged pipe settled 7.265 mm where a solid pile
  // of the same Ep A settled 8.750 mm, while the load-transfer analysis
  // gave both 3.597 mm. Two sections of equal Ep A whose soil takes the
  // same resistances settle alike under both methods: a plugged pipe and a
  // solid circle of its diameter, a plugged H and a solid rectangle of its
  // flange width and depth.
  struct Pair {
    const char* name;
    int type;
    Arr1<double, 4> dims;
    int solidType;
    Arr1<double, 4> solidDims;
  };
  const Pair pairs[] = {
      {"pipe", kPipeSection, {0.6, 0.56, 0, 0}, kCircular, {0.6, 0, 0, 0}},
      {"H", kHSection, {0.4, 0.45, 0.02, 0.03}, kRectangular, {0.4, 0.45, 0, 0}},
  };
  for (const Pair& c : pairs) {
    for (int method : {kLoadTransferMethod, kFlemingMethod}) {
      SCOPED_TRACE(testing::Message() << c.name << " method " << method);
      // API sand reads neither the section's shape nor its size.
      ProjectDataSet p = WithModel(*FindAnalysisModel(kApiSand));
      p.Options.PlugCondition = kPlugged;
      p.Options.SettlementMethod = method;
      p.Options.PileModulus = 2.0e8;
      p.Loads.AxialLoad = 400;
      p.Pile.SectionType = c.type;
      p.Pile.SectionDim = c.dims;
      ProjectDataSet solid = p;
      solid.Pile.SectionType = c.solidType;
      solid.Pile.SectionDim = c.solidDims;
      const auto area = [](const PileData& pile) {
        return SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                                 pile.SectionDim[3], pile.SectionDim[4])
            .steelArea;
      };
      solid.Options.PileModulus = p.Options.PileModulus * area(p.Pile) / area(solid.Pile);
      const auto a = RunAs(p, kCompression);
      const auto b = RunAs(solid, kCompression);
      ASSERT_GT(a->Settlement.TopSettlement, 0.0);
      EXPECT_NEAR(a->Settlement.TopSettlement, b->Settlement.TopSettlement,
                  1e-9 * b->Settlement.TopSettlement);
    }
  }
}

TEST(OwnSection, FlemingsShorteningIsTheSectionsOwnForEverySection) {
  // Wrong: the elastic shortening of Fleming's method divided by the
  // circle of the first dimension. With the same soil response (Qs, Qb,
  // the size D), every section of the same Ep A settles as the solid
  // circle of that size does, at every point of the curve, in a pile with
  // a free length in water and one without.
  const SectionCase sections[] = {
      {"square", kRectangular, {0.6, 0.6, 0, 0}},
      {"pipe", kPipeSection, {0.6, 0.56, 0, 0}},
      {"H", kHSection, {0.6, 0.6, 0.02, 0.03}},
      {"octagon", kOctagonal, {0.6, 0, 0, 0}},
      {"user-defined", kUserDefinedSection, {0.6, 1.9, 0.2, 0}},
  };
  for (double water : {0.0, 5.0}) {
    for (const SectionCase& c : sections) {
      SCOPED_TRACE(testing::Message() << c.name << " water " << water);
      ProjectDataSet p = WithModel(*FindAnalysisModel(kIcpSand));
      if (water > 0) {
        // The top of the pile stands in water over the sand.
        p.Soil.LayerNo = 2;
        p.Soil.LayerThk[2] = p.Soil.LayerThk[1];
        p.Soil.LayerType[2] = p.Soil.LayerType[1];
        p.Soil.LayerThk[1] = water;
        p.Soil.LayerType[1] = kNullMaterial;
      }
      p.Options.PileModulus = 2.0e8;
      p.Pile.SectionType = c.type;
      p.Pile.SectionDim = c.dims;
      const double A =
          SectionProperties(c.type, c.dims[1], c.dims[2], c.dims[3], c.dims[4]).steelArea;
      ProjectDataSet circle = p;
      circle.Pile.SectionType = kCircular;
      circle.Pile.SectionDim = {0.6, 0, 0, 0};
      circle.Options.PileModulus = p.Options.PileModulus * A / (kPi * 0.36 / 4);
      const FlemingResult own = FlemingSettlement(p, 20, 2000, 800, 50, 1500);
      const FlemingResult solid = FlemingSettlement(circle, 20, 2000, 800, 50, 1500);
      ASSERT_EQ(own.status, kStatusCompleted);
      EXPECT_NEAR(own.st, solid.st, 1e-12);
      for (int n = 1; n <= 20; ++n) EXPECT_NEAR(own.S[n], solid.S[n], 1e-12) << n;
    }
  }
}

}  // namespace
