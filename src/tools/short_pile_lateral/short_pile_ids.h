/*
 * Numeric ids of the short-pile dialog, its controls and the method combo's entries, used by the
 * tool's dialog calls.
 */
#pragma once
// Dialog 148 of the short-pile tool and its controls.
namespace short_pile_ids {

constexpr int kShortPileDialog = 148;
// The field where the load sketch and the result diagrams are drawn.
constexpr int kPictureField = 1357;
constexpr int kMethodCombo = 1043;
constexpr int kStandardCombo = 1085;
constexpr int kDiameterField = 1362;
constexpr int kUnitWeightField = 1291;
constexpr int kStrengthLabel = 1204;
constexpr int kStrengthField = 1205;
constexpr int kStrengthUnitLabel = 1206;
constexpr int kForcesGroup = 1339;
constexpr int kHorizontalForceField = 1353;
constexpr int kMomentField = 1354;
constexpr int kFactorsGroup = 1344;
constexpr int kFactorLabel = 1345;
constexpr int kFactorField = 1356;
constexpr int kResultText = 1358;
constexpr int kApplyButton = 1352;
constexpr int kAnalyzeButton = 1351;
constexpr int kCopyButton = 1346;

// Entries of the method combo.
constexpr int kCohesionlessMethod = 1;
constexpr int kCohesiveMethod = 2;
// ReadInputs refuses entries outside 1 to 3, so a run's default branch only sees this one.
constexpr int kRockMethod = 3;

}  // namespace short_pile_ids
