#include "analysis/core/shaft_resistance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "analysis/core/ground_model.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kPa = kAtmosphericPressure;

// Everything the model formulas need at one node.
struct NodeState {
  int code = 0;
  int input = kDirectStrength;
  bool defaults = true;
  double P[kLayerParamSlots + 1] = {};  // P[1]..P[8]
  double d = 0;                         // depth below the layer top (m)
  double z = 0;                         // depth below the ground surface (m)
  double sv = 0;                        // effective stress (kPa)
  double svc = 0;                       // effective stress at the critical depth (kPa)
  double heightFactor = 1;              // the height law's factor at the node, HeightFactor
  double D = 0;                         // pile size (m)
  double Rstar = 0;                     // equivalent radius (m)
  double dim2 = 0;
  int sectionType = kCircular;
  bool uplift = false;
};

// How a law's resistance falls with the height h of the node above the
// pile's toe: a term of it is multiplied by max(floor, h / length)^exponent,
// the length being the equivalent radius R* or the pile size D. Every law
// that reads the height reads it through this factor alone, and each is
// affine in it, which lets a profile evaluate such a node for many toes.
struct HeightLaw {
  double floor = 0;
  double exponent = 0;
  bool overPileSize = false;  // h / D rather than h / R*
};

bool HeightLawOf(int code, bool uplift, HeightLaw& law) {
  switch (code) {
    case 124:
      law = {8.0, -0.2, false};
      return true;
    case 134:
      law = {8.0, -0.38, false};
      return true;
    case 135:
      // In compression 0.08 qc (...)^0.05 4^-0.9 nearer the toe than 4 R*.
      law = {4.0, uplift ? -0.85 : -0.9, false};
      return true;
    case 136:
      law = {2.0, -0.5, true};
      return true;
    default:
      return false;
  }
}

double HeightFactor(const HeightLaw& law, double h, const NodeState& n) {
  return std::pow(std::max(law.floor, SafeRatio(h, law.overPileSize ? n.D : n.Rstar)),
                  law.exponent);
}

double FrictionAngle(const NodeState& n) {
  switch (n.input) {
    case kSptN:
      return FrictionAngleFromSpt(n.P[2], n.sv);
    case kCpt:
      return FrictionAngleFromCone(1000.0 * (n.P[2] + n.P[8] * n.d), n.sv);
    default:
      return n.P[2];
  }
}

double UndrainedStrength(const NodeState& n) {
  switch (n.input) {
    case kSptN:
      return 5.0 * n.P[2];
    case kCpt:
      // The API and FHWA clay models read the cone resistance without its
      // increment with depth; the USACE model takes the increment along.
      if (n.code == 123) return (1000.0 * (n.P[2] + n.P[8] * n.d) - n.sv) / 15.0;
      return (1000.0 * n.P[2] - n.sv) / 15.0;
    default:
      return n.P[2] + n.P[8] * n.d;
  }
}

double ConeResistance(const NodeState& n) {
  switch (n.input) {
    case kSptN:
      return 405.2 * n.P[2];
    case kCpt:
      return 1000.0 * (n.P[2] + n.P[8] * n.d);
    default:
      return ConeFromFrictionAngle(n.P[2], n.sv);
  }
}

double EquivalentRadius(int sectionType, double D, double dim2) {
  switch (sectionType) {
    case kRectangular:
    case kHSection:
      return std::sqrt(std::max(0.0, D * dim2 / kPi));
    case kPipeSection:
      return std::sqrt(std::max(0.0, 0.25 * (D * D - dim2 * dim2)));
    default:
      return 0.5 * D;
  }
}

// API sand limit of unit shaft resistance by friction angle.
double ApiSandShaftLimit(double phi) {
  static const double kPhi[] = {20, 25, 30, 35, 40};
  static const double kLimit[] = {47.8, 67.0, 81.3, 95.7, 114.8};
  if (!(phi > 20)) return 47.8;
  if (phi > 40) return 114.8;
  for (int i = 0; i < 4; ++i) {
    if (phi <= kPhi[i + 1]) {
      return kLimit[i] + (kLimit[i + 1] - kLimit[i]) * (phi - kPhi[i]) / (kPhi[i + 1] - kPhi[i]);
    }
  }
  return 114.8;
}

