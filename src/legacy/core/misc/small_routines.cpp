/*
 * Two free formulas: Broms' moment balance with its passive earth pressure coefficient worked out
 * inline, and the rock mass modulus from strength in SI units.
 */
#include "legacy/core/misc/small_routines.h"

#include <cmath>
#include <numbers>

#include "input/core/soil_suggestions.h"

double BromsCohesionlessMoment(double a, double phi, double b, double h, double m, double L) {
  const double t = std::tan((45.0 + 0.5 * phi) * std::numbers::pi / 180.0);
  return (h * L + m) - ((0.5 * b) * a) * L * L * L * t * t;
}

double RockMassModulusFromStrength(double qu) { return RockMassModulus(qu, kUnitsSI); }
