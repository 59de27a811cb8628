/*
 * Implements the p-y models through one table keyed by model code. Each entry binds a curve
 * function, the inputs that curve must have, an ultimate-resistance function, a strength check,
 * whether overburden is read, static and cyclic display deflections, and a stiffness rule.
 * PYUltimateResistance checks width, strength and unit weight before calling the model's
 * resistance function, with a slope factor inside it and a batter factor after it, and zeroes its
 * outputs with a note on failure. PYDeflectionPoints scales the model's list by width or reference
 * deflection, and PyCurveValue evaluates the curve at |y| once its inputs are defined. Both write
 * nothing for an unknown code.
 */
#include "lateral/core/pycurves/py_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "lateral/core/pycurves/py_coefficients.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Any kind other than 1 counts as cyclic, throughout this file.
bool IsStatic(int kind) { return kind == 1; }

// ---------------------------------------------------------------- curves

struct CurveArgs {
  int kind, N;
  // Y holds |y| as PyCurveValue passes it, so each curve function works on a magnitude.
  double b, x, K, nu, EI, pu, pr, y50, Y;
};
using CurveFn = double (*)(const CurveArgs&);

// What a curve divides by or takes the root of; without it the curve gives
// no resistance.
enum CurveNeeds : unsigned {
  kNeedsPu = 1u << 0,
  kNeedsY50 = 1u << 1,
  kNeedsWidth = 1u << 2,
  kNeedsModulus = 1u << 3,
  kNeedsPoisson = 1u << 4,  // 1 - nu^2 > 0
  kNeedsEI = 1u << 5,
};

// Cap by the initial modulus K x Y; a depth above the surface caps at zero.
double InitialCap(const CurveArgs& a) { return a.K * std::max(a.x, 0.0) * a.Y; }

// E = 0.65 K / (1 - nu²); both models that call it declare kNeedsPoisson, so the divisor is
// positive whenever they run.
double ElasticModulus(const CurveArgs& a) { return 0.65 * a.K / (1.0 - a.nu * a.nu); }

double NoResistance(const CurveArgs&) { return 0.0; }

// Soft clays under cyclic load beyond 3 y50: down to the residual pr at
// 15 y50, or level at 0.72 P when pr is not below the plateau.
double CyclicSoftClayTail(const CurveArgs& a, double P) {
  // Example: y50 = 0.01, P = 100 and pr = 20. At Y = 0.09, p = 72 - 52 × 0.06 / 0.12 = 46, and at
  // Y = 0.15 (15 y50) it reaches pr = 20.
  if (a.pu > a.pr) {
    if (a.Y <= 15.0 * a.y50)
      return 0.72 * P - (0.72 * P - a.pr) * (a.Y - 3.0 * a.y50) / (12.0 * a.y50);
    return a.pr;
  }
  return 0.72 * P;
}

double ApiSoftClay(const CurveArgs& a) {
  const double Y = a.Y, y50 = a.y50;
  if (IsStatic(a.kind)) {
    const double pu = a.pu;
    // Static: linear to 0.5 pu at y50, then 0.72 pu at 3 y50 and pu at 8 y50, with each segment
    // meeting the next; for example, Y = 2 y50 gives 0.61 pu.
    if (Y <= y50) return 0.5 * pu * Y / y50;
    if (Y <= 3.0 * y50) return 0.5 * pu + 0.11 * pu * (Y - y50) / y50;
    if (Y <= 8.0 * y50) return 0.72 * pu + 0.28 * pu * (Y - 3.0 * y50) / (5.0 * y50);
    return pu;
  }
  // With P = pu / 0.72, the rising branch reaches 0.5 P + 0.22 P = 0.72 P = pu at 3 y50, so the
  // tail starts at the plateau.
  const double P = a.pu / 0.72;  // pu is the cyclic plateau here
  if (Y <= y50) return 0.5 * P * Y / y50;
  if (Y <= 3.0 * y50) return 0.5 * P + 0.11 * P * (Y - y50) / y50;
  return CyclicSoftClayTail(a, P);
}

double MatlockSoftClay(const CurveArgs& a) {
  if (IsStatic(a.kind)) {
    // The cube root of 8 is 2, so at 8 y50 the curve gives exactly pu and joins the plateau
    // without a jump.
    if (a.Y <= 8.0 * a.y50) return 0.5 * a.pu * std::cbrt(a.Y / a.y50);
    return a.pu;
  }
  const double P = a.pu / 0.72;
  // 0.5 × cbrt(3) ≈ 0.721, so at 3 y50 this branch all but meets the tail's 0.72 P.
  if (a.Y <= 3.0 * a.y50) return 0.5 * P * std::cbrt(a.Y / a.y50);
  return CyclicSoftClayTail(a, P);
}

// Under cyclic load the curve stretches to yc, growing with the common
// logarithm of the number of cycles, and reaches pu there: the static curve
// at one cycle, with no jump at yc.
double StiffClayNoWater(const CurveArgs& a) {
  if (IsStatic(a.kind)) {
    // The fourth root of 16 is 2, so the curve reaches pu exactly at 16 y50.
    if (a.Y <= 16.0 * a.y50) return 0.5 * a.pu * std::sqrt(std::sqrt(a.Y / a.y50));
    return a.pu;
  }
  const float cycles = static_cast<float>(std::max(a.N, 1));
  // For example, N = 10 gives yc = (16 + 9.6) y50 = 25.6 y50. A count of zero or less counts as
  // one cycle, giving 16 y50, the static limit.
  const double yc = (16.0 + 9.6 * static_cast<double>(std::log10(cycles))) * a.y50;
  if (a.Y <= yc) return 0.5 * a.pu * std::sqrt(std::sqrt(16.0 * a.Y / yc));
  return a.pu;
}

