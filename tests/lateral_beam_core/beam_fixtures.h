#pragma once
// Piles shared by the beam tests and the benchmark.
#include "lateral/core/beam/beam_analysis.h"

namespace beam_fixtures {

// A pile of length L with EI = 1e6 kN.m^2 in one layer of linear springs
// (p = Em * |y|, Em = 1e4 kN/m^2) under a head force of 100 kN.
inline LateralBeamInput LinearPile(int n, int headCondition = kFreeHead, double L = 30) {
  LateralBeamInput in;
  in.n = n;
  in.L = L;
  in.b = 1;
  in.E = 1e6;
  in.I = 1;
  in.HeadCondition = headCondition;
  in.LayerNo = 1;
  in.LayerType[1] = kCohesiveSoil;
  in.LayerWaterState[1] = 0;
  in.LayerThk[1] = L;
  in.LayerParams(1, 1) = 18;   // unit weight
  in.LayerParams(4, 1) = 1e4;  // Em
  in.LayerParams(6, 1) = 52;   // linear p-y law
  in.PMultiplier[1] = 1;
  in.H = 100;
  in.DistributedLoadCount = 1;
  in.DistributedLoadNode[1] = 1;
  in.Options.ConvergenceTolerance = 1e-4;
  in.Options.MaxIterationsPerStep = 20;
  in.Options.MaxLoadSteps = 50;
  in.Options.InitialLoadStep = 0.1;
  in.Options.MaxHeadDisplacement = 1;
  return in;
}

// The same pile in soft clay (undrained strength 30 kPa, eps50 0.01, J 0.5)
// with its nonlinear static p-y curves, under a head force H.
inline LateralBeamInput ClayPile(int n, double H) {
  LateralBeamInput in = LinearPile(n);
  in.LayerParams(2, 1) = 30;    // c
  in.LayerParams(3, 1) = 0.01;  // eps50
  in.LayerParams(4, 1) = 0.5;   // J
  in.LayerParams(6, 1) = 21;    // soft clay
  in.H = H;
  return in;
}

}  // namespace beam_fixtures
