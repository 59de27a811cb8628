// Where a depth lies in the layer stack: the lookup every node of the axial
// and the lateral analyses takes its layer from.
#include "analysis/core/ground_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "project/core/units.h"

namespace {

// A stack of layers given in millimetres, so that where a node lies against
// a boundary is decided exactly in integers, apart from the doubles the
// program works with.
struct Stack {
  const char* name;
  std::vector<std::int64_t> thicknessMm;
  std::int64_t lengthMm;
  int n;
};

double ThereAndBack(double metres) { return metres * kLengthToEnglish * kLengthToSI; }

// The layer of node v (0..n) of a pile of length L in n elements, exactly:
// the first layer whose bottom lies below the node, else the last.
int ExactLayer(const Stack& s, int v) {
  std::int64_t bottom = 0;
  const int count = static_cast<int>(s.thicknessMm.size());
  for (int k = 1; k <= count; ++k) {
    bottom += s.thicknessMm[static_cast<std::size_t>(k - 1)];
    if (static_cast<std::int64_t>(v) * s.lengthMm < bottom * s.n) return k;
  }
  return count;
}

bool OnBoundary(const Stack& s, int v) {
  std::int64_t top = 0;
  for (std::int64_t t : s.thicknessMm) {
    if (static_cast<std::int64_t>(v) * s.lengthMm == top * s.n) return true;
    top += t;
  }
  return false;
}

std::vector<Stack> Stacks() {
  std::vector<Stack> stacks = {
      {"2 m of air over clay, 20 m in 60", {2000, 18000}, 20000, 60},
      {"tenths of a metre", {100, 200, 300, 700, 1100, 2600}, 5000, 50},
      {"odd lengths", {1500, 3300, 4200, 900}, 9900, 99},
      {"a long pile", {12300, 7700, 30000}, 48000, 300},
  };
  Stack fifty{"fifty layers of 0.3 m", {}, 15000, 300};
  for (int k = 0; k < 50; ++k) fifty.thicknessMm.push_back(300);
  stacks.push_back(fifty);
  Stack fiftyMixed{"fifty layers of 0.1 to 1.7 m", {}, 0, 0};
  std::int64_t total = 0;
  for (int k = 0; k < 50; ++k) {
    fiftyMixed.thicknessMm.push_back(100 * (1 + (k * 7) % 17));
    total += fiftyMixed.thicknessMm.back();
  }
  fiftyMixed.lengthMm = total;
  fiftyMixed.n = static_cast<int>(total / 100);
  stacks.push_back(fiftyMixed);
  return stacks;
}

// Wrong: a node on a layer boundary fell in the layer below in SI and in
// the layer above in the project's English twin (2 m of air over clay, a
// 20 m pile in 60 elements: node 7), because the conversion there and back
// moves the lengths by the last bit. Both the axial lookup (GroundModel)
// and the lateral one (LayerHoldingDepth) must give the exact layer, the
// one below on a boundary, with no depth below its top, in both units.
TEST(GroundModel, ANodeOnABoundaryTakesTheLayerBelowInBothUnitSystems) {
  int boundaryNodes = 0;
  for (const Stack& s : Stacks()) {
    SCOPED_TRACE(s.name);
    for (bool english : {false, true}) {
      SCOPED_TRACE(english ? "English twin" : "SI");
      auto soil = std::make_unique<SoilLayerTable>();
      soil->LayerNo = static_cast<int>(s.thicknessMm.size());
      for (int k = 1; k <= soil->LayerNo; ++k) {
        const double m = static_cast<double>(s.thicknessMm[static_cast<std::size_t>(k - 1)]) / 1000;
        soil->LayerThk[k] = english ? ThereAndBack(m) : m;
        soil->LayerParams(1, k) = 18;
      }
      const double metres = static_cast<double>(s.lengthMm) / 1000;
      const double L = english ? ThereAndBack(metres) : metres;
      const GroundModel ground(*soil);
      for (int v = 0; v <= s.n; ++v) {
        const double z = v * L / s.n;
        const int expected = ExactLayer(s, v);
        const LayerPoint at = ground.Locate(z);
        double top = -1;
        const int layer = LayerHoldingDepth(z, soil->LayerNo, soil->LayerThk, top);
        ASSERT_EQ(at.layer, expected) << "node " << v << " at " << z;
        ASSERT_EQ(layer, expected) << "node " << v << " at " << z;
        EXPECT_EQ(top, ground.top[expected]);
        if (OnBoundary(s, v)) {
          ++boundaryNodes;
          EXPECT_EQ(at.d, 0.0) << "node " << v;
          EXPECT_EQ(DepthBelowTop(z, top), 0.0) << "node " << v;
          EXPECT_EQ(at.sv, ground.svTop[expected]) << "node " << v;
        }
      }
    }
  }
  EXPECT_GT(boundaryNodes, 100);
}

// Wrong would be a tolerance so wide that a node a millimetre above a
// boundary is taken into the layer below, or one that moves the ends of
// the stack: depths above the surface stay in layer 1, depths below the
// last bottom in the last layer and "beyond".
TEST(GroundModel, OnlyRoundingCountsAsOnTheBoundary) {
  auto soil = std::make_unique<SoilLayerTable>();
  soil->LayerNo = 3;
  soil->LayerThk[1] = 2;
  soil->LayerThk[2] = 3;
  soil->LayerThk[3] = 5;
  const GroundModel ground(*soil);
  struct Case {
    double z;
    int layer;
    bool beyond;
  } cases[] = {
      {-1, 1, false},        {0, 1, false},         {1.999, 1, false},    {2 - 1e-9, 1, false},
      {2 - 4e-16, 2, false}, {2, 2, false},         {4.999999, 2, false}, {5, 3, false},
      {10 - 1e-9, 3, false}, {10 - 1e-15, 3, true}, {10, 3, true},        {1e6, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    const LayerPoint at = ground.Locate(c.z);
    EXPECT_EQ(at.layer, c.layer);
    EXPECT_EQ(at.beyond, c.beyond);
  }
}

}  // namespace
