#pragma once
// Rules of the result curves that need no drawing.

// Palette colour and marker symbol of t-z curve k (1-based): the colours
// repeat after 25 curves, the markers after 13, and curves past the 104th
// take the first marker.
int TzCurveColour(int k);
int TzCurveMarker(int k);
