#pragma once
// Older input pages reached only from dialogs no command shows.
#include "base/core/dialog_state.h"

void NavigateInputTree();
// The dialog state whose close reads back the page the Loads dialog holds:
// the load page whose state is set, else the one the input tree opened on
// it last, else the one it shows (kNoDialogState: none of its pages).
DialogStateKind LoadsDialogCloseState();
// The pile-head load sketch of page 126 for a loading kind (1 compression,
// any other value tension); without one, for the loading the page shows.
void DrawPileHeadLoadSketch(int loadingKind);
void DrawPileHeadLoadSketch();
void DrawPileLengthSketch();
void ReadPileLengthDialog();
void ReadTopConnectionDialog();
