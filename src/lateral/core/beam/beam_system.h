#pragma once
// The pile as a beam on lumped soil springs for the lateral analysis: n equal
// elements of length h = L / n, nodes 1..n+1 from the head to the toe, two
// unknowns per node (entry 2i-1 the deflection of node i in m, entry 2i its
// rotation in rad). Forces in kN, moments in kN.m, spring moduli per unit
// length of pile (kN/m^2), bending stiffness in kN.m^2.
#include "base/core/one_based.h"
#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

constexpr int kMaxBeamUnknowns = 2 * kMaxLateralNodes;

using LateralNodeArray = Arr1<double, kMaxLateralNodes>;  // per node, 1..n+1
using BeamVector = Arr1<double, kMaxBeamUnknowns>;        // per unknown, 1..2n+2

// Symmetric stiffness matrix of order 2n+2. A node couples only with its
// neighbours, so no entry lies more than three places off the diagonal: only
// the upper band is kept, the work and storage grow linearly with n.
struct BeamMatrix {
  static constexpr int kBand = 3;  // entries above the diagonal per column
  int n = 0;
  // band(k, c) holds the entry of row c - 4 + k (k = 4 is the diagonal).
  Arr2<double, kBand + 1, kMaxBeamUnknowns> band;

  int Order() const { return 2 * n + 2; }
  // Entry (r, c) of the upper band, r <= c <= r + 3.
  double& At(int r, int c) { return band(r - c + kBand + 1, c); }
  double At(int r, int c) const { return band(r - c + kBand + 1, c); }
  // Any entry, by symmetry; zero outside the band.
  double Entry(int r, int c) const;
};

// The segment (1..segmentCount) holding depth z below the pile head, by the
// program's one depth rule (AboveDepth): a depth on a segment end belongs
// to the segment below it, the bottom of the last segment to the last, so
// that a node on an end lands in the same segment in both unit systems.
// 0 below the last segment.
int SegmentHoldingDepth(double z, int segmentCount,
                        const Arr1<double, kMaxSegments>& segmentLength);

// Bending stiffness EI(i) of element i = 1..n (node i to node i+1), with
// EI(n+1) = EI(n). Each node takes the value of the segment holding its
// depth (SegmentHoldingDepth). A node that no segment covers takes the
// elastic E*I, so a pile without segments is still a beam. Mode 1: segment
// values are plastic moments Mp and an element softens to Mp / curvature
// once E*I*curvature exceeds Mp; any other mode: segment values are EI.
void NodeBendingStiffness(int n, double L, double E, double I, int mode, int segmentCount,
                          const Arr1<double, kMaxSegments>& segmentLength,
                          const Arr1<double, kMaxSegments>& segmentValue, const BeamVector& u,
                          LateralNodeArray& EI);

// Beam elements (Euler-Bernoulli) with half an element of spring lumped on
// each end node, and the head restraint on the head rotation: a rigid head
// (1) adds 5000*EI(1) once, a partially restrained head (2) its rotational
// spring (kN.m/rad), a free head (0) nothing.
void AssembleBeamStiffness(const LateralNodeArray& EI, const LateralNodeArray& k, double L, int n,
                           BeamMatrix& K, int headCondition, double rotationalSpring);

// y = K*x over all 2n+2 unknowns.
void MultiplyBeamMatrix(const BeamMatrix& K, const BeamVector& x, BeamVector& y, int n);

// c = a + b over the 2m entries of m nodes (c may be a or b).
void AddVectors(const BeamVector& a, const BeamVector& b, BeamVector& c, int m);
// d = b - a over 2m entries; returns |d| / |b| (Euclidean), b the reference.
double RelativeResidualNorm(const BeamVector& a, const BeamVector& b, BeamVector& d, int m);

// Nodal forces of imposed soil movements X (mm, per node) on the deflection
// entries of the listed nodes: min(0.001*X*k*t, (k*y + pu)*t) with t the
// tributary length (h/2 at the head and toe, h elsewhere), y the node's
// deflection in u and pu its ultimate soil resistance per unit length. A
// node listed twice keeps its last value; nodes outside 1..n+1 are skipped.
void SoilMovementLoads(int n, double L, const LateralNodeArray& k, const LateralNodeArray& pu,
                       const LateralNodeArray& X, const BeamVector& u, BeamVector& F, int rowCount,
                       const Arr1<int, kMaxLateralNodes>& nodeList);

// Results per node 1..n+1 from the displacements u.
struct BeamNodeResultArrays {
  LateralNodeArray deflection;    // m
  LateralNodeArray rotation;      // rad
  LateralNodeArray moment;        // kN.m
  LateralNodeArray shear;         // kN
  LateralNodeArray soilReaction;  // kN/m, from the spring and the relative displacement
  LateralNodeArray depth;         // m below the head; the toe at L exactly
};
// From the element end forces (beam plus half-element springs): node i < n+1
// takes the upper end of element i (moment -M1, shear F1), the toe the lower
// end of element n (moment M2, shear -F2). The soil reaction is
// k*(0.001*X - y); the toe's soil movement does not enter.
void BeamNodeResults(int n, double L, const BeamVector& u, const LateralNodeArray& X,
                     const LateralNodeArray& k, const LateralNodeArray& EI,
                     BeamNodeResultArrays& out);