// Unit shaft resistance by the node's model before the limit fs-max;
// `limited` is cleared for the user-defined models, which take the value
// entered as it stands, and `known` for a code that has no law. `phiUsed`
// receives the friction angle that slot 7 reports for the sand models.
double ModelShaftResistance(const NodeState& n, bool& limited, double& phiUsed, bool& known) {
  limited = true;
  known = true;
  const double* P = n.P;
  switch (n.code) {
    case 100:
    case 150:
      return 0.0;
    case 120:
    case 130:
    case 220:
    case 230:
    case 240:
      return P[3] + P[4] * P[2];
    case 121: {
      const double su = UndrainedStrength(n);
      double alpha = P[3];
      if (n.defaults) {
        const double psi = su / std::max(n.sv, 0.5);
        alpha = psi <= 1 ? 0.5 * std::pow(psi, -0.5) : 0.5 * std::pow(psi, -0.25);
        alpha = std::min(alpha, 1.0);
      }
      return alpha * su;
    }
    case 123: {
      const double su = UndrainedStrength(n);
      double alpha = P[3];
      if (n.defaults) {
        if (su <= 23.94)
          alpha = 1.0;
        else if (su <= 71.82)
          alpha = 1.0 - 0.5 * (su - 23.94) / (71.82 - 23.94);
        else
          alpha = 0.5;
      }
      return alpha * su;
    }
    case 124:
      return 0.8 * TanDeg(P[5]) * (2.2 + 0.016 * P[3] - 0.87 * std::log10(P[4])) * n.sv *
             std::pow(P[3], 0.42) * n.heightFactor;
    case 131: {
      const double phi = FrictionAngle(n);
      phiUsed = phi;
      const double beta = n.defaults ? TanDeg(phi - 5.0) : P[3];
      return std::min(beta * n.sv, ApiSandShaftLimit(phi));
    }
    case 133: {
      const double phi = FrictionAngle(n);
      phiUsed = phi;
      const double beta = n.defaults ? TanDeg(0.75 * phi) : P[3];
      return beta * std::min(n.sv, n.svc);
    }
    case 134: {
      const double qc = ConeResistance(n);
      phiUsed = FrictionAngleFromCone(qc, n.sv);
      const double sigmaRc = 0.029 * qc * std::pow(n.sv / kPa, 0.13) * n.heightFactor;
      double G = 0;
      if (n.sv > 1e-5) {
        const double eta = qc / std::sqrt(kPa * n.sv);
        G = qc / (0.0203 + 0.00125 * eta - 1.216e-6 * eta * eta);
      }
      // Dilation at the interface: 2 G dr / R* with dr = 0.02 mm.
      const double dSigma = SafeRatio(2.0 * G * 2e-5, n.Rstar);
      const double tanDelta = TanDeg(P[3]);
      if (!n.uplift) return tanDelta * (sigmaRc + dSigma);
      const double f = tanDelta * (0.8 * sigmaRc + dSigma);
      return n.sectionType == kPipeSection ? 0.9 * f : f;
    }
    case 135: {
      const double qc = ConeResistance(n);
      if (!n.uplift) return 0.08 * qc * std::pow(n.sv / kPa, 0.05) * n.heightFactor;
      return 0.045 * qc * std::pow(n.sv / kPa, 0.15) * n.heightFactor;
    }
    case 136: {
      const double qc = ConeResistance(n);
      phiUsed = FrictionAngleFromCone(qc, n.sv);
      const double Ar =
          n.sectionType == kPipeSection ? 1.0 - std::pow(SafeRatio(n.dim2, n.D), 2) : 1.0;
      double dSigma = 0;
      if (n.sv > 1e-5 && n.D > 0) {
        dSigma = 185.0 * qc * std::pow((qc / kPa) / std::sqrt(n.sv / kPa), -0.7) * 8e-5 / n.D;
      }
      const double sigmaRc = 0.03 * qc * std::pow(Ar, 0.3) * n.heightFactor;
      const double f = (sigmaRc + dSigma) * TanDeg(P[3]);
      return n.uplift ? 0.75 * f : f;
    }
    case 200:
    case 250:
    case 300:
    case 350:
    case 400:
      limited = false;
      if (n.code == 300) phiUsed = P[2];
      return P[3];
    case 221: {
      const double su = UndrainedStrength(n);
      double alpha = P[3];
      if (n.defaults) {
        const double v = su / kPa;
        if (v <= 1.5)
          alpha = 0.55;
        else if (v <= 3.0)
          alpha = 0.55 - 0.1 * (v - 1.5);
        else
          alpha = 0.4;
      }
      return alpha * su;
    }
    case 231: {
      const double beta = n.defaults ? std::clamp(1.5 - 0.245 * std::sqrt(n.z), 0.25, 1.2) : P[3];
      return std::min(beta * n.sv, 200.0);
    }
    case 232: {
      const double beta =
          n.defaults ? std::clamp(2.0 - 0.15 * std::pow(n.z, 0.75), 0.25, 1.8) : P[3];
      return beta * n.sv;
    }
    case 233: {
      const double beta = n.defaults ? std::clamp(3.4 * std::exp(-0.085 * n.z), 0.25, 3.0) : P[3];
      return beta * n.sv;
    }
    case 234: {
      double phi = 0, blows = 0;
      switch (n.input) {
        case kSptN:
          blows = P[2];
          phi = 27.5 + 9.2 * std::log10(blows);
          break;
        case kCpt: {
          const double qc = 1000.0 * (P[2] + P[8] * n.d);
          phi = FrictionAngleFromCone(qc, n.sv);
          blows = qc / 5000.0;
          break;
        }
        default:
          phi = P[2];
          blows = std::pow(10.0, (phi - 27.5) / 9.2);
          break;
      }
      const double s = SinDeg(phi);
      double K0 = P[3];
      if (n.defaults) {
        K0 = (1.0 - s) * std::pow(P[5] * kPa * std::pow(blows, P[6]) / std::max(n.sv, 43.09), s);
      }
      const double Kp = (1.0 + s) / (1.0 - s);
      return std::min(K0, Kp) * P[4] * n.sv * TanDeg(phi);
    }
    case 241: {
      double qu = 0;  // MPa
      switch (n.input) {
        case kSptN:
          qu = 0.005 * P[2];
          break;
        case kCpt:
          qu = (1000.0 * P[2] - n.sv) * 0.001 / 15.0;
          break;
        default:
          qu = P[2] + P[8] * n.d;
          break;
      }
      return P[3] * kPa * std::pow(1000.0 * qu / kPa, P[4]);
    }
    default:
      known = false;
      return 0.0;  // a code no input dialog writes
  }
}

}  // namespace

