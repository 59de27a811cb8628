#pragma once
// Small free-standing formulas.

// Broms' moment balance of a short pile in cohesionless soil at embedded
// length L: (h L + m) - (b/2) a L^3 Kp with Kp = tan^2(45 + phi/2). a and b
// are the soil unit weight and the pile diameter (only their product
// enters), phi in degrees, h and m the head load and moment.
double BromsCohesionlessMoment(double a, double phi, double b, double h, double m, double L);

// Modulus of the rock mass (kPa) from the rock's unconfined compressive
// strength qu (MPa): 215 x 1000 x sqrt(qu). A negative strength counts as 0.
double RockMassModulusFromStrength(double qu);
