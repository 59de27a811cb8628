#pragma once
// The whole-project switch between SI and English units (Define > Unit).

// Convert the stored project and its stored results in place and set its
// unit system; choosing the system already in use changes nothing. A switch
// back with no edit between gives the input held before the switch back,
// bit for bit (UnitSwitchMemory). The
// dialogs that show converted values are refilled; the caller ticks the menu
// and runs the change check. The switch hides no results: they are
// converted, not made stale, and the change check, which converts the
// project the same way (ConvertProjectUnits), takes a switch for no change
// of the input.
void SwitchProjectToEnglish();
void SwitchProjectToSI();
