#pragma once
// Older input pages reached only from dialogs no command shows.
void NavigateInputTree();
void DrawPileHeadLoadSketch();
void DrawPileLengthSketch();
void ReadPileLengthDialog();
void ReadTopConnectionDialog();
