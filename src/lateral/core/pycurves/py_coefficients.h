#pragma once
// Empirical coefficients of the p-y curves, as functions of the depth ratio
// x / b (depth over pile width), and the parameter lookups that suggest
// p-y inputs from a single soil property. Units: m, kPa, kN/m^3, degrees.
//
// kind: the load type, 1 static, any other value cyclic.

// Coefficient A of stiff clay with free water.
void StiffClayCoefficientA(double b, double x, int kind, double& A);
// Coefficients A and B of sand.
void SandCoefficientA(double b, double x, int kind, double& A);
void SandCoefficientB(double b, double x, int kind, double& B);

// Factor J of the soft-clay resistance from the undrained strength.
void SoftClayFactorByStrength(double strength, double& factor);
// Modulus of subgrade reaction of stiff clay (kN/m^3) from its strength.
void StiffClayModulusByStrength(double strength, int kind, double& modulus);
// Modulus of subgrade reaction of sand (kN/m^3) from its friction angle, by
// one of two power laws (selector 1 or 0); another selector writes nothing.
void SandModulusByFrictionAngle(double phi, int selector, double& modulus);
// Strain at half the peak strength of clay from its undrained strength.
void Strain50ByStrength(double strength, double& strain);
