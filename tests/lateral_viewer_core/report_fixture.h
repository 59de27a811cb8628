#pragma once
// A project with a value in every section of the lateral input report, and
// the report it gives (data/golden_report.txt).
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

namespace lateral_fixture {

struct Fixture {
  ProjectDataSet p;
  LateralInput l;
};

// A project with a value in every section: an H section, a plastic pile of
// two segments, a partially restrained head, four layers (a clay, a sand and
// a rock model and a layer whose codes match nothing), cyclic loads, two
// distributed-load rows and p-multipliers.
inline Fixture FullProject() {
  Fixture f;
  ProjectDataSet& p = f.p;
  p.Info.ProjectTitle = "Harbour Wall Piles";
  p.Info.JobNumber = "  J-2291";
  p.Info.DesignEngineer = "A. Engineer";
  p.Info.ProjectDate = "14/12/2026";
  p.Info.ProjectDescription = "Lateral check of the quay piles";
  p.Info.ClientName = "Not in the report";
  p.Options.NumIncrements = 100;
  p.Options.UnitSystem = kUnitsSI;
  p.Options.PL = 24.5;
  p.Options.PileModulus = 2.1e7;
  p.Pile.PileType = kBoredPile;
  p.Pile.SectionType = kHSection;
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.SectionDim[2] = 0.55;
  p.Pile.SectionDim[3] = 0.02;
  p.Pile.SectionDim[4] = 0.03;
  p.Pile.PilePerimeter = 9;  // not shown for a standard section
  p.Pile.SurfaceAngle = 5;
  p.Pile.PileBatter = -2.5;
  p.Pile.GroundSurfaceLevel = 3.2;
  p.Pile.BendingStiffnessMode = 1;
  p.Pile.SegmentNo = 2;
  p.Pile.SegmentLength[1] = 12.0;
  p.Pile.SegmentLength[2] = 12.5;
  p.Pile.SegmentEI[1] = 850;
  p.Pile.SegmentEI[2] = 1200.5;

  SoilLayerTable& s = p.Soil;
  s.LayerNo = 4;
  s.LayerName[1] = "  Soft clay";
  s.LayerWaterState[1] = 0;
  s.LayerType[1] = kCohesiveSoil;
  s.LayerThk[1] = 4.5;
  for (auto [slot, v] : {std::pair{1, 17.0}, {2, 20.0}, {3, 0.02}, {4, 0.5}, {6, 22.0}, {7, 1.5}})
    s.LayerParams(slot, 1) = v;
  s.LayerName[2] = "Dense sand";
  s.LayerWaterState[2] = 1;
  s.LayerType[2] = kCohesionlessSoil;
  s.LayerThk[2] = 8;
  for (auto [slot, v] : {std::pair{1, 19.5}, {2, 36.0}, {5, 24430.0}, {6, 32.0}})
    s.LayerParams(slot, 2) = v;
  s.LayerName[3] = "Weathered rock";
  s.LayerWaterState[3] = 1;
  s.LayerType[3] = kRock;
  s.LayerThk[3] = 12;
  for (auto [slot, v] :
       {std::pair{1, 22.0}, {2, 5.5}, {3, 0.0005}, {4, 150000.0}, {5, 45.0}, {6, 41.7}, {7, 0.2}})
    s.LayerParams(slot, 3) = v;
  s.LayerName[4] = "Fill";
  s.LayerWaterState[4] = 2;
  s.LayerType[4] = 5;
  s.LayerThk[4] = 1.25;
  s.LayerParams(6, 4) = 0;
  s.PMultiplier[1] = 0.8;
  s.PMultiplier[2] = 0.7;
  s.PMultiplier[3] = 1.0;
  s.PMultiplier[4] = 0.55;

  LateralInput& l = f.l;
  l.Options.ConvergenceTolerance = 1e-4;
  l.Options.MaxIterationsPerStep = 30;
  l.Options.MaxHeadDisplacement = 0.25;
  l.Options.InitialLoadStep = 0.05;
  l.Options.MaxLoadSteps = 80;
  l.HeadCondition = kPartiallyRestrainedHead;
  l.RotationalSpring = 15000;
  l.LoadTypeOption = kOptionTable;
  l.CyclicLoadCount = 100;
  l.NodeLoadVector[1] = 250;
  l.NodeLoadVector[2] = -75.5;
  l.NodeAxialForce[1] = 1200;
  l.DistributedLoadOption = kOptionTable;
  l.DistributedLoadCount = 2;
  l.DistributedDepth[2] = 2.45;
  l.DistributedShear[1] = 10;
  l.DistributedShear[2] = 12.5;
  l.DistributedMoment[2] = 1.25;
  l.GroupEffectOption = kOptionTable;
  return f;
}

// The golden report, banner included, one entry per line.
inline std::vector<std::string> GoldenReport() {
  std::vector<std::string> lines;
  std::ifstream in(std::string(MORVANE_TESTS_DIR) + "/lateral_viewer_core/data/golden_report.txt");
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace lateral_fixture
