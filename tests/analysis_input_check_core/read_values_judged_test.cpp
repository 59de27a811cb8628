// Every real the analysis reads is judged, in every state of the flags: a
// project's record is walked, an absurd finite value planted in each real in
// turn, and wherever the input check lets the run go ahead, the run must
// compute exactly what it computes without the plant. A real the analysis
// reads but no rule judges (a mis-guessed "read only where" condition, or a
// field left out of a hand-made list) fails here by name.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/curve_sets.h"
#include "analysis/core/input_check.h"
#include "input/core/design_factors.h"
#include "input/core/soil_layer_editing.h"
#include "project/core/analysis_models.h"
#include "project/core/project_record.h"
#include "project/core/project_values_check.h"
#include "project/core/section_properties.h"
#include "project/core/units.h"
#include "project/core/value_rules.h"
#include "support/input_reals.h"

namespace {

// The numbers one run computes from a project, in the order computed.
std::vector<double> RunOf(const ProjectDataSet& project) {
  auto w = std::make_unique<ProjectDataSet>(project);
  // As the run takes it: the section as the input check judged it.
  TakeSectionAsRun(w->Pile);
  if (w->Options.UnitSystem != kUnitsSI) ConvertInputToSI(*w);
  auto cap = std::make_unique<CapacityResults>();
  auto set = std::make_unique<SettlementResults>();
  std::vector<double> out;
  const double Q = TotalHeadLoad(*w);
  out.push_back(Q);
  const int N = w->Options.NumIncrements;
  ComputeCapacityStage(*w, *cap);
  for (int i = 1; i <= N + 1; ++i) {
    for (double v : {cap->NodeStressResult[i], cap->SegmentShaftForce[i], cap->ShaftCapacity[i],
                     cap->BaseCapacity[i], cap->PileWeightResult[i]})
      out.push_back(v);
  }
  const int M = w->Options.PileLNE;
  if (Q > 0.0) {
    SettlementStageOutcome o;
    ComputeSettlementStage(*w, Q, *cap, *set, o);
    // The status of the settlement method the options keep: the other
    // method runs beside it, but nothing of it is shown, stored or reported.
    out.push_back(o.keptStatus);
    for (double v : {set->ShaftUltimate, set->BaseUltimate, set->PileWeight, set->ToeUnitBearing,
                     set->TopSettlement})
      out.push_back(v);
    for (int k = 1; k <= kLoadSettlePoints; ++k) {
      out.push_back(set->HeadLoad[k]);
      out.push_back(set->HeadSettlement[k]);
    }
    for (int j = 1; j <= M + 1; ++j) out.push_back(cap->UnitShaftResult[j]);
  }
  BuildLoadTransferCurves(*w, ResultUnitScale{}, *cap, *set);
  for (int j = 1; j <= M + 1; ++j) {
    for (int p = 1; p <= kCurveSetPoints; ++p) {
      out.push_back(set->TZDisplacement(p, j));
      out.push_back(set->TZResistance(p, j));
    }
  }
  for (int p = 1; p <= kCurveSetPoints; ++p) {
    out.push_back(set->QWDisplacement[p]);
    out.push_back(set->QWResistance[p]);
  }
  return out;
}

// Equal to the bit, a value that is no number equal to any other such.
bool SameRun(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(a[i]) && std::isnan(b[i])) continue;
    if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0) return false;
  }
  return true;
}

struct RealField {
  double* where;
  double* mirror;
  int layer;
  int slot;  // of a layer parameter (0: none)
  std::string name;
  const ValueRule* rule;
  bool judged;  // the input check judges it in the project's present state
};

// Every real of the input as the record walk lists it (a value the record
// states twice once), with the mirror the reader fills beside it.
std::vector<RealField> InputRealFields(ProjectDataSet& project) {
  InputReals walk;
  WalkProjectInput(walk, project);
  std::vector<RealField> fields;
  int slots = 0;
  for (const InputReals::Entry& e : walk.reals) {
    // Layer parameters come eight to a layer, slot 1 first.
    const int slot = e.rule.code == 46 ? slots++ % kLayerParamSlots + 1 : 0;
    fields.push_back(
        {e.where, e.mirror, e.rule.layer, slot,
         std::string(e.rule.value != nullptr ? e.rule.value->name : "?") + FieldPlace(e.rule),
         e.rule.value, e.rule.value != nullptr && !e.rule.unread && !e.rule.restated});
  }
  return fields;
}

