#include "input/core/soil_suggestions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/core/soil_model_choice.h"

namespace {

struct Pair {
  double in, out;
};

TEST(SoilSuggestions, FrictionAngleFromSptBands) {
  // A wrong band edge proposes a friction angle degrees away from the chart.
  const Pair cases[] = {{0, 28},  {4, 28},  {7, 29},  {10, 30}, {30, 36},
                        {50, 41}, {55, 42}, {60, 43}, {61, 43}, {200, 43}};
  for (const Pair& c : cases) EXPECT_NEAR(FrictionAngleFromSpt(c.in), c.out, 1e-9) << c.in;
}

TEST(SoilSuggestions, FrictionAngleFromConeInEitherUnitSystem) {
  // The cone resistance must be taken in the project's own units: 10 MPa and
  // 1450.38 lbs/in^2 are the same cone.
  EXPECT_NEAR(StrengthAsFrictionAngle(10.0, kCpt, kUnitsSI), 38.67, 0.005);
  EXPECT_NEAR(StrengthAsFrictionAngle(1450.38, kCpt, kUnitsEnglish), 38.67, 0.005);
  const Pair kpa[] = {{1000, 30}, {2026, 30}, {3039, 32.5}, {4052, 35}, {20260, 45}};
  for (const Pair& c : kpa) EXPECT_NEAR(FrictionAngleFromCone(c.in), c.out, 1e-9) << c.in;
  EXPECT_NEAR(StrengthAsFrictionAngle(30.0, kSptN, kUnitsSI), 36.0, 1e-9);
  EXPECT_NEAR(StrengthAsFrictionAngle(33.0, kDirectStrength, kUnitsEnglish), 33.0, 1e-12);
}

TEST(SoilSuggestions, UsaceNqChart) {
  // The chart is a piecewise parabola; a wrong interval or point order gives
  // values off the chart.
  const Pair cases[] = {{28.69, 20.0}, {30, 22.787}, {35, 40.373}, {45, 174.68},
                        {46, 200},     {60, 200},    {0, 1.0}};
  for (const Pair& c : cases) {
    double nq = -1;
    BearingFactorNq(c.in, nq);
    EXPECT_NEAR(nq, c.out, 0.005) << c.in;
  }
}

TEST(SoilSuggestions, ApiSandBetaAndNq) {
  // API sand proposals: beta = tan(phi - 5), 0.1 for tiny angles; Nq by bands.
  EXPECT_NEAR(SandBeta(35), 0.57735, 1e-5);
  EXPECT_NEAR(SandBeta(5.0), 0.1, 1e-12);
  const Pair nq[] = {{15, 8}, {22.5, 10}, {27.5, 16}, {35, 40}, {37.5, 45}, {42, 50}};
  for (const Pair& c : nq) EXPECT_NEAR(ApiSandNq(c.in), c.out, 1e-9) << c.in;
}

TEST(SoilSuggestions, FhwaClayAndSandSuggestions) {
  // FHWA proposals out of their bands or limits would overstate shaft friction.
  const Pair alpha[] = {{100, 0.55}, {151.95, 0.55}, {202.6, 0.50}, {260, 0.4}};
  for (const Pair& c : alpha) EXPECT_NEAR(FhwaClayAlpha(c.in), c.out, 1e-9) << c.in;
  EXPECT_NEAR(FhwaSandBeta(0), 1.2, 1e-12);
  EXPECT_NEAR(FhwaGravellySandBeta(0), 1.8, 1e-12);
  EXPECT_NEAR(FhwaGravelBeta(0), 3.0, 1e-12);
  EXPECT_NEAR(FhwaSandBeta(16), 1.5 - 0.245 * 4, 1e-12);
  EXPECT_NEAR(FhwaSandBeta(1000), 0.25, 1e-12);
  EXPECT_NEAR(FhwaGravelBeta(10), 3.4 * std::exp(-0.85), 1e-12);
}

TEST(SoilSuggestions, LayerTopDepthSkipsNullLayersAndConvertsFeet) {
  // A null layer above a sand must not lower its FHWA beta; English
  // thicknesses enter the correlation in metres.
  SoilLayerTable soil;
  soil.LayerNo = 3;
  soil.LayerType[1] = kNullMaterial;
  soil.LayerThk[1] = 7.0;
  soil.LayerType[2] = kCohesionlessSoil;
  soil.LayerThk[2] = 10.0;
  soil.LayerType[3] = kCohesionlessSoil;
  EXPECT_DOUBLE_EQ(LayerTopDepth(soil, 1, kUnitsSI), 0.0);
  EXPECT_DOUBLE_EQ(LayerTopDepth(soil, 2, kUnitsSI), 0.0);
  EXPECT_DOUBLE_EQ(LayerTopDepth(soil, 3, kUnitsSI), 10.0);
  EXPECT_NEAR(LayerTopDepth(soil, 3, kUnitsEnglish), 3.048, 1e-12);
  MethodParams stored;
  EXPECT_NEAR(
      SuggestionsOnDisplay(231, 30, 1, kUnitsSI, LayerTopDepth(soil, 2, kUnitsSI), stored)[1], 1.2,
      1e-12);
}

TEST(SoilSuggestions, RationalBetaAndRock) {
  // Rational beta K0 and the rock mass modulus, from each strength kind.
  double phi = 0, n = 0;
  RationalBetaInputs(35, kDirectStrength, kUnitsSI, phi, n);
  EXPECT_NEAR(RationalBetaK0(phi, n), 0.6883, 5e-5);
  RationalBetaInputs(10, kSptN, kUnitsSI, phi, n);
  EXPECT_NEAR(phi, 36.7, 1e-9);
  RationalBetaInputs(10, kCpt, kUnitsSI, phi, n);
  EXPECT_NEAR(n, 2.0, 1e-12);
  EXPECT_NEAR(RockMassModulus(5.0, kUnitsSI), 480754.6, 0.05);
  EXPECT_NEAR(RockMassModulus(5.0, kUnitsEnglish), 480754.6 * 0.14503773757567412, 0.05);
  EXPECT_NEAR(StrengthAsRockStrengthMPa(725.1886878783705, kDirectStrength, kUnitsEnglish), 5.0,
              1e-9);
  EXPECT_NEAR(StrengthAsShearStrengthKPa(10, kSptN, kUnitsSI), 50.0, 1e-12);
}

struct PageCase {
  int model;
  double f;
  int kind;
  double s1, s2, s3, s4, s5;
};

TEST(SoilSuggestions, WhatEachPageProposesWhenShown) {
  // The values a ticked "Resistance Parameters (Default)" shows per method.
  MethodParams stored;
  stored[1] = 9;
  stored[2] = 0.9;
  stored[3] = 0.4;
  stored[4] = 0.7;
  stored[5] = 0.3;
  const PageCase cases[] = {
      {121, 50, 1, 0.5, 0.9, 0.4, 0.7, 0.3},
      {124, 50, 1, 2.0, 5.0, 25.0, 0.7, 0.3},
      {131, 35, 1, 0.577350, 40.0, 0.4, 0.7, 0.3},
      {133, 30, 2, 0, 0, 0.4, 0.7, 0.3},  // SPT-N 30 is 36 degrees: set below
      {135, 30, 1, 29.0, 0.9, 0.4, 0.7, 0.3},
      {221, 202.6, 1, 0.5, 0.9, 0.4, 0.7, 0.3},
      {234, 35, 1, 0.6883, 0.9, 0.4, 0.7, 0.3},
      {241, 5, 1, 0.63, 0.5, 2.5, 480754.6, 0.25},
      {300, 5, 1, 9, 0.9, 0.4, 0.7, 0.3},
  };
  for (PageCase c : cases) {
    if (c.model == 133) {  // N = 30 gives 36 degrees
      c.s1 = std::tan(31.0 * 3.14159265358979323846 / 180.0);
      BearingFactorNq(36.0, c.s2);
    }
    const MethodParams s = SuggestionsOnDisplay(c.model, c.f, c.kind, kUnitsSI, 0.0, stored);
    const double want[] = {c.s1, c.s2, c.s3, c.s4, c.s5};
    for (int i = 1; i <= 5; ++i)
      EXPECT_NEAR(s[i], want[i - 1], 1e-4 * (1 + std::abs(want[i - 1]))) << c.model << " " << i;
  }
}

TEST(SoilSuggestions, WhatAMethodChangeFillsIn) {
  // A newly picked method starts from fixed values, the layer's limits, or
  // its strength (taken by its input kind) and depth.
  const double fs = 1234, fb = 56789;
  EXPECT_DOUBLE_EQ(MethodStartValues(200, 0, 1, kUnitsSI, 0.0, fs, fb)[2], fb);
  EXPECT_DOUBLE_EQ(MethodStartValues(250, 0, 1, kUnitsEnglish, 0.0, fs, fb)[1], 50.0);
  EXPECT_DOUBLE_EQ(MethodStartValues(232, 0, 1, kUnitsSI, 0.0, fs, fb)[1], 1.8);
  const MethodParams rb = MethodStartValues(234, 35, 1, kUnitsSI, 0.0, fs, fb);
  EXPECT_NEAR(rb[1], 0.6883, 5e-5);
  EXPECT_DOUBLE_EQ(rb[2], 1.0);
  EXPECT_DOUBLE_EQ(rb[3], 0.47);
  EXPECT_DOUBLE_EQ(rb[4], 0.8);
  // FHWA clay from a cone resistance of 6 MPa: su = 300 kPa -> 0.4, not an
  // su of 6 kPa.
  EXPECT_DOUBLE_EQ(MethodStartValues(221, 6.0, kCpt, kUnitsSI, 0.0, fs, fb)[1], 0.4);
  const MethodParams rock = MethodStartValues(400, 5.0, 1, kUnitsSI, 0.0, fs, fb);
  EXPECT_DOUBLE_EQ(rock[1], 500.0);
  EXPECT_NEAR(rock[3], 480754.6, 0.05);
  // The API sand's Nq is the page's own for the angle (40 at 35 degrees),
  // never a coarse step of it.
  EXPECT_DOUBLE_EQ(MethodStartValues(131, 35, 1, kUnitsSI, 0.0, fs, fb)[2], 40.0);
}

TEST(SoilSuggestions, AMethodChangeProposesWhatTheShownPageProposes) {
  // A default box ticked anew (a method change) and the page shown for a
  // layer propose the same tied values: the FHWA betas follow the depth of
  // the layer's top in both, not a fixed value on a change. The rows the box
  // does not govern keep their stored values on display.
  MethodParams stored;
  for (int i = 1; i <= 5; ++i) stored[i] = 100.0 + i;
  struct Case {
    int model;
    double f;
    double z;
    int proposed;  // slots 1..proposed are proposals
  };
  const Case cases[] = {{121, 50, 0, 1},  {123, 50, 0, 1}, {124, 50, 0, 3}, {131, 35, 0, 2},
                        {133, 35, 0, 2},  {134, 30, 0, 1}, {135, 30, 0, 1}, {136, 30, 0, 1},
                        {221, 150, 0, 1}, {231, 35, 9, 1}, {232, 35, 9, 1}, {233, 35, 9, 1},
                        {234, 35, 0, 1},  {241, 5, 0, 5}};
  for (const Case& c : cases) {
    const MethodParams shown = SuggestionsOnDisplay(c.model, c.f, 1, kUnitsSI, c.z, stored);
    const MethodParams chosen = MethodStartValues(c.model, c.f, 1, kUnitsSI, c.z, 0, 0);
    for (int i = 1; i <= c.proposed; ++i)
      EXPECT_DOUBLE_EQ(chosen[i], shown[i]) << c.model << " slot " << i;
    for (int i = c.proposed + 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(shown[i], stored[i]) << c.model;
  }
  EXPECT_NEAR(MethodStartValues(231, 35, 1, kUnitsSI, 9.0, 0, 0)[1], 1.5 - 0.245 * 3.0, 1e-12);
}

}  // namespace