double ModifiedStiffClayNoWater(const CurveArgs& a) {
  // The initial-modulus line K x Y caps the curve near the origin, where the fourth root rises
  // steeply.
  return std::min(StiffClayNoWater(a), InitialCap(a));
}

double StiffClayWithWater(const CurveArgs& a) {
  const double Y = a.Y, y50 = a.y50, pc = a.pu;
  double p;
  if (IsStatic(a.kind)) {
    double A;
    StiffClayCoefficientA(a.b, a.x, 1, A);
    // The static branch uses the static A at x / b; its segments break at A y50, 6 A y50 and 18 A
    // y50.
    if (Y <= A * y50) {
      p = 0.5 * pc * std::sqrt(Y / y50);
    } else if (Y <= 6.0 * A * y50) {
      p = (0.5 * std::sqrt(Y / y50) - 0.055 * std::pow((Y - A * y50) / (A * y50), 1.25)) * pc;
    } else if (Y <= 18.0 * A * y50) {
      // Declines by 0.0625 pc per y50 from 6 A y50. By 18 A y50 it has dropped 0.0625 × 12 A =
      // 0.75 A pc, which is the constant level after it.
      p = (0.5 * std::sqrt(6.0 * A) - 0.411) * pc - 0.0625 * pc * (Y - 6.0 * A * y50) / y50;
    } else {
      p = (0.5 * std::sqrt(6.0 * A) - 0.411 - 0.75 * A) * pc;
    }
  } else {
    double As, Ac;
    StiffClayCoefficientA(a.b, a.x, 1, As);
    StiffClayCoefficientA(a.b, a.x, 0, Ac);
    // The cyclic curve is a hump peaking at Ac pc where Y = 0.45 yp (r = 0), falling on both sides
    // by r to the power 2.5.
    const double yp = 4.1 * As * y50;
    if (Y <= 0.6 * yp) {
      const double r = std::abs(Y - 0.45 * yp) / (0.45 * yp);
      p = Ac * pc * (1.0 - r * r * std::sqrt(r));
    } else if (Y <= 1.8 * yp) {
      p = 0.936 * Ac * pc - 0.085 * pc * (Y - 0.6000000238418579 * yp) / y50;
    } else {
      // Beyond 1.8 yp it is constant: the decline over 1.2 yp at 0.085 pc per y50 totals 0.102 pc
      // yp / y50.
      p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
  }
  // Both load kinds are capped by the initial-modulus line.
  return std::min(p, InitialCap(a));
}

double ApiSand(const CurveArgs& a) {
  // A plateau of 0.01 or less gives no resistance, which also keeps a tiny pu out of the divisor
  // in the tanh.
  if (a.pu <= 0.01) return 0.0;
  // The tanh starts with slope K x and levels off at pu.
  return a.pu * std::tanh(a.K * a.x * a.Y / a.pu);
}

double ReeseSand(const CurveArgs& a) {
  double A, B;
  SandCoefficientA(a.b, a.x, a.kind, A);
  SandCoefficientB(a.b, a.x, a.kind, B);
  // For example, b = 0.6 gives ym = 0.01 and yu = 0.0225.
  const double ym = a.b / 60.0, yu = 3.0 * a.b / 80.0;
  // pm = B pu / A is the resistance at ym, where the straight part begins.
  const double pm = a.pu / A * B;
  const double m = (a.pu - pm) / (yu - ym);
  // The exponent is chosen so that the parabola p = C Y^(1/n), with slope pm / (n ym) at ym,
  // matches the straight part's slope m there.
  const double n = pm / (m * ym);
  double p;
  if (a.Y <= ym) {
    // The parabola needs a rising straight part beyond it; the tables always
    // give one (A > B), a straight start is the limit otherwise.
    p = (n > 0.0 && std::isfinite(n)) ? pm / std::pow(ym, 1.0 / n) * std::pow(a.Y, 1.0 / n)
                                      : pm * a.Y / ym;
  } else if (a.Y <= yu) {
    p = pm + m * (a.Y - ym);
  } else {
    p = a.pu;
  }
  return std::min(p, InitialCap(a));
}

double LiquefiedSand(const CurveArgs& a) {
  // With z = 1 + x, the surface gives A = 3e-7, B = 2.8 and C = 2.85, as every power of 1 is 1.
  const double z = 1.0 + std::max(a.x, 0.0);
  const double A = 3e-7 * std::pow(z, 6.05);
  const double B = 2.8 * std::pow(z, 0.11);
  const double C = 2.85 * std::pow(z, -0.41);
  const double Pd = a.b < 0.3 ? a.b / 0.3 : 3.809999942779541 * std::log(a.b) + 5.599999904632568;
  // Inverts Pd A (1000 B Y)^C = pu for Y, so ylim is the deflection where the rising curve reaches
  // pu.
  const double ylim = std::exp(std::log(a.pu / (Pd * A)) / C - std::log(B)) / 1000.0;
  // Below the lesser of ylim and 0.15 the curve rises with its factor capped at 15; beyond that it
  // holds pu.
  if (a.Y <= std::min(ylim, 0.15)) return Pd * std::min(A * std::pow(1000.0 * B * a.Y, C), 15.0);
  return a.pu;
}

double WeakRock(const CurveArgs& a) {
  const double q = a.Y <= 16.0 * a.y50 ? 0.5 * a.pu * std::sqrt(std::sqrt(a.Y / a.y50)) : a.pu;
  // kir rises linearly from 100 at the surface to 500 at 3 b, and is 500 everywhere else,
  // including above the surface.
  const double kir = (a.x >= 0.0 && a.x <= 3.0 * a.b) ? 100.0 + 400.0 * a.x / (3.0 * a.b) : 500.0;
  // The lesser of the fourth-root curve and the initial line kir K Y.
  return std::min(q, kir * a.K * a.Y);
}

double StrongRock(const CurveArgs& a) {
  // Initial slope 2000 pu / b up to y50; kNeedsY50 and kNeedsWidth keep both divisors positive.
  if (a.Y <= a.y50) return 2000.0 * (a.pu / a.b) * a.Y;
  if (a.Y <= 6.0 * a.y50) return 0.8 * a.pu + 100.0 * (a.pu / a.b) * (a.Y - 0.0004 * a.b);
  return a.pu;
}

double MassiveRock(const CurveArgs& a) {
  const double b4 = a.b * a.b * a.b * a.b;
  // Initial stiffness Ki from K, the width ratio and (EI / K b⁴)^0.284; K, b and EI are all
  // required to be positive.
  const double Ki = a.K * (a.b / 0.305) * 0.6065306597126334 * std::pow(a.EI / (a.K * b4), 0.284);
  // A hyperbola with slope Ki at zero that tends to pu as Y grows.
  return a.Y / (a.Y / a.pu + 1.0 / Ki);
}

double SofteningRock(const CurveArgs& a) {
  const double E = ElasticModulus(a);
  // yp = pu / E marks the end of the elastic line.
  const double pu = a.pu, yp = pu / E, Y = a.Y;
  if (Y <= yp) return E * Y;
  // Deeper than six widths the resistance stays at pu past yp and does not soften.
  if (a.x > 6.0 * a.b) return pu;
  if (Y <= 3.0 * yp) return pu;
  // Softening runs from pu to 0.5 pu over 3 to 4 yp, then to 0.1 pu at 10 yp, and is constant
  // after that.
  if (Y <= 4.0 * yp) return pu - 0.5 * pu * (Y - 3.0 * yp) / yp;
  if (Y <= 10.0 * yp) return 0.5 * pu - 0.4 * pu * (Y - 4.0 * yp) / (6.0 * yp);
  return 0.1 * pu;
}

double ElasticPlastic(const CurveArgs& a) {
  const double E = ElasticModulus(a);
  // Linear with slope E until pu, then flat.
  return a.Y <= a.pu / E ? E * a.Y : a.pu;
}

// No cap: resistance keeps growing with Y.
double Elastic(const CurveArgs& a) { return a.K * a.Y; }

// ---------------------------------------------------- ultimate resistance

struct UltimateArgs {
  int soilClass, kind;
  double gammaEff, s, pa, pb, b, x;
  // Built from the depth clamped at zero, so it is never negative for a positive unit weight.
  double sigmaV;       // gamma' x
  double theta;        // |slope angle|, radians
  // Only the sign of slopeSign is used; it picks the wedge geometry in SandWedge.
  double slopeSign;    // sign of slope angle x H
  double slopeFactor;  // SF of the clay and rock models
};
using UltimateFn = PYResistanceNote (*)(const UltimateArgs&, double& f, double& g, double& yRef);

// What the model reads as its strength s.
enum class Strength { kNone, kCohesion, kFriction, kRockStrength, kByClass };

double ClayWedge(const UltimateArgs& a, double J) {
  const double c = a.s;
  // The lesser of the wedge value (times SF) and the flow limit 9 c b. For example, c = 50, b = 1,
  // sigmaV = 40, J = 0.5 and x = 4 give (3 + 0.8 + 2) × 50 = 290, below 450.
  return std::min(a.slopeFactor * (3.0 + a.sigmaV / c + J * a.x / a.b) * c * a.b, 9.0 * c * a.b);
}

double SandWedge(const UltimateArgs& a) {
  const double phi = a.s * kDegree;
  const double alpha = phi / 2.0, beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double K0 = 0.4;
  const double tanHalf = std::tan(std::numbers::pi / 4.0 - phi / 2.0);
  const double Ka = tanHalf * tanHalf;
  // Level ground keeps D1 = 0, D2 = 1 and hence S1 = 1.
  double D1 = 0.0, D2 = 1.0;
  const double t = std::tan(a.theta) * std::tan(beta);
  // With t = tan θ tan β, a positive slope sign gives D2 = 1 - D1 and a negative one gives D2 = 1
  // + D1.
  if (a.slopeSign > 0) {
    D1 = t / (1.0 + t);
    D2 = 1.0 - D1;
  } else if (a.slopeSign < 0) {
    D1 = t / (1.0 - t);
    D2 = 1.0 + D1;
  }
  const double S1 = 1.0 + (4.0 * D1 - 3.0) * D1 * D1;
  const double tanB = std::tan(beta), tanPhi = std::tan(phi), tanA = std::tan(alpha);
  const double tanBmP = std::tan(beta - phi);
  const double T1 = K0 * a.x * tanPhi * std::sin(beta) / (tanBmP * std::cos(alpha)) * S1;
  const double T2 = (tanB / tanBmP) * (a.b * D2 + a.x * tanB * tanA * D2 * D2);
  const double T3 = K0 * a.x * tanB * (tanPhi * std::sin(beta) - tanA) * S1;
  const double pst = a.sigmaV * (T1 + T2 + T3 - Ka * a.b);
  const double tan4 = tanB * tanB * tanB * tanB;
  const double psd = a.sigmaV * a.b * (Ka * (tan4 * tan4 - 1.0) + K0 * tanPhi * tan4);
  return std::min(pst, psd);
}

// Weak rock with the reduction of its strength by RQD.
double WeakRockResistance(const UltimateArgs& a, double rqd) {
  // alphaR falls linearly from 1 at an RQD of 0 to 1/3 at an RQD of 100.
  const double alphaR = 1.0 - 2.0 * rqd / 300.0;
  const double qu = 1000.0 * a.s;
  // Within 3 b it grows from alphaR qu b at the surface to 5.2 alphaR qu b (1 + 1.4 × 3 = 5.2),
  // times SF; below that it is constant, without SF.
  if (a.x <= 3.0 * a.b) return alphaR * qu * a.b * (1.0 + 1.4 * a.x / a.b) * a.slopeFactor;
  return 5.2 * alphaR * qu * a.b;
}

PYResistanceNote NoUltimate(const UltimateArgs&, double& f, double& g, double&) {
  f = g = 0.0;
  return kPYComputed;
}

PYResistanceNote SoftClayUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  yRef = 2.5 * a.pa * a.b;
  // pb serves as J in the clay wedge.
  const double pu = ClayWedge(a, a.pb);
  if (IsStatic(a.kind)) {
    f = g = pu;
    return kPYComputed;
  }
  f = 0.72 * pu;
  // Depth below which the cyclic curve keeps its plateau; without overburden
  // or J it lies infinitely deep and nothing is kept.
  const double c = a.s, denominator = a.gammaEff * a.b + a.pb * c;
  if (!(denominator > 0.0)) {
    g = 0.0;
    return kPYComputed;
  }
  // xr is the depth from which g equals f. For example, c = 20, b = 1, gammaEff = 8 and J = 0.5
  // give xr = 120 / 18 ≈ 6.67, so at x = 3, g = 0.45 f.
  const double xr = 6.0 * c * a.b / denominator;
  g = a.x >= xr ? f : f * a.x / xr;
  return kPYComputed;
}

