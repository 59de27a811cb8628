/*
 * Locates a settlement node by its depth, level and holding layer, using equal element lengths
 * along the pile.
 */
#include "results/core/tz_nodes.h"

#include <algorithm>

#include "project/core/ground_layers.h"

TzNode TzNodeOf(const ProjectDataSet& p, int node) {
  TzNode n;
  // At least one element, so the depth never divides by zero.
  const int elements = std::clamp(p.Options.PileLNE, 1, kMaxNodes - 1);
  n.depth = (node - 1) * p.Pile.SettlementPileLength / elements;
  const double belowGround = p.Pile.DBGS + n.depth;
  n.level = p.Pile.GroundSurfaceLevel - belowGround;
  const int layers = std::clamp(p.Soil.LayerNo, 0, kMaxLayers);
  if (layers > 0) {
    double top = 0;
    n.layer = LayerHoldingDepth(belowGround, layers, p.Soil.LayerThk, top);
  }
  return n;
}
