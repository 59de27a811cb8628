// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "views/main_view.h"

void ScaleProfileView() {}
void HitTestProfile(double, double, int&) {}
void DrawProfile(int) {}
void DrawProfileWithResults(int) {}
void RedrawAnalysisResultsPage() {}
void PlotCapacityVsLength(int&, float*, float*) {}
