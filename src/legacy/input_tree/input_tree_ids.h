#pragma once
// The input navigation tree (kInputTreeDialog, legacy/legacy_ids.h) and what
// its items open. The pages belong to their own folders' ids headers; the
// dialog states are DialogStateKind's.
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

// Fields the items write.
constexpr int kPileLengthField = 1048;
constexpr int kGroundSurfaceField = 1049;

}  // namespace input_tree_ids
