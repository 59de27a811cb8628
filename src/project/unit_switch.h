#pragma once
// The whole-project switch between SI and English units (Define > Unit).

// Convert the stored project and its stored results in place and set its
// unit system; choosing the system already in use changes nothing. A switch
// back gives back bit for bit every value, input or result, that still
// holds what the switch before made of it (UnitSwitchMemory,
// ResultUnitSwitchMemory); an edited value takes the plain conversion. The
// dialogs that show converted values are refilled; the caller ticks the
// menu. The switch hides no results: they are converted together with the
// input, not made stale, and the caller makes the switched input the one
// they belong to (ResultsBelongToInput).
void SwitchProjectToEnglish();
void SwitchProjectToSI();

// The switch's memory belongs to the project and the results it converted.
// A project opened or created forgets all of it; results made anew by a run
// or let go forget what it made of the results.
void ForgetUnitSwitch();
void ForgetUnitSwitchOfResults();
