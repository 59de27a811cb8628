/*
 * Samples p-y curves for display in two steps. PreparePYCurveDisplay runs the node set-up and
 * keeps each node's depth, ultimate and residual resistance and reference deflection in the
 * display. BuildPYCurvesForDisplay then copies the parameters of each node's layer, fills a
 * uniform EI and has BuildPYCurveSet sample 25 points per node into flat buffers, which it unpacks
 * into the (point, node) tables. The second call reads what the first left in the display, so it
 * must follow it for the same project.
 */
#include "lateral/core/pycurves/py_curve_sets.h"

#include <algorithm>
#include <memory>

#include "project/core/ground_layers.h"

namespace {

// Guards every array index: at least one element, all n+1 nodes within kMaxLateralNodes, and a
// layer count in range.
bool UsablePile(const ProjectDataSet& project) {
  const int n = project.Options.NumIncrements;
  return n >= 1 && n + 1 <= kMaxLateralNodes && LayerCountInRange(project.Soil.LayerNo);
}

}  // namespace

void BuildPYCurveSet(int n, int kind, int cycleCount, const PYNodeArray& depth,
                     const PYNodeParams& nodeParams, const PYNodeArray& f, const PYNodeArray& g,
                     const PYNodeArray& yRef, double b, const PYNodeArray& EI,
                     const PYNodeList& nodeList, int m, PYCurveSamples& Y, PYCurveSamples& P) {
  // Node numbers beyond the last node or the array bound are skipped, leaving their entry as it
  // was.
  const int lastNode = std::min(n + 1, kMaxLateralNodes);
  // Not reset per entry: when PYDeflectionPoints finds no model it writes nothing, so the previous
  // entry's deflections are sampled again.
  double points[kPYCurvePointCount] = {};  // carried from entry to entry
  for (int i = 1; i <= std::min(m, kMaxLateralNodes); ++i) {
    const int j = nodeList[i];
    if (j < 1 || j > lastNode) continue;
    // Slot 6 of the node parameters holds the model code, converted by PYModelCodeOf (0 for a
    // stored value that is not usable).
    const int code = PYModelCodeOf(nodeParams(6, j));
    const double x = depth[j];
    // The model's stiffness rule decides what is handed on as modulus, Poisson value and reference
    // deflection for this node.
    const PYNodeCurveScale scale =
        PYNodeScale(PYStiffnessRuleOf(code), nodeParams, j, f[j], yRef[j]);
    PYDeflectionPoints(code, kind, b, x, scale.reference, points);
    for (int k = 1; k <= kPYCurvePointCount; ++k) {
      double p = 0.0;
      PyCurveValue(code, kind, cycleCount, b, x, scale.modulus, scale.poisson, EI[j], f[j], g[j],
                   scale.reference, points[k - 1], p);
      // Entry i fills a block of 25 slots; for example, i = 2 and k = 1 give slot 26.
      const int at = kPYCurvePointCount * (i - 1) + k;
      Y[at] = points[k - 1];
      P[at] = p;
    }
  }
}

bool PreparePYCurveDisplay(const ProjectDataSet& project, const LateralInput& lateral,
                           PYCurveDisplay& display) {
  display.PYNodeDepth.fill(0);
  display.PYNodeUltimate.fill(0);
  display.PYNodeResidual.fill(0);
  display.PYNodeReference.fill(0);
  if (!UsablePile(project)) return false;
  const SoilLayerTable& soil = project.Soil;
  // make_unique keeps the per-node parameter table on the heap rather than on the stack.
  auto params = std::make_unique<PYNodeParams>();
  PYNodeArray sigmaV{};
  const PYSetupReport report =
      SetupPYNodes(project.Options.NumIncrements, project.Pile.PileDiameter, project.Options.PL,
                   0.0, 0.0, lateral.LoadTypeOption, soil.LayerNo, soil.LayerType,
                   soil.LayerWaterState, soil.LayerThk, soil.LayerParams, project.Loads.ShearForce,
                   soil.PMultiplier, lateral.GroupEffectOption, display.PYNodeDepth, *params,
                   display.PYNodeUltimate, display.PYNodeResidual, display.PYNodeReference, sigmaV);
  return report.valid;
}

bool BuildPYCurvesForDisplay(const ProjectDataSet& project, const LateralInput& lateral,
                             PYCurveDisplay& display) {
  display.PYCurveDeflection.fill(0);
  display.PYCurveResistance.fill(0);
  if (!UsablePile(project)) return false;
  const int n = project.Options.NumIncrements;
  const SoilLayerTable& soil = project.Soil;
  const GroundModel ground(soil);
  auto params = std::make_unique<PYNodeParams>();
  PYNodeArray EI{};
  PYNodeList nodes{};
  for (int u = 1; u <= n + 1; ++u) {
    // Each node takes all parameter slots of the layer found at its depth below the pile head.
    const double z = NodeDepthBelowHead(u, project.Options.PL, n);
    const int layer = ground.Locate(z).layer;
    for (int slot = 1; slot <= kLayerParamSlots; ++slot) {
      (*params)(slot, u) = soil.LayerParams(slot, layer);
    }
    // The same stiffness at every node, from the options' modulus and the pile's second moment.
    EI[u] = project.Options.PileModulus * project.Pile.SecondMoment;
    nodes[u] = u;
  }
  auto Y = std::make_unique<PYCurveSamples>();
  auto P = std::make_unique<PYCurveSamples>();
  // Depth, ultimate, residual and reference values are read from the display as
  // PreparePYCurveDisplay left them; without that call they are whatever the display held.
  BuildPYCurveSet(n, lateral.LoadTypeOption, lateral.CyclicLoadCount, display.PYNodeDepth, *params,
                  display.PYNodeUltimate, display.PYNodeResidual, display.PYNodeReference,
                  project.Pile.PileDiameter, EI, nodes, n + 1, *Y, *P);
  for (int u = 1; u <= n + 1; ++u) {
    for (int k = 1; k <= kPYCurvePointCount; ++k) {
      display.PYCurveDeflection(k, u) = (*Y)[kPYCurvePointCount * (u - 1) + k];
      display.PYCurveResistance(k, u) = (*P)[kPYCurvePointCount * (u - 1) + k];
    }
  }
  // True once the pile is usable, even when some nodes got a zero curve.
  return true;
}
