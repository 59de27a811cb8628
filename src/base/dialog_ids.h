/*
 * Plain int constants with no type of their own, every value distinct: dialogs and pages lie in
 * 101 to 192, and all buttons but the close box (2), along with the controls, from 1001 up, so no
 * dialog id here equals a control or button id.
 */
#pragma once
// Dialogs, pages and controls that the start-up, the event loop and the
// push-button table share.

// The close box (and Cancel) of every dialog.
constexpr int kCloseButton = 2;

// Start dialog "New Model Initialization".
constexpr int kStartDialog = 139;
constexpr int kStartNewButton = 1148;
constexpr int kOpenExistingButton = 1149;

// Dialogs and pages.
constexpr int kProjectPropertiesDialog = 101;
// Sorted by value with gaps; nothing here derives one id from another, so each can change alone as
// long as it stays distinct.
constexpr int kTzCurvesDialog = 103;
constexpr int kOptionDialog = 104;
constexpr int kAnalyzeDialog = 105;
constexpr int kSoilSummaryDialog = 108;
constexpr int kInputTreeDialog = 109;
constexpr int kDistributedLoadOptionDialog = 112;
constexpr int kSoilLayerDialog = 120;
constexpr int kSoilLayerPage = 121;
constexpr int kLayerMethodPage = 122;
constexpr int kGroupEffectOptionDialog = 123;
constexpr int kPileInputPage = 124;
constexpr int kCyclicLoadDialog = 125;
// The pile-head load page and its three load fields stand in pile_head_load_ids.h with the same
// values; a change here must be made there too.
constexpr int kPileHeadLoadDialog = 126;
constexpr int kPMultiplierDialog = 127;
constexpr int kProfileBitmapDialog = 130;
constexpr int kDistributedLoadTableDialog = 131;
constexpr int kPileLengthDialog = 133;
constexpr int kAdvancedStiffnessDialog = 134;
constexpr int kTopConnectionDialog = 135;
constexpr int kStiffnessInputDialog = 137;
constexpr int kResultsPlotPage = 140;
constexpr int kOldResultsDialog = 141;
constexpr int kQwCurveDialog = 143;
constexpr int kLoadSettlementDialog = 144;
constexpr int kLoadTransferDialog = 145;
constexpr int kShortPileToolDialog = 148;
constexpr int kDisplayOptionsDialog = 161;
constexpr int kDowndragDialog = 163;
// The seven design-code dialogs, not in code order here, also stand in design_code_ids.h, which
// design_factors.cpp reads; both headers must keep the same values.
constexpr int kEc7UkDialog = 164;
constexpr int kPileTopDialog = 165;
constexpr int kEc7OthersDialog = 167;
constexpr int kWorkingLoadDialog = 168;
constexpr int kAashtoDialog = 169;
constexpr int kAs2159Dialog = 170;
constexpr int kEc7SingaporeDialog = 176;
constexpr int kAnalysisResultsDialog = 177;
constexpr int kTzCurvesGridPage = 180;
constexpr int kLoadTransferPlotPage = 184;
constexpr int kPileSummaryDialog = 190;
constexpr int kFlemingDialog = 191;
constexpr int kEc7MalaysiaDialog = 192;

// Controls the loop and the button table read or redraw.
constexpr int kSoilLayerTab = 1001;
constexpr int kLayerList = 1005;
constexpr int kLayerColourBox = 1020;
constexpr int kProfileBitmapControl = 1031;
constexpr int kTzNodeGrid = 1065;
constexpr int kAdvancedStiffnessRadio = 1077;
constexpr int kPileHeadLoadSketch = 1087;
constexpr int kAxialLoadField = 1093;
constexpr int kShearForceField = 1094;
constexpr int kHeadMomentField = 1095;
constexpr int kPileLengthSketch = 1141;
constexpr int kDistributedLoadPlot = 1163;
constexpr int kResultsPlotControl = 1169;
constexpr int kLoadTransferPlot = 1187;
constexpr int kTzPlotControl = 1200;
constexpr int kQwPlotControl = 1221;
constexpr int kSectionCombo = 1308;
constexpr int kEndBearingSketch = 1315;
constexpr int kLoadingTypeRadio = 1321;
constexpr int kShortPileSketch = 1357;
constexpr int kResultsTab = 1397;
constexpr int kSectionSketch = 1453;
