/*
 * Builds the older FE model's node data from the live engine's node resistances for the same N and
 * L. `out` is reset and filled only after ComputeNodeResistances succeeds, so a failure leaves it
 * untouched.
 */
#include "legacy/core/fe_axial/axial_node_data.h"

#include "analysis/core/capacity_profile.h"

bool AxialNodeDataFromProject(const ProjectDataSet& si, int N, double L, AxialNodeData& out) {
  NodeResistances node;
  if (!ComputeNodeResistances(si, N, L, node)) return false;
  out = AxialNodeData{};
  out.N = N;
  out.L = L;
  const int n = N + 1;
  const double h = L / N;
  for (int i = 1; i <= n; ++i) {
    out.code[i] = node.shaft.model[i];
    out.tmax[i] = node.shaft.fs[i];
    // The head and toe nodes each stand for half an element, so the spring lengths sum to L: for N
    // = 4, the lengths are h/2, h, h, h, h/2, which is 4h = L.
    out.springLength[i] = i == 1 || i == n ? 0.5 * h : h;
    for (int s = 1; s <= kLayerParamSlots; ++s) out.params(s, i) = node.shaft.slots(s, i);
  }
  out.qmax = si.Loads.LoadingType == kCompression ? node.qb[n] : 0.0;
  out.Ab = node.Ab;
  return true;
}
