// The model registry against every table keyed by an analysis model code:
// each covers exactly the registry's codes, so a model added or removed in
// one place and not the others shows here.
#include "project/core/analysis_models.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/core/shaft_resistance.h"
#include "input/core/soil_method_pages.h"
#include "input/core/soil_model_choice.h"
#include "project/core/units.h"
#include "results/core/input_summary_texts.h"

namespace {

// Every code a table could key on, registry codes or not.
constexpr int kLastCode = 999;

std::set<int> RegistryCodes() {
  std::set<int> codes;
  for (const AnalysisModel& m : AnalysisModels()) codes.insert(m.code);
  return codes;
}

template <typename Covers>
std::set<int> CodesWhere(Covers covers) {
  std::set<int> codes;
  for (int code = -1; code <= kLastCode; ++code)
    if (covers(code)) codes.insert(code);
  return codes;
}

bool IsSptModel(int code) {
  const AnalysisModel* m = FindAnalysisModel(code);
  return m != nullptr && m->units == ModelUnits::Spt;
}

TEST(AnalysisModels, TheRegistryHoldsTwentySixModelsEachOnce) {
  EXPECT_EQ(AnalysisModels().size(), 26u);
  EXPECT_EQ(RegistryCodes().size(), 26u);
  for (const AnalysisModel& m : AnalysisModels()) {
    EXPECT_FALSE(std::string(m.name).empty()) << m.code;
    EXPECT_FALSE(std::string(m.curve).empty()) << m.code;
    EXPECT_GE(m.curveGroup, 1) << m.code;
    EXPECT_LE(m.curveGroup, 8) << m.code;
    EXPECT_NE(m.units, ModelUnits::None) << m.code;
    // Null material goes with any pile; every other model with one kind.
    EXPECT_EQ(m.material == kNullMaterial, m.installation == 0) << m.code;
  }
}

TEST(AnalysisModels, EveryTableKeyedByModelCoversTheRegistry) {
  const std::set<int> all = RegistryCodes();
  std::set<int> withPages;
  for (int code : all) {
    const AnalysisModel* m = FindAnalysisModel(code);
    if (!IsSptModel(code) && m->material != kNullMaterial) withPages.insert(code);
  }
  EXPECT_EQ(CodesWhere([](int c) { return *AnalysisModelName(c) != '\0'; }), all);
  EXPECT_EQ(CodesWhere([](int c) { return CurveGroup(c) != 0; }), all);
  EXPECT_EQ(CodesWhere([](int c) { return !TzCurveFamilyText(c).empty(); }), all);
  EXPECT_EQ(CodesWhere(HasShaftResistanceLaw), all);
  // The older number 125 is converted as the user-defined driven clay.
  std::set<int> converted = all;
  converted.insert(kOlderUserDrivenClay);
  EXPECT_EQ(CodesWhere([](int c) { return ModelUnitsOf(c) != ModelUnits::None; }), converted);
  EXPECT_EQ(ModelUnitsOf(kOlderUserDrivenClay), ModelUnitsOf(kUserDrivenClay));
  // Every model has its rows in the soil summary. The SPT-based models have
  // no method page of their own; the null layers have no page either.
  EXPECT_EQ(CodesWhere(SoilSummaryHasModelRows), all);
  EXPECT_EQ(CodesWhere([](int c) { return MethodPageOf(c) != nullptr; }), withPages);
}

TEST(AnalysisModels, TheSoilLayerDialogWritesOnlyRegistryCodes) {
  // Every model the dialog can choose, and no other, is in the registry,
  // with the material and pile it was chosen for.
  std::set<int> written;
  for (int pile : {kDrivenPile, kBoredPile})
    for (int layer : {kNullMaterial, kCohesiveSoil, kCohesionlessSoil, kRock})
      for (int method = 0; method <= 7; ++method)
        for (int input : {kDirectStrength, kSptN, kCpt})
          for (int water : {0, 1}) {
            const int code = ChooseAnalysisModel(pile, layer, method, input, water);
            if (code == 0) continue;
            written.insert(code);
            const AnalysisModel* m = FindAnalysisModel(code);
            ASSERT_NE(m, nullptr) << code;
            EXPECT_EQ(m->material, layer) << code;
            if (m->installation != 0) {
              EXPECT_EQ(m->installation, pile) << code;
            }
          }
  EXPECT_EQ(written, RegistryCodes());
}

}  // namespace
