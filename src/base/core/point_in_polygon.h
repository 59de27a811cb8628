#pragma once
// Whether a point lies in a polygon, its boundary included. Plain C++: the
// toolkit's KitPointInPolygon and the computations (the soil-type chart
// zones) share this one rule.

// Polygon of n vertices (xp[i], yp[i]), closed from the last vertex back to
// the first. True when (x, y) lies inside or on an edge or a vertex; false
// for fewer than three vertices and for a point that is not a number.
bool PointInPolygon(const double* xp, const double* yp, int n, double x, double y);
