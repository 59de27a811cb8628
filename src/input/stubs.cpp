// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "input/input_dialogs.h"

void FillPileSectionDialog() {}
void SetPileSectionLabels() {}
void ReadPileSectionDialog() {}
void ReadSectionDimensions() {}
void DrawSectionSketchCircular() {}
void DrawSectionSketchRectangular() {}
void DrawSectionSketchOctagonal() {}
void DrawSectionSketchHSection() {}
void DrawSectionSketchPipe() {}
void DrawSectionSketchUserDefined() {}
void SelectDesignCode(int) {}
void ReadDesignCodeDialog() {}
void FillOptionDialog() {}
void ReadOptionDialog() {}
void FillProjectPropertiesDialog() {}
void ReadProjectPropertiesDialog() {}
void FillPileTopPositionDialog() {}
void ReadPileTopPositionDialog() {}
void FillDowndragDialog() {}
void ReadDowndragDialog() {}
void FillFlemingDialog() {}
void ReadFlemingDialog() {}
void FillDisplayOptionsDialog() {}
void ReadDisplayOptionsDialog() {}