PYResistanceNote StiffClayUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  yRef = 2.5 * a.pa * a.b;
  f = g = ClayWedge(a, a.pb);
  return kPYComputed;
}

PYResistanceNote StiffClayWaterUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  const double c = a.s, b = a.b, x = a.x;
  yRef = a.pa * b;
  const double pu =
      std::min(a.slopeFactor * (2.0 * c * b + a.gammaEff * b * x + 2.83 * c * x), 11.0 * c * b);
  double A, As;
  StiffClayCoefficientA(b, x, a.kind, A);
  StiffClayCoefficientA(b, x, 1, As);
  f = pu;
  if (IsStatic(a.kind)) {
    // 1.225 √As equals 0.5 √(6 As) to three places, so g matches the static curve's final constant
    // level.
    g = pu * (1.225 * std::sqrt(As) - 0.411 - 0.75 * As);
  } else {
    // y_p / y_ref = 4.1 As: taken as the ratio, so a zero eps50 divides nothing.
    g = 0.936 * A * pu - 0.102 * pu * 4.1 * As;
  }
  return kPYComputed;
}

PYResistanceNote ApiSandUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  // A falls from 3 at the surface by 0.8 per width to 0.9, which it reaches at x = 2.625 b; cyclic
  // loads always take 0.9.
  const double A = IsStatic(a.kind) ? std::max(3.0 - 0.8 * a.x / a.b, 0.9) : 0.9;
  f = g = A * SandWedge(a);
  // yRef = 3b/80, the deflection where the Reese sand curve reaches pu.
  yRef = 3.0 * a.b / 80.0;
  return kPYComputed;
}

