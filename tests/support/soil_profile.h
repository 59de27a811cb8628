#pragma once
// Soil profiles for tests that judge a project by its layers; plain C++,
// for the core tests as well as the program's.
#include <initializer_list>
#include <utility>

#include "project/core/project_data.h"

// Replaces the soil profile by layers of the given types and thicknesses
// (all wet unless a test says otherwise).
inline void Layers(ProjectDataSet& p, std::initializer_list<std::pair<int, double>> layers) {
  p.Soil.LayerNo = 0;
  for (auto [type, thickness] : layers) {
    const int i = ++p.Soil.LayerNo;
    p.Soil.LayerType[i] = type;
    p.Soil.LayerThk[i] = thickness;
    p.Soil.LayerWaterState[i] = 1;
  }
}
