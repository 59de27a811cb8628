#pragma once
// Closed-form capacity of a short (rigid) free-head pile loaded at ground
// level by a horizontal force H and a moment BM. Units: m, kN, kN.m, kN/m^3,
// kPa, degrees. The factor k applies by its value: below 1 it is a
// resistance factor (strength times k, or loads divided by k), from 1 up a
// factor of safety (strength divided by k, or loads times k).
#include <vector>

// Broms, cohesive soil with undrained strength Su.
struct BromsCohesiveResult {
  double L = 0;           // required embedded length
  double topGap = 0;      // 1.5 D: the upper soil that gives no resistance
  double f = 0;           // depth below topGap at which the soil has taken up H
  double g = 0;           // length below that which balances the moment
  double resistance = 0;  // 9 Su D with the unfactored Su, kN/m
  double Mmax = 0;        // largest bending moment, kN.m
};
BromsCohesiveResult BromsCohesive(double D, double Su, double H, double BM, double k);

// One step of the search for the cohesionless length, in the terms the
// trace reports: moments of the toe at L - 0.05 D, L + 0.05 D and L, the
// slope used, the new length and the change this step made to it.
struct BromsLengthStep {
  double momentBelow = 0;  // F(L - delta)
  double momentAbove = 0;  // F(L + delta)
  double moment = 0;       // F(L)
  double slope = 0;        // dF/dx at L
  double newL = 0;
  double change = 0;  // newL - L
};

// Broms, cohesionless soil with friction angle phi and effective unit
// weight gamma.
struct BromsCohesionlessResult {
  double L = 0;            // required embedded length
  double f = 0;            // depth of zero shear under the factored loads
  double Mmax = 0;         // largest bending moment, kN.m, never negative
  double toePressure = 0;  // 3 gamma D Kp L, kN/m
  double Kp = 0;           // passive pressure coefficient
  double factoredH = 0;
  double factoredBM = 0;
  bool converged = false;  // false only for inputs outside any sensible range
  std::vector<BromsLengthStep> steps;
};
BromsCohesionlessResult BromsCohesionless(double D, double gamma, double phiDeg, double H,
                                          double BM, double k);

// Uniform lateral bearing pressure of a pile socketed in rock (ultimate
// lateral bearing capacity qu).
struct GeoguideRockResult {
  double L = 0;              // required socket length
  double rotationDepth = 0;  // depth of the point of rotation
  double resistance = 0;     // qu D with the unfactored qu, kN/m
};
GeoguideRockResult GeoguideRock(double D, double qu, double H, double BM, double k);
