#pragma once
// The whole-project switch between SI and English units (Define > Unit).

// Convert the stored project in place and set its unit system; choosing the
// system already in use changes nothing. The dialogs that show converted
// values are refilled; the caller ticks the menu and runs the change check.
void SwitchProjectToEnglish();
void SwitchProjectToSI();
