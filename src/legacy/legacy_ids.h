#pragma once
// Dialogs of the older routines that no menu command reaches (the CPT tool
// has legacy/cpt/cpt_ids.h), and the
// controls that the shell's tables name.

constexpr int kInputTreeDialog = 109;
constexpr int kPileHeadLoadDialog = 126;
constexpr int kPileLengthDialog = 133;
constexpr int kTopConnectionDialog = 135;
constexpr int kOldResultsDialog = 141;

// Pile-head load page 126.
constexpr int kPileHeadLoadSketch = 1087;
constexpr int kAxialLoadField = 1093;
constexpr int kShearForceField = 1094;
constexpr int kHeadMomentField = 1095;
constexpr int kLoadingTypeRadio = 1321;

// Pile length page 133.
constexpr int kPileLengthSketch = 1141;
