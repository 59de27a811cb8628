#pragma once
// t-z and q-w load-transfer laws: the shaft resistance that a displacement z
// of the pile relative to the soil mobilises, and the unit end bearing that
// a toe displacement w mobilises. Each analysis model belongs to one curve
// family; the law scales the family's normalised curve by the ultimate value
// passed in, so the result has the unit of tmax or qmax. Displacements and
// the pile size D are in metres; only a displacement's magnitude counts.
// The curve family of a model is its CurveGroup in the model registry.
#include "project/core/analysis_models.h"

// Curve parameters of a node from its model code and its eight layer
// parameters (slot 7 holding the node's friction angle for the sand
// models): the sand hyperbola's initial stiffness k (family 5, kPa/m), or
// the rock mass modulus E (kPa) and Poisson's ratio nu (family 8).
//
// Both stiffnesses belong to a unit of shaft area, as a unit resistance in
// kPa does: with tmax in kPa the t-z law gives kPa. A caller whose tmax is
// the force on a shaft area A passes k times A (the rock curve: E times A),
// so that its curve is the unit curve times A. The q-w laws stay per unit
// area: their result times the toe area is the base force.
struct CurveParams {
  double k = 0;  // what TzCurve takes: the sand stiffness or the rock modulus
  double E = 0;  // what QwCurve takes
  double nu = 0;
};
CurveParams CurveParameters(int modelCode, const double slots[9]);  // slots[1..8]

// Initial stiffness of the driven-sand hyperbola for a friction angle,
// which is held to 28..38 degrees.
double SandTzStiffness(double phi);

double TzCurve(int modelCode, double D, double k, double tmax, double z);
double QwCurve(int modelCode, double D, double E, double nu, double qmax, double w);

// The same laws by family, for callers that resolved the family once.
double TzCurveOfFamily(int family, double D, double k, double tmax, double z);
double QwCurveOfFamily(int family, double D, double E, double nu, double qmax, double w);
