#pragma once
// The input navigation tree (kInputTreeDialog, legacy/legacy_ids.h), what
// its items open and the fields of the pages only it opens. The dialogs
// belong to their own folders' ids headers; the dialog states are
// DialogStateKind's.
namespace input_tree_ids {

constexpr int kTree = 1033;
constexpr int kTreeMenu = 30002;

// Folders of the tree: choosing one opens nothing.
constexpr int kGeneralInputFolder = 40024;
constexpr int kPileDataFolder = 40025;
constexpr int kSoilLayersFolder = 40028;
constexpr int kPileLoadsFolder = 40031;

// Items: each carries its menu command number.
constexpr int kProjectTitleItem = 40022;
constexpr int kAnalysisSettingsItem = 40023;
constexpr int kPileSectionItem = 1122;
constexpr int kPileLengthItem = 1048;
constexpr int kTopConnectionsItem = 40027;
constexpr int kSoilLayerInputItem = 40019;
constexpr int kInputSummaryItem = 40021;
constexpr int kGeneralLoadsItem = 40032;
constexpr int kCyclicLoadsItem = 40033;
constexpr int kDistributedLoadsItem = 40034;
constexpr int kGroupEffectsItem = 40035;

// The Loads dialog, whose tab holds the load pages.
constexpr int kLoadsDialog = 110;
constexpr int kLoadsTab = 1110;

// Pile length page 133 (kPileLengthDialog).
constexpr int kPileLengthField = 1048;
constexpr int kGroundSurfaceField = 1049;
constexpr int kPileLengthSketch = 1141;
constexpr int kPileLengthApplyButton = 1338;
constexpr int kPileLengthOkButton = 1247;

// Top connection page 135 (kTopConnectionDialog): the radio group in the
// order free, rigid, partially restrained.
constexpr int kFreeHeadRadio = 1142;
constexpr int kRigidHeadRadio = 1143;
constexpr int kPartialHeadRadio = 1144;
constexpr int kRotationalSpringLabel = 1054;
constexpr int kRotationalSpringField = 1050;
constexpr int kTopConnectionOkButton = 1253;

// Pile-head load page 126 (kPileHeadLoadDialog; its load fields in
// base/pile_head_load_ids.h).
constexpr int kCompressionRadio = 1321;
constexpr int kTensionRadio = 1322;
constexpr int kShearForceLabel = 1017;
constexpr int kHeadMomentLabel = 1018;
constexpr int kPileHeadLoadNotes = 1245;
constexpr int kPileHeadLoadSketch = 1087;
constexpr int kPileHeadLoadApplyButton = 1349;
constexpr int kPileHeadLoadOkButton = 1244;

}  // namespace input_tree_ids
