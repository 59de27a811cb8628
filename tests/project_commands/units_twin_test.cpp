// A project and its English twin: the unit switch, then every input dialog
// opened and accepted as a user would, must give the same capacities,
// settlements and design values as the SI project, for every analysis model
// and strength input kind. A label that contradicts its conversion factor,
// or a dialog that stores a value in the wrong units, shows up here.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "layered_projects.h"
#include "project/core/units.h"
#include "project/project_ids.h"
#include "views/core/design_resistances.h"

namespace {

constexpr int kPilePage = kPileInputPage;
constexpr int kPileApply = kPilePageApplyButton;
constexpr int kOptionOk = kOptionOkButton;
constexpr int kSoilDialog = soil_ids::kDialog;
constexpr int kLayerList = soil_ids::kLayerList;
constexpr int kSoilApply = soil_ids::kApplyButton;
constexpr int kSoilOk = soil_ids::kOkButton;
constexpr int kDowndragOk = kDowndragOkButton;
constexpr int kPileTopOk = kPileTopOkButton;
constexpr int kFlemingOk = kFlemingOkButton;
// OK of each design code's factor dialog, codes 1 to 7.

// The results a comparison reads, in SI.
struct Figures {
  std::vector<double> capacity;    // per node: Qs, Qb, fs, stress, then every design value
  std::vector<double> settlement;  // load-settlement points, the top settlement, curves
};

class UnitsTwin : public LayeredProjectLoop {
 protected:
  // Every input dialog opened and accepted unchanged.
  void AcceptEveryDialog() {
    Press(kPilePage, kPileApply);
    Menu(cmd::AnalysisOption);
    Press(kOptionDialog, kOptionOk);
    Menu(cmd::SoilLayers);
    for (int k = 1; k <= gProject.Soil.LayerNo; ++k) {
      kit::test::ChooseEntry(kSoilDialog, kLayerList, k);
      ASSERT_FALSE(Continue().exited);
      Press(kSoilDialog, kSoilApply);
    }
    Press(kSoilDialog, kSoilOk);
    Menu(cmd::Downdrag);
    Press(kDowndragDialog, kDowndragOk);
    Menu(cmd::PileTopPosition);
    Press(kPileTopDialog, kPileTopOk);
    const int code = gProject.Design.DesignCode;
    const DesignCodeForm& form = *DesignCodeFormOf(code);
    Menu(form.command);
    ASSERT_TRUE(kit::test::DialogVisible(form.dialog));
    Press(form.dialog, form.okButton);
    if (gProject.Options.SettlementMethod == kFlemingMethod) {
      Menu(cmd::Fleming);
      Press(kFlemingDialog, kFlemingOk);
    }
  }

  void RunValid() {
    const std::string report = Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1) << report;
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  }

  // What the run gave, in SI whatever the project's units.
  static Figures FiguresInSI() {
    const bool en = gProject.Options.UnitSystem == kUnitsEnglish;
    const double stress = en ? kStressToSI : 1.0;
    const double force = en ? kForceToSI : 1.0;
    const double settlement = en ? kSettlementToSI : 1.0;
    const CapacityResults& c = gResults.Capacity;
    const SettlementResults& s = gResults.Settlement;
    const DesignSettings& d = gProject.Design;
    Figures f;
    const int N = gProject.Options.NumIncrements;
    for (int i = 1; i <= N + 1; ++i) {
      f.capacity.push_back(c.ShaftCapacity[i] * force);
      f.capacity.push_back(c.BaseCapacity[i] * force);
      f.capacity.push_back(c.PileWeightResult[i] * force);
      f.capacity.push_back(c.NodeStressResult[i] * stress);
      for (int k = 1; k <= DesignQuantityCount(d.DesignCode); ++k)
        f.capacity.push_back(DesignQuantityAtNode(d, c, k, i) * (k == 1 ? stress : force));
    }
    const int M = gProject.Options.PileLNE;
    for (int j = 1; j <= M + 1; ++j) f.settlement.push_back(c.UnitShaftResult[j] * stress);
    for (int k = 1; k <= s.LoadSettleNo; ++k) {
      f.settlement.push_back(s.HeadLoad[k] * force);
      f.settlement.push_back(s.HeadSettlement[k] * settlement);
    }
    f.settlement.push_back(s.TopSettlement * settlement);
    f.settlement.push_back(s.ShaftUltimate * force);
    f.settlement.push_back(s.BaseUltimate * force);
    for (int level = 1; level <= 5; ++level)
      for (int j = 1; j <= M + 1; ++j) f.settlement.push_back(s.LoadDistribution(level, j) * force);
    for (int p = 1; p <= 51; ++p) {
      f.settlement.push_back(s.QWDisplacement[p] * settlement);
      f.settlement.push_back(s.QWResistance[p] * stress);
      for (int j = 1; j <= M + 1; ++j) f.settlement.push_back(s.TZResistance(p, j) * stress);
    }
    return f;
  }

  static void ExpectSame(const std::vector<double>& twin, const std::vector<double>& si,
                         const char* what) {
    ASSERT_EQ(twin.size(), si.size()) << what;
    double largest = 0;
    for (double v : si) largest = std::max(largest, std::fabs(v));
    int reported = 0;
    for (std::size_t k = 0; k < si.size() && reported < 5; ++k) {
      // Relative to the value, or to the largest of its kind where a value
      // is next to zero.
      const double scale = std::max(std::fabs(si[k]), 1e-6 * largest);
      if (std::fabs(twin[k] - si[k]) > 1e-9 * scale) {
        ++reported;
        ADD_FAILURE() << what << " #" << k << ": English twin " << twin[k] << ", SI " << si[k];
      }
    }
  }

  void ExpectTwinGivesTheSameFigures() {
    AcceptEveryDialog();
    RunValid();
    const Figures si = FiguresInSI();
    ASSERT_GT(si.capacity.size(), 100u);
    Menu(cmd::EnglishUnits);
    ASSERT_EQ(gProject.Options.UnitSystem, kUnitsEnglish);
    AcceptEveryDialog();
    RunValid();
    const Figures twin = FiguresInSI();
    ExpectSame(twin.capacity, si.capacity, "capacity and design values");
    ExpectSame(twin.settlement, si.settlement, "settlement");
  }
};

TEST_F(UnitsTwin, DrivenPileEveryModelAndStrengthInput) {
  OpenProjectOf(kDrivenPile, kDrivenLayers, kLoadTransferMethod, kWorkingLoad);
  ExpectTwinGivesTheSameFigures();
}

TEST_F(UnitsTwin, BoredPileEveryModelAndStrengthInput) {
  OpenProjectOf(kBoredPile, kBoredLayers, kLoadTransferMethod, kAs2159);
  ExpectTwinGivesTheSameFigures();
}

TEST_F(UnitsTwin, FlemingsMethodWithItsBaseStiffness) {
  OpenProjectOf(kBoredPile, {kBoredLayers.begin() + 13, kBoredLayers.end()}, kFlemingMethod,
                kEc7UkAnnex);
  ExpectTwinGivesTheSameFigures();
}

}  // namespace
