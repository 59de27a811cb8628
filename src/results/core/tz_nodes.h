#pragma once
// The nodes of the settlement analysis as the t-z node table shows them.
#include "project/core/project_data.h"

// Node j (1 .. N+1) of the settlement pile: its depth below the pile head,
// its level (the ground surface's level less its depth below the ground,
// which is the pile top's depth plus the depth below the head), and the
// layer that holds it (0 without layers). The layer is found at its depth
// below the ground by the one lookup of the analysis, so that a node on a
// boundary lies in the layer whose curve the analysis gave it.
struct TzNode {
  double depth = 0;
  double level = 0;
  int layer = 0;
};
TzNode TzNodeOf(const ProjectDataSet& p, int node);
