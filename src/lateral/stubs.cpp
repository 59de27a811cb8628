// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "lateral/lateral_services.h"

void PlotDistributedLoads() {}
void ReadCyclicLoadDialog() {}
void ReadDistributedLoadDialog() {}
void ReadGroupEffectDialog() {}
void ReadBendingStiffnessDialog() {}
void ShowBendingStiffnessFields(int) {}
