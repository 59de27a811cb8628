#pragma once
// The older load-settlement and t-z plots, drawn with graphics primitives on
// the shared curve-plot frame into their memory bitmaps and put on the
// pictures of the load-settlement dialog (144) and of the t-z dialog's plot
// page (179). Nothing in the program calls them; they do not show their
// dialogs.

// n pile-head loads (kN or tons) and settlements (m or inches, as stored).
void DrawLoadSettlementBitmap(const double* loads, const double* settlements, int n);

// n curves of 51 points each, curve after curve: displacements (m or
// inches) and unit shaft resistances (kPa or lbs/ft^2), with the node
// number of each curve.
void DrawTzCurvesBitmap(const double* displacements, const double* resistances, int n,
                        const int* nodes);