struct State {
  std::string name;
  std::function<void(ProjectDataSet&)> set;
  int onlyLayer = 0;  // plant only in this layer's reals (0: in every real)
};

ProjectDataSet Base() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  // Few nodes, the fewest the options admit: the plant is about which
  // values are read, not where.
  p.Options.NumIncrements = 10;
  p.Options.PileLNE = 30;
  return p;
}

// The pile made of `pileType`, its layers from `fromLayer` on given that
// pile type's methods, as a change of the pile type gives them: a method of
// the other type is refused.
void MakePile(ProjectDataSet& p, int pileType, int fromLayer = 1) {
  p.Pile.PileType = pileType;
  for (int k = fromLayer; k <= p.Soil.LayerNo; ++k)
    ResetLayerForPileType(p.Soil, k, pileType, p.Options.UnitSystem);
}

// The first of the wanted values that keeps the rule.
double Inside(const ValueRule& rule, std::initializer_list<double> wanted) {
  for (double w : wanted)
    if (WithinRule(rule, w, kUnitsSI)) return w;
  return rule.lo;
}

// Layer 1 carrying `model` with its strength given as `input`, every slot
// the model reads within its rule.
void PutModel(ProjectDataSet& p, const AnalysisModel& m, int input, int defaults) {
  SoilLayerTable& s = p.Soil;
  s.LayerType[1] = m.material;
  s.AnalysisModel[1] = m.code;
  s.StrengthInput[1] = m.material == kNullMaterial ? 0 : input;
  s.DefaultPYPara[1] = defaults;
  if (m.installation != 0) MakePile(p, m.installation, 2);
  for (int slot = 1; slot <= kLayerParamSlots; ++slot) {
    const ValueRule* rule = LayerParamRule(m.material, s.StrengthInput[1], m.code, slot);
    s.LayerParams(slot, 1) =
        rule == nullptr ? 0.0 : Inside(*rule, {18.0, 30.0, 0.5, 0.3, 25.0, 1000.0});
  }
}

std::vector<State> States() {
  std::vector<State> states = {
      {"new project", [](ProjectDataSet&) {}},
      {"unplugged pipe",
       [](ProjectDataSet& p) {
         MakePile(p, kDrivenPile);
         p.Pile.SectionType = kPipeSection;
         p.Pile.SectionDim[1] = 0.6;
         p.Pile.SectionDim[2] = 0.012;
         p.Options.PlugCondition = kUnplugged;
       }},
      {"H section, unplugged",
       [](ProjectDataSet& p) {
         MakePile(p, kDrivenPile);
         p.Pile.SectionType = kHSection;
         const double dims[4] = {0.35, 0.37, 0.012, 0.02};
         for (int k = 1; k <= 4; ++k) p.Pile.SectionDim[k] = dims[k - 1];
         p.Options.PlugCondition = kUnplugged;
       }},
      {"rectangle",
       [](ProjectDataSet& p) {
         p.Pile.SectionType = kRectangular;
         p.Pile.SectionDim[1] = 0.6;
         p.Pile.SectionDim[2] = 0.4;
       }},
      {"user-defined section",
       [](ProjectDataSet& p) {
         p.Pile.SectionType = kUserDefinedSection;
         p.Pile.PilePerimeter = 1.9;
         p.Pile.ToeArea = 0.28;
       }},
      {"Fleming's method", [](ProjectDataSet& p) { p.Options.SettlementMethod = kFlemingMethod; }},
      {"uplift", [](ProjectDataSet& p) { p.Loads.LoadingType = kUplift; }},
      {"downdrag ticked",
       [](ProjectDataSet& p) {
         for (int i = 1; i <= 2; ++i) {
           p.Soil.NSFFlag[i] = 1;
           p.Soil.DowndragForce[i] = 10.0;
         }
       }},
      {"pile top below the ground",
       [](ProjectDataSet& p) {
         p.Pile.DBGS = 1.25;
         p.Pile.GroundSurfaceLevel = -2.0;
         p.Pile.SettlementPileLength = 20.0;
       }},
      {"working load design",
       [](ProjectDataSet& p) {
         SetDesignCodeDefaults(p.Design, kWorkingLoad, p.Pile.PileType);
         p.Design.DesignCode = kWorkingLoad;
       }},
      {"English units",
       [](ProjectDataSet& p) {
         ConvertInputToEnglish(p);
         p.Options.UnitSystem = kUnitsEnglish;
       }},
  };
  for (const AnalysisModel& m : AnalysisModels()) {
    for (int input : {kDirectStrength, kSptN, kCpt}) {
      if (m.material == kNullMaterial && input != kDirectStrength) continue;
      for (int defaults : {0, 1}) {
        states.push_back(
            {"model " + std::to_string(m.code) + ", strength input " + std::to_string(input) +
                 (defaults == 1 ? ", defaults ticked" : ", defaults not ticked"),
             [&m, input, defaults](ProjectDataSet& p) { PutModel(p, m, input, defaults); }, 1});
      }
    }
  }
  return states;
}

