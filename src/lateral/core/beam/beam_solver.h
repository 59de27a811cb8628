#pragma once
// Linear systems of the lateral analysis: K*x = b for the beam-on-springs
// stiffness, and the out-of-balance forces of an iteration.
#include "lateral/core/beam/beam_system.h"

// Profile (skyline) LDL^T decomposition without pivoting, then forward
// reduction, scaling and back substitution. Column j of node m starts at row
// 2m-3 (row 1 for nodes 1 and 2); entries above a column's first row are
// never read. K and b are left unchanged. Returns 0 with x = K^-1 * b, or,
// when a pivot is zero against its diagonal or not a finite number (a
// singular beam), the number of that unknown, with x left as it was. A
// negative pivot is solved through: a softening tangent is indefinite.
int SolveBeamSystem(const BeamMatrix& K, const BeamVector& b, BeamVector& x, int n);

// R = lambda*F - f over all 2n+2 entries; returns |R| / |F| (Euclidean).
double ResidualRatio(int n, const BeamVector& f, const BeamVector& F, BeamVector& R, double lambda);
