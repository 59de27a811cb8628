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

#include "loop_fixture.h"
#include "project/core/analysis_models.h"
#include "project/core/units.h"
#include "project/project_file.h"
#include "views/core/design_resistances.h"

namespace {

constexpr int kPilePage = 124;
constexpr int kPileApply = 1246;
constexpr int kOptionOk = 1248;
constexpr int kSoilDialog = 120;
constexpr int kLayerList = 1005;
constexpr int kSoilApply = 1337;
constexpr int kSoilOk = 1097;
constexpr int kDowndragOk = 1407;
constexpr int kPileTopOk = 1409;
constexpr int kFlemingOk = 1486;
// OK of each design code's factor dialog, codes 1 to 7.
constexpr int kDesignCodeOk[] = {1305, 1304, 1413, 1306, 1303, 1387, 1488};
constexpr int kDesignCodeDialog[] = {168, 169, 164, 167, 170, 176, 192};

struct Layer {
  int model;
  int type;
  int input;
  std::array<double, 8> params;  // SI
};

// Every model with each strength input its class takes; SPT-N input makes
// the class's SPT model.
const std::vector<Layer> kDrivenLayers = {
    {kApiClay, kCohesiveSoil, kDirectStrength, {18, 40, 0.5, 0, 0, 0, 0, 2}},
    {kApiClay, kCohesiveSoil, kCpt, {18, 1.2, 0.5, 0, 0, 0, 0, 0.05}},
    {kUsaceClay, kCohesiveSoil, kDirectStrength, {18, 50, 0.5, 0, 0, 0, 0, 1}},
    {kUsaceClay, kCohesiveSoil, kCpt, {18, 1.4, 0.5, 0, 0, 0, 0, 0.04}},
    {kIcpClay, kCohesiveSoil, kDirectStrength, {18, 60, 2, 5, 25, 0, 0, 1}},
    {kIcpClay, kCohesiveSoil, kCpt, {18, 1.5, 2, 5, 25, 0, 0, 0.05}},
    {kUserDrivenClay, kCohesiveSoil, kDirectStrength, {18, 50, 60, 900, 0, 0, 0, 0}},
    {kUserDrivenClay, kCohesiveSoil, kCpt, {18, 1.3, 55, 800, 0, 0, 0, 0.02}},
    {kSptDrivenClay, kCohesiveSoil, kSptN, {18, 15, 10, 2, 30, 0, 0, 0}},
    {kApiSand, kCohesionlessSoil, kDirectStrength, {19, 32, 0, 0, 0, 0, 0, 0}},
    {kApiSand, kCohesionlessSoil, kCpt, {19, 12, 0, 0, 0, 0, 0, 0.1}},
    {kUsaceSand, kCohesionlessSoil, kDirectStrength, {19, 33, 0, 0, 0, 0, 0, 0}},
    {kUsaceSand, kCohesionlessSoil, kCpt, {19, 14, 0, 0, 0, 0, 0, 0.2}},
    {kIcpSand, kCohesionlessSoil, kDirectStrength, {19, 34, 29, 0, 0, 0, 0, 0}},
    {kIcpSand, kCohesionlessSoil, kCpt, {19, 15, 29, 0, 0, 0, 0, 0.2}},
    {kFugroSand, kCohesionlessSoil, kDirectStrength, {19, 34, 29, 0, 0, 0, 0, 0}},
    {kFugroSand, kCohesionlessSoil, kCpt, {19, 16, 29, 0, 0, 0, 0, 0.1}},
    {kUwaSand, kCohesionlessSoil, kDirectStrength, {19, 35, 29, 0, 0, 0, 0, 0}},
    {kUwaSand, kCohesionlessSoil, kCpt, {19, 17, 29, 0, 0, 0, 0, 0.1}},
    {kUserDrivenSand, kCohesionlessSoil, kDirectStrength, {19, 33, 70, 4000, 0, 0, 0, 0}},
    {kUserDrivenSand, kCohesionlessSoil, kCpt, {19, 13, 65, 3500, 0, 0, 0, 0.1}},
    {kSptDrivenSand, kCohesionlessSoil, kSptN, {19, 35, 5, 2, 40, 0, 0, 0}},
};

const std::vector<Layer> kBoredLayers = {
    {kFhwaClay, kCohesiveSoil, kDirectStrength, {18, 60, 0.55, 0, 0, 0, 0, 1.5}},
    {kFhwaClay, kCohesiveSoil, kCpt, {18, 1.5, 0.55, 0, 0, 0, 0, 0.05}},
    {kUserBoredClay, kCohesiveSoil, kDirectStrength, {18, 60, 70, 900, 0, 0, 0, 0}},
    {kUserBoredClay, kCohesiveSoil, kCpt, {18, 1.6, 65, 850, 0, 0, 0, 0.03}},
    {kSptBoredClay, kCohesiveSoil, kSptN, {18, 20, 10, 2, 30, 0, 0, 0}},
    {kFhwaSand, kCohesionlessSoil, kDirectStrength, {19, 32, 0, 0, 0, 0, 0, 0}},
    {kFhwaSand, kCohesionlessSoil, kCpt, {19, 12, 0, 0, 0, 0, 0, 0.1}},
    {kFhwaGravellySand, kCohesionlessSoil, kDirectStrength, {19, 34, 0, 0, 0, 0, 0, 0}},
    {kFhwaGravellySand, kCohesionlessSoil, kCpt, {19, 14, 0, 0, 0, 0, 0, 0.1}},
    {kFhwaGravel, kCohesionlessSoil, kDirectStrength, {20, 36, 0, 0, 0, 0, 0, 0}},
    {kFhwaGravel, kCohesionlessSoil, kCpt, {20, 16, 0, 0, 0, 0, 0, 0.1}},
    {kRationalBeta, kCohesionlessSoil, kDirectStrength, {19, 33, 0, 0, 0, 0, 0, 0}},
    {kRationalBeta, kCohesionlessSoil, kCpt, {19, 15, 0, 0, 0, 0, 0, 0.2}},
    {kUserBoredSand, kCohesionlessSoil, kDirectStrength, {19, 33, 70, 4000, 0, 0, 0, 0}},
    {kUserBoredSand, kCohesionlessSoil, kCpt, {19, 13, 60, 3800, 0, 0, 0, 0.1}},
    {kSptBoredSand, kCohesionlessSoil, kSptN, {19, 30, 5, 2, 40, 0, 0, 0}},
    {kGeneralRock, kRock, kDirectStrength, {22, 5, 0.63, 0.5, 2.5, 480000, 0.25, 0.2}},
    {kGeneralRock, kRock, kCpt, {22, 20, 0.63, 0.5, 2.5, 480000, 0.25, 0.5}},
    {kUserRock, kRock, kDirectStrength, {22, 5, 200, 5000, 480000, 0.25, 0, 0}},
    {kUserRock, kRock, kCpt, {22, 20, 220, 5200, 470000, 0.25, 0, 0.4}},
    {kSptBoredRock, kRock, kSptN, {22, 50, 10, 2, 30, 0, 0, 0}},
};

// The results a comparison reads, in SI.
struct Figures {
  std::vector<double> capacity;    // per node: Qs, Qb, fs, stress, then every design value
  std::vector<double> settlement;  // load-settlement points, the top settlement, curves
};

class UnitsTwin : public ProgramLoop {
 protected:
  // A new project through the start dialog, made into a project of these
  // layers under a pile of this type, saved and opened again as a user
  // would open it.
  void OpenProjectOf(int pileType, const std::vector<Layer>& layers, int settlementMethod,
                     int designCode) {
    StartWithNewProject();
    ProjectDataSet& p = gProject;
    p.Pile.PileType = pileType;
    p.Options.SettlementMethod = settlementMethod;
    p.Design.DesignCode = designCode;
    p.Loads.AxialLoad = 600.0;
    p.Design.FactoredLoad[1] = 1500.0;
    p.Design.FactoredLoad[2] = 300.0;
    p.Options.NumIncrements = 60;
    p.Options.PileLNE = 40;
    p.Pile.DBGS = 0.7;
    p.Pile.GroundSurfaceLevel = 3.25;
    SoilLayerTable& s = p.Soil;
    s.LayerNo = 0;
    auto add = [&](int model, int type, int input, int water, const std::array<double, 8>& v) {
      const int k = ++s.LayerNo;
      s.LayerThk[k] = 1.0 + 0.05 * k;
      s.LayerType[k] = type;
      s.LayerWaterState[k] = water;
      s.StrengthInput[k] = input;
      s.AnalysisModel[k] = model;
      s.DefaultPYPara[k] = 1;
      s.DefaultStrength[k] = 0;
      s.DefaultStiffness[k] = 1;
      s.DefaultMaxResistance[k] = 1;
      s.MaxFs[k] = 3000.0;
      s.MaxFb[k] = 900000.0;
      s.TZCurveOption[k] = 1;
      s.QWCurveOption[k] = 1;
      s.DowndragForce[k] = k <= 3 ? 5.0 * k : 0.0;
      s.LayerName[k] = "Layer " + std::to_string(k);
      for (int j = 1; j <= 8; ++j) s.LayerParams(j, k) = v[static_cast<std::size_t>(j - 1)];
    };
    add(kNullAboveWater, kNullMaterial, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0});
    add(kNullBelowWater, kNullMaterial, 0, 1, {10, 0, 0, 0, 0, 0, 0, 0});
    for (const Layer& l : layers) add(l.model, l.type, l.input, 1, l.params);
    double column = 0;
    for (int k = 1; k <= s.LayerNo; ++k) column += s.LayerThk[k];
    p.Options.PL = column - p.Pile.DBGS - 1.0;
    p.Pile.SettlementPileLength = p.Options.PL - 2.0;
    ASSERT_TRUE(WriteProjectFile(InputFileName));
    kit::test::AnswerFileDialog(InputFileName);
    Menu(cmd::Open);
    ASSERT_TRUE(kit::test::MessageBoxes().empty()) << kit::test::MessageBoxes().back().text;
    ASSERT_EQ(gProject.Soil.LayerNo, static_cast<int>(layers.size()) + 2);
  }

  // Every input dialog opened and accepted unchanged.
  void AcceptEveryDialog() {
    Press(kPilePage, kPileApply);
    Menu(cmd::AnalysisOption);
    Press(104, kOptionOk);
    Menu(cmd::SoilLayers);
    for (int k = 1; k <= gProject.Soil.LayerNo; ++k) {
      kit::test::ChooseEntry(kSoilDialog, kLayerList, k);
      ASSERT_FALSE(Continue().exited);
      Press(kSoilDialog, kSoilApply);
    }
    Press(kSoilDialog, kSoilOk);
    Menu(cmd::Downdrag);
    Press(163, kDowndragOk);
    Menu(cmd::PileTopPosition);
    Press(165, kPileTopOk);
    const int code = gProject.Design.DesignCode;
    Menu(DesignCodeCommand(code));
    ASSERT_TRUE(kit::test::DialogVisible(kDesignCodeDialog[code - 1]));
    Press(kDesignCodeDialog[code - 1], kDesignCodeOk[code - 1]);
    if (gProject.Options.SettlementMethod == kFlemingMethod) {
      Menu(cmd::Fleming);
      Press(191, kFlemingOk);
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
