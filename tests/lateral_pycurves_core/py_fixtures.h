#pragma once
// Layer profiles and node set-ups shared by the p-y tests and the benchmark.
#include <memory>

#include "lateral/core/pycurves/py_nodes.h"
#include "project/core/units.h"

namespace pyfixtures {

struct Profile {
  int count = 0;
  Arr1<int, kMaxLayers> soilClass{};
  Arr1<int, kMaxLayers> water{};
  Arr1<double, kMaxLayers> thickness{};
  Arr2<double, kLayerParamSlots, kMaxLayers> params{};
  Arr1<double, kMaxLayers> pMultiplier{};

  // Appends a layer: class, thickness, unit weight, strength, slots 3 to 5,
  // the model code and the strength increase per metre.
  Profile& Add(int cls, double thk, double gamma, double s, double p3, double p4, double p5,
               int code, double increase = 0, int waterState = 2) {
    ++count;
    soilClass[count] = cls;
    water[count] = waterState;
    thickness[count] = thk;
    params(1, count) = gamma;
    params(2, count) = s;
    params(3, count) = p3;
    params(4, count) = p4;
    params(5, count) = p5;
    params(6, count) = code;
    params(7, count) = increase;
    pMultiplier[count] = 1;
    return *this;
  }
};

struct Nodes {
  PYNodeArray depth{}, f{}, g{}, yRef{}, sigmaV{};
  PYNodeParams params{};
  PYSetupReport report;
};

struct SetupOptions {
  int n = 20;
  double b = 1, L = 20, batter = 0, slope = 0, H = 100;
  int kind = 1, groupEffect = 1;
};

inline std::unique_ptr<Nodes> RunSetup(const Profile& p, const SetupOptions& s = {}) {
  auto out = std::make_unique<Nodes>();
  out->report = SetupPYNodes(s.n, s.b, s.L, s.batter, s.slope, s.kind, p.count, p.soilClass,
                             p.water, p.thickness, p.params, s.H, p.pMultiplier, s.groupEffect,
                             out->depth, out->params, out->f, out->g, out->yRef, out->sigmaV);
  return out;
}

// Fifty layers of every soil family in turn, 1 m each, down to 50 m.
inline Profile FiftyLayerProfile() {
  Profile p;
  for (int i = 0; i < 50; ++i) {
    switch (i % 5) {
      case 0:
        p.Add(kCohesiveSoil, 1, 18, 30 + i, 0.01, 0.5, 0, 21, 2);
        break;
      case 1:
        p.Add(kCohesionlessSoil, 1, 19, 32, 0, 0, 2e4, 31, 0, 1);
        break;
      case 2:
        p.Add(kCohesiveSoil, 1, 19, 80 + i, 0.005, 0.5, 1e5, 24, 1);
        break;
      case 3:
        p.Add(kCohesionlessSoil, 1, 20, 35, 0, 0, 3e4, 32, 0, 1);
        break;
      default:
        p.Add(kCohesiveSoil, 1, 19, 100, 0.005, 0, 2e5, 25, 0, 1);
        break;
    }
  }
  return p;
}

// Piles whose node `boundaryNode` sits on the boundary `top` m down between
// air above and soil below: the boundary falls on a node in SI, and may
// fall a hair off it once the lengths have been to feet and back.
struct BoundaryCase {
  const char* name;
  double top, L;
  int n, boundaryNode;
};
inline constexpr BoundaryCase kBoundaryCases[] = {
    {"2 m of air, 20 m in 60", 2, 20, 60, 7},
    {"0.9 m of air, 9 m in 30", 0.9, 9, 30, 4},
    {"0.8 m of air, 16 m in 100", 0.8, 16, 100, 6},
};

// A length in metres after a trip to feet and back, as an English project
// holds it.
inline double ThereAndBack(double m) { return m * kLengthToEnglish * kLengthToSI; }

}  // namespace pyfixtures
