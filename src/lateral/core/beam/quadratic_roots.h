#pragma once

// Real roots of a*x^2 + b*x + c = 0, used by both arc-length load steppers
// (the lateral beam driver and the older axial solver) to find the load
// factor increment that keeps the step on its arc.
//
// flag 0: two distinct roots, x1 = (sqrt(D) - b) / (2a), x2 = -(b + sqrt(D)) / (2a);
// flag 1: one root in x0 and x1 (a double root, or the linear case a = 0);
// flag 2: no real root (D < 0, or a = b = 0).
// Outputs a case does not name are left as they were.
void QuadraticRoots(double a, double b, double c, double& x1, double& x2, double& x0, int& flag);
