#pragma once
// The start of every result plot that has nothing to show: the graphics
// field cleared (white where the plot sets the background itself), and its
// outer frame drawn in `frameColour`; `innerFrame` adds the frame of the
// plot area. The caller writes its title and note on top.
void ClearPlotToFrame(int frameColour, bool whiteBackground, bool innerFrame);
