#pragma once
// The input dialogs (the soil layer dialog has soil_layer_ids.h, the
// design-code dialogs input/core/design_code_ids.h) and the controls that
// the shell's tables name. The dialogs and fields where the record's
// values are edited are bound to them in project/core/edit_places.h.
#include "project/core/edit_places.h"

constexpr int kProjectPropertiesDialog = 101;

// Option dialog 104 (its end-bearing sketch is drawn by the results).
constexpr int kOptionApplyButton = 1126;
constexpr int kOptionOkButton = 1248;
constexpr int kOptionDetailsButton = 1368;
constexpr int kOptionSettlementMethodCombo = 1254;

// The buttons of Display Options (161), Downdrag (163), Pile Top Position
// (165) and Fleming's method (191); the dialogs themselves are named in
// project/core/edit_places.h.
constexpr int kDisplayOptionsOkButton = 1390;
constexpr int kDowndragOkButton = 1407;
constexpr int kPileTopOkButton = 1409;
constexpr int kPileTopApplyButton = 1189;
constexpr int kFlemingOkButton = 1486;
constexpr int kFlemingApplyButton = 1487;

// Pile input page 124 (kPileInputPage: the project window holds it).
constexpr int kPilePageTypeCombo = 1124;
constexpr int kPilePageLoadingCombo = 1069;
constexpr int kPilePageApplyButton = 1246;
constexpr int kPilePageRunButton = 1075;
constexpr int kSectionCombo = 1308;
constexpr int kSectionSketch = 1453;
