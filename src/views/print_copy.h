#pragma once
// Printing and copying of every picture of the program, and the diagnostics
// of a picture bitmap that could not be made:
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
#include <string>

// Copies a picture to the clipboard: graphics control `control` of dialog or
// page `dialogId`; dialogId 0 means the main view.
void CopyPicture(int dialogId, int control);
// Prints the same pictures after the print options dialog; `title` names the
// print job.
void PrintPicture(int dialogId, int control, const std::string& title);

// Diagnostics when a picture bitmap cannot be made: a message box with the
// operating system's last error, and the toolkit's bitmaps in the trace.
void ShowWindowsError();
void DumpBitmapMemory();
