#pragma once
// The rules of the older load-settlement and t-z plots that need no
// drawing: their ranges, tick steps, colours and markers, and their texts.
// They draw on the shared curve-plot frame (results/plot_frame.h) with the
// step ladders of results/core/plot_scales.h where those are the same.
#include <string>
#include <string_view>
#include <vector>

#include "project/core/result_data.h"

// The data range of a plot, in single precision like the drawing: x from
// xMin to xMax, y from yMin to yTop = 1.1 times the largest |y| (50 when
// that is 0.01 or less). Points that are not finite numbers are left out.
// With no point left the range is the empty plot's, 0..1 by 0..50, and
// `hasPoints` is false: the plot draws its frame and nothing more. A range
// of no width is widened by one unit, so that no step divides by zero.
struct OlderPlotRange {
  float xMin = 0, xMax = 1, yMin = 0, yTop = 50;
  bool hasPoints = false;
};
// x taken as given (the load-settlement plot's settlements are magnitudes
// already), y by magnitude.
OlderPlotRange LoadSettlementRange(const float* x, const float* y, int n);
// Both by magnitude (the t-z plot ranges its curves by absolute values).
OlderPlotRange TzCurvesRange(const float* x, const float* y, int n);

// Tick steps for an axis span: the load-settlement plot's x ladder (its y
// ladder is the q-w plot's), and the t-z plot's y ladder (its x ladder is
// the q-w plot's), which adds three finer bands below 1 per division.
double LoadSettlementTickStepX(double span);
double TzCurvesTickStepY(double span);

// Number formats of the x tick labels.
std::string LoadSettlementXLabelFormat(double value);  // (F6.1), from 9999 on (ES11.3)
std::string TzCurvesXLabelFormat(double value);        // (F6.2)

// Palette colour and marker symbol of t-z curve k (1-based).
int OlderTzCurveColour(int k);
int OlderTzCurveMarker(int k);

// The lines of a text broken at carriage returns (a line feed after one, or
// alone, breaks the same way).
std::vector<std::string> TextLines(std::string_view text);

// The three-line capacity block: shaft, then end bearing (compression) or
// pile weight (uplift), then the capacity, joined by carriage returns.
std::string CapacityBlockText(const SettlementResults& s, int loadingType, int unitSystem);
// The title and the two-line subtitle of the load-settlement plot.
std::string LoadSettlementTitle(int loadingType);
std::string LoadSettlementSubtitle(const std::string& loadText, const std::string& settlementText,
                                   int unitSystem);
// The design load at the pile head as the plot writes it.
std::string WorkingLoadText(double axialLoad);
// The label of a t-z curve: its node number right-aligned in three
// characters, the leading blanks kept.
std::string OlderTzNodeLabel(int node);
