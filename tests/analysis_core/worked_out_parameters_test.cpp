// The parameters the page and the summaries state as worked out at each
// depth under a ticked "Resistance Parameters (Default)" are exactly those
// the run leaves unread in that state: a parameter named so that the run
// reads would hide a value that acts, and one the run works out itself
// shown as a number would state a value that does not act.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "analysis/core/end_bearing.h"
#include "analysis/core/shaft_resistance.h"
#include "analysis_fixtures.h"
#include "project/core/value_rules.h"

namespace {

struct MethodCase {
  int model, layerType;
  std::array<double, 8> params;
};

// Every model with a method page, with values each law can use.
const MethodCase kMethods[] = {
    {121, 2, {18, 40, 0.5, 0, 0, 0, 0, 2}},
    {123, 2, {18, 40, 0.5, 0, 0, 0, 0, 2}},
    {124, 2, {18, 60, 2, 5, 25, 0, 0, 1}},
    {200, 2, {18, 50, 60, 900, 0, 0, 0, 0}},
    {131, 3, {19, 33, 0.5, 25, 0, 0, 0, 0}},
    {133, 3, {19, 33, 0.5, 30, 0, 0, 0, 0}},
    {134, 3, {19, 33, 29, 0, 0, 0, 0, 0}},
    {135, 3, {19, 33, 29, 0, 0, 0, 0, 0}},
    {136, 3, {19, 33, 29, 0, 0, 0, 0, 0}},
    {300, 3, {19, 33, 70, 4000, 0, 0, 0, 0}},
    {221, 2, {18, 40, 0.5, 0, 0, 0, 0, 2}},
    {250, 2, {18, 40, 50, 1000, 0, 0, 0, 0}},
    {231, 3, {19, 33, 1.0, 0, 0, 0, 0, 0}},
    {232, 3, {19, 33, 1.0, 0, 0, 0, 0, 0}},
    {233, 3, {19, 33, 1.0, 0, 0, 0, 0, 0}},
    {234, 3, {19, 35, 0.6, 1.0, 0.47, 0.8, 0, 0}},
    {350, 3, {19, 33, 70, 4000, 0, 0, 0, 0}},
    {241, 4, {20, 5, 0.63, 0.5, 2.5, 480000, 0.25, 0}},
    {400, 4, {20, 5, 500, 7500, 480000, 0.25, 0, 0}},
};

// Whether the run's shaft and base resistances move when slot `slot` of
// the layer changes while its default box is ticked.
bool RunReads(const MethodCase& c, int slot) {
  auto a = std::make_unique<ProjectDataSet>(
      fixtures::OneLayer(c.model, c.layerType, kDirectStrength, c.params));
  a->Soil.LayerWaterState[1] = 1;
  auto b = std::make_unique<ProjectDataSet>(*a);
  b->Soil.LayerParams(slot, 1) = 1.37 * a->Soil.LayerParams(slot, 1) + 0.11;
  auto pa = std::make_unique<ShaftProfile>(), pb = std::make_unique<ShaftProfile>();
  EXPECT_TRUE(UnitShaftResistanceProfile(*a, 10, 10.0, *pa));
  EXPECT_TRUE(UnitShaftResistanceProfile(*b, 10, 10.0, *pb));
  for (int i = 1; i <= 11; ++i)
    if (pa->fs[i] != pb->fs[i]) return true;
  const ToeForces ta = ToeEndBearing(*a, 10.0), tb = ToeEndBearing(*b, 10.0);
  return ta.Fg != tb.Fg || ta.Fs != tb.Fs;
}

TEST(WorkedOutParameters, NamedExactlyWhereTheRunWorksThemOut) {
  // A method whose law leaves a parameter unread under the ticked box (the
  // API clay's alpha from su / sigma'v at each node) must be stated so; one
  // whose law reads it (the ICP clay's YSR, the rock's alpha) must not.
  for (const MethodCase& c : kMethods) {
    for (int slot = 3; slot <= 7; ++slot) {
      if (MethodParamRule(c.model, slot - 2) == nullptr) continue;
      // Fugro's phi-cv and the rock's modulus and Poisson's ratio act on no
      // resistance (the modulus acts on the settlement alone).
      if (c.model == 135 || ((c.model == 241 || c.model == 400) && slot >= 5 + (c.model == 241)))
        continue;
      SCOPED_TRACE(testing::Message() << "model " << c.model << " slot " << slot);
      EXPECT_EQ(UnreadWhileDefault(c.model, slot), !RunReads(c, slot));
    }
  }
}

}  // namespace
