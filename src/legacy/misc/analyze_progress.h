#pragma once
// Sets the progress bar of the "Analyze" dialog (0 to 50) to `value`.
void SetAnalyzeProgress(int value);
