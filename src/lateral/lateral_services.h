#pragma once
// Lateral-pile routines reached only from dialogs no command shows.

// Button 1062 of the lateral "Run" dialog: runs the lateral analysis of the
// project and reports its outcome in the Analyze dialog.
void StartBeamAnalysis();
// The two-line report of a lateral run's final status into field 1225 of
// dialog 105, also kept after the lines of the message table.
void ShowLateralAnalysisOutcome(int status, int check);

// --- the input pages ------------------------------------------------------
// Each Show routine sets the dialog state, loads and shows its page
// semi-modeless and fills it. The fill and read routines select their page
// by its number, alone or as a page of the Loads dialog, and leave the
// input as it is when the page is not loaded.

// 125 "Cyclic Load Option".
void ShowCyclicLoadOption();
void FillCyclicLoadPage();
void ReadCyclicLoadDialog();

// 112 "Distributed Load Input Option" and 131 "Distributed Load Table".
void ShowDistributedLoadOption();
void FillDistributedLoadOptionPage();
void ShowDistributedLoadTable();
void FillDistributedLoadTable();
// Reads page 112 and, for manual settings, the table.
void ReadDistributedLoadDialog();
// Reads the table, shows it again and redraws its diagram.
void ApplyDistributedLoadTable();
void InsertDistributedLoadRow();
void DeleteDistributedLoadRow();
void PlotDistributedLoads();

// 123 "Group Effect Input Option" and 127 "Input Table for P-Multipliers".
void ShowGroupEffectOption();
void FillGroupEffectOptionPage();
void ShowPMultiplierTable();
void FillPMultiplierTable();
void ReadGroupEffectDialog();

// All four load pages at once, with the load vector of the beam model.
void ReadLoadPages();

// 134 "Advanced Bending Stiffness Option" and 137 "Bending Stiffness Input".
void ShowBendingStiffnessOption();
void ReadBendingStiffnessOption();
void ShowBendingStiffnessInput();
void FillBendingStiffnessDialog();
void ReadBendingStiffnessDialog();
// Segment k (1-based) in the fields of 137, its sketch highlighted.
void ShowBendingStiffnessFields(int segment);
void AddPileSegment();
void DeletePileSegment(int segment);
void PlotBendingStiffness(int segment);

// 154, the pile page built from one-row grids.
void FillGridPilePage();
