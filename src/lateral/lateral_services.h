#pragma once
// Lateral-pile input handlers reached only from dialogs no command shows.
void PlotDistributedLoads();
void StartBeamAnalysis();
void ReadCyclicLoadDialog();
void ReadDistributedLoadDialog();
void ReadGroupEffectDialog();
void ReadBendingStiffnessDialog();
void ShowBendingStiffnessFields(int segment);
