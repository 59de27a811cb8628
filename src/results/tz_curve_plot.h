#pragma once
// The t-z curves of the chosen nodes, one presentation-graph data set of
// 51 points per node, drawn into graphics field 1200 of page 179.

// displacements and resistances hold 51 values per curve, curve after
// curve, as stored (m or inches; kPa or lbs/ft^2); nodes names each curve.
void PlotTzCurves(const double* displacements, const double* resistances, int count,
                  const int* nodes, int unitSystem);
