/*
 * Empirical correlations that turn a layer's strength data into friction angles, shear and rock
 * strengths, shaft and bearing factors, and the depth of a layer top. Values given in the
 * project's units are brought to kPa, MPa or metres, through ConeKPa and the unit factors, before
 * a correlation is applied. Several correlations are piecewise linear and constant beyond their
 * end points. BearingFactorNq instead interpolates its chart with a parabola through three
 * neighbouring points.
 */
#include "project/core/soil_correlations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "project/core/units.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Tand(double deg) { return std::tan(deg * kPi / 180.0); }
double Sind(double deg) { return std::sin(deg * kPi / 180.0); }

bool English(int unitSystem) { return unitSystem == kUnitsEnglish; }

constexpr double kAtmosphericPressure = 101.3;  // kPa

// Cone resistance in kPa from the project's units (MPa or lbs/in^2).
double ConeKPa(double qc, int unitSystem) {
  // Example: 5 MPa in an SI project gives 5000 kPa.
  return English(unitSystem) ? qc * kModulusToSI : 1000.0 * qc;
}

// Ascending chart angles, paired by index with kNqValue.
constexpr std::array<double, 20> kNqPhi = {0.0,   6.891, 10.66, 14.42, 15.95, 18.11, 19.39,
                                           20.75, 21.79, 22.84, 28.69, 32.45, 34.94, 36.38,
                                           37.58, 38.78, 39.9,  40.95, 41.51, 46.0};
constexpr std::array<double, 20> kNqValue = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,
                                             20, 30, 40, 50, 60, 70, 80, 90, 100, 200};

}  // namespace

double FrictionAngleFromSpt(double n) {
  if (n <= 4) return 28.0;
  // The pieces meet at their ends (30 at 10, 36 at 30, 41 at 50, 43 at 60), so the angle is
  // continuous in n; for example, n = 7 gives 29 degrees.
  if (n <= 10) return 28.0 + (n - 4.0) / 3.0;
  if (n <= 30) return 30.0 + 0.3 * (n - 10.0);
  if (n <= 50) return 36.0 + 0.25 * (n - 30.0);
  if (n <= 60) return 41.0 + (n - 50.0) / 5.0;
  return 43.0;
}

double FrictionAngleFromCone(double qcKPa) {
  // Example: 4052 kPa gives x = 40 and 35 degrees; the pieces meet at 35, 40 and 45 degrees.
  const double x = qcKPa / kAtmosphericPressure;
  if (x <= 20) return 30.0;
  if (x <= 40) return 30.0 + 0.25 * (x - 20.0);
  if (x <= 120) return 35.0 + 0.0625 * (x - 40.0);
  if (x <= 200) return 40.0 + 0.0625 * (x - 120.0);
  return 45.0;
}

// Below 5.1 degrees a floor of 0.1 replaces tan(phi - 5), which would be near zero or negative.
double SandBeta(double phi) { return phi < 5.1 ? 0.1 : Tand(phi - 5.0); }

double ApiSandNq(double phi) {
  if (phi < 20) return 8.0;
  if (phi < 25) return 8.0 + 0.8 * (phi - 20.0);
  if (phi < 30) return 12.0 + 1.6 * (phi - 25.0);
  if (phi < 35) return 20.0 + 4.0 * (phi - 30.0);
  if (phi < 40) return 40.0 + 2.0 * (phi - 35.0);
  return 50.0;
}

void BearingFactorNq(double phi, double& nq) {
  if (!(phi < kNqPhi[19])) {  // also a NaN angle: the chart's end
    nq = kNqValue[19];
    return;
  }
  // Interval i (0-based) holding phi; below the chart's start the first one.
  std::size_t i = 0;
  while (i < 18 && phi >= kNqPhi[i + 1]) ++i;
  const std::size_t a = std::min<std::size_t>(i, 17);  // parabola through a, a+1, a+2
  double sum = 0.0;
  // Lagrange form: at a chart angle kNqPhi[j], the term for j is that point's value and the other
  // two terms vanish, so the chart's own points are returned as they stand.
  for (std::size_t j = a; j < a + 3; ++j) {
    double term = kNqValue[j];
    for (std::size_t m = a; m < a + 3; ++m)
      if (m != j) term *= (phi - kNqPhi[m]) / (kNqPhi[j] - kNqPhi[m]);
    sum += term;
  }
  nq = sum;
}

