#pragma once
// Printing and copying of every picture of the program, and the diagnostics
// of a picture bitmap that could not be made; the routines are declared in
// app/print_copy.h, which the button and command tables include:
//
//   CopyPicture(0, 0), PrintPicture(0, 0, "Morvane Ground Profile"): the
//       main view (File > Print / Copy Graph and their tool-bar buttons),
//       copied from the profile view, printed from the whole picture pane;
//   CopyPicture(dialogOrPage, control), PrintPicture(dialogOrPage, control,
//       title): a graphics control of a result dialog or of the short-pile
//       tool;
//   ShowWindowsError(): message box "Windows Error" with the system's last
//       error code and its text, the same in the trace file;
//   DumpBitmapMemory(): the size of every picture bitmap and their total
//       memory (4 bytes a pixel) in the trace file.
#include "app/print_copy.h"
