#include "input/core/soil_model_choice.h"

#include <gtest/gtest.h>

#include "input/core/soil_method_pages.h"

namespace {

struct ChoiceCase {
  int pileType, layerType, method, strengthInput, waterState, model;
};

TEST(SoilModelChoice, EveryCombinationOfPileSoilMethodAndInput) {
  // A wrong model here stores a layer under another analysis method than
  // the one the engineer picked.
  const ChoiceCase cases[] = {
      // driven clay
      {1, 2, 1, 1, 1, 121},
      {1, 2, 2, 1, 1, 123},
      {1, 2, 3, 3, 1, 124},
      {1, 2, 4, 1, 0, 200},
      {1, 2, 5, 1, 1, 0},
      {1, 2, 3, 2, 1, 120},
      // driven sand
      {1, 3, 1, 1, 1, 131},
      {1, 3, 2, 1, 1, 133},
      {1, 3, 3, 1, 1, 134},
      {1, 3, 4, 3, 1, 135},
      {1, 3, 5, 1, 1, 136},
      {1, 3, 6, 1, 1, 300},
      {1, 3, 7, 1, 1, 0},
      {1, 3, 6, 2, 1, 130},
      // bored clay
      {2, 2, 1, 1, 1, 221},
      {2, 2, 2, 3, 1, 250},
      {2, 2, 3, 1, 1, 0},
      {2, 2, 1, 2, 1, 220},
      // bored sand
      {2, 3, 1, 1, 1, 231},
      {2, 3, 2, 1, 1, 232},
      {2, 3, 3, 1, 1, 233},
      {2, 3, 4, 3, 1, 234},
      {2, 3, 5, 1, 1, 350},
      {2, 3, 6, 1, 1, 0},
      {2, 3, 5, 2, 1, 230},
      // bored rock
      {2, 4, 1, 1, 1, 241},
      {2, 4, 2, 3, 1, 400},
      {2, 4, 3, 1, 1, 0},
      {2, 4, 2, 2, 1, 240},
      // rock under a driven pile has no model, whatever the input
      {1, 4, 1, 1, 1, 0},
      {1, 4, 1, 2, 1, 0},
      // null layers by water state, for either pile
      {1, 1, 1, 1, 0, 100},
      {2, 1, 3, 2, 1, 150},
      // no method picked
      {1, 2, 0, 1, 1, 0},
      {2, 3, 0, 3, 1, 0},
  };
  for (const ChoiceCase& c : cases) {
    EXPECT_EQ(ChooseAnalysisModel(c.pileType, c.layerType, c.method, c.strengthInput, c.waterState),
              c.model)
        << "pile " << c.pileType << " soil " << c.layerType << " method " << c.method << " input "
        << c.strengthInput;
  }
}

TEST(SoilModelChoice, MethodPagesRoundTripTheirEntries) {
  // A page whose combo entry leads back to another model would switch a
  // layer's method each time it is shown and read.
  const int models[] = {121, 123, 124, 200, 131, 133, 134, 135, 136, 300,
                        221, 250, 231, 232, 233, 234, 350, 241, 400};
  for (int m : models) {
    const SoilClass c = SoilClassOfModel(m);
    ASSERT_NE(c, kNoSoilClass) << m;
    ASSERT_NE(MethodPageOf(m), nullptr) << m;
    EXPECT_EQ(ModelOfMethodEntry(c, MethodEntryOfModel(m)), m);
    EXPECT_LE(MethodEntryOfModel(m), static_cast<int>(MethodList(c).size()));
  }
  EXPECT_EQ(MethodPageOf(120), nullptr);
  EXPECT_EQ(MethodPageOf(150), nullptr);
}

TEST(SoilModelChoice, ParametersReadBackPerModel) {
  // Too few read-back parameters lose a method's values; too many keep stale
  // values of an earlier method in the layer.
  const std::pair<int, int> cases[] = {{121, 1}, {124, 3}, {200, 2}, {131, 2}, {135, 1},
                                       {234, 4}, {241, 5}, {400, 4}, {233, 1}, {120, 0}};
  for (auto [model, n] : cases) EXPECT_EQ(MethodParameterCount(model), n) << model;
}

}  // namespace
