#pragma once
// The main window's picture: ground profile, results view, capacity plot.

// Rescales the profile view to its pane and redraws it.
void ScaleProfileView();
// hit: 0 nothing, i layer i, -1 the pile, at world coordinates (x, y).
void HitTestProfile(double x, double y, int& hit);
// highlight: 0 none, i layer i, -1 the pile.
void DrawProfile(int highlight);
void DrawProfileWithResults(int highlight);
// Redraw or resize of the capacity plot on the Analysis Results page.
void RedrawAnalysisResultsPage();
// Plots quantity k against pile length; x and y receive the plotted values,
// one per node of the quantity's curve (kMaxNodes each holds any).
void PlotCapacityVsLength(int& k, float* x, float* y);

// Main-view redraw: the results view when results are shown, otherwise the
// ground profile. highlight: 0 none, i layer i, -1 the pile.
void MainViewRedraw(int highlight = 0);
// The ground profile alone, whether results are shown or not.
void PictureWithoutResults();
