#pragma once
// The q-w curve of the pile toe: dialog 143 with its drawn plot (page 182)
// and its table of points (page 183).

// Draws n points, y upward against x across, into the q-w plot bitmap and
// puts the bitmap onto graphics field 1221 of page 182. Kind 1 is the q-w
// plot (its titles and units).
void PlotXyCurve(const double* yValues, const double* xValues, int n, int kind);