PYResistanceNote ReeseSandUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  double A;
  SandCoefficientA(a.b, a.x, a.kind, A);
  f = g = A * SandWedge(a);
  yRef = 3.0 * a.b / 80.0;
  return kPYComputed;
}

PYResistanceNote LiquefiedSandUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  const double z = a.x + 1.0;
  const double A = 3e-7 * std::pow(z, 6.05), B = 2.8 * std::pow(z, 0.11);
  const double C = 2.85 * std::pow(z, -0.41);
  const double Pd = a.b >= 0.3 ? 3.81 * std::log(std::abs(a.b)) + 5.6 : a.b / 0.3;
  // f is the curve's value at Y = 0.15 (1000 × 0.15 = 150), with the factor capped at 15.
  f = g = std::min(A * std::pow(150.0 * B, C), 15.0) * Pd;
  // Inverts the curve at f, held to 150 before dividing by 1000, so yRef is at most 0.15.
  yRef = std::min(std::exp(std::log(f / (A * Pd)) / C - std::log(B)), 150.0) / 1000.0;
  return kPYComputed;
}

PYResistanceNote WeakRockUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  // pb times the width sets the reference deflection; pa enters the resistance as RQD.
  yRef = a.pb * a.b;
  f = g = WeakRockResistance(a, a.pa);
  return kPYComputed;
}

PYResistanceNote StrongRockUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  f = g = 0.5 * 1000.0 * a.s * a.b * a.slopeFactor;
  // 0.0004 b, the same offset StrongRock subtracts in its second segment.
  yRef = 0.0004 * a.b;
  return kPYComputed;
}

