#pragma once
// Inner parts of the main picture shared by the profile and the results view.
#include <vector>

// The values that the results view shares with its curve during one drawing.
struct ResultsViewFrame {
  float W = 50;  // half the picture width: the unit of horizontal placement
  float T = 0;   // ground surface
  float A = 0;   // axis maximum (the curve routine sets it)
  float Pt = 0;  // pile top
  float Ymax = 0, Ymin = 0;
  int n = 0;  // NumIncrements at entry
  // Node levels and the x coordinates of up to three curves.
  std::vector<float> Y, X1, X2, X3;
  // Start of the last legend line and position of the last legend text.
  float legendX = 0, legendY = 0, textX = 0, textY = 0;
};

// Draws the selected result quantity against depth right of the pile and
// leaves its axis maximum in frame.A. A plot number the design code does not
// define falls back to one it does; with no usable axis maximum (none above
// zero, or not finite) only the legends are drawn.
void DrawResultDepthCurve(ResultsViewFrame& frame, int plot);

// Sets the plot titles 1 .. 11 (12 for the UK annex) for the design code.
void SetResultPlotTitles(int designCode);
