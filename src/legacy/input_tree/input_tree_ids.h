#pragma once
// Dialog 109, the input navigation tree, and what its items open.
namespace input_tree_ids {

constexpr int kTreeDialog = 109;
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

// Pages the items open.
constexpr int kProjectPropertiesDialog = 101;
constexpr int kOptionDialog = 104;
constexpr int kPileSectionDialog = 124;
constexpr int kPileLengthDialog = 133;
constexpr int kTopConnectionDialog = 135;
constexpr int kSoilLayerDialog = 120;
constexpr int kSoilLayerTab = 1001;
constexpr int kSoilLayerPage = 121;
constexpr int kSoilSummaryDialog = 108;
constexpr int kLoadsDialog = 110;
constexpr int kLoadsTab = 1110;
constexpr int kPileHeadLoadPage = 126;
constexpr int kCyclicLoadPage = 125;
constexpr int kDistributedLoadPage = 112;
constexpr int kGroupEffectPage = 123;

// Pile length page 133.
constexpr int kPileLengthField = 1048;
constexpr int kGroundSurfaceField = 1049;
constexpr int kPileLengthSketch = 1141;
constexpr int kPileLengthApplyButton = 1338;
constexpr int kPileLengthOkButton = 1247;

// Top connection page 135: the radio group in the order free, rigid,
// partially restrained.
constexpr int kFreeHeadRadio = 1142;
constexpr int kRigidHeadRadio = 1143;
constexpr int kPartialHeadRadio = 1144;
constexpr int kRotationalSpringLabel = 1054;
constexpr int kRotationalSpringField = 1050;
constexpr int kTopConnectionOkButton = 1253;

// Pile-head load page 126.
constexpr int kAxialLoadField = 1093;
constexpr int kShearForceField = 1094;
constexpr int kHeadMomentField = 1095;
constexpr int kCompressionRadio = 1321;
constexpr int kTensionRadio = 1322;
constexpr int kShearForceLabel = 1017;
constexpr int kHeadMomentLabel = 1018;
constexpr int kPileHeadLoadNotes = 1245;
constexpr int kPileHeadLoadSketch = 1087;
constexpr int kPileHeadLoadApplyButton = 1349;
constexpr int kPileHeadLoadOkButton = 1244;

// Dialog states the items set, which the loop's close handling reads.
constexpr int kProjectTitleState = 11;
constexpr int kAnalysisSettingsState = 12;
constexpr int kPileSectionState = 21;
constexpr int kPileLengthState = 22;
constexpr int kTopConnectionState = 24;
constexpr int kSoilLayerState = 31;
constexpr int kGeneralLoadsState = 41;
constexpr int kCyclicLoadsState = 42;
constexpr int kDistributedLoadsState = 43;
constexpr int kGroupEffectsState = 44;
constexpr int kInputSummaryState = 57;

}  // namespace input_tree_ids