// Hoek-Brown strength as an equivalent cohesion and friction angle, then the
// lesser of a wedge near the surface and flow around the pile deeper down.
PYResistanceNote MassiveRockUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  // Pa below divides by gamma, so a unit weight that is not positive stops before any arithmetic.
  if (!(a.gammaEff > 0.0)) return kPYNoUnitWeight;
  const double sigmaCi = a.s, mi = a.pa, gsi = a.pb, b = a.b, x = a.x, gamma = a.gammaEff;
  // GSI below 25 gives shb = 0 and an exponent above 0.5; for example, GSI 20 gives 0.65 - 0.1 =
  // 0.55.
  const double mb = mi * std::exp((gsi - 100.0) / 28.0);
  const double shb = gsi >= 25.0 ? std::exp((gsi - 100.0) / 9.0) : 0.0;
  const double ahb = gsi >= 25.0 ? 0.5 : 0.65 - gsi / 200.0;
  const double sigmaC = 1000.0 * sigmaCi;
  const double sigma3 = a.sigmaV / 3.0;
  const double D = sigmaC * std::pow(mb * sigma3 / sigmaC + shb, ahb);
  const double sigmaN = sigma3 + D * D / (2.0 * D + 0.5 * mb * sigmaC);
  const double tau = (sigmaN - sigma3) * std::sqrt(1.0 + mb * sigmaC / (2.0 * D));
  const double phi = std::numbers::pi / 2.0 - std::asin(2.0 * tau / D);
  const double c = tau - sigmaN * std::tan(phi);
  const double alpha = phi / 2.0, beta = std::numbers::pi / 4.0 + phi / 2.0;
  const double K0 = 1.0 - std::sin(phi);
  const double tanHalf = std::tan(std::numbers::pi / 4.0 - phi / 2.0);
  const double Ka = tanHalf * tanHalf;
  const double tanB = std::tan(beta), tanA = std::tan(alpha), tanPhi = std::tan(phi);
  const double cosA = std::cos(alpha), cosB = std::cos(beta), sinB = std::sin(beta);
  const double Q = 0.5 * K0 * gamma * x * x * tanB / cosA;
  const double Ss = (x * tanB / cosA) * (c + 0.5 * K0 * gamma * x * tanPhi);
  const double W = (a.sigmaV * tanB * (b + x * tanB * tanA) + c * (b + 2.0 * x * tanB * tanA) +
                    2.0 * c * cosB * cosA) /
                   (sinB - tanPhi * cosB);
  // Active pressure counts only below the depth 2c / (γ √Ka), where the bracket turns positive.
  const double Pa = std::max(gamma * Ka * b * (x - 2.0 * c / (gamma * std::sqrt(Ka))), 0.0);
  const double pWedge =
      a.slopeFactor *
      ((2.0 * Ss * std::cos(a.theta) + c * (b + 2.0 * x * tanB * tanA) / cosB + W * tanPhi) * sinB +
       W * cosB - Pa - 2.0 * Q * std::sin(a.theta));
  const double sigma1 = a.sigmaV + sigmaC * std::pow(mb * a.sigmaV / sigmaC + shb, ahb);
  // The side shear term, 0.45 √sigmaCi scaled by 1000.
  const double tauMax = 1000.0 * 0.45 * std::sqrt(sigmaCi);
  const double pFlow =
      b * (std::numbers::pi / 4.0 * sigma1 -
           std::max(Ka * a.sigmaV - 2.0 * c * std::sqrt(Ka), 0.0) + 2.0 / 3.0 * tauMax);
  f = g = std::min(pWedge, pFlow);
  yRef = 0.0;
  return kPYComputed;
}

PYResistanceNote SofteningRockUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  const double qu = 1000.0 * a.s;
  // Rises by 0.1 qu b per width from 0.3 qu b and is capped at 0.9 qu b, reached at six widths
  // with SF = 1, the same depth below which SofteningRock stops softening.
  f = g = std::min(a.slopeFactor * (0.3 + 0.1 * a.x / a.b) * qu * a.b, 0.9 * qu * a.b);
  yRef = 0.0;
  return kPYComputed;
}

PYResistanceNote ElasticPlasticUltimate(const UltimateArgs& a, double& f, double& g, double& yRef) {
  switch (a.soilClass) {
    case 2:  // cohesive, J fixed at 0.5
      if (!(a.s > 0.0)) return kPYNoStrength;
      f = g = ClayWedge(a, 0.5);
      break;
    case 3:
      // The friction angle must lie strictly between 0 and 90 for the wedge's tangents.
      if (!(a.s > 0.0 && a.s < 90.0)) return kPYNoStrength;
      f = g = SandWedge(a);
      break;
    case 4:
      if (!(a.s > 0.0)) return kPYNoStrength;
      f = g = WeakRockResistance(a, a.pa);
      break;
    default:  // no model for this class: f, g and y_ref stay
      return kPYComputed;
  }
  yRef = 0.0;
  return kPYComputed;
}

PYResistanceNote ElasticUltimate(const UltimateArgs& a, double& f, double& g, double&) {
  // 0.1 pb b², with no strength check, since this model's strength kind is kNone.
  f = g = 0.1 * a.pb * a.b * a.b;
  return kPYComputed;
}

// ------------------------------------------------------ deflection points

enum class Scale { kWidth, kReference, kStaticA, kCyclicYield };

struct DeflectionList {
  Scale scale;
  std::array<double, kPYCurvePointCount> multipliers;
};

// Index 0 stays 0 and index k holds first + (k - 1) step; for example, Steps(0.8, 0.8) gives 0,
// 0.8, 1.6 and so on.
constexpr std::array<double, kPYCurvePointCount> Steps(double first, double step) {
  std::array<double, kPYCurvePointCount> m{};
  for (int k = 1; k < kPYCurvePointCount; ++k) m[k] = first + step * (k - 1);
  return m;
}

// Multiples of yRef: quarter steps up to 3, then 0.2 steps from 8 to 10.
constexpr DeflectionList kSoftClayStaticPoints{
    Scale::kReference, {0, 0.008, 0.25, 0.5, 0.75, 1,   1.25, 1.5, 1.75, 2,   2.25, 2.5, 2.75,
                        3, 8,     8.2,  8.4, 8.6,  8.8, 9,    9.2, 9.4,  9.6, 9.8,  10}};
constexpr DeflectionList kSoftClayCyclicPoints{
    Scale::kReference, {0, 0.008, 0.25, 0.5, 0.75, 1,  1.25, 1.5, 1.75, 2,  2.25, 2.5, 2.75,
                        3, 5,     7,    9,   11,   13, 15,   17,  19,   21, 23,   25}};
