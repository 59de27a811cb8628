#pragma once
// Printing and the clipboard: the current picture (the graphics area of the
// current target) to a printer, a PDF file or the clipboard.
#include <string>

namespace kit {

// The print options dialog; its answer is read with KitDialogInfo(4)
// (1 confirmed). With no printer installed the picture goes to a PDF file
// chosen in the same dialog.
void WPrintImageOptions();
// Prints the current picture as a job with this title, on the printer (or
// file) chosen in the last print options dialog. False when nothing was
// printed: no picture, or a printer or file that could not be written.
bool IGrPrintImage(const std::string& title = "");
// Where the last print options dialog sends a print: the PDF file's full
// path, or the printer's name ("" before any).
std::string KitPrintDestination();
// Saves the current picture: a blank name puts it on the clipboard, a
// name ending in .png, .bmp or .jpg writes that file. False when the
// picture is not where it was sent.
bool IGrSaveImage(const std::string& fileName);

}  // namespace kit
