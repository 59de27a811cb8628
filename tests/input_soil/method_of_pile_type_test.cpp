// A layer's analysis method belongs to the project's pile type. A file
// whose layer carries a method of the other pile type opens, names it with
// the place to mend it, and the run is refused until the user chooses a
// method; the layer's page keeps it (and its values, and the results) on an
// untouched OK instead of trading it for its twin in silence. And what the
// run judges of a layer is what the run reads, each where the user can
// reach it.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "analysis/core/input_check.h"
#include "base/core/command_ids.h"
#include "input/core/soil_layer_editing.h"
#include "project/core/analysis_models.h"
#include "project/core/project_file_format.h"
#include "project/core/project_values_check.h"
#include "project/core/value_rules.h"
#include "project_file_core/layout_builder.h"
#include "soil_fixture.h"

namespace {

using namespace soiltest;
using soil_ids::kCptRadio;
using soil_ids::kRowEdits;
using soil_ids::kSptRadio;
using soil_ids::kTab;

constexpr int kSelectedPlot = 9;

class MethodOfPileType : public SoilDialogTest {
 protected:
  // Opens, as the program started on it, a new project made a pile of
  // `pileType` (its layers given that type's methods) under a load it
  // carries, with stored results, changed by `change` as only a file could
  // hold it.
  template <class Change>
  void OpenFileWith(int pileType, Change change) {
    layout::Fixture f;
    ProjectDataSet& p = f.project;
    p.Pile.PileType = pileType;
    for (int k = 1; k <= p.Soil.LayerNo; ++k)
      ResetLayerForPileType(p.Soil, k, pileType, p.Options.UnitSystem);
    p.Loads.AxialLoad = 600.0;
    change(p);
    // Results that belong to this input, as its run saved them; where the
    // analysis refuses the input, results no run of it can give.
    auto input = std::make_unique<ProjectDataSet>(p);
    const RunComputation run = ComputeRunResults(*input, *f.results);
    if (!run.Valid()) layout::FillResults(*f.results, p.Options.NumIncrements, 50);
    f.results->Capacity.ResultsValid = f.results->Capacity.ResultsShown = 1;
    const std::string path = Path("layers.WQN");
    std::ofstream(path, std::ios::binary)
        << SerializeProjectFile(p, f.selectedResultPlot, *f.results);
    FreshProgram();
    ASSERT_FALSE(Start({path}).exited);
  }
  static std::size_t Messages() { return kit::test::MessageBoxes().size(); }
  static std::string LastMessage() {
    return Messages() == 0 ? std::string() : kit::test::MessageBoxes().back().text;
  }
  // Run Analysis and its report closed; the report's two lines.
  std::string Run() {
    kit::test::QueueMenu(cmd::RunAnalysis);
    Continue();
    const std::string report = gView.MessageText[1] + "\n" + gView.MessageText[2];
    kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
    Continue();
    return report;
  }
  // The project as it would be saved, results and all.
  static std::string Held() { return SerializeProjectFile(gProject, kSelectedPlot, gResults); }
  static int CheckCode() {
    auto p = std::make_unique<ProjectDataSet>(gProject);
    return CheckAnalysisInput(*p);
  }
};

// Layer 1 made to carry `m` with every value it reads within its rule,
// its default box clear, so that the values are its own.
void PutModel(ProjectDataSet& p, const AnalysisModel& m) {
  SoilLayerTable& s = p.Soil;
  const bool spt = m.units == ModelUnits::Spt;
  s.LayerType[1] = m.material;
  s.AnalysisModel[1] = m.code;
  s.StrengthInput[1] = spt ? kSptN : kDirectStrength;
  s.DefaultPYPara[1] = 0;
  s.DefaultMaxResistance[1] = 0;
  s.DefaultStrength[1] = 0;
  for (int slot = 1; slot <= kLayerParamSlots; ++slot) {
    const ValueRule* rule = LayerParamRule(m.material, s.StrengthInput[1], m.code, slot);
    double v = 0.0;
    if (rule != nullptr) {
      for (double w : {18.0, 30.0, 40.0, 0.5, 0.3, 1000.0})
        if (WithinRule(*rule, w, kUnitsSI)) {
          v = w;
          break;
        }
    }
    s.LayerParams(slot, 1) = v;
  }
  s.MaxFs[1] = 800.0;
  s.MaxFb[1] = 50000.0;
}

// The methods that belong to a pile type part into shares that ctest runs
// side by side: each method's file is opened by a program of its own.
constexpr int kShares = 4;
std::vector<const AnalysisModel*> MethodsOfAPileType() {
  std::vector<const AnalysisModel*> out;
  for (const AnalysisModel& m : AnalysisModels())
    if (m.installation != 0) out.push_back(&m);
  return out;
}

class MethodsOfPileType : public MethodOfPileType, public ::testing::WithParamInterface<int> {
 protected:
  // The methods of this test's share, in the order the method list gives.
  static std::vector<const AnalysisModel*> MethodsOfShare() {
    const std::vector<const AnalysisModel*> all = MethodsOfAPileType();
    const std::size_t n = all.size(), part = static_cast<std::size_t>(GetParam());
    return {all.begin() + static_cast<std::ptrdiff_t>(n * part / kShares),
            all.begin() + static_cast<std::ptrdiff_t>(n * (part + 1) / kShares)};
  }
};

TEST(MethodsOfAPileType, AreTheTwentyFourTheSharesBelowTry) {
  // A method list that lost a pile type's method would leave it out of
  // every share below, and they would pass.
  EXPECT_EQ(MethodsOfAPileType().size(), 24u);
}

TEST_P(MethodsOfPileType, EveryMethodOfTheOtherPileTypeIsNamedRefusedAndKeptUntilOneIsChosen) {
  // A bored-pile file whose layer carried a driven method (API sand) opened
  // without a word and ran with it; OK on the layer's page, untouched,
  // stored the bored twin and reset a method value (Nq 40 -> 0), and the
  // results were let go without a word. So for every soil method under the
  // other pile type.
  int tried = 0;
  for (const AnalysisModel* method : MethodsOfShare()) {
    const AnalysisModel& m = *method;
    const int pileType = m.installation == kDrivenPile ? kBoredPile : kDrivenPile;
    const bool spt = m.units == ModelUnits::Spt;
    // A driven pile has no method for rock: the layer must become soil.
    const bool noMethod = m.material == kRock && pileType == kDrivenPile;
    SCOPED_TRACE(m.name);
    OpenFileWith(pileType, [&m](ProjectDataSet& p) { PutModel(p, m); });
    ++tried;

    // Named on opening, with where it is mended.
    ASSERT_EQ(Messages(), 1u);
    const std::string named = std::string("The analysis method of layer 1, ") + m.name;
    EXPECT_NE(LastMessage().find(named), std::string::npos) << LastMessage();
    const std::string dialog = "the Soil Layer dialog (Define > Soil Layers and Properties)";
    const std::string place = noMethod ? dialog + ", layer 1 "
                              : spt    ? dialog + ", layer 1, Basic page"
                                       : dialog + ", layer 1, Advanced page";
    EXPECT_NE(LastMessage().find("correct the value in " + place), std::string::npos)
        << LastMessage();
    // No run of this input gives the stored results: they were left out,
    // and the same message says so.
    EXPECT_NE(LastMessage().find("The stored results were left out: Run Analysis refuses"),
              std::string::npos)
        << LastMessage();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 0);

    // The page names the method the layer holds; OK, untouched, keeps the
    // method and its values.
    const std::string before = Held();
    OpenFromMenu();
    ASSERT_EQ(gView.CurrentLayer, 1);
    EXPECT_EQ(kit::test::FieldText(kAdvanced, kMethodCombo), m.name);
    Press(kOk);
    EXPECT_FALSE(kit::test::DialogVisible(kDialog));
    EXPECT_EQ(Messages(), 1u) << LastMessage();
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], m.code);
    EXPECT_TRUE(Held() == before) << "an untouched OK changed the project";

    // The run is refused, naming the method and the place.
    EXPECT_EQ(CheckCode(), kMethodOfOtherPileType);
    const std::string report = Run();
    EXPECT_NE(report.find(InputCheckWarning(kMethodOfOtherPileType)), std::string::npos) << report;
    EXPECT_NE(report.find(named), std::string::npos) << report;
    EXPECT_NE(report.find("Correct it in " + place.substr(0, place.size() - (noMethod ? 1 : 0))),
              std::string::npos)
        << report;
    EXPECT_EQ(gProject.Soil.AnalysisModel[1], m.code);

    // The user mends it where the message sends them: a method of the pile
    // type, the SPT-based approach clicked anew, or another soil type.
    OpenFromMenu();
    if (noMethod) {
      kit::test::ChooseEntry(kDialog, kTypeCombo, kCohesiveSoil);
    } else if (spt) {
      kit::test::ClickCheck(kBasic, kSptRadio);
    } else {
      kit::test::SelectTab(kDialog, kTab, kAdvanced);
      Continue();
      kit::test::ChooseEntry(kAdvanced, kMethodCombo, 1);
    }
    Continue();
    Press(kOk);
    EXPECT_FALSE(kit::test::DialogVisible(kDialog)) << LastMessage();
    EXPECT_TRUE(ModelBelongsToPileType(gProject.Soil.AnalysisModel[1], pileType))
        << gProject.Soil.AnalysisModel[1];
    EXPECT_EQ(CheckCode(), kInputAccepted) << FindRuleBreaches(gProject).first;
    Run();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << gView.MessageText[1];
  }
  EXPECT_GT(tried, 0);
}

