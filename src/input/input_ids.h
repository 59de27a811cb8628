#pragma once
// The input dialogs (the soil layer dialog has soil_layer_ids.h, the
// design-code dialogs input/core/design_code_ids.h) and the controls that
// the shell's tables name.

constexpr int kProjectPropertiesDialog = 101;
constexpr int kOptionDialog = 104;
constexpr int kDisplayOptionsDialog = 161;
constexpr int kDowndragDialog = 163;
constexpr int kPileTopDialog = 165;
constexpr int kFlemingDialog = 191;

// Option dialog 104 (its end-bearing sketch is drawn by the results).
constexpr int kOptionDetailsButton = 1368;
constexpr int kMinPileLengthField = 1086;
constexpr int kMaxPileLengthField = 1042;
constexpr int kPileModulusField = 1175;
constexpr int kInternalShaftFactorField = 1314;
constexpr int kDepthX1Field = 1160;
constexpr int kDepthX2Field = 1159;

// Fleming's method dialog 191.
constexpr int kFlemingMsField = 1255;
constexpr int kFlemingKeField = 1484;
constexpr int kFlemingEbField = 1485;

// Pile input page 124 (kPileInputPage: the project window holds it).
constexpr int kSectionCombo = 1308;
constexpr int kSectionSketch = 1453;
// The section's dimensions, in the order of SectionDim (a user-defined
// section shows its perimeter and toe area in the first two).
constexpr int kSectionDimFields[4] = {1061, 1063, 1064, 1067};
constexpr int kSettlementPileLengthField = 1084;
constexpr int kPileLoadField = 1083;

// Pile top dialog 165 and display options dialog 161.
constexpr int kPileTopDepthField = 1408;
constexpr int kGroundSurfaceLevelField = 1192;
