#pragma once
// Lateral-pile input handlers reached only from dialogs no command shows.
void PlotDistributedLoads();
// Button 1062 of the lateral "Run" dialog: runs the lateral analysis of the
// project and reports its outcome in the Analyze dialog.
void StartBeamAnalysis();
// The two-line report of a lateral run's final status into field 1225 of
// dialog 105, also kept after the lines of the message table.
void ShowLateralAnalysisOutcome(int status, int check);
void ReadCyclicLoadDialog();
void ReadDistributedLoadDialog();
void ReadGroupEffectDialog();
void ReadBendingStiffnessDialog();
void ShowBendingStiffnessFields(int segment);
