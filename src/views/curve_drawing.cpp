/*
 * Draws curves cut at a plot box: ClipPolyline splits each curve into the pieces inside the box,
 * and each piece goes to the toolkit as its own polyline.
 */
#include "views/curve_drawing.h"

#include <vector>

#include "kit/graphics.h"

namespace {

// Drawing the pieces apart keeps any line from joining them across the box's edge.
void DrawPieces(const std::vector<CurvePiece>& pieces) {
  for (const CurvePiece& piece : pieces)
    kit::KitPolyline(piece.x.data(), piece.y.data(), static_cast<int>(piece.x.size()));
}

}  // namespace

void DrawCurveWithin(const PlotBox& box, const float* x, const float* y, int n) {
  DrawPieces(ClipPolyline(box, x, y, n));
}

void DrawCurveWithin(const PlotBox& box, const double* x, const double* y, int n) {
  DrawPieces(ClipPolyline(box, x, y, n));
}

void DrawMarkersWithin(const PlotBox& box, const float* x, const float* y, int n, int symbol) {
  for (int i = 0; i < n; ++i)
    if (box.Holds(x[i], y[i])) kit::KitMarker(x[i], y[i], symbol);
}
