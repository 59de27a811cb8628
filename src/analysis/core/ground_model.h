#pragma once
// The ground as every capacity routine sees it (the layers at depth, in
// ground_layers.h), and the strength correlations that several analysis
// models share. All values in SI (m, kPa, kN/m^3; rock strength and cone
// resistance in MPa); angles in degrees.
#include "project/core/ground_layers.h"

constexpr double kAtmosphericPressure = 101.3;  // kPa

// A ratio that stays defined when the divisor is zero or negative: the limit
// for a vanishing positive divisor (infinite for a positive numerator, zero
// for a zero one).
double SafeRatio(double num, double den);

// A unit resistance as it may enter the results: negative or non-finite
// values of a correlation pushed outside its range become 0.
double FloorAtZero(double v);

double SinDeg(double deg);
double TanDeg(double deg);
double AtanDeg(double x);

// Friction angle from an SPT blow count at the effective stress sv.
double FrictionAngleFromSpt(double n, double sv);
// Friction angle from a cone resistance qc (kPa); the stress is taken at
// least 1 kPa so that the pile head at the ground surface stays finite.
double FrictionAngleFromCone(double qc_kPa, double sv);
// Cone resistance (kPa) equivalent to a friction angle at the stress sv.
double ConeFromFrictionAngle(double phi, double sv);

// Critical depth of the USACE sand method for the friction angle phi and the
// pile size D.
double CriticalDepth(double phi, double D);
