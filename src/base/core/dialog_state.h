#pragma once
// Which dialog the close box (button 2) closes: every command that shows a
// dialog sets the state first, and the close chain reads it. One name per
// state; the numbers are those the program has always used.
enum DialogStateKind : int {
  kNoDialogState = 0,
  kStateStart = 10,  // the start dialog "New Model Initialization"
  kStateProjectProperties = 11,
  kStateOptions = 12,
  // Pile input (dialogs only the older input routines show).
  kStatePileInput = 21,
  kStatePileLength = 22,
  kStateAdvancedStiffness = 23,
  kStateTopConnection = 24,
  kStateStiffnessInput = 26,
  // Soil.
  kStateSoilLayers = 31,
  kStateTzCurvesInput = 32,
  kStateSoilSummaryInput = 33,
  // Loads (dormant dialogs).
  kStatePileHeadLoad = 41,
  kStateCyclicLoad = 42,
  kStateDistributedLoadOption = 43,
  kStateGroupEffect = 44,
  kStateDistributedLoadTable = 45,
  kStatePMultiplier = 46,
  // Tools.
  kStateShortPileTool = 47,
  kStateCptTool = 471,
  // Analysis and results.
  kStateAnalyze = 50,
  kStateAnalysisResults = 51,
  kStateOldResults = 52,
  kStateTzCurves = 53,
  kStateQwCurve = 54,
  kStateLoadSettlement = 55,
  kStateLoadDistribution = 56,
  kStateSoilSummary = 57,
  kStatePileSummary = 58,
  kStateDisplayOptions = 71,
  // Design.
  kStateDowndrag = 121,
  kStatePileTop = 122,
  kStateWorkingLoad = 123,
  kStateAashto = 124,
  kStateEc7Uk = 125,
  kStateEc7Others = 126,
  kStateAs2159 = 127,
  kStateEc7Singapore = 128,
  kStateEc7Malaysia = 1281,
  kStateFleming = 129,
};
