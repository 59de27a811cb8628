#pragma once
// The soil springs of the lateral beam: per node of a pile of n equal
// elements (nodes 1..n+1 from the head down) the p-y curve of the layer the
// node lies in, taken at an equivalent depth that carries the resistance of
// the layers above, and its tangent and secant stiffness at the node's
// deflection. Units: kN, m, kPa, degrees.
#include "lateral/core/lateral_input.h"
#include "lateral/core/pycurves/py_models.h"
#include "project/core/project_data.h"

using PYNodeArray = Arr1<double, kMaxLateralNodes>;
// The eight layer parameters of each node's layer, (slot, node).
using PYNodeParams = Arr2<double, kLayerParamSlots, kMaxLateralNodes>;
// Deflection and rotation of each node, deflection first: 2i-1 and 2i.
using PYNodeDisplacements = Arr1<double, 2 * kMaxLateralNodes>;

// The inputs of the ultimate resistance but the depth.
struct PYModelInputs {
  int code = 0;
  int soilClass = 0;
  int waterState = 0;
  double gammaEff = 0;
  double s = 0, pa = 0, pb = 0;
  int kind = 1;
  double slopeAngle = 0, batterAngle = 0, H = 0, b = 0;
};

// F = the integral of g from the surface to z2, by 100 trapezoids of width
// max(z1, z2)/100; zero for z2 <= 0.
void CumulativeResistance(const PYModelInputs& in, double z1, double z2, double& F);

// What the node set-up met that the caller may want in its trace.
struct PYSetupReport {
  bool valid = true;            // false: n, L, the angles or the layers unusable, outputs left zero
  int guardedNodes = 0;         // nodes whose resistance was set to zero
  const char* firstGuard = "";  // why, for the first of them
  int depthFallbacks = 0;       // nodes whose equivalent depth search had no slope
};

// Node set-up: layer, parameters, effective stress, equivalent depth and the
// resistances f and g (times the layer's p-multiplier) and reference
// deflection of every node 1..n+1. The p-multipliers count only when the
// group-effect option is manual (0); otherwise every layer takes 1.
// Outputs are cleared first.
PYSetupReport SetupPYNodes(int n, double b, double L, double batterAngle, double slopeAngle,
                           int kind, int layerCount, const Arr1<int, kMaxLayers>& soilClass,
                           const Arr1<int, kMaxLayers>& waterState,
                           const Arr1<double, kMaxLayers>& thickness,
                           const Arr2<double, kLayerParamSlots, kMaxLayers>& params, double H,
                           const Arr1<double, kMaxLayers>& pMultiplier, int groupEffectOption,
                           PYNodeArray& equivalentDepth, PYNodeParams& nodeParams, PYNodeArray& fpm,
                           PYNodeArray& gpm, PYNodeArray& yRef, PYNodeArray& sigmaV);

// Tangent and secant stiffness (kN/m^2) of the spring of every node 1..n+1
// at the absolute value of its deflection. A node whose curve has no
// reference deflection or no resistance gets no spring (0), except the
// elastic law, whose stiffness is its modulus.
void PYSpringStiffness(int n, int kind, int cycleCount, const PYNodeArray& equivalentDepth,
                       const PYNodeParams& nodeParams, const PYNodeArray& fpm,
                       const PYNodeArray& gpm, const PYNodeArray& yRef, double b,
                       const PYNodeArray& EI, const PYNodeDisplacements& displacement,
                       PYNodeArray& tangent, PYNodeArray& secant);

// Modulus E_m and Poisson's ratio of a node's model, and the reference
// deflection its curve is scaled with: the stored one, or f over the elastic
// modulus 0.65 E_m / (1 - nu^2) for the models that start elastic.
struct PYNodeCurveScale {
  double modulus = 0, poisson = 0, reference = 0;
};
PYNodeCurveScale PYNodeScale(const PYStiffnessRule& rule, const PYNodeParams& nodeParams, int node,
                             double f, double yRef);