// The states part into shares that ctest runs side by side: no state
// follows from another.
constexpr int kShares = 8;
class ReadValuesJudged : public ::testing::TestWithParam<int> {
 protected:
  // The states of this test's share, in the order States() gives them.
  static std::vector<State> StatesOfShare() {
    std::vector<State> all = States();
    const std::size_t n = all.size(), part = static_cast<std::size_t>(GetParam());
    return {all.begin() + static_cast<std::ptrdiff_t>(n * part / kShares),
            all.begin() + static_cast<std::ptrdiff_t>(n * (part + 1) / kShares)};
  }
};

// How many absurd values the test below plants, over every state: each
// real of the walk that a state plants in, twice.
int PlantsOverEveryState() {
  int planted = 0;
  for (const State& state : States()) {
    auto project = std::make_unique<ProjectDataSet>(Base());
    state.set(*project);
    for (const RealField& f : InputRealFields(*project))
      if (state.onlyLayer == 0 || f.layer == state.onlyLayer) planted += 2;
  }
  return planted;
}

TEST(ReadValuesJudged, ThePlantsOverEveryStateAreMoreThanAThousand) {
  // A walk that lost most of its reals would leave the share tests below
  // little to plant in, and they would pass.
  EXPECT_GT(PlantsOverEveryState(), 1000);
}

TEST_P(ReadValuesJudged, NoRealTheInputCheckLetsThroughChangesWhatTheRunComputes) {
  // A real the analysis reads but no rule judges: an absurd value in it
  // runs "successfully" to a wrong capacity or settlement.
  int planted = 0;
  for (const State& state : StatesOfShare()) {
    SCOPED_TRACE(state.name);
    auto project = std::make_unique<ProjectDataSet>(Base());
    state.set(*project);
    ASSERT_EQ(CheckAnalysisInput(*project), kInputAccepted);
    ASSERT_EQ(FindRuleBreaches(*project).count, 0) << FindRuleBreaches(*project).first;
    const std::vector<double> base = RunOf(*project);
    for (const RealField& f : InputRealFields(*project)) {
      if (state.onlyLayer != 0 && f.layer != state.onlyLayer) continue;
      for (double absurd : {1e308, -1e308}) {
        const double kept = *f.where;
        const double keptMirror = f.mirror != nullptr ? *f.mirror : 0.0;
        *f.where = absurd;
        if (f.mirror != nullptr) *f.mirror = absurd;
        ++planted;
        if (CheckAnalysisInput(*project) == kInputAccepted) {
          EXPECT_TRUE(SameRun(RunOf(*project), base))
              << "the run reads the " << f.name << " (" << absurd << "), which no rule judges";
        }
        *f.where = kept;
        if (f.mirror != nullptr) *f.mirror = keptMirror;
      }
    }
  }
  EXPECT_GT(planted, 0);
}

}  // namespace

