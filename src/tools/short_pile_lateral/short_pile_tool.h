#pragma once
#include "base/dispatch_rows.h"
// The short-pile lateral capacity tool of the Tool menu (dialog 148).

// Opens the tool's dialog (the caller sets ActiveDialogState 47 first).
void ShowLateralShortPileTool();
// Draws the tool's picture into its graphics control 1357: the load sketch,
// or after a run that run's result diagram, until an opening or a change of
// method or standard puts the sketch back. The control's redraw event calls
// this, so a repaint never loses the diagram the user is looking at.
void DrawLateralShortPileSketch();
// Analyze (button 1351): checks the inputs, computes by the chosen method,
// writes the result text and draws the result diagram. Inputs that are
// empty or out of range are reported by name and nothing runs.
void RunLateralShortPile();
// Apply (button 1352): writes the six numeric fields back with two decimals,
// then runs with the values as shown. A value too large for "(F9.2)" is
// written whole, and one that two decimals would carry out of its field's
// range keeps more, so that every value the tool took reads back.
void ApplyLateralShortPile();
// Field-change events of dialog 148 (combos 1043 method and 1085 standard);
// other fields are ignored.
void OnShortPileFieldChanged(int fieldId);
// The tool's field changes (its method and standard combos).
FieldChangeRows ShortPileFieldChangeRows();
