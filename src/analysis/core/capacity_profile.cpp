#include "analysis/core/capacity_profile.h"

#include <memory>
#include <vector>

#include "analysis/core/end_bearing.h"
#include "analysis/core/ground_model.h"
#include "project/core/section_properties.h"

namespace {

// Unit weights of the pile material (kN/m^3), dry and below the water table.
constexpr double kSteelUnitWeight = 78.5;
constexpr double kConcreteUnitWeight = 24.0;

bool IsSteelSection(int sectionType) {
  return sectionType == kHSection || sectionType == kPipeSection;
}

// Shaft force of the segment between two nodes: the mean of their unit
// resistances over the segment's shaft area.
double SegmentForce(double segment, double Ps, double fsAbove, double fsBelow) {
  return segment * 0.5 * Ps * (fsAbove + fsBelow);
}

}  // namespace

bool IsUnplugged(const ProjectDataSet& si) {
  return si.Options.PlugCondition == kUnplugged && IsSteelSection(si.Pile.SectionType);
}

bool ComputeNodeResistances(const ProjectDataSet& si, int N, double L, int loadingType,
                            NodeResistances& out) {
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo)) return false;
  const PileData& pile = si.Pile;
  const SectionProps section =
      SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                        pile.SectionDim[3], pile.SectionDim[4]);
  UnitShaftResistanceProfile(si, N, L, loadingType, out.shaft);
  out.N = N;

  const bool unplugged = IsUnplugged(si);
  const double toeArea = unplugged ? section.steelArea : section.grossArea;
  const GroundModel ground(si.Soil);
  const ToeSection sec = MakeToeSection(pile);
  for (int i = 1; i <= N + 1; ++i) {
    const double z = NodeDepth(i, L, N);
    const ToeForces f =
        ToeEndBearing(ground, sec, z, pile.DBGS, si.Options.DepthParamX1, si.Options.DepthParamX2);
    out.Fb[i] = unplugged ? f.Fs : f.Fg;
    out.qb[i] = toeArea > 0 ? out.Fb[i] / toeArea : 0.0;
  }
  out.Ab = toeArea;

  // Shaft perimeter: an unplugged H pile is in contact over all its steel
  // faces; an unplugged pipe adds its inner wall with the reduction factor.
  double Ps = section.perimeter;
  if (unplugged && pile.SectionType == kHSection) {
    Ps = 4.0 * pile.SectionDim[1] + 2.0 * pile.SectionDim[2] - 2.0 * pile.SectionDim[3];
  } else if (unplugged && pile.SectionType == kPipeSection) {
    Ps = section.perimeter *
         (1.0 + si.Options.InternalShaftFactor * SafeRatio(pile.SectionDim[2], pile.SectionDim[1]));
  }
  out.shaftPerimeter = Ps;
  const double segment = L / N;
  out.F[1] = 0.0;
  for (int i = 2; i <= N + 1; ++i) {
    out.F[i] = SegmentForce(segment, Ps, out.shaft.fs[i - 1], out.shaft.fs[i]);
  }
  return true;
}

bool ComputeNodeResistances(const ProjectDataSet& si, int N, double L, NodeResistances& out) {
  return ComputeNodeResistances(si, N, L, si.Loads.LoadingType, out);
}

namespace {

// Node i stands for the pile whose toe is there: its shaft is summed over
// that pile's own resistances, not those of the pile of length L. A
// segment between nodes whose laws do not read the height above the toe
// bears alike on every pile, so those are summed once, down the profile;
// only the others are summed again for each toe.
void ShaftOfEachPile(const ProjectDataSet& si, int N, double L, const ShaftProfile& shaft,
                     double Ps, Arr1<double, kMaxNodes>& Qs) {
  const double segment = L / N;
  auto alike = std::make_unique<NodeValues>();  // sum of those down to node i
  std::vector<int> moving;                      // the lower nodes of the others
  double sum = 0;
  for (int i = 1; i <= N + 1; ++i) {
    const bool reads = i > 1 && (ShaftLawReadsHeightAboveToe(shaft.model[i - 1]) ||
                                 ShaftLawReadsHeightAboveToe(shaft.model[i]));
    if (reads)
      moving.push_back(i);
    else if (i > 1)
      sum += SegmentForce(segment, Ps, shaft.fs[i - 1], shaft.fs[i]);
    (*alike)[i] = sum;
  }
  ForEachPileOfProfile(si, N, L, shaft, [&](int toe, const NodeValues& fs) {
    double total = (*alike)[toe];
    for (int j : moving) {
      if (j > toe) break;
      total += SegmentForce(segment, Ps, fs[j - 1], fs[j]);
    }
    Qs[toe] = total;
  });
}

}  // namespace

