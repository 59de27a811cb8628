#pragma once
// Load-deflection curves of the lateral analysis, drawn on the plot page of
// the q-w dialog (143) by the procedure of the q-w plot. The dialog is not
// shown.

// One curve, y upward against |x| x 1000 across. kind 1: horizontal force
// at the pile head against its deflection; 2: head moment against head
// rotation; 3 (and any other value): the largest moment in the pile against
// the head deflection.
void PlotLateralLoadDeflection(const double* yValues, const double* xValues, int n, int kind);

// The largest moment against the head deflection from the per-step
// results: the origin, then one point per load step.
void ShowLoadDeflectionPlot();