namespace {

TEST_P(ReadValuesJudged, EveryLayerValueTheInputCheckJudgesIsOneTheRunReads) {
  // A value the run does not read, judged all the same (Fugro's phi-cv, a
  // sand's increment without cone input, a user-defined method's strength
  // or limits): a bad one blocks the run, and its message sends the user to
  // a field that does nothing, or to none at all.
  for (const State& state : StatesOfShare()) {
    if (state.onlyLayer == 0) continue;
    SCOPED_TRACE(state.name);
    auto project = std::make_unique<ProjectDataSet>(Base());
    state.set(*project);
    ASSERT_EQ(CheckAnalysisInput(*project), kInputAccepted);
    const int units = project->Options.UnitSystem;
    std::vector<std::string> judged;
    for (const RealField& f : InputRealFields(*project))
      if (f.layer == state.onlyLayer && f.judged) judged.push_back(f.name);
    // Where a value acts may hang on another (a limit that binds only for
    // a weak cone, a toe curve only with the toe in the layer): the project
    // as it is, the settlement pile's toe in the layer, and each other
    // value of the layer at its least and at its greatest.
    const auto variant = [&](std::size_t v, const std::string& planted) {
      auto p = std::make_unique<ProjectDataSet>(*project);
      if (v == 1) p->Pile.SettlementPileLength = 0.5 * p->Soil.LayerThk[state.onlyLayer];
      if (v >= 2) {
        const std::string& other = judged[(v - 2) / 2];
        for (const RealField& f : InputRealFields(*p)) {
          if (f.layer != state.onlyLayer || f.name != other || other == planted) continue;
          const ValueRange r = RuleRange(*f.rule, units);
          *f.where = v % 2 == 0 ? r.lo : r.hi;
        }
      }
      return p;
    };
    for (const std::string& name : judged) {
      bool changes = false;
      for (std::size_t v = 0; v < 2 + 2 * judged.size() && !changes; ++v) {
        auto p = variant(v, name);
        if (CheckAnalysisInput(*p) != kInputAccepted) continue;
        const std::vector<double> base = RunOf(*p);
        for (const RealField& g : InputRealFields(*p)) {
          if (g.layer != state.onlyLayer || g.name != name) continue;
          const ValueRange r = RuleRange(*g.rule, units);
          const double kept = *g.where;
          for (double x : {r.lo, r.hi, 0.5 * (r.lo + r.hi), kept * 1.5 + 1.0}) {
            if (changes || !WithinRule(*g.rule, x, units)) continue;
            *g.where = x;
            changes = !SameRun(RunOf(*p), base);
          }
          *g.where = kept;
        }
      }
      EXPECT_TRUE(changes) << "the " << name << " is judged, but the run does not read it";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStateInShares, ReadValuesJudged, ::testing::Range(0, kShares),
                         [](const auto& info) {
                           return "share_" + std::to_string(info.param + 1) + "_of_" +
                                  std::to_string(kShares);
                         });

TEST(ReadValuesJudged, FugrosFrictionAngleIsNeitherReadNorJudged) {
  // Fugro's method works from the cone resistance alone: its phi-cv of 0,
  // 5, 29 or 45 gave results the same to the bit, yet a bad one blocked
  // the run.
  auto project = std::make_unique<ProjectDataSet>(Base());
  PutModel(*project, *FindAnalysisModel(kFugroSand), kCpt, 0);
  ASSERT_EQ(CheckAnalysisInput(*project), kInputAccepted);
  const std::vector<double> base = RunOf(*project);
  for (double phi : {0.0, 5.0, 29.0, 45.0, 99.0, -3.0}) {
    SCOPED_TRACE(phi);
    project->Soil.LayerParams(3, 1) = phi;
    EXPECT_EQ(CheckAnalysisInput(*project), kInputAccepted);
    EXPECT_TRUE(SameRun(RunOf(*project), base));
  }
}

}  // namespace
