#pragma once
// Fill and read routines of the project input dialogs.
#include "kit/events.h"

void OnDialogFieldChanged(const kit::Event& e);

// Soil layer dialog.
void ShowSoilLayerDialog();
void ShowSoilLayer(int layer);
void ReadSoilLayerDialog(int layer);
void RefreshLayerListSelect(int layer);
void ShowLayerMethodPage();

// Pile input page and its section sketches.
void FillPileSectionDialog();
void SetPileSectionLabels();
void ReadPileSectionDialog();
void DrawSectionSketchCircular();
void DrawSectionSketchRectangular();
void DrawSectionSketchOctagonal();
void DrawSectionSketchHSection();
void DrawSectionSketchPipe();
void DrawSectionSketchUserDefined();

// Design codes, options and the small dialogs.
void SelectDesignCode(int code);
void ReadDesignCodeDialog();
void FillOptionDialog();
void ReadOptionDialog();
void FillProjectPropertiesDialog();
void ReadProjectPropertiesDialog();
void FillPileTopPositionDialog();
void ReadPileTopPositionDialog();
void FillDowndragDialog();
void ReadDowndragDialog();
void FillFlemingDialog();
void ReadFlemingDialog();
void FillDisplayOptionsDialog();
void ReadDisplayOptionsDialog();
