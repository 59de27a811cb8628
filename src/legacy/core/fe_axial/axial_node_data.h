#pragma once
// The soil data of the older axial finite-element model, node by node,
// taken from the project through the live engine's node resistances, so
// both settlement models see the same soil.
#include "legacy/core/fe_axial/axial_fe_model.h"
#include "project/core/project_data.h"

// Node data of a pile of length L in N elements on the SI project `si`:
// each node's model code, limiting unit shaft resistance and layer
// parameters; a spring length of L / N, or half of it at the head and the
// toe; the limiting unit end bearing at the toe (0 under uplift, as the
// live load-transfer analysis takes it) and the toe area. Returns false,
// `out` unchanged, when N or the layer count is outside what the arrays
// hold.
bool AxialNodeDataFromProject(const ProjectDataSet& si, int N, double L, AxialNodeData& out);
