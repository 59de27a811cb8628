#include <gtest/gtest.h>

#include <cmath>

#include "lateral/core/pycurves/py_models.h"

namespace {

struct Ultimate {
  double f = -1, g = -1, yRef = -1;
  PYResistanceNote note = kPYComputed;
};

struct Inputs {
  int code = 21, soilClass = 2, kind = 1;
  double gamma = 10, s = 30, pa = 0.01, pb = 0.5;
  double slope = 0, batter = 0, H = 100, b = 1, x = 2;
};

Ultimate Compute(const Inputs& in) {
  Ultimate u;
  u.note = PYUltimateResistance(in.code, in.soilClass, 1, in.gamma, in.s, in.pa, in.pb, in.kind,
                                in.slope, in.batter, in.H, in.b, in.x, u.f, u.g, u.yRef);
  return u;
}

// The independently computed resistances of the soft-clay, sand and weak
// rock models.
TEST(PYUltimateResistance, CheckValues) {
  Inputs clay;  // b = 1, c = 30, gamma' = 10, J = 0.5, x = 2, eps50 = 0.01
  Ultimate u = Compute(clay);
  EXPECT_NEAR(u.f, 140.0, 1e-9);
  EXPECT_NEAR(u.g, 140.0, 1e-9);
  EXPECT_NEAR(u.yRef, 0.025, 1e-12);
  clay.kind = 0;
  u = Compute(clay);
  EXPECT_NEAR(u.f, 0.72 * 140.0, 1e-9);
  EXPECT_NEAR(u.g, 28.0, 1e-9);
  clay.x = 0;  // at the surface the cyclic residual is zero
  EXPECT_EQ(Compute(clay).g, 0.0);

  Inputs sand;
  sand.code = 31, sand.soilClass = 3, sand.s = 30;
  u = Compute(sand);
  EXPECT_NEAR(u.f, 181.72, 0.005);  // A = 3 - 0.8 x/b = 1.4 times p_s = 129.80
  EXPECT_NEAR(u.yRef, 3.0 / 80.0, 1e-12);
  sand.code = 51;  // the sand wedge without the factor A
  EXPECT_NEAR(Compute(sand).f, 129.80, 0.005);
  sand.code = 31, sand.kind = 0;
  EXPECT_NEAR(Compute(sand).f, 0.9 * 129.80, 0.005);

  Inputs rock;
  rock.code = 41, rock.soilClass = 4, rock.s = 1, rock.pa = 50, rock.pb = 0.0005;
  rock.x = 1;
  EXPECT_NEAR(Compute(rock).f, 1600.0, 1e-9);
  rock.x = 4;
  u = Compute(rock);
  EXPECT_NEAR(u.f, 3466.6667, 1e-4);
  EXPECT_NEAR(u.yRef, 0.0005, 1e-15);
  rock.x = 3;  // at exactly 3 b the shallow formula
  EXPECT_NEAR(Compute(rock).f, 2000.0 / 3.0 * 5.2, 1e-9);
}

TEST(PYUltimateResistance, SlopeAndBatterCorrections) {
  Inputs clay;
  clay.s = 100;  // far below the 9 c b cap
  const double flat = Compute(clay).f;
  clay.slope = 10;
  EXPECT_NEAR(Compute(clay).f, flat / (1 + std::tan(10 * M_PI / 180)), 1e-9);
  clay.H = -100;
  EXPECT_NEAR(Compute(clay).f, flat / (1 - std::tan(10 * M_PI / 180)), 1e-9);
  clay.slope = 0, clay.H = 100;

  clay.batter = 10;
  EXPECT_NEAR(Compute(clay).f / flat, 1.005, 1e-12);
  clay.batter = -10;
  EXPECT_NEAR(Compute(clay).f / flat, 1.595, 1e-12);
  clay.H = -100;  // the sign of the product decides
  EXPECT_NEAR(Compute(clay).f / flat, 1.005, 1e-12);
  clay.H = 0;
  EXPECT_NEAR(Compute(clay).f / flat, 1.0, 1e-12);

  // A code without a model keeps f and g, and still takes the batter factor.
  double f = 10, g = 20, y = 0.3;
  PYUltimateResistance(26, 2, 1, 10, 30, 0, 0, 1, 0, -10, 1, 1, 2, f, g, y);
  EXPECT_NEAR(f, 15.95, 1e-12);
  EXPECT_NEAR(g, 31.9, 1e-12);
  EXPECT_EQ(y, 0.3);
}

TEST(PYUltimateResistance, OtherModels) {
  Inputs in;
  in.code = 52, in.pb = 10000;
  Ultimate u;
  u.yRef = 0.7;
  PYUltimateResistance(52, 2, 1, 10, 0, 0, 10000, 1, 0, 0, 1, 1, 2, u.f, u.g, u.yRef);
  EXPECT_NEAR(u.f, 1000, 1e-9);
  EXPECT_EQ(u.yRef, 0.7);  // the elastic model sets no reference deflection

  in.code = 33, in.b = 0.15;
  u = Compute(in);
  const double z = 3, A = 3e-7 * std::pow(z, 6.05), B = 2.8 * std::pow(z, 0.11);
  const double C = 2.85 * std::pow(z, -0.41);
  EXPECT_NEAR(u.f, std::min(A * std::pow(150 * B, C), 15.0) * 0.5, 1e-12);
  EXPECT_GT(u.yRef, 0.0);
  EXPECT_LE(u.yRef, 0.15);

  in.code = 42, in.s = 2, in.b = 1;
  EXPECT_NEAR(Compute(in).f, 1000.0, 1e-9);
  EXPECT_NEAR(Compute(in).yRef, 0.0004, 1e-15);

  in.code = 44, in.s = 1, in.x = 2;
  EXPECT_NEAR(Compute(in).f, 500.0, 1e-9);
  in.x = 20;
  EXPECT_NEAR(Compute(in).f, 900.0, 1e-9);

  in.code = 25, in.s = 50, in.pa = 0.005, in.x = 3;
  u = Compute(in);
  const double pu = std::min(2 * 50 + 10 * 3 + 2.83 * 50 * 3, 11 * 50.0);
  EXPECT_NEAR(u.f, pu, 1e-9);
  EXPECT_NEAR(u.g, pu * (1.225 * std::sqrt(0.6) - 0.411 - 0.45), 1e-9);
  EXPECT_NEAR(u.yRef, 0.005, 1e-15);

  in.code = 43, in.s = 10, in.pa = 10, in.pb = 50, in.x = 2;
  u = Compute(in);
  EXPECT_EQ(u.note, kPYComputed);
  EXPECT_GT(u.f, 0.0);
  EXPECT_EQ(u.yRef, 0.0);

  // Code 51 on a null layer computes nothing.
  double f = 4, g = 5, y = 6;
  PYUltimateResistance(51, 1, 1, 10, 30, 0, 0, 1, 0, 0, 1, 1, 2, f, g, y);
  EXPECT_EQ(f, 4);
  EXPECT_EQ(g, 5);
  EXPECT_EQ(y, 6);
}

// Mended: zero or negative widths, strengths and unit weights divided by
// zero and went on as infinities; they now give no resistance and say why.
TEST(PYUltimateResistance, UnusableInputGivesNoResistanceWithANote) {
  struct Case {
    const char* name;
    Inputs in;
    PYResistanceNote note;
  };
  Inputs noWidth;
  noWidth.b = 0;
  Inputs noCohesion;
  noCohesion.s = 0;
  Inputs negativeGamma;
  negativeGamma.gamma = -1;
  Inputs massiveNoGamma;
  massiveNoGamma.code = 43, massiveNoGamma.gamma = 0, massiveNoGamma.s = 10, massiveNoGamma.pa = 10,
  massiveNoGamma.pb = 50;
  Inputs noFriction;
  noFriction.code = 32, noFriction.s = 90;
  Inputs massiveLowGsi = massiveNoGamma;
  massiveLowGsi.gamma = 10, massiveLowGsi.pb = 10, massiveLowGsi.x = 0;
  const Case cases[] = {
      {"no width", noWidth, kPYNoWidth},
      {"no cohesion", noCohesion, kPYNoStrength},
      {"negative unit weight", negativeGamma, kPYNoUnitWeight},
      {"massive rock without unit weight", massiveNoGamma, kPYNoUnitWeight},
      {"friction 90", noFriction, kPYNoStrength},
      {"massive rock, no tensile strength at the surface", massiveLowGsi, kPYNotFinite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ultimate u = Compute(c.in);
    EXPECT_EQ(u.note, c.note);
    EXPECT_EQ(u.f, 0.0);
    EXPECT_EQ(u.g, 0.0);
    EXPECT_STRNE(PYResistanceNoteText(u.note), "");
  }
  // Zero overburden is no fault for clay: 3 c b remains.
  Inputs noGamma;
  noGamma.gamma = 0, noGamma.x = 0;
  EXPECT_NEAR(Compute(noGamma).f, 90.0, 1e-9);
}

// Wrong: a batter factor applied to a resistance near the top of the range
// of doubles overflowed to +infinity, handed on with a "computed" note,
// although every input was finite.
TEST(PYUltimateResistance, FiniteInputsNeverGiveAnInfiniteResistance) {
  struct Case {
    const char* name;
    int code, soilClass;
    double s, pa, pb;
  } cases[] = {
      {"weak rock", 41, 4, 100, 50, 0.0005},
      {"elastic-plastic in rock", 51, 4, 100, 50, 0},
      {"weak rock, weaker", 41, 4, 2, 50, 0.0005},
      {"elastic-plastic in clay", 51, 2, 30, 0.01, 0.5},
      {"soft clay", 21, 2, 30, 0.01, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inputs in;
    in.code = c.code, in.soilClass = c.soilClass, in.s = c.s, in.pa = c.pa, in.pb = c.pb;
    in.slope = 44.9, in.batter = 90, in.H = -100, in.b = 1e300, in.x = 2;
    const Ultimate u = Compute(in);
    EXPECT_TRUE(std::isfinite(u.f) && std::isfinite(u.g) && std::isfinite(u.yRef))
        << u.f << " " << u.g << " " << u.yRef;
    if (u.note == kPYComputed) {
      EXPECT_GT(u.f, 0.0);
    } else {
      EXPECT_EQ(u.note, kPYNotFinite);
      EXPECT_EQ(u.f, 0.0);
      EXPECT_EQ(u.g, 0.0);
    }
  }
}

}  // namespace