constexpr DeflectionList kStiffClayPoints{
    Scale::kReference,
    {0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4,  0.8,  1.2,  1.6, 4,
     8, 16,      16.4,   16.8,   17.2,  17.6,  18,   18.4, 18.8, 19.2, 19.6, 20}};
constexpr DeflectionList kStiffClayWaterStaticPoints{
    Scale::kStaticA, {0,  0.5, 1,  1.5, 2,  2.5, 3,  3.5, 4,  4.5, 5,  5.5, 6,
                      10, 14,  18, 19,  20, 21,  22, 23,  24, 25,  26, 27}};
constexpr DeflectionList kStiffClayWaterCyclicPoints{
    Scale::kCyclicYield, {0,    0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.48, 0.51, 0.54,
                          0.57, 0.6,  0.8, 1,    1.2, 1.4,  1.6, 1.8,  2,   2.2,  2.4,  2.6}};
// Multiples of b. 0.0167 and 0.0375 are about 1/60 and 3/80, the ym and yu of the Reese sand
// curve.
constexpr DeflectionList kSandPoints{
    Scale::kWidth, {0,      0.0017, 0.0033, 0.005,  0.0067, 0.0083, 0.01,   0.0117, 0.0133,
                    0.015,  0.0167, 0.0188, 0.0208, 0.0229, 0.025,  0.0271, 0.0292, 0.0313,
                    0.0333, 0.0354, 0.0375, 0.0396, 0.0417, 0.0438, 0.0458}};
constexpr DeflectionList kLiquefiedSandPoints{
    Scale::kReference, {0,    0.07, 0.13, 0.2,  0.27, 0.33, 0.4,  0.47, 0.53, 0.6,  0.67, 0.73, 0.8,
                        0.87, 0.93, 1,    1.07, 1.13, 1.2,  1.27, 1.33, 1.4,  1.47, 1.53, 1.6}};
constexpr DeflectionList kWeakRockPoints{Scale::kReference, Steps(0.8, 0.8)};
// 0, then 0.0004 b upward in steps of 0.0001 b; 0.0004 b is StrongRock's yRef.
constexpr DeflectionList kStrongRockPoints{Scale::kWidth, Steps(0.0004, 0.0001)};
constexpr DeflectionList kWidthFractionPoints{Scale::kWidth, Steps(0.005, 0.005)};
constexpr DeflectionList kSofteningRockPoints{
    Scale::kReference, {0,   0.2, 0.4, 0.6, 0.8, 1,   1.4, 1.8, 2.2,  2.6, 3,    3.2, 3.4,
                        3.6, 3.8, 4,   5.2, 6.4, 7.6, 8.8, 10,  10.5, 11,  11.5, 12}};
constexpr DeflectionList kElasticPlasticPoints{
    Scale::kReference, {0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3,  0.35, 0.4,  0.45, 0.5,  0.55, 0.6,
                        0.65, 0.7,  0.75, 0.8,  0.85, 0.9,  0.95, 1,    1.05, 1.1,  1.15, 1.2}};

// ------------------------------------------------------------ the table

struct PYModel {
  int code;
  const char* name;
  CurveFn curve;
  unsigned curveNeeds;
  UltimateFn ultimate;
  Strength strength;
  bool readsOverburden;  // gamma' x enters its resistance
  const DeflectionList* staticPoints;
  const DeflectionList* cyclicPoints;
  PYStiffnessRule stiffness;
};

using enum PYFirstDeflection;
constexpr unsigned kClayNeeds = kNeedsPu | kNeedsY50;