bool ComputeCapacityProfile(const ProjectDataSet& si, int N, double L, CapacityProfile& out) {
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo)) return false;
  // The end bearing and the perimeter do not depend on the direction; the
  // compression walk gives them.
  auto node = std::make_unique<NodeResistances>();
  ComputeNodeResistances(si, N, L, kCompression, *node);
  out.N = N;
  for (int i = 1; i <= N + 1; ++i) {
    out.F[i] = node->F[i];
    out.sv[i] = node->shaft.sv[i];
    out.Fb[i] = node->Fb[i];
  }
  const double Ps = node->shaftPerimeter;
  ShaftOfEachPile(si, N, L, node->shaft, Ps, out.Qs);

  // A pile pulled out differs only where a node's law reads the direction.
  bool differs = false;
  for (int i = 1; i <= N + 1; ++i)
    differs = differs || ShaftLawReadsLoadingDirection(node->shaft.model[i]);
  if (!differs) {
    out.Qt = out.Qs;
    return true;
  }
  auto pulled = std::make_unique<ShaftProfile>();
  UnitShaftResistanceProfile(si, N, L, kUplift, *pulled);
  ShaftOfEachPile(si, N, L, *pulled, Ps, out.Qt);
  if (si.Loads.LoadingType != kCompression) {
    out.F[1] = 0.0;
    for (int i = 2; i <= N + 1; ++i)
      out.F[i] = SegmentForce(L / N, Ps, pulled->fs[i - 1], pulled->fs[i]);
  }
  return true;
}

bool PileSelfWeight(const ProjectDataSet& si, int N, double L, Arr1<double, kMaxNodes>& W) {
  const SoilLayerTable& soil = si.Soil;
  if (!NodeCountInRange(N) || !LayerCountInRange(soil.LayerNo)) return false;
  const PileData& pile = si.Pile;
  const double Lp = L < 0.001 ? 0.001 : L;
  const double As = SectionProperties(pile.SectionType, pile.SectionDim[1], pile.SectionDim[2],
                                      pile.SectionDim[3], pile.SectionDim[4])
                        .steelArea;
  const double dry = IsSteelSection(pile.SectionType) ? kSteelUnitWeight : kConcreteUnitWeight;
  const double wet = dry - kUnitWeightWater;
  const int n = soil.LayerNo;

  // The weight of a pile of area As reaching from the ground surface down
  // to each layer's top, by the water state of the layers it passes.
  Arr1<double, kMaxLayers> top, weightTop, gamma;
  double depth = 0, weight = 0;
  for (int k = 1; k <= n; ++k) {
    top[k] = depth;
    weightTop[k] = weight;
    gamma[k] = soil.LayerWaterState[k] == 1 ? wet : dry;
    depth += soil.LayerThk[k];
    weight += gamma[k] * As * soil.LayerThk[k];
  }
  // The same down to depth z below the ground surface; the last layer
  // goes on below its bottom. Depths go down, so the layer search goes on
  // from the last one found.
  int k = 1;
  auto weightTo = [&](double z) {
    while (k < n && z >= top[k] + soil.LayerThk[k]) ++k;
    return weightTop[k] + gamma[k] * As * (z - top[k]);
  };
  // The pile stands from its top, DBGS below the ground surface: node i at
  // the depth d below the top lies d + DBGS below the ground, and the part
  // down to it weighs what the column from the top to there weighs.
  const double head = weightTo(pile.DBGS);
  for (int i = 1; i <= N + 1; ++i) W[i] = weightTo(NodeDepth(i, Lp, N) + pile.DBGS) - head;
  return true;
}