TEST_P(MethodsOfPileType, AMethodOfThePileTypeOpensWithoutANote) {
  // The membership check must not refuse what belongs: every method under
  // its own pile type (and the null layers under either) opens and runs.
  for (const AnalysisModel* method : MethodsOfShare()) {
    const AnalysisModel& m = *method;
    SCOPED_TRACE(m.name);
    OpenFileWith(m.installation, [&m](ProjectDataSet& p) { PutModel(p, m); });
    EXPECT_EQ(Messages(), 0u) << LastMessage();
    EXPECT_EQ(CheckCode(), kInputAccepted) << FindRuleBreaches(gProject).first;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMethodInShares, MethodsOfPileType, ::testing::Range(0, kShares),
                         [](const auto& info) {
                           return "share_" + std::to_string(info.param + 1) + "_of_" +
                                  std::to_string(kShares);
                         });

TEST_F(MethodOfPileType, ACptSandsMethodValuesAreMendedOnItsAdvancedPage) {
  // A sand with cone input had its Advanced tab off, yet the run judged its
  // method values (Nq here) and sent the user to that page.
  OpenFileWith(kDrivenPile, [](ProjectDataSet& p) {
    SoilLayerTable& s = p.Soil;
    s.StrengthInput[1] = kCpt;
    s.LayerParams(2, 1) = 10.0;  // qc, MPa
    s.LayerParams(8, 1) = 0.0;
    s.DefaultPYPara[1] = 0;
    s.LayerParams(4, 1) = 0.0;  // Nq
  });
  ASSERT_EQ(gProject.Soil.AnalysisModel[1], kApiSand);
  ASSERT_EQ(Messages(), 1u);
  EXPECT_NE(LastMessage().find("Nq of layer 1"), std::string::npos) << LastMessage();
  EXPECT_NE(
      LastMessage().find(
          "the Soil Layer dialog (Define > Soil Layers and Properties), layer 1, Advanced page"),
      std::string::npos)
      << LastMessage();
  OpenFromMenu();
  kit::test::SelectTab(kDialog, kTab, kAdvanced);
  Continue();
  kit::WDialogSelect(kDialog);
  ASSERT_EQ(kit::WDialogGetTab(kTab), kAdvanced);
  EXPECT_EQ(kit::test::FieldState(kAdvanced, kRowEdits[1]), kit::kEnabled);
  kit::test::TypeField(kAdvanced, kRowEdits[1], "40");
  Press(kOk);
  EXPECT_FALSE(kit::test::DialogVisible(kDialog)) << LastMessage();
  EXPECT_EQ(gProject.Soil.LayerParams(4, 1), 40.0);
  EXPECT_EQ(gProject.Soil.StrengthInput[1], kCpt);
  EXPECT_EQ(CheckCode(), kInputAccepted) << FindRuleBreaches(gProject).first;

  // Cone input picked on the Basic page leaves the Advanced tab on.
  OpenFromMenu();
  kit::test::ClickCheck(kBasic, kCptRadio);
  Continue();
  kit::test::SelectTab(kDialog, kTab, kAdvanced);
  Continue();
  kit::WDialogSelect(kDialog);
  EXPECT_EQ(kit::WDialogGetTab(kTab), kAdvanced);
}

struct UnreadCase {
  const char* what;
  int pileType;
  void (*change)(ProjectDataSet&);
  double (*held)();
};

TEST_F(MethodOfPileType, AValueTheRunDoesNotReadIsNotJudgedAndAnUntouchedPageKeepsIt) {
  // Fugro's phi-cv, hidden on its page and read by nothing, blocked the
  // run when out of its rule; so did a sand's increment without cone input
  // and a user-defined method's strength and limits.
  const UnreadCase cases[] = {
      {"Fugro's phi-cv", kDrivenPile,
       [](ProjectDataSet& p) {
         p.Soil.StrengthInput[1] = kCpt;
         p.Soil.LayerParams(2, 1) = 10.0;
         p.Soil.LayerParams(8, 1) = 0.0;
         p.Soil.AnalysisModel[1] = kFugroSand;
         p.Soil.LayerParams(3, 1) = 99.0;
         p.Soil.LayerParams(4, 1) = 0.0;
       },
       [] { return gProject.Soil.LayerParams(3, 1); }},
      {"a sand's increment without cone input", kBoredPile,
       [](ProjectDataSet& p) {
         p.Soil.DefaultStrength[1] = 0;
         p.Soil.LayerParams(8, 1) = 600.0;
       },
       [] { return gProject.Soil.LayerParams(8, 1); }},
      {"a user-defined clay's limit", kBoredPile,
       [](ProjectDataSet& p) {
         SoilLayerTable& s = p.Soil;
         s.LayerType[1] = kCohesiveSoil;
         s.AnalysisModel[1] = kUserBoredClay;
         const double clay[8] = {18.0, 60.0, 50.0, 1000.0, 0, 0, 0, 0};
         for (int k = 1; k <= 8; ++k) s.LayerParams(k, 1) = clay[k - 1];
         s.MaxFs[1] = 2.0e5;
       },
       [] { return gProject.Soil.MaxFs[1]; }},
  };
  for (const UnreadCase& c : cases) {
    SCOPED_TRACE(c.what);
    OpenFileWith(c.pileType, c.change);
    const double held = c.held();
    EXPECT_EQ(Messages(), 0u) << LastMessage();
    EXPECT_EQ(CheckCode(), kInputAccepted) << FindRuleBreaches(gProject).first;
    const std::string before = Held();
    OpenFromMenu();
    Press(kOk);
    EXPECT_FALSE(kit::test::DialogVisible(kDialog)) << LastMessage();
    EXPECT_EQ(c.held(), held);
    EXPECT_TRUE(Held() == before) << "an untouched OK changed the project or its results";
  }
}

}  // namespace
