#pragma once
// The frame every result plot is drawn in: its graphics target, the cleared
// field, the capped ticks along its edges, the plot with nothing to show,
// and the copy and print buttons beside it. The curve plots (x-y data with
// ticked and gridded axes) share one whole frame, DrawCurvePlotFrame; the
// presentation graphs share their field and axes.
#include <functional>
#include <string>
#include <vector>

#include "results/core/plot_scales.h"

// Palette colour of frames, ticks, grid lines and axis texts.
inline constexpr int kPlotFrameColour = 208;

// A character size of a plot text: the toolkit font and style, width and
// height as fractions of the drawing area, and the face where font 100
// names one.
struct PlotFont {
  int font = 100;
  int style = 0;
  double width = 0;
  double height = 0;
  std::string face = "Arial";
};
void UsePlotFont(const PlotFont& font);

// A line of text centred at (x, y) in palette colour `colour`.
struct PlotText {
  std::string text;
  double x = 0;
  double y = 0;
  PlotFont font;
  int colour = kPlotFrameColour;
};

// The graphics field of a dialog page as the target.
void SelectPlotField(int page, int field);
// The memory bitmap a plot is drawn in before it is put on its field: made
// at the field's size when there is none yet, so that the plot never draws
// into whatever target happened to be current. False when no bitmap could
// be made; the field itself is then the target.
bool SelectPlotBitmap(int& bitmap, int page, int field);
void PutPlotBitmapOnField(int bitmap, int page, int field);

// The Copy and Print buttons of a plot, in the current dialog.
void PutCopyPrintButtons(int copyButton, int printButton);

// A plot with nothing to show: the field cleared (white where the plot
// sets the background itself), its outer frame, with `innerFrame` the frame
// of the plot area too, and texts that say why.
struct EmptyPlot {
  bool whiteBackground = false;
  bool innerFrame = false;
  std::vector<PlotText> texts;
};
void DrawEmptyPlot(const EmptyPlot& plot);

// The whole field cleared to white under user units x1..x2 by y1..y2.
void ClearPlotArea(double x1, double y1, double x2, double y2);

// Ticks along one edge of a plot area. A tick runs from the edge by its
// length (signed, in user units); a labelled tick is numbered by `label`
// and carries a dotted grid line from the edge to `gridTo`.
struct TickAxis {
  bool alongX = true;  // ticks at x positions on a horizontal edge
  double edge = 0;     // y of a horizontal edge, x of a vertical one
  double gridTo = 0;
  std::function<void(double at)> label;
};
struct TickPass {
  std::vector<double> at;
  double length = 0;
  bool labelled = false;
};
void DrawTickPass(const TickAxis& axis, const TickPass& pass);

// How one curve plot differs from another: its step ladders, how its x
// numbers are written and where, its character sizes and axis titles, and
// what it draws between the two axes (a title, a key heading).
struct CurvePlotVariant {
  double (*xStep)(double span) = nullptr;
  double (*yStep)(double span) = nullptr;
  std::string (*xNumberFormat)(double value) = nullptr;
  double xNumberDrop = 0.3;  // of the bottom margin, below the x axis
  PlotFont numberFont;
  std::string xTitle;
  PlotFont xTitleFont;
  std::string yTitle;
  PlotFont yTitleFont;
  std::function<void()> betweenAxes;
};
// Clears the target to the box's user window and draws the ticked and
// gridded axes, their numbers and titles, the border of the whole window
// and the top and right edges of the data box. The caller draws the curves.
void DrawCurvePlotFrame(const CurvePlotBox& box, const CurvePlotVariant& variant);

// Presentation graphs: a new x-y graph of `sets` data sets in palette
// colours; then, once the caller has styled its sets, its field: data
// units 0..xMax by 0..yMax (y growing downward when asked), the field
// cleared, the plot area from kGraphLeft (or wider, see GraphRoom) to
// kGraphRight by kGraphBottom..kGraphTop, and the border of the field
// around it.
inline constexpr double kGraphLeft = 0.1, kGraphRight = 0.95, kGraphBottom = 0.1, kGraphTop = 0.9;
// What the margins must hold: left, the y numbers in their font with their
// decimals (-1: as the tick step asks) and a turned y title beside them;
// below the plot (above it when the x numbers stand there), a line of x
// numbers and the x title.
struct GraphRoom {
  PlotFont numberFont;
  int yDecimals = -1;
  PlotFont yTitleFont;
  PlotFont xTitleFont;
  bool xNumbersAbove = false;
};
void StartGraph(int sets, int points);
// The plot area it chose, in fractions of the field (y from the bottom).
struct GraphArea {
  double left = kGraphLeft, bottom = kGraphBottom, right = kGraphRight, top = kGraphTop;
};
GraphArea GraphField(double xMax, double yMax, bool yDownward, const GraphRoom& room);
// The x axis (numbers below with kind 1, above with kind 2, by the main
// numbering or the extra one) and the y axis on the left with `decimals`
// decimals; the caller sets the number font before.
void GraphXAxis(int kind, bool extraNumbers);
void GraphYAxis(int decimals);
