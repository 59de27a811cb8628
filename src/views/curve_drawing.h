#pragma once
// Curves drawn within the axes they are read against: every result plot
// cuts its curves at its frame and marks only the points inside it, in the
// colour, line type and thickness in force.
#include "views/core/plot_clip.h"

void DrawCurveWithin(const PlotBox& box, const float* x, const float* y, int n);
void DrawCurveWithin(const PlotBox& box, const double* x, const double* y, int n);
// Marker `symbol` at each point inside the box, sized by the character
// size in force.
void DrawMarkersWithin(const PlotBox& box, const float* x, const float* y, int n, int symbol);