// clang-format off
constexpr PYModel kModels[] = {
  // code, name, curve, what the curve needs, ultimate resistance, strength read, overburden read,
  // static and cyclic display deflections, {known, no resistance, E_m slot, nu slot,
  // elastic reference, first deflection of the stiffness}
  {11, "Air", NoResistance, 0, NoUltimate, Strength::kNone, false,
   &kWidthFractionPoints, &kWidthFractionPoints, {true, true, 0, 0, false, kHundredthOfReference}},
  {12, "Water", NoResistance, 0, NoUltimate, Strength::kNone, false,
   &kWidthFractionPoints, &kWidthFractionPoints, {true, true, 0, 0, false, kHundredthOfReference}},
  {21, "API Soft Clay", ApiSoftClay, kClayNeeds, SoftClayUltimate, Strength::kCohesion, true,
   &kSoftClayStaticPoints, &kSoftClayCyclicPoints, {true, false, 0, 0, false, kHalfReference}},
  {22, "Soft Clay (Matlock)", MatlockSoftClay, kClayNeeds, SoftClayUltimate, Strength::kCohesion, true,
   &kSoftClayStaticPoints, &kSoftClayCyclicPoints, {true, false, 0, 0, false, kHalfReference}},
  {23, "Stiff Clay without water (Reese)", StiffClayNoWater, kClayNeeds, StiffClayUltimate,
   Strength::kCohesion, true,
   &kStiffClayPoints, &kStiffClayPoints, {true, false, 0, 0, false, kHalfReference}},
  {24, "Modified Stiff Clay without water (Brown)", ModifiedStiffClayNoWater, kClayNeeds,
   StiffClayUltimate, Strength::kCohesion, true,
   &kStiffClayPoints, &kStiffClayPoints, {true, false, 5, 0, false, kHalfReference}},
  {25, "Stiff Clay with water (Reese)", StiffClayWithWater, kClayNeeds | kNeedsWidth,
   StiffClayWaterUltimate, Strength::kCohesion, true,
   &kStiffClayWaterStaticPoints, &kStiffClayWaterCyclicPoints,
   {true, false, 5, 0, false, kHundredthOfReference}},
  {31, "API Sand", ApiSand, kNeedsPu, ApiSandUltimate, Strength::kFriction, true,
   &kSandPoints, &kSandPoints, {true, false, 5, 0, false, kHundredthOfReference}},
  {32, "Sand (Reese)", ReeseSand, kNeedsPu | kNeedsWidth, ReeseSandUltimate, Strength::kFriction, true,
   &kSandPoints, &kSandPoints, {true, false, 5, 0, false, kHundredthOfReference}},
  {33, "Liquefied Sand", LiquefiedSand, kNeedsPu | kNeedsWidth, LiquefiedSandUltimate,
   Strength::kNone, false,
   &kLiquefiedSandPoints, &kLiquefiedSandPoints, {true, false, 0, 0, false, kLiquefiedSand}},
  {41, "Weak Rock (Reese)", WeakRock, kNeedsPu | kNeedsY50 | kNeedsWidth, WeakRockUltimate,
   Strength::kRockStrength, false,
   &kWeakRockPoints, &kWeakRockPoints, {true, false, 4, 5, false, kWeakRock}},
  {42, "Strong Rock", StrongRock, kNeedsPu | kNeedsY50 | kNeedsWidth, StrongRockUltimate,
   Strength::kRockStrength, false,
   &kStrongRockPoints, &kStrongRockPoints, {true, false, 0, 0, false, kHundredthOfReference}},
  {43, "Massive Rock", MassiveRock, kNeedsPu | kNeedsWidth | kNeedsModulus | kNeedsEI,
   MassiveRockUltimate, Strength::kRockStrength, true,
   &kWidthFractionPoints, &kWidthFractionPoints, {true, false, 4, 0, true, kHundredthOfReference}},
  {44, "", SofteningRock, kNeedsPu | kNeedsWidth | kNeedsModulus | kNeedsPoisson,
   SofteningRockUltimate, Strength::kRockStrength, false,
   &kSofteningRockPoints, &kSofteningRockPoints, {true, false, 4, 5, true, kHundredthOfReference}},
  {51, "Elastic-Plastic Model", ElasticPlastic, kNeedsPu | kNeedsModulus | kNeedsPoisson,
   ElasticPlasticUltimate, Strength::kByClass, true,
   &kElasticPlasticPoints, &kElasticPlasticPoints, {true, false, 4, 5, true, kReference}},
  {52, "Elastic Model", Elastic, 0, ElasticUltimate, Strength::kNone, false,
   &kWidthFractionPoints, &kWidthFractionPoints, {true, false, 4, 5, true, kReference}},
};
// clang-format on

const PYModel* FindModel(int code) {
  // A linear search; every code in the table is distinct, so the first match is the only one.
  for (const PYModel& m : kModels) {
    if (m.code == code) return &m;
  }
  return nullptr;
}

// Each test is a negated comparison, so a NaN input fails it as well.
bool CurveInputsDefined(unsigned needs, const CurveArgs& a) {
  if ((needs & kNeedsPu) && !(a.pu > 0.0)) return false;
  if ((needs & kNeedsY50) && !(a.y50 > 0.0)) return false;
  if ((needs & kNeedsWidth) && !(a.b > 0.0)) return false;
  if ((needs & kNeedsModulus) && !(a.K > 0.0)) return false;
  if ((needs & kNeedsPoisson) && !(1.0 - a.nu * a.nu > 0.0)) return false;
  if ((needs & kNeedsEI) && !(a.EI > 0.0)) return false;
  return true;
}

bool StrengthDefined(Strength kind, double s) {
  switch (kind) {
    case Strength::kCohesion:
    case Strength::kRockStrength:
      return s > 0.0;
    case Strength::kFriction:
      return s > 0.0 && s < 90.0;
    default:
      // kNone and kByClass pass here; ElasticPlasticUltimate checks the strength by class itself.
      return true;
  }
}

// A resistance is a magnitude: never negative, and a value beyond the range
// of the arithmetic is held at its largest finite value.
double Resistance(double p) {
  // NaN and non-positive values become zero, and +infinity is held at the largest double.
  if (std::isnan(p) || p <= 0.0) return 0.0;
  return std::min(p, std::numeric_limits<double>::max());
}

}  // namespace

void PyCurveValue(int code, int kind, int N, double b, double x, double K, double nu, double EI,
                  double pu, double pr, double y50, double y, double& p) {
  const PYModel* model = FindModel(code);
  // An unknown code leaves p as the caller set it.
  if (!model) return;
  // The curve sees |y|, so deflection in either direction gives the same resistance.
  const CurveArgs a{kind, N, b, x, K, nu, EI, pu, pr, y50, std::abs(y)};
  // A required input that is missing gives zero, rather than calling a curve that would divide by
  // it or take its root.
  p = CurveInputsDefined(model->curveNeeds, a) ? Resistance(model->curve(a)) : 0.0;
}

const char* PYResistanceNoteText(PYResistanceNote note) {
  switch (note) {
    case kPYComputed:
      return "";
    case kPYNoWidth:
      return "p-y resistance set to zero: pile width not positive";
    case kPYNoStrength:
      return "p-y resistance set to zero: soil or rock strength out of range";
    case kPYNoUnitWeight:
      return "p-y resistance set to zero: effective unit weight not usable";
    case kPYNotFinite:
      return "p-y resistance set to zero: no finite value for these inputs";
  }
  return "";
}

bool InclinationsInRange(double batterAngle, double slopeAngle) {
  // The batter limit is inclusive; the slope must stay strictly below its pole.
  return std::abs(batterAngle) <= kLargestBatterAngle && std::abs(slopeAngle) < kSlopeAnglePole;
}