bool HasShaftResistanceLaw(int code) {
  NodeState n;
  n.code = code;
  for (double& p : n.P) p = 1.0;
  n.sv = n.svc = n.D = n.Rstar = 1.0;
  bool limited = true, known = true;
  double phiUsed = 0;
  ModelShaftResistance(n, limited, phiUsed, known);
  return known;
}

bool NodeCountInRange(int n) { return n >= 1 && n <= kMaxIncrements; }

double NodeDepth(int i, double L, int N) { return (i - 1) * L / N; }

namespace {

// A pile of no length is walked as one of a millimetre.
double WalkedLength(double L) { return L < 0.001 ? 0.001 : L; }

// A node as the walk down the pile finds it, with its layer's limit and
// the height law of its model, if it has one.
struct WalkedNode {
  NodeState state;
  double maxFs = 0;
  bool readsHeight = false;
  HeightLaw law;
};

// Walks the N+1 nodes of the pile of length L from the head down, handing
// `visit(i, node)` each node's state, its height factor taken for the toe
// at node N+1. The critical depth is carried down from the last sand node,
// so the nodes are visited in order.
template <class Visit>
void WalkNodes(const ProjectDataSet& si, int N, double L, int loadingType, Visit&& visit) {
  const SoilLayerTable& soil = si.Soil;
  const GroundModel ground(soil);
  const PileData& pile = si.Pile;
  const double Lp = WalkedLength(L);

  WalkedNode w;
  NodeState& n = w.state;
  n.D = pile.SectionDim[1];
  n.dim2 = pile.SectionDim[2];
  n.sectionType = pile.SectionType;
  n.Rstar = EquivalentRadius(pile.SectionType, n.D, n.dim2);
  n.uplift = loadingType != kCompression;

  double zc = 0;  // critical depth, carried down from the last sand node
  for (int i = 1; i <= N + 1; ++i) {
    const double zPile = NodeDepth(i, Lp, N);
    n.z = zPile + pile.DBGS;
    const LayerPoint at = ground.Locate(n.z);
    const int k = at.layer;
    n.d = at.d;
    n.sv = at.sv;
    n.code = soil.AnalysisModel[k];
    n.input = soil.StrengthInput[k];
    n.defaults = soil.DefaultPYPara[k] == 1;
    for (int s = 1; s <= kLayerParamSlots; ++s) n.P[s] = soil.LayerParams(s, k);

    if (soil.LayerType[k] == kCohesionlessSoil) {
      double phic = n.P[2];
      if (n.input == kSptN) phic = FrictionAngleFromSpt(n.P[2], n.sv);
      if (n.input == kCpt) phic = FrictionAngleFromCone(1000.0 * n.P[2], n.sv);
      zc = CriticalDepth(phic, n.D);
    }
    n.svc = ground.StressAt(zc);
    w.maxFs = soil.MaxFs[k];
    w.readsHeight = HeightLawOf(n.code, n.uplift, w.law);
    n.heightFactor = w.readsHeight ? HeightFactor(w.law, Lp - zPile, n) : 1.0;
    visit(i, w);
  }
}

// The ultimate unit shaft resistance of a node from its model's value:
// limited by the layer's fs-max where the model takes a limit, never below
// zero.
double LimitedShaftResistance(double value, bool limited, double maxFs) {
  double fs = FloorAtZero(value);
  if (limited) fs = FloorAtZero(std::min(fs, maxFs));
  return fs;
}

double NodeShaftResistance(const WalkedNode& w, double& phiUsed) {
  bool limited = true, known = true;
  const double value = ModelShaftResistance(w.state, limited, phiUsed, known);
  return LimitedShaftResistance(value, limited, w.maxFs);
}

}  // namespace