double FhwaClayAlpha(double suKPa) {
  // Example: 202.6 kPa gives v = 2 and alpha 0.5.
  const double v = suKPa / kAtmosphericPressure;
  if (v < 1.5) return 0.55;
  if (v <= 2.5) return 0.55 - 0.1 * (v - 1.5);
  return 0.4;
}

double FhwaSandBeta(double z) {
  // Negative depths count as zero. Beta is 1.5 at the surface and reaches the floor of 0.25 at
  // about 26 m.
  return std::clamp(1.5 - 0.245 * std::sqrt(std::max(z, 0.0)), 0.25, 1.2);
}
double FhwaGravellySandBeta(double z) {
  return std::clamp(2.0 - 0.15 * std::pow(std::max(z, 0.0), 0.75), 0.25, 1.8);
}
double FhwaGravelBeta(double z) {
  // At the surface 3.4 is cut to the bound of 3.0.
  return std::clamp(3.4 * std::exp(-0.085 * std::max(z, 0.0)), 0.25, 3.0);
}

double RationalBetaK0(double phi, double n) {
  const double s = Sind(phi);
  // The passive coefficient caps K0; for example, phi = 30 gives 1.5 / 0.5 = 3.
  const double passive = (1.0 + s) / (1.0 - s);
  const double fromN = (1.0 - s) * std::pow(15.195 * n / 43.09, s);
  return std::min(passive, fromN);
}

double RockMassModulus(double quMPa, int unitSystem) {
  const double root = std::sqrt(std::max(quMPa, 0.0));
  return English(unitSystem) ? 31183.113578769935 * root : 215000.0 * root;
}

double StrengthAsFrictionAngle(double f, int inputKind, int unitSystem) {
  if (inputKind == kSptN) return FrictionAngleFromSpt(f);
  if (inputKind == kCpt) return FrictionAngleFromCone(ConeKPa(f, unitSystem));
  return f;
}

double StrengthAsShearStrengthKPa(double f, int inputKind, int unitSystem) {
  if (inputKind == kSptN) return 5.0 * f;
  if (inputKind == kCpt) return ConeKPa(f, unitSystem) / 20.0;
  return English(unitSystem) ? f * kStressToSI : f;
}

double StrengthAsRockStrengthMPa(double f, int inputKind, int unitSystem) {
  if (inputKind == kSptN) return 0.01 * f;
  if (inputKind == kCpt) return ConeKPa(f, unitSystem) / 20.0 * 0.002;
  return English(unitSystem) ? f * kRockStrengthToSI : f;
}

void RationalBetaInputs(double f, int inputKind, int unitSystem, double& phi, double& n) {
  if (inputKind == kSptN) {
    n = f;
    // The 1e-9 floor keeps the log finite for a zero or negative N. The direct-angle branch
    // inverts this relation, so an angle of 27.5 gives N = 1.
    phi = 27.5 + 9.2 * std::log10(std::max(f, 1e-9));
  } else if (inputKind == kCpt) {
    const double qcKPa = ConeKPa(f, unitSystem);
    phi = FrictionAngleFromCone(qcKPa);
    // Example: 10 MPa gives N = 2.
    n = qcKPa / 1000.0 / 5.0;
  } else {
    phi = f;
    n = std::pow(10.0, (f - 27.5) / 9.2);
  }
}

double LayerTopDepth(const SoilLayerTable& soil, int k, int unitSystem) {
  double z = 0.0;
  // Sums only layers above k that lie within both LayerNo and kMaxLayers, so k of 1 or less gives
  // 0. Example: thicknesses 2 and 3 with layer 2 null, k = 3, gives 2.
  const int last = std::min(k - 1, std::min(soil.LayerNo, kMaxLayers));
  for (int i = 1; i <= last; ++i)
    if (soil.LayerType[i] != kNullMaterial) z += soil.LayerThk[i];
  // English thicknesses are in feet.
  return English(unitSystem) ? z * kLengthToSI : z;
}
