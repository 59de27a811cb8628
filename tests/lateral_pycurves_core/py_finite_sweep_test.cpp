/*
 * Sweeps every model code from PYModelCodes across zero, negative, tiny and huge inputs through
 * three routes: the curve value, the ultimate resistance with its deflection points, and the node
 * set-up followed by the spring stiffnesses. The only requirements are finite outputs, and for the
 * curve value also a resistance of zero or more. Each check is an ASSERT, so a test stops at its
 * first bad combination and prints the inputs that produced it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lateral/core/pycurves/py_models.h"
#include "lateral_pycurves_core/py_fixtures.h"

namespace {

using pyfixtures::Profile;
using pyfixtures::RunSetup;
using pyfixtures::SetupOptions;

// Deflections of both signs, from a tiny one to 1e6, far beyond any curve's last point.
const double kDeflections[] = {0.0, 1e-12, 0.003, -0.003, 0.05, -0.4, 1e6, -1e6};
// A negative depth and 1e4 m test the depth-dependent factors outside their usual range.
const double kDepths[] = {0.0, -5.0, 0.4, 3.0, 30.0, 1e4};
// Zero and negative widths reach every division by the width; 1e-6 and 1e3 test the scale
// extremes.
const double kWidths[] = {0.0, -1.0, 1e-6, 0.3, 1.0, 1e3};
// The two load kinds, static (1) and cyclic (0).
const int kKinds[] = {1, 0};

// Every model for every load type over zero, negative and huge deflections,
// depths and widths, with ordinary and with degenerate scales: no curve may
// return a NaN, an infinity or a negative resistance.
TEST(PYFiniteSweep, CurvesStayFiniteForEveryCode) {
  struct Scales {
    double K, nu, EI, pu, pr, y50;
  };
  // The rows are ordinary scales, all zeros, all negatives with nu 1.5 (so 1 - nu^2 is negative),
  // and huge values.
  const Scales scales[] = {{1e4, 0.3, 1e6, 100, 20, 0.01},
                           {0, 0, 0, 0, 0, 0},
                           {-1e4, 1.5, -1e6, -100, -20, -0.01},
                           {1e12, 0.49, 1e12, 1e9, 1e9, 1e3}};
  for (int code : PYModelCodes()) {
    for (int kind : kKinds) {
      for (const Scales& s : scales) {
        for (double b : kWidths) {
          for (double x : kDepths) {
            for (double y : kDeflections) {
              // Zero and 1000 cycles test the cycle-count dependence at and beyond its ends.
              for (int N : {0, 1, 1000}) {
                // Preset to -7, so any listed code that leaves p unwritten fails the nonnegative
                // check.
                double p = -7;
                PyCurveValue(code, kind, N, b, x, s.K, s.nu, s.EI, s.pu, s.pr, s.y50, y, p);
                ASSERT_TRUE(std::isfinite(p) && p >= 0.0)
                    << "code " << code << " kind " << kind << " b " << b << " x " << x << " y " << y
                    << " pu " << s.pu << " p " << p;
              }
            }
          }
        }
      }
    }
  }
}

TEST(PYFiniteSweep, ResistancesAndDeflectionPointsStayFinite) {
  for (int code : PYModelCodes()) {
    for (int kind : kKinds) {
      // Every code meets every soil class, including mismatched pairs.
      for (int soilClass = 1; soilClass <= 4; ++soilClass) {
        // Strengths include zero, a negative value, 89 (near a right angle if read as a friction
        // angle) and 1e4.
        for (double s : {0.0, -10.0, 1.0, 30.0, 89.0, 1e4}) {
          for (double gamma : {0.0, -5.0, 10.0, 1e3}) {
            for (double b : kWidths) {
              for (double x : kDepths) {
                for (double angle : {0.0, 10.0, -30.0}) {
                  double f = 0, g = 0, yRef = 0;
                  PYUltimateResistance(code, soilClass, 1, gamma, s, 50, 0.5, kind, angle, angle,
                                       100, b, x, f, g, yRef);
                  ASSERT_TRUE(std::isfinite(f) && std::isfinite(g) && std::isfinite(yRef))
                      << "code " << code << " class " << soilClass << " s " << s << " gamma "
                      << gamma << " b " << b << " x " << x << " angle " << angle;
                  // Every one of the kPYCurvePointCount deflection points must be finite, for all
                  // the inputs above.
                  double y[kPYCurvePointCount] = {};
                  PYDeflectionPoints(code, kind, b, x, yRef, y);
                  for (double v : y) ASSERT_TRUE(std::isfinite(v)) << "code " << code;
                }
              }
            }
          }
        }
      }
    }
  }
}

// The node set-up and the springs of a pile in one layer of each model, at
// odd widths and deflections, give finite depths, resistances and stiffnesses.
TEST(PYFiniteSweep, NodeSetUpAndSpringsStayFinite) {
  for (int code : PYModelCodes()) {
    for (int soilClass = 1; soilClass <= 4; ++soilClass) {
      for (double b : {0.0, 0.3, 1e3}) {
        Profile p;
        p.Add(kCohesiveSoil, 2, 18, 40, 0.01, 0.5, 0, 21)
            .Add(soilClass, 20, 19, code / 10 == 3 ? 30.0 : 5.0, 0.01, 2e4, 0.3, code, 1);
        SetupOptions options;
        options.b = b;
        // Twelve elements give nodes 1 to 13 on the default 20 m pile.
        options.n = 12;
        const auto nodes = RunSetup(p, options);
        PYNodeArray EI{};
        EI.fill(1e6);
        for (int u = 1; u <= 13; ++u) {
          ASSERT_TRUE(std::isfinite(nodes->depth[u]) && std::isfinite(nodes->f[u]) &&
                      std::isfinite(nodes->g[u]) && std::isfinite(nodes->yRef[u]))
              << "code " << code << " class " << soilClass << " b " << b << " node " << u;
        }
        for (double y : kDeflections) {
          PYNodeDisplacements d{};
          // Odd slots hold each node's deflection; the even rotation slots stay zero.
          for (int u = 1; u <= 13; ++u) d[2 * u - 1] = y;
          PYNodeArray tangent{}, secant{};
          // Static load (kind 1) with one cycle, at the same width as the set-up.
          PYSpringStiffness(12, 1, 1, nodes->depth, nodes->params, nodes->f, nodes->g, nodes->yRef,
                            b, EI, d, tangent, secant);
          for (int u = 1; u <= 13; ++u) {
            ASSERT_TRUE(std::isfinite(tangent[u]) && std::isfinite(secant[u]))
                << "code " << code << " class " << soilClass << " b " << b << " y " << y << " node "
                << u;
          }
        }
      }
    }
  }
}

}  // namespace
