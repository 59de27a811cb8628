#include "analysis/core/load_transfer_curves.h"

#include <algorithm>
#include <cmath>

#include "analysis/core/ground_model.h"
#include "project/core/analysis_models.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Only a finite value may leave a law.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Piecewise-linear curve through (x[i], y[i]) with y in multiples of the
// ultimate value; beyond the last point the last value holds.
template <int N>
double Piecewise(const double (&x)[N], const double (&y)[N], double at) {
  if (at <= x[0]) return y[0] * at / x[0];
  for (int i = 1; i < N; ++i) {
    if (at <= x[i]) return y[i - 1] + (at - x[i - 1]) * (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
  }
  return y[N - 1];
}

}  // namespace

double SandTzStiffness(double phi) {
  // The coefficient is the single-precision 52.26 of the original curve fit.
  const double f = !(phi > 28) ? 28.0 : std::min(phi, 38.0);
  return (52.2599983215332 * f - 1170.4) * f + 3043.2;
}

CurveParams CurveParameters(int modelCode, const double slots[9]) {
  CurveParams c;
  switch (modelCode) {
    case 133:
    case 134:
    case 135:
    case 136:
    case 300:
      c.k = SandTzStiffness(slots[7]);
      break;
    case 240:
      // The SPT page sets no modulus; the blow count in slot 2 stands in for
      // it (E = 2000 N kPa), so a stale slot of an earlier model is not read.
      c.E = 2000.0 * slots[2];
      c.nu = 0.25;
      c.k = c.E;
      break;
    case 241:
      c.E = slots[6];
      c.nu = slots[7];
      c.k = c.E;
      break;
    case 400:
      c.E = slots[5];
      c.nu = slots[6];
      c.k = c.E;
      break;
    default:
      break;
  }
  return c;
}

double TzCurveOfFamily(int family, double D, double k, double tmax, double zSigned) {
  const double z = std::abs(zSigned);
  switch (family) {
    case 2: {
      static const double x[] = {0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02};
      static const double y[] = {0.3, 0.5, 0.75, 0.9, 1.0, 0.9};
      return Finite(tmax * Piecewise(x, y, SafeRatio(z, D)));
    }
    case 3:
      return z <= 0.00254 ? tmax * 393.70078740157476 * z : tmax;
    case 4: {
      static const double x[] = {0.000254, 0.000508, 0.001016, 0.001524,
                                 0.002032, 0.003048, 0.004064};
      static const double y[] = {0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93};
      return tmax * Piecewise(x, y, z);
    }
    case 5: {
      // Hyperbola of initial slope k approaching tmax; no stiffness or no
      // ultimate value mobilises nothing.
      if (!(k > 0) || tmax == 0 || z == 0) return 0.0;
      const double den = 1.0 / k + z / tmax;
      return den != 0 ? Finite(z / den) : 0.0;
    }
    case 6: {
      const double b = 100.0 * SafeRatio(z, D);
      if (b <= 0.12) return tmax * 0.593157 * b / 0.12;
      if (b <= 0.74) return tmax * b / (0.892937 * b + 0.095155);
      if (b <= 2) return tmax * (0.978929 - (b - 0.74) * 0.115817);
      return 0.833 * tmax;
    }
    case 7: {
      const double b = 100.0 * SafeRatio(z, D);
      if (b <= 0.908333) {
        const double b2 = b * b;
        return tmax * (4.15 * b - 7.36 * b2 + 6.34 * b2 * b - 2.16 * b2 * b2);
      }
      return 0.978112 * tmax;
    }
    case 8: {
      // Elastic-hyperbolic rock curve with the rock mass modulus as k.
      if (!(k > 0) || tmax == 0 || z == 0) return 0.0;
      const double den = z / tmax + 2.5 * D / k;
      return den != 0 ? Finite(z / den) : 0.0;
    }
    default:
      return 0.0;
  }
}

double QwCurveOfFamily(int family, double D, double E, double nu, double qmax, double wSigned) {
  const double w = std::abs(wSigned);
  switch (family) {
    case 2:
    case 3: {
      static const double x[] = {0.002, 0.013, 0.042, 0.073, 0.1};
      static const double y[] = {0.25, 0.5, 0.75, 0.9, 1.0};
      return Finite(qmax * Piecewise(x, y, SafeRatio(w, D)));
    }
    case 4: {
      const double a = 0.5 * std::sqrt(SafeRatio(w, 0.02 * D)) * qmax;
      return a < qmax ? a : qmax;
    }
    case 5: {
      const double a = std::cbrt(SafeRatio(w, 0.1 * D)) * qmax;
      return a < qmax ? a : qmax;
    }
    case 6: {
      const double f = 100.0 * SafeRatio(w, D);
      if (f > 6.5) return 0.98 * qmax;
      return qmax * f *
             (0.7843599915504456 +
              f * (-0.26537 + f * (0.044944 + f * (-0.0037091 + f * 0.00011823))));
    }
    case 7: {
      const double f = std::min(10.0, 100.0 * SafeRatio(w, D));
      return qmax * f * (0.34861 + f * (-0.045115 + f * (0.0035584 + f * -0.0001079)));
    }
    case 8: {
      // Elastic settlement of a rigid disc, limited by the ultimate value.
      const double a = SafeRatio(4.0 * E * w, (1.0 - nu * nu) * kPi * D);
      return a < qmax ? a : qmax;
    }
    default:
      return 0.0;
  }
}

double TzCurve(int modelCode, double D, double k, double tmax, double z) {
  return TzCurveOfFamily(CurveGroup(modelCode), D, k, tmax, z);
}

double QwCurve(int modelCode, double D, double E, double nu, double qmax, double w) {
  return QwCurveOfFamily(CurveGroup(modelCode), D, E, nu, qmax, w);
}
