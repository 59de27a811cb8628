#include "views/core/unit_shaft_depths.h"

#include <algorithm>
#include <cmath>

#include "project/core/ground_layers.h"

namespace {

// A depth within this share of an element of a node is taken as the node's
// own: the two sets of nodes are built by different divisions, and a node
// they share comes out a few last bits apart.
constexpr double kSameNode = 1e-6;

}  // namespace

int UnitShaftNodeCount(const ProjectDataSet& p) {
  const int M = p.Options.PileLNE;
  const double Ls = p.Pile.SettlementPileLength;
  if (M < 1 || !std::isfinite(Ls) || !(Ls > 0)) return 0;
  return std::min(M + 1, kMaxNodes);
}

double UnitShaftNodeDepth(const ProjectDataSet& p, int j) {
  const int M = p.Options.PileLNE;
  if (M < 1) return 0.0;
  return static_cast<double>(j - 1) * p.Pile.SettlementPileLength / static_cast<double>(M);
}

std::optional<double> UnitShaftAtDepth(const ProjectDataSet& p, const CapacityResults& r,
                                       double z) {
  const int count = UnitShaftNodeCount(p);
  if (count < 1 || !std::isfinite(z)) return std::nullopt;
  const int M = p.Options.PileLNE;
  const double t = z * static_cast<double>(M) / p.Pile.SettlementPileLength;  // in elements
  const double nearest = std::round(t);
  if (std::abs(t - nearest) <= kSameNode) {
    const double j = nearest + 1;
    if (j < 1 || j > count) return std::nullopt;
    return r.UnitShaftResult[static_cast<int>(j)];
  }
  if (t < 0 || t > count - 1) return std::nullopt;
  const int above = static_cast<int>(std::floor(t)) + 1, below = above + 1;
  // Between two nodes the resistance follows its layer: a layer boundary
  // between them is a step, not a slope, so only a node of the same layer
  // speaks for the depth.
  if (!LayerCountInRange(p.Soil.LayerNo)) return std::nullopt;
  const GroundModel ground(p.Soil);
  const double top = p.Pile.DBGS;
  const int layer = ground.Locate(top + z).layer;
  const bool aboveSame = ground.Locate(top + UnitShaftNodeDepth(p, above)).layer == layer;
  const bool belowSame = ground.Locate(top + UnitShaftNodeDepth(p, below)).layer == layer;
  const double fa = r.UnitShaftResult[above], fb = r.UnitShaftResult[below];
  if (aboveSame && belowSame) return fa + (fb - fa) * (t - std::floor(t));
  if (aboveSame) return fa;
  if (belowSame) return fb;
  return std::nullopt;
}
