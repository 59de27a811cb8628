#pragma once
// Dialogs of the older routines that no menu command reaches (the CPT tool
// has legacy/cpt/cpt_ids.h; the fields of the pages the input tree opens
// are in legacy/input_tree/input_tree_ids.h, the pile-head loads in
// base/pile_head_load_ids.h).
#include "base/pile_head_load_ids.h"

constexpr int kInputTreeDialog = 109;
constexpr int kPileLengthDialog = 133;
constexpr int kTopConnectionDialog = 135;
constexpr int kOldResultsDialog = 141;
