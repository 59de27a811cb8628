// A layer given a method through the soil layer dialog with "Resistance
// Parameters (Default)" ticked stores what its page shows for the tied rows
// (and the rational beta's own K/K0, n and m): the run reads Nq of the API
// and USACE sands, K/K0, n and m of the rational beta, the ICP clay's three
// and the ICP and UWA sands' phi-cv even with the box ticked, so a 0 left
// there would take away the base or shaft resistance without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "project/core/analysis_models.h"
#include "project/core/value_rules.h"
#include "support/program_fixture.h"

namespace {

constexpr int kPileTypeCombo = kPilePageTypeCombo, kPileApply = kPilePageApplyButton,
              kSoilOk = soil_ids::kOkButton;

struct TiedCase {
  int pileType;
  int soilType;
  const char* method;
  const char* strength;
  int model;
  std::vector<double> slots;  // slots 3 upwards as stored
};

// The sands at 35 degrees: API beta tan 30 and Nq 40, the USACE chart's Nq
// 40.373, the rational beta's K0 0.6883 beside K/K0 1.0, n 0.47, m 0.8.
const TiedCase kCases[] = {
    {kDrivenPile, kCohesionlessSoil, "API Method", "35", kApiSand, {0.57735, 40.0, 0, 0, 0}},
    {kDrivenPile, kCohesionlessSoil, "USACE Method", "35", kUsaceSand, {0.57735, 40.373, 0, 0, 0}},
    {kDrivenPile, kCohesionlessSoil, "ICP Method", "35", kIcpSand, {29.0, 0, 0, 0, 0}},
    {kDrivenPile, kCohesionlessSoil, "UWA Method", "35", kUwaSand, {29.0, 0, 0, 0, 0}},
    {kDrivenPile, kCohesiveSoil, "ICP Method", "60", kIcpClay, {2.0, 5.0, 25.0, 0, 0}},
    {kBoredPile, kCohesionlessSoil, "FHWA Method - Rational Beta", "35", kRationalBeta,
     {0.6883, 1.0, 0.47, 0.8, 0}},
};

class TiedParameters : public ProgramTest, public ::testing::WithParamInterface<TiedCase> {
 protected:
  static int EntryNamed(int dialog, int field, const std::string& name) {
    const std::vector<std::string> e = kit::test::FieldEntries(dialog, field);
    for (std::size_t i = 0; i < e.size(); ++i) {
      if (e[i].find(name) == 0 &&
          e[i].substr(name.size()).find_first_not_of(' ') == std::string::npos)
        return static_cast<int>(i) + 1;
    }
    return 0;
  }
};

TEST_P(TiedParameters, AddedLayerStoresWhatItsPageShows) {
  // Guards against a tied row read back as 0 (or as the stored value
  // instead of the one shown) while the default box is ticked.
  const TiedCase& c = GetParam();
  StartWithNewProject();
  Choose(kPileInputPage, kPileTypeCombo, c.pileType);
  Press(kPileInputPage, kPileApply);
  ASSERT_EQ(gProject.Pile.PileType, c.pileType);

  Menu(cmd::SoilLayers);
  ASSERT_TRUE(kit::test::DialogVisible(soil_ids::kDialog));
  Press(soil_ids::kDialog, soil_ids::kAddButton);
  const int k = gProject.Soil.LayerNo;
  Choose(soil_ids::kDialog, soil_ids::kSoilTypeCombo, c.soilType);
  kit::test::TypeField(soil_ids::kBasicPage, soil_ids::kStrength, c.strength);
  kit::test::SelectTab(soil_ids::kDialog, soil_ids::kTab, soil_ids::kMethodPage);
  ASSERT_FALSE(Continue().exited);
  const int entry = EntryNamed(soil_ids::kMethodPage, soil_ids::kMethodCombo, c.method);
  ASSERT_GT(entry, 0) << c.method;
  Choose(soil_ids::kMethodPage, soil_ids::kMethodCombo, entry);
  EXPECT_EQ(kit::test::FieldValue(soil_ids::kMethodPage, soil_ids::kDefaultParams), 1);
  Press(soil_ids::kDialog, kSoilOk);
  ASSERT_FALSE(kit::test::DialogVisible(soil_ids::kDialog));

  const SoilLayerTable& s = gProject.Soil;
  ASSERT_EQ(s.AnalysisModel[k], c.model);
  EXPECT_EQ(s.DefaultPYPara[k], 1);
  for (int slot = 3; slot <= 7; ++slot) {
    const double want = c.slots[static_cast<std::size_t>(slot - 3)];
    EXPECT_NEAR(s.LayerParams(slot, k), want, 5e-5 * std::max(1.0, want)) << "slot " << slot;
    // What the dialog stores lies within the rule the slot has with the
    // box cleared.
    const ValueRule* rule =
        LayerParamRule(s.LayerType[k], s.StrengthInput[k], c.model, slot, false);
    if (rule != nullptr && want != 0) {
      EXPECT_TRUE(WithinRule(*rule, s.LayerParams(slot, k), gProject.Options.UnitSystem))
          << "slot " << slot;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethodReadingTiedSlots, TiedParameters, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TiedCase>& i) {
                           return "model" + std::to_string(i.param.model);
                         });

}  // namespace
