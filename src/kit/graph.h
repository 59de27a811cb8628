#pragma once
// Presentation graphs: x-y data sets drawn into the current graphics area
// with a framed plot area, axes with automatic ticks and numbering, titles
// in the margins and a key. The calls follow the order a plot is built in:
// new graph, styles, units and area, titles, frame, axes, data, key.
#include <optional>
#include <string>
#include <vector>

namespace kit {

// type 6: x-y pairs; up to 500 data sets of `points` points.
void KitGraphNew(int type, int sets, int points);
void KitGraphOptionString(const std::string& options);
// lineType as KitLineType; markerKind 3 draws the symbol of
// KitGraphSetMarker, 0 no markers; colours as in the current colour mode;
// thicknessFactor 2 or more draws a 2-pixel line.
void KitGraphSetStyle(int set, int lineType, int markerKind, int code3, int lineColour,
                      int markerColour, int thicknessFactor = 1);
void KitGraphSetMarker(int set, int symbol);
void KitGraphLayoutCounts(int across, int down);
// Data ranges: xmin at the left, ymin at the bottom of the plot area (so
// ymin > ymax turns the y axis downward).
void IPgUnits(double xmin, double ymin, double xmax, double ymax);
// The plot area in fractions of the graphics area (y from the bottom).
void KitGraphArea(double x1, double y1, double x2, double y2);
// Lines in data coordinates, also outside the plot area, in the current
// colour and line style.
void KitGraphPolyline(const double* x, const double* y, int n);
void KitGraphLine(double x1, double y1, double x2, double y2);
// A data point in the user units of the graphics area (IGrUnits).
void KitGraphToUnits(double x, double y, double& ux, double& uy);

// Distance of the next X / Y title from the plot area as a fraction of the
// margin; the size fraction scales the title font.
void KitGraphXFraction(double f);
void KitGraphYFraction(double f);
void KitGraphSizeFraction(double f);
// Titles in the current font and colour: below the plot area, above it,
// left of it, and the main title (above). Options: "C" centred (else left),
// "9" turned by 90 degrees (Y title).
void KitGraphXTitle(const std::string& text, const std::string& options = "C");
void KitGraphXTitleAlt(const std::string& text, const std::string& options = "C");
void KitGraphYTitle(const std::string& text, const std::string& options = "C9");
void KitGraphExtraAxisTitle(const std::string& text, const std::string& options = "C");
// Frame of the plot area in the current colour.
void KitGraphFrame();

// Where the next X axis runs (at y = value; kind 1 numbers below, 2 above)
// and the next Y axis (at x = value; kind 1 numbers left, 2 right).
void KitGraphAxisOptionA(int kind, double value);
void KitGraphAxisOptionB(int kind, double value);
// Factors of the axis numbers.
void KitGraphXValue(double factor);
void KitGraphYValue(double factor);
// Decimals of the axis numbers; -1 lets the tick step decide.
void KitGraphDecimals(int n);
// Tick positions of the next axis; none: chosen automatically.
void KitGraphXTicks(const std::vector<double>& positions = {});
void KitGraphYTicks(const std::vector<double>& positions = {});
void KitGraphXAngle(double tickAngle, double numberAngle);
void KitGraphYAngle(double tickAngle, double numberAngle);
// Tick length as a fraction of the character height of the axis font.
void KitGraphXTickLength(double f);
void KitGraphYTickLength(double f);
// Numbering of the next axis ("N" numbers, "I" inward-free; "" none).
void KitGraphXNumbers(const std::string& options = "NI");
void KitGraphYNumbers(const std::string& options = "NI");
void KitGraphExtraAxisNumbers(const std::string& options = "NI");
// Before the axes: how far the numbers of a left y axis with `decimals`
// decimals (-1: as the tick step asks) reach left of it, gap included, in
// the current font and the current data units; and the height of a line of
// the current font. Both as fractions of the graphics area's width, so that
// a caller can make the left margin wide enough for them and a turned title.
double KitGraphYNumbersWidth(int decimals);
double KitGraphLineAcross();
// The same line height as a fraction of the graphics area's height.
double KitGraphLineDown();
// Distance, in lines of the number font, from the x axis to the near edge
// of its numbers.
inline constexpr double kGraphXNumberGap = 0.7;
// Draw the axis line, ticks and numbers with the settings above.
void KitGraphXAxis(int code = 3);
void KitGraphYAxis(int code = 3);

// Draws the next data set (1, 2, ... in the order of the calls).
void KitGraphPlotPairs(const double* x, const double* y, std::optional<int> n = {});
// The key area in fractions of the graphics area, and the key itself: one
// entry per data set, its line and marker beside its label.
void KitGraphKeyArea(double x1, double y1, double x2, double y2);
void KitGraphKey(const std::vector<std::string>& labels, const std::string& options = "E",
                 std::optional<int> n = {});

}  // namespace kit
