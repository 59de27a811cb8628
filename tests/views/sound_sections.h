#pragma once
// A driven pile of each section type, its sizes sound for it, for the
// tests that read the main picture section by section.
#include "project/core/project_data.h"

inline void MakeSection(int type) {
  PileData& pile = gProject.Pile;
  pile.PileType = kDrivenPile;
  pile.SectionType = type;
  const double sizes[6][4] = {{0.6, 0, 0, 0},         {0.5, 0.6, 0, 0},     {0.6, 0, 0, 0},
                              {0.4, 0.4, 0.02, 0.03}, {0.914, 0.864, 0, 0}, {0.6, 1.9, 0.28, 0}};
  for (int k = 1; k <= 4; ++k) pile.SectionDim[k] = sizes[type - 1][k - 1];
}
