#pragma once
// The short-pile lateral capacity tool of the Tool menu (dialog 148).
void ShowLateralShortPileTool();
void DrawLateralShortPileSketch();
void RunLateralShortPile();