PYResistanceNote PYUltimateResistance(int code, int soilClass, int /*waterState*/, double gammaEff,
                                      double s, double pa, double pb, int kind, double slopeAngle,
                                      double batterAngle, double H, double b, double x, double& f,
                                      double& g, double& yRef) {
  PYResistanceNote note = kPYComputed;
  if (const PYModel* model = FindModel(code)) {
    // A depth above the ground surface counts as the surface.
    const double depth = std::max(x, 0.0);
    // The sign of slope times load decides which slope factor branch applies.
    const double slopeH = slopeAngle * H;
    const double theta = std::abs(slopeAngle) * kDegree;
    double SF = 1.0;
    if (slopeH > 0) {
      // For example, θ = 20° gives SF = 1 / (1 + 0.364) ≈ 0.733.
      SF = 1.0 / (1.0 + std::tan(theta));
    } else if (slopeH < 0) {
      // The opposite sign gives 1 at θ = 0, growing with θ; for example, θ = 20° gives 0.940 /
      // (1.414 × 0.423) ≈ 1.57.
      SF = std::cos(theta) / (std::numbers::sqrt2 * std::cos(theta + std::numbers::pi / 4.0));
    }
    const UltimateArgs a{soilClass, kind,  gammaEff,         s,     pa,     pb,
                         b,         depth, gammaEff * depth, theta, slopeH, SF};
    // Air and water skip the width and strength checks and always set f = g = 0.
    if (model->code == 11 || model->code == 12) {
      note = model->ultimate(a, f, g, yRef);
    } else if (!(b > 0.0)) {
      note = kPYNoWidth;
    } else if (!StrengthDefined(model->strength, s)) {
      note = kPYNoStrength;
    } else if (model->readsOverburden && gammaEff < 0.0) {
      note = kPYNoUnitWeight;
    } else {
      // Works on copies, so a model that fails or gives a non-finite value never leaves partial
      // results in f, g and yRef.
      double fm = f, gm = g, ym = yRef;
      note = model->ultimate(a, fm, gm, ym);
      if (note == kPYComputed && !(std::isfinite(fm) && std::isfinite(gm) && std::isfinite(ym))) {
        note = kPYNotFinite;
      }
      if (note == kPYComputed) {
        f = fm;
        g = gm;
        yRef = ym;
      }
    }
    // Any failure note zeroes all three outputs.
    if (note != kPYComputed) f = g = yRef = 0.0;
  }
  // Applied even for an unknown code, to whatever f and g hold.
  const double batterH = batterAngle * H;
  if (batterH != 0.0) {
    // The sign comes from batter times H. For example, 10° gives 1 - 0.29 + 0.3 - 0.005 = 1.005,
    // and -10° gives 1 + 0.29 + 0.3 + 0.005 = 1.595.
    const double t = batterH > 0 ? std::abs(batterAngle) : -std::abs(batterAngle);
    const double factor = 1.0 - 0.029 * t + 0.003 * t * t - 5e-6 * t * t * t;
    f *= factor;
    g *= factor;
    // A batter factor of up to about 32 times a resistance near the top of
    // the arithmetic's range leaves no finite value: say so rather than hand
    // on an infinity as computed.
    if (!(std::isfinite(f) && std::isfinite(g))) {
      f = g = yRef = 0.0;
      note = kPYNotFinite;
    }
  }
  return note;
}

void PYDeflectionPoints(int code, int kind, double b, double x, double yRef,
                        double (&y)[kPYCurvePointCount]) {
  const PYModel* model = FindModel(code);
  if (!model) return;
  // Kind 1 picks the static list; any other value picks the cyclic one.
  const DeflectionList& list = IsStatic(kind) ? *model->staticPoints : *model->cyclicPoints;
  double scale = 0.0;
  switch (list.scale) {
    case Scale::kWidth:
      scale = b;
      break;
    case Scale::kReference:
      scale = yRef;
      break;
    case Scale::kStaticA:
    case Scale::kCyclicYield: {
      double As;
      StiffClayCoefficientA(b, x, 1, As);
      // The cyclic list scales by 4.1 As, the same factor that sets yp in the cyclic stiff-clay
      // curve.
      scale = (list.scale == Scale::kStaticA ? 1.0 : 4.1) * As * yRef;
      break;
    }
  }
  if (model->code == 11 || model->code == 12) {
    // Built by adding b/200 step by step, as the list has always been.
    y[0] = 0.0;
    // Gives 0 to 24 b/200 = 0.12 b, the same values as kWidthFractionPoints up to rounding.
    for (int k = 1; k < kPYCurvePointCount; ++k) y[k] = y[k - 1] + b / 200.0;
    return;
  }
  // A zero scale, with no width or reference, makes every point zero.
  for (int k = 0; k < kPYCurvePointCount; ++k) y[k] = scale * list.multipliers[k];
}

std::vector<int> PYModelCodes() {
  std::vector<int> codes;
  // Codes come out in table order.
  for (const PYModel& m : kModels) codes.push_back(m.code);
  return codes;
}

int PYModelCodeOf(double stored) {
  // NaN, infinities and magnitudes of 1e6 or more give 0, which matches no model; other values
  // truncate toward zero, so 21.9 gives 21.
  if (!(std::abs(stored) < 1e6)) return 0;
  return static_cast<int>(stored);
}

const char* PYModelName(int code) {
  const PYModel* model = FindModel(code);
  // An unknown code gives an empty name.
  return model ? model->name : "";
}

PYStiffnessRule PYStiffnessRuleOf(int code) {
  const PYModel* model = FindModel(code);
  // An unknown code gets a value-initialised rule.
  return model ? model->stiffness : PYStiffnessRule{};
}
