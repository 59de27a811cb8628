#pragma once
// The start of every result plot that has nothing to show: the graphics
// field cleared (white where the plot sets the background itself), and its
// outer frame drawn in `frameColour`; `innerFrame` adds the frame of the
// plot area. The caller writes its title and note on top.
void ClearPlotToFrame(int frameColour, bool whiteBackground, bool innerFrame);

// Frame along the edges of a presentation graph's field, whose plot area
// spans 0.1..0.95 by 0.1..0.9 of it, in the data units of the graph
// (0..xMax, 0..yMax).
void DrawGraphFieldBorder(double xMax, double yMax, int frameColour);
