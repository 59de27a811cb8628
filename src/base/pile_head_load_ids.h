#pragma once
// The pile-head load page, which the older input routines show and whose
// loads the lateral load collection reads as well.

constexpr int kPileHeadLoadDialog = 126;
constexpr int kAxialLoadField = 1093;
constexpr int kShearForceField = 1094;
constexpr int kHeadMomentField = 1095;