bool ShaftLawReadsLoadingDirection(int code) {
  switch (code) {
    case 134:
    case 135:
    case 136:
      return true;
    default:
      return false;
  }
}

bool ShaftLawReadsHeightAboveToe(int code) {
  HeightLaw law;
  return HeightLawOf(code, false, law);
}

bool UnitShaftResistanceProfile(const ProjectDataSet& si, int N, double L, int loadingType,
                                ShaftProfile& out) {
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo)) return false;
  const double step = WalkedLength(L) / N;
  out.N = N;
  out.loadingType = loadingType;
  WalkNodes(si, N, L, loadingType, [&](int i, const WalkedNode& w) {
    const NodeState& n = w.state;
    double phiUsed = n.P[7];
    out.fs[i] = NodeShaftResistance(w, phiUsed);
    out.sv[i] = n.sv;
    out.segmentLength[i] = i == 1 ? 0.0 : step;
    out.model[i] = n.code;
    for (int s = 1; s <= kLayerParamSlots; ++s) out.slots(s, i) = n.P[s];
    out.slots(7, i) = phiUsed;
  });
  return true;
}

bool UnitShaftResistanceProfile(const ProjectDataSet& si, int N, double L, ShaftProfile& out) {
  return UnitShaftResistanceProfile(si, N, L, si.Loads.LoadingType, out);
}

bool ForEachPileOfProfile(const ProjectDataSet& si, int N, double L, const ShaftProfile& profile,
                          const std::function<void(int toe, const NodeValues& fs)>& visit) {
  if (!NodeCountInRange(N) || !LayerCountInRange(si.Soil.LayerNo) || profile.N != N) return false;
  const double step = WalkedLength(L) / N;
  // Only the nodes whose law reads the height are evaluated again, each as
  // atZero + slope * factor, its law being affine in its height factor; the
  // factor of a node k increments above the toe is tabulated once per model.
  struct HeightNode {
    int j = 0;
    double atZero = 0, slope = 0, maxFs = 0;
    bool limited = true;
    std::size_t law = 0;  // its model's row of `factors`
  };
  struct FactorTable {
    int code = 0;
    std::vector<double> byIncrements;  // at k = 0..N increments above the toe
  };
  std::vector<HeightNode> nodes;
  std::vector<FactorTable> factors;
  WalkNodes(si, N, L, profile.loadingType, [&](int j, const WalkedNode& w) {
    if (!w.readsHeight) return;
    NodeState n = w.state;
    HeightNode node;
    node.j = j;
    node.maxFs = w.maxFs;
    bool known = true;
    double phiUsed = 0;
    n.heightFactor = 0.0;
    node.atZero = ModelShaftResistance(n, node.limited, phiUsed, known);
    n.heightFactor = 1.0;
    node.slope = ModelShaftResistance(n, node.limited, phiUsed, known) - node.atZero;
    node.law = 0;
    while (node.law < factors.size() && factors[node.law].code != n.code) ++node.law;
    if (node.law == factors.size()) {
      FactorTable table{n.code, std::vector<double>(static_cast<std::size_t>(N) + 1)};
      for (int k = 0; k <= N; ++k)
        table.byIncrements[static_cast<std::size_t>(k)] = HeightFactor(w.law, k * step, n);
      factors.push_back(std::move(table));
    }
    nodes.push_back(node);
  });
  auto fs = std::make_unique<NodeValues>(profile.fs);
  for (int toe = 1; toe <= N + 1; ++toe) {
    for (const HeightNode& node : nodes) {
      if (node.j > toe) break;
      const std::vector<double>& factor = factors[node.law].byIncrements;
      const double value =
          node.atZero + node.slope * factor[static_cast<std::size_t>(toe - node.j)];
      (*fs)[node.j] = LimitedShaftResistance(value, node.limited, node.maxFs);
    }
    visit(toe, *fs);
  }
  return true;
}
