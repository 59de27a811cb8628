#pragma once
// Fill and read routines of the project input dialogs.
#include "base/dispatch_rows.h"
#include "kit/events.h"

// Field changes of the input dialogs.
FieldChangeRows InputFieldChangeRows();

// Gives the checks of the record the words of where each value is edited
// (its field's label, the dialog and menu path), read from the resources.
void InstallEditWords();

// Soil layer dialog.
void ShowSoilLayerDialog();
void ShowSoilLayer(int layer);
void ReadSoilLayerDialog(int layer);
void RefreshLayerListSelect(int layer);
void ShowLayerMethodPage();
// The Advanced page (dialog 122, loaded by the caller) for a driven pile in
// sand by the USACE method, as the soil layer dialog fills it but with the
// older captions of the curve buttons: "API (2002)" and "Coyle and Reese
// (1966)" for t-z, "API (2002)" and "Vijayvergiya and Mosher (1984)" for
// q-w. Nothing in the program calls it; pileType is not used.
void FillMethodPageDrivenSandUsaceAlt(int pileType, int defaultParameters, int defaultMaxima,
                                      double beta, double nq, double betaDefault, double nqDefault,
                                      double maxShaft, double maxBase, int tzChoice, int qwChoice,
                                      int unitSystem, int settlementMethod);
// Soil layer list editing (the caller raises LayerNo before AddSoilLayer).
void AddSoilLayer();
void InsertSoilLayer(int position);
void DeleteSoilLayer(int position);
void RefreshLayerListAdd(int layer);
void RefreshLayerListInsert(int layer);
void RefreshLayerListDelete(int position);
// Add, Insert and Delete of the soil layer dialog: Add and Insert need room
// in the table, Delete a second layer.
void SetSoilLayerButtonStates();
// The Basic page and the soil type combo for one set of layer values.
void SetSoilLayerFieldStates(int pileType, int soilType, int strengthInput, int defaultStrength,
                             int waterState, double thickness, double unitWeight, double strength,
                             double increment, int unitSystem, double sptN, double sptAlpha,
                             double sptBeta, double sptKb, double sptMaxFs, double sptMaxFb);
// Reactions of the soil layer dialog to a new choice in its selection fields.
void OnMethodChanged();
void OnResistanceDefaultToggled();
void OnSoilTypeChanged();
void OnStrengthInputChanged();
// Every layer takes the default method of its soil type after a change of
// the pile type.
void ResetSoilLayerPages();
// The field-change reactions of dialogs 120, 121 and 122 by changed field;
// false when the field is none of theirs.
bool OnSoilLayerFieldChanged(int field);

// Pile input page and its section sketches.
void FillPileSectionDialog();
void SetPileSectionLabels();
void ReadPileSectionDialog();
void ReadSectionDimensions();
// Everything the pile page holds, as Apply takes it: what is typed but not
// yet applied counts as well.
void ReadPileInputPage();
// A project file holds a user-defined section as its perimeter and toe area:
// makes the section's dimensions from them, as the page does from what the
// user typed. Nothing for other sections.
void RestoreUserDefinedSection();
// A new choice in the section combo: default dimensions of the new section.
void OnSectionTypeChanged();
// A new pile type or section proposes the maximum pile length for the
// settlement analysis, where that field takes it.
void ProposeSettlementPileLength();
void DrawSectionSketchCircular();
void DrawSectionSketchRectangular();
void DrawSectionSketchOctagonal();
void DrawSectionSketchHSection();
void DrawSectionSketchPipe();
void DrawSectionSketchUserDefined();
// The sketch of a section type (1..6); nothing for any other value.
void DrawSketchOf(int sectionType);

// Design codes, options and the small dialogs.
void SelectDesignCode(int code);
void ReadDesignCodeDialog();
// The SLS check box of the Singapore / Malaysia annex dialog changed.
void SetSingaporeAnnexFactors();
void SetMalaysiaAnnexFactors();
void FillOptionDialog();
void ReadOptionDialog();
// The options as a save takes them: what the user typed is read as
// ReadOptionDialog reads it, and a stored value outside its rule, named
// when the project was opened, is written as the project holds it, with no
// refusal that the save would then pass over.
void ReadOptionDialogForSave();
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
