#pragma once
// The lateral input as a read-only report in a child window of its own.

// Opens a new 600 x 600 child window "Tarnolt Input File Viewer" holding a
// rich-text editor and writes the report of the lateral input into it; the
// window stays open until the user closes it. Returns the window's number.
int ShowLateralInputViewer();
