// The massive-rock resistance and the sample deflections of every p-y code
// against values worked out apart from the program from the published
// formulas and lists.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lateral/core/pycurves/py_coefficients.h"
#include "lateral/core/pycurves/py_models.h"
#include "project/core/project_data.h"

namespace {

TEST(PYUltimateResistance, MassiveRockTakesTheLesserOfItsWedgeAndFlow) {
  // Wrong: the Hoek-Brown wedge near the rock surface or the flow around
  // the pile deeper down, or the choice between them, differs from its
  // formula. Values worked out apart (gamma' = 12 kN/m^3, H > 0).
  struct Case {
    double sigmaCi, mi, gsi, gamma, b, x, slope, f;
  } cases[] = {
      {1, 5, 30, 12, 1, 0.1, 0, 48.484382991600555},    // wedge
      {1, 5, 30, 12, 1, 0.5, 0, 137.9170497932474},     // wedge
      {1, 5, 10, 12, 1, 0.5, 0, 94.19597852849553},     // wedge, GSI below 25
      {1, 5, 30, 12, 1, 0.5, 10, 116.73494717047826},   // wedge, slope with H
      {1, 5, 30, 12, 1, 0.5, -10, 166.71478211866457},  // wedge, slope against H
      {10, 10, 50, 12, 1, 2, 0, 1665.1757475637517},    // flow
      {10, 10, 50, 12, 1, 10, 0, 2259.3399210677635},   // flow
      {5, 8, 20, 12, 1.2, 3, 0, 1038.7543373393221},    // flow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " slope " << c.slope << " gsi " << c.gsi);
    double f = -1, g = -1, y = 7;
    ASSERT_EQ(PYUltimateResistance(43, kRock, 0, c.gamma, c.sigmaCi, c.mi, c.gsi, 1, c.slope, 0,
                                   100, c.b, c.x, f, g, y),
              kPYComputed);
    EXPECT_NEAR(f, c.f, 1e-9 * c.f);
    EXPECT_EQ(g, f);
    EXPECT_EQ(y, 0);
  }
}

TEST(PYDeflectionPoints, EveryCodeSamplesItsPublishedList) {
  // Wrong: a sample deflection of a curve (the strong-rock steps, the
  // cyclic stiff-clay scale 4.1, a list's multiplier) differs from its
  // list, so the curve drawn and tabulated is not the model's.
  const double b = 1.2, x = 1.2, yRef = 0.01;
  const double As = 0.459;  // static stiff-clay A at x/b = 1
  std::vector<double> k24;  // 0 .. 24
  for (int k = 0; k <= 24; ++k) k24.push_back(k);
  auto times = [](std::vector<double> v, double f) {
    for (double& e : v) e *= f;
    return v;
  };
  std::vector<double> strongRock{0};
  for (int k = 4; k <= 27; ++k) strongRock.push_back(k * 1e-4);
  std::vector<double> elasticPlastic{0};
  for (int k = 1; k <= 19; ++k) elasticPlastic.push_back(0.05 * k);
  for (double v : {1.0, 1.05, 1.1, 1.15, 1.2}) elasticPlastic.push_back(v);
  struct List {
    int code, kind;
    double scale;
    std::vector<double> multipliers;
  } lists[] = {
      {11, 1, b, times(k24, 1.0 / 200)},
      {12, 0, b, times(k24, 1.0 / 200)},
      {21, 1, yRef, {0, 0.008, 0.25, 0.5, 0.75, 1,   1.25, 1.5, 1.75, 2,   2.25, 2.5, 2.75,
                     3, 8,     8.2,  8.4, 8.6,  8.8, 9,    9.2, 9.4,  9.6, 9.8,  10}},
      {22, 1, yRef, {0, 0.008, 0.25, 0.5, 0.75, 1,   1.25, 1.5, 1.75, 2,   2.25, 2.5, 2.75,
                     3, 8,     8.2,  8.4, 8.6,  8.8, 9,    9.2, 9.4,  9.6, 9.8,  10}},
      {21, 0, yRef, {0, 0.008, 0.25, 0.5, 0.75, 1,  1.25, 1.5, 1.75, 2,  2.25, 2.5, 2.75,
                     3, 5,     7,    9,   11,   13, 15,   17,  19,   21, 23,   25}},
      {22, 2, yRef, {0, 0.008, 0.25, 0.5, 0.75, 1,  1.25, 1.5, 1.75, 2,  2.25, 2.5, 2.75,
                     3, 5,     7,    9,   11,   13, 15,   17,  19,   21, 23,   25}},
      {23, 1, yRef, {0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4,  0.8,  1.2,  1.6, 4,
                     8, 16,      16.4,   16.8,   17.2,  17.6,  18,   18.4, 18.8, 19.2, 19.6, 20}},
      {24, 0, yRef, {0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4,  0.8,  1.2,  1.6, 4,
                     8, 16,      16.4,   16.8,   17.2,  17.6,  18,   18.4, 18.8, 19.2, 19.6, 20}},
      {25, 1, As * yRef, {0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  5.5, 6,
                          10, 14,  18, 19,  20, 21,  22, 23,  24, 25,  26, 27}},
      {25, 0, 4.1 * As * yRef, {0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3, 0.35, 0.4,
                                0.45, 0.48, 0.51, 0.54, 0.57, 0.6,  0.8, 1,    1.2,
                                1.4,  1.6,  1.8,  2,    2.2,  2.4,  2.6}},
      {31, 1, b, {0,      0.0017, 0.0033, 0.005,  0.0067, 0.0083, 0.01,   0.0117, 0.0133,
                  0.015,  0.0167, 0.0188, 0.0208, 0.0229, 0.025,  0.0271, 0.0292, 0.0313,
                  0.0333, 0.0354, 0.0375, 0.0396, 0.0417, 0.0438, 0.0458}},
      {32, 0, b, {0,      0.0017, 0.0033, 0.005,  0.0067, 0.0083, 0.01,   0.0117, 0.0133,
                  0.015,  0.0167, 0.0188, 0.0208, 0.0229, 0.025,  0.0271, 0.0292, 0.0313,
                  0.0333, 0.0354, 0.0375, 0.0396, 0.0417, 0.0438, 0.0458}},
      {33, 1, yRef, {0,    0.07, 0.13, 0.2,  0.27, 0.33, 0.4,  0.47, 0.53, 0.6,  0.67, 0.73, 0.8,
                     0.87, 0.93, 1,    1.07, 1.13, 1.2,  1.27, 1.33, 1.4,  1.47, 1.53, 1.6}},
      {41, 1, yRef, times(k24, 0.8)},
      {42, 1, b, strongRock},
      {42, 0, b, strongRock},
      {43, 1, b, times(k24, 0.005)},
      {52, 0, b, times(k24, 0.005)},
      {44, 1, yRef, {0,   0.2, 0.4, 0.6, 0.8, 1,   1.4, 1.8, 2.2,  2.6, 3,    3.2, 3.4,
                     3.6, 3.8, 4,   5.2, 6.4, 7.6, 8.8, 10,  10.5, 11,  11.5, 12}},
      {51, 1, yRef, elasticPlastic},
  };
  for (const List& l : lists) {
    SCOPED_TRACE(testing::Message() << "code " << l.code << " kind " << l.kind);
    ASSERT_EQ(l.multipliers.size(), 25u);
    double y[kPYCurvePointCount];
    for (double& v : y) v = -1;
    PYDeflectionPoints(l.code, l.kind, b, x, yRef, y);
    for (int k = 0; k < kPYCurvePointCount; ++k) {
      const double expected = l.scale * l.multipliers[k];
      EXPECT_NEAR(y[k], expected, 1e-12 * (1 + expected) + 1e-15) << "point " << k + 1;
    }
  }
}

}  // namespace
