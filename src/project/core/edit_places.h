#pragma once
// Where the user edits each value of the record: the dialog (or the page
// the project window holds in a pane), the tab page that holds the field,
// the field itself, and the menu command that opens the dialog. The record
// walk (project_record.h) binds every real it judges to one such place,
// beside its rule, so that the check, the field's label, the place a
// message sends the user to and the range the field takes all come from
// that one binding. Only ids live here: the words (labels, titles, menu
// paths) are read from the dialog and menu resources above the record.
#include "base/core/command_ids.h"

// The dialogs and pages of the record's values.
inline constexpr int kOptionDialog = 104;
inline constexpr int kDisplayOptionsDialog = 161;
inline constexpr int kDowndragDialog = 163;
inline constexpr int kPileTopDialog = 165;
inline constexpr int kFlemingDialog = 191;
// The pile input page, which the project window holds in its input pane,
// and the pane's title.
inline constexpr int kPileInputPage = 124;
inline constexpr const char* kPileInputPaneTitle = "Project Input";

// Option dialog 104.
inline constexpr int kMinPileLengthField = 1086;
inline constexpr int kMaxPileLengthField = 1042;
inline constexpr int kPileModulusField = 1175;
inline constexpr int kInternalShaftFactorField = 1314;
inline constexpr int kDepthX1Field = 1160;
inline constexpr int kDepthX2Field = 1159;
inline constexpr int kIncrementsField = 1174;
inline constexpr int kPileElementsField = 1029;

// Fleming's method dialog 191.
inline constexpr int kFlemingMsField = 1255;
inline constexpr int kFlemingKeField = 1484;
inline constexpr int kFlemingEbField = 1485;

// Pile input page 124: the section's dimensions, in the order of
// SectionDim (a user-defined section shows its perimeter and toe area in
// the first two).
inline constexpr int kSectionDimFields[4] = {1061, 1063, 1064, 1067};
inline constexpr int kSettlementPileLengthField = 1084;
inline constexpr int kPileLoadField = 1083;

// Pile top dialog 165, display options dialog 161, downdrag dialog 163.
inline constexpr int kPileTopDepthField = 1408;
inline constexpr int kGroundSurfaceLevelField = 1192;
inline constexpr int kDowndragGridControl = 1404;

// The soil layer dialog (120), its Basic (121) and Advanced (122) pages,
// and their fields of the record's values.
namespace soil_ids {
inline constexpr int kDialog = 120;
inline constexpr int kBasicPage = 121;
inline constexpr int kMethodPage = 122;
inline constexpr int kThickness = 1015;
inline constexpr int kUnitWeight = 1291;
inline constexpr int kStrength = 1288;
inline constexpr int kIncrement = 1289;
inline constexpr int kSptCount = 1443;
inline constexpr int kSptAlpha = 1444;
inline constexpr int kSptBeta = 1432;
inline constexpr int kSptKb = 1438;
inline constexpr int kSptMaxFs = 1445;
inline constexpr int kSptMaxFb = 1446;
inline constexpr int kRowEdits[] = {1276, 1277, 1278, 1279, 1280};
inline constexpr int kMaxFs = 1282;
inline constexpr int kMaxFb = 1283;
}  // namespace soil_ids

// The design factors are edited in the dialog of the chosen design code;
// which of its fields shows which slot is that code's form
// (input/core/design_factors.h), so the binding names the slot.
inline constexpr int kModelFactorSlot = 9;

struct EditPlace {
  int dialog = 0;   // 0: nowhere the user edits it
  int page = 0;     // the tab page that holds the field; 0: the dialog itself
  int field = 0;    // 0: the value has no field of its own there
  int command = 0;  // the menu or tool-bar command that opens the dialog; 0: always shown
  // A design factor of the chosen code: ResistanceFactor(factor) for 1..8,
  // the model factor for kModelFactorSlot; FactoredLoad(load) for 1..4.
  int factor = 0;
  int load = 0;
  friend bool operator==(const EditPlace&, const EditPlace&) = default;
};
