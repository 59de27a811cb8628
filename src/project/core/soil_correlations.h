#pragma once
// Correlations that turn a layer's strength (direct, SPT-N or cone
// resistance) and the depth of its top into the values its method's page
// proposes. Values are in the project's units; the correlations work in
// kPa, MPa and metres inside. Angles in degrees.
#include "project/core/project_data.h"

// Friction angle from an SPT blow count and from a cone resistance in kPa.
double FrictionAngleFromSpt(double n);
double FrictionAngleFromCone(double qcKPa);
// Shaft friction factor of the API and USACE sand methods.
double SandBeta(double phi);
// Bearing capacity factor of the API sand method.
double ApiSandNq(double phi);
// Bearing capacity factor of the USACE sand method, from its chart.
void BearingFactorNq(double phi, double& nq);
// FHWA clay adhesion factor from the undrained shear strength in kPa.
double FhwaClayAlpha(double suKPa);
// FHWA betas from the depth of the layer top in metres.
double FhwaSandBeta(double z);
double FhwaGravellySandBeta(double z);
double FhwaGravelBeta(double z);
// Rational beta in-situ stress coefficient from friction angle and SPT N.
double RationalBetaK0(double phi, double n);
// Rock mass modulus from the unconfined compressive strength in MPa, in the
// project's units (kPa or lbs/in^2).
double RockMassModulus(double quMPa, int unitSystem);

// A layer strength as the quantity a method needs, by its input kind
// (1 direct, 2 SPT-N, 3 CPT) in the project's units.
double StrengthAsFrictionAngle(double f, int inputKind, int unitSystem);
double StrengthAsShearStrengthKPa(double f, int inputKind, int unitSystem);
double StrengthAsRockStrengthMPa(double f, int inputKind, int unitSystem);
// Friction angle and SPT N that the rational beta method starts from.
void RationalBetaInputs(double f, int inputKind, int unitSystem, double& phi, double& n);

// Depth in metres of the top of layer k: the thicknesses of the layers above
// it that are not null layers.
double LayerTopDepth(const SoilLayerTable& soil, int k, int unitSystem);
