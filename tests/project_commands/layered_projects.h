/*
 * Builds projects with many layers for every analysis model and strength input kind, for driven
 * and for bored piles. Each table row gives a layer's model, material type, strength input and
 * eight SI parameters. OpenProjectOf starts a new project, sets fixed pile, load and option values
 * in the global project, puts two null layers on top, adds the table's layers, sizes the pile
 * lengths to fit the soil column, writes the file and opens it again through File > Open. Opening
 * must show no message and bring back the table's layers plus the two null layers.
 */
#pragma once
// Projects of many layers, one of every analysis model and strength input
// kind of a pile type, made through the program as a user makes them: a
// new project, its data set, saved and opened again.
#include <array>
#include <string>
#include <vector>

#include "input/core/design_factors.h"
#include "loop_fixture.h"
#include "project/core/analysis_models.h"
#include "project/project_file.h"

// One row of a layer table; params fill LayerParams 1 to 8 of the layer in order.
struct Layer {
  int model;
  int type;
  int input;
  std::array<double, 8> params;  // SI
};

// Every model with each strength input its class takes; SPT-N input makes
// the class's SPT model.
inline const std::vector<Layer> kDrivenLayers = {
    {kApiClay, kCohesiveSoil, kDirectStrength, {18, 40, 0.5, 0, 0, 0, 0, 2}},
    {kApiClay, kCohesiveSoil, kCpt, {18, 1.2, 0.5, 0, 0, 0, 0, 0.05}},
    {kUsaceClay, kCohesiveSoil, kDirectStrength, {18, 50, 0.5, 0, 0, 0, 0, 1}},
    {kUsaceClay, kCohesiveSoil, kCpt, {18, 1.4, 0.5, 0, 0, 0, 0, 0.04}},
    {kIcpClay, kCohesiveSoil, kDirectStrength, {18, 60, 2, 5, 25, 0, 0, 1}},
    {kIcpClay, kCohesiveSoil, kCpt, {18, 1.5, 2, 5, 25, 0, 0, 0.05}},
    {kUserDrivenClay, kCohesiveSoil, kDirectStrength, {18, 50, 60, 900, 0, 0, 0, 0}},
    {kUserDrivenClay, kCohesiveSoil, kCpt, {18, 1.3, 55, 800, 0, 0, 0, 0.02}},
    {kSptDrivenClay, kCohesiveSoil, kSptN, {18, 15, 10, 2, 30, 0, 0, 0}},
    {kApiSand, kCohesionlessSoil, kDirectStrength, {19, 32, 0, 28, 0, 0, 0, 0}},
    {kApiSand, kCohesionlessSoil, kCpt, {19, 12, 0, 20, 0, 0, 0, 0.1}},
    {kUsaceSand, kCohesionlessSoil, kDirectStrength, {19, 33, 0, 30, 0, 0, 0, 0}},
    {kUsaceSand, kCohesionlessSoil, kCpt, {19, 14, 0, 25, 0, 0, 0, 0.2}},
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

// The bored-pile table adds three rock models; as in kDrivenLayers, each model other than an SPT
// one appears once with direct strength and once with CPT input.
inline const std::vector<Layer> kBoredLayers = {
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
    {kRationalBeta, kCohesionlessSoil, kDirectStrength, {19, 33, 0, 1.0, 0.47, 0.8, 0, 0}},
    {kRationalBeta, kCohesionlessSoil, kCpt, {19, 15, 0, 1.0, 0.47, 0.8, 0, 0.2}},
    {kUserBoredSand, kCohesionlessSoil, kDirectStrength, {19, 33, 70, 4000, 0, 0, 0, 0}},
    {kUserBoredSand, kCohesionlessSoil, kCpt, {19, 13, 60, 3800, 0, 0, 0, 0.1}},
    {kSptBoredSand, kCohesionlessSoil, kSptN, {19, 30, 5, 2, 40, 0, 0, 0}},
    {kGeneralRock, kRock, kDirectStrength, {22, 5, 0.63, 0.5, 2.5, 480000, 0.25, 0.2}},
    {kGeneralRock, kRock, kCpt, {22, 20, 0.63, 0.5, 2.5, 480000, 0.25, 0.5}},
    {kUserRock, kRock, kDirectStrength, {22, 5, 200, 5000, 480000, 0.25, 0, 0}},
    {kUserRock, kRock, kCpt, {22, 20, 220, 5200, 470000, 0.25, 0, 0.4}},
    {kSptBoredRock, kRock, kSptN, {22, 50, 10, 2, 30, 0, 0, 0}},
};

class LayeredProjectLoop : public ProgramLoop {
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
    // The factored loads below are set after the code's defaults, so these values stand whatever
    // the defaults put there.
    SetDesignCodeDefaults(p.Design, designCode, pileType);
    p.Design.DesignCode = designCode;
    p.Loads.AxialLoad = 600.0;
    p.Design.FactoredLoad[1] = 1500.0;
    p.Design.FactoredLoad[2] = 300.0;
    p.Options.NumIncrements = 60;
    p.Options.PileLNE = 40;
    p.Pile.DBGS = 0.7;
    p.Pile.GroundSurfaceLevel = 3.25;
    SoilLayerTable& s = p.Soil;
    // Reset so that add numbers the layers from 1, the first index the soil table uses here.
    s.LayerNo = 0;
    auto add = [&](int model, int type, int input, int water, const std::array<double, 8>& v) {
      const int k = ++s.LayerNo;
      // Thickness grows with the layer's number: layer 1 is 1.05 m, layer 2 is 1.10 m.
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
      // Only layers 1 to 3 carry downdrag: 5, 10 and 15 kN.
      s.DowndragForce[k] = k <= 3 ? 5.0 * k : 0.0;
      s.LayerName[k] = "Layer " + std::to_string(k);
      // LayerParams is indexed from 1 and v from 0, hence j - 1.
      for (int j = 1; j <= 8; ++j) s.LayerParams(j, k) = v[static_cast<std::size_t>(j - 1)];
    };
    // The two null layers come first, so the table's first layer becomes layer 3.
    add(kNullAboveWater, kNullMaterial, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0});
    add(kNullBelowWater, kNullMaterial, 0, 1, {10, 0, 0, 0, 0, 0, 0, 0});
    for (const Layer& l : layers) add(l.model, l.type, l.input, 1, l.params);
    // For kDrivenLayers the column has 24 layers: 24 + 0.05 * 300 = 39 m, so PL = 39 - 0.7 - 1 =
    // 37.3 m and the settlement pile is 35.3 m; for kBoredLayers, 23 layers give 36.8 m, PL 35.1 m
    // and 33.1 m.
    double column = 0;
    for (int k = 1; k <= s.LayerNo; ++k) column += s.LayerThk[k];
    p.Options.PL = column - p.Pile.DBGS - 1.0;
    // Keeping the settlement pile inside the column avoids the input check that refuses a
    // settlement pile longer than the soil layers.
    p.Pile.SettlementPileLength = p.Options.PL - 2.0;
    // Written straight from the data set, then read back through the Open command with its file
    // dialog answered by the same name.
    ASSERT_TRUE(WriteProjectFile(InputFileName));
    kit::test::AnswerFileDialog(InputFileName);
    Menu(cmd::Open);
    // Any message on opening fails here, showing the last one's text.
    ASSERT_TRUE(kit::test::MessageBoxes().empty()) << kit::test::MessageBoxes().back().text;
    // The table's layers plus the two null layers must all come back.
    ASSERT_EQ(gProject.Soil.LayerNo, static_cast<int>(layers.size()) + 2);
  }
};
