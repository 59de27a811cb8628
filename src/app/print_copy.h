#pragma once
// Printing and copying pictures: the main view, the result plots and the
// short-pile tool's picture share one copy and one print procedure.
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
