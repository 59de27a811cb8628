#pragma once
// The q-w curve of the pile toe: dialog 143 with its drawn plot (page 182)
// and its table of points (page 183).

// Draws n points, y upward against x across, into the q-w plot bitmap and
// puts the bitmap onto graphics field 1221 of page 182. Kind 1 is the q-w
// plot (its titles and units).
void PlotXyCurve(const double* yValues, const double* xValues, int n, int kind);

// What one curve drawn by the x-y plot procedure names and how it scales.
struct XyCurveTexts {
  const char* title = "";
  const char* xTitle = "";
  const char* yTitle = "";
  const char* emptyNote = "";  // shown when the points span no range
  double xScale = 1;           // points are drawn across at |x| * xScale
  double xNumberDrop = 0.3;    // x-axis numbers, as a part of the bottom margin below the axis
};
// The procedure of the q-w plot for any curve: y upward against |x| across,
// ticks, grid and titles on the shared curve-plot frame, drawn into the
// plot bitmap of dialog 143 and put onto graphics field 1221 of its plot
// page.
void DrawXyCurve(const XyCurveTexts& texts, const double* yValues, const double* xValues, int n);
