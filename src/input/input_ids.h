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

// Pile input page 124 (kPileInputPage: the project window holds it).
constexpr int kSectionCombo = 1308;
constexpr int kSectionSketch = 1453;
