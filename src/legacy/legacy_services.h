#pragma once
// Older input pages reached only from dialogs no command shows.

void NavigateInputTree();
// The pile-head load sketch of page 126 for a loading kind (1 compression,
// any other value tension); without one, for the loading the page shows.
void DrawPileHeadLoadSketch(int loadingKind);
void DrawPileHeadLoadSketch();
void DrawPileLengthSketch();
void ReadPileLengthDialog();
void ReadTopConnectionDialog();
