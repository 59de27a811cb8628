#pragma once
// Dialog 145: the axial force along the pile at the highest load level,
// as a plot over the soil layers (page 184) and as a table (page 185).

// Step of the depth ticks for a pile of length `length`.
double DepthTickStep(double length);
// Minor step of the force ticks for a frame `span` wide: the entry of the
// step table nearest to span / 70, the smaller one on a tie.
double ForceTickStep(double span);
