#pragma once
// The load-settlement curve at the pile head: dialog 144 with its graph,
// capacity summary, working-load marker and table.

// Draws the curve of n points (loads in kN or tons, settlements in m or
// inches as stored) into graphics field 1181 of dialog 144.
void PlotLoadSettlement(const double* loads, const double* settlements, int n, int unitSystem);
