// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "tools/short_pile_lateral/short_pile_tool.h"

void ShowLateralShortPileTool() {}
void DrawLateralShortPileSketch() {}
void RunLateralShortPile() {}
void ApplyLateralShortPile() {}
void OnShortPileFieldChanged(int) {}
