#include "lateral/core/pycurves/cone_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct Layers {
  SoilLayerTable soil{};

  Layers& Add(int cls, int strengthKind, double thk, double gamma, double s, double increase = 0,
              int waterState = 2) {
    const int i = ++soil.LayerNo;
    soil.LayerType[i] = cls, soil.StrengthInput[i] = strengthKind, soil.LayerThk[i] = thk;
    soil.LayerWaterState[i] = waterState;
    soil.LayerParams(1, i) = gamma, soil.LayerParams(2, i) = s, soil.LayerParams(8, i) = increase;
    return *this;
  }
  double At(double z) const {
    double qc = -1;
    ConeResistanceAtDepth(z, soil, qc);
    return qc;
  }
  double Average(double z0, double b) const {
    double qc = -1;
    AverageConeResistance(z0, b, soil, qc);
    return qc;
  }
};

TEST(ConeResistanceAtDepth, EveryClassAndStrengthKind) {
  Layers sand;
  sand.Add(kCohesionlessSoil, kDirectStrength, 20, 20, 30, 0, 1);  // gamma' = 10
  EXPECT_NEAR(sand.At(10), 1803.8, 0.05);                          // phi 30 at sigma'v = 100 kPa

  struct Case {
    int cls, kind;
    double s, increase, z, qc;
  };
  // gamma' 10, so sigma'v = 10 z; the increase per metre below the layer top.
  const Case cases[] = {
      {kCohesiveSoil, kDirectStrength, 50, 2, 4, 40 + 15 * 58},
      {kCohesiveSoil, kSptN, 10, 2, 4, 40 + 75 * 10},
      {kCohesiveSoil, kCpt, 2.5, 0, 4, 2500},
      {kCohesionlessSoil, kSptN, 20, 5, 4, 405.2 * 20},
      {kCohesionlessSoil, kCpt, 10, 0.5, 4, 12000},
      {kRock, kDirectStrength, 2, 0.1, 4, 40 + 7500 * 2.4},
      {kRock, kSptN, 50, 1, 4, 40 + 37.5 * 50},
      {kRock, 9, 3, 0, 4, 3000},
      {kNullMaterial, kDirectStrength, 50, 0, 4, 0},
  };
  for (const Case& c : cases) {
    Layers l;
    l.Add(c.cls, c.kind, 20, 20, c.s, c.increase, 1);
    EXPECT_NEAR(l.At(c.z), c.qc, 1e-9) << c.cls << " kind " << c.kind;
  }
  Layers none;
  EXPECT_EQ(none.At(3), 0.0);
  EXPECT_EQ(sand.At(-1), 0.0);
  // Below the profile: the last layer, measured from its top.
  Layers two;
  two.Add(kCohesiveSoil, kCpt, 5, 18, 1).Add(kCohesiveSoil, kCpt, 5, 18, 2, 0.1);
  EXPECT_NEAR(two.At(12), 1000 * (2 + 0.1 * 7), 1e-9);
}

TEST(AverageConeResistance, WeightedZonesAboveAndBelow) {
  Layers l;
  l.Add(kCohesiveSoil, kCpt, 10, 18, 1).Add(kCohesiveSoil, kCpt, 10, 18, 3);
  // Symmetric zone across the boundary at 10 m: six points above at 1 MPa
  // but the last (10 m, the lower layer), five below at 3 MPa.
  EXPECT_NEAR(l.Average(10, 2), (5 * 1000 + 3000 + 5 * 3000) / 11.0, 1e-9);
  // At the surface only the lower zone counts.
  EXPECT_NEAR(l.Average(0, 2), 1000, 1e-9);
  // At the bottom only the upper six points.
  EXPECT_NEAR(l.Average(20, 2), 3000, 1e-9);
}

// Mended: below the profile the lower step turned negative and weighted the
// points with negative lengths; a profile of zero thickness gave 0/0.
TEST(AverageConeResistance, ZonesStayWithinTheProfile) {
  Layers l;
  l.Add(kCohesiveSoil, kCpt, 10, 18, 1).Add(kCohesiveSoil, kCpt, 10, 18, 3);
  EXPECT_NEAR(l.Average(21, 2), 3000, 1e-9);  // only the part above the bottom
  EXPECT_NEAR(l.Average(40, 2), 3000, 1e-9);  // wholly below: q_c at the depth
  Layers flat;
  flat.Add(kCohesiveSoil, kCpt, 0, 18, 2);
  EXPECT_NEAR(flat.Average(0, 1), 2000, 1e-9);
  Layers none;
  EXPECT_EQ(none.Average(0, 1), 0.0);
}

}  // namespace
