#pragma once
// The start dialog and the never-shown dialog of the profile bitmap, which
// the project window loads with every project.
#include "project/core/edit_places.h"

// Start dialog "New Model Initialization".
constexpr int kStartDialog = 139;
constexpr int kStartNewButton = 1148;
constexpr int kOpenExistingButton = 1149;

// The pile input page, which the project window holds in its input pane:
// kPileInputPage of project/core/edit_places.h.

// Loaded, never shown: its graphics control gives the profile bitmap its
// pixel size.
constexpr int kProfileBitmapDialog = 130;
constexpr int kProfileBitmapControl = 1031;
