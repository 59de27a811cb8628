#pragma once
// The older formatted-text side of the project: reading the older text echo
// into the project, the change check against a text file of the lateral
// layout, the input summary viewer and the project-titles file. Nothing in
// the program's menus reaches them.
#include <string>

// Reads the project from a file in the older echo layout. The file is only
// read; a missing file, a short or bad line or a count beyond the arrays
// leaves the project in memory as it was and returns false with `problem`
// naming the file and the line. A file taken with a value outside its range
// returns true with `problem` naming that value.
bool ReadProjectText(const std::string& path, std::string& problem);

// Compares the project in memory with a text file of the lateral layout:
// `code` is 0 when every field matches, else the code of the first field
// that differs; 111 when the file cannot be read and 112 when it is short
// or bad (with `problem`). Only reads.
void CompareProjectText(const std::string& path, int& code, std::string& problem);

// Writes the input summary to "New.DAT" in the current folder and shows it
// read-only in a new child window. A report that cannot be written is
// reported and no window opens.
void ShowInputFileViewer();

// Resets the design factors of the project by its design code.
void SetDesignFactorsByCode();

// Writes five of the project texts (320 characters) to `fileName` and
// traces them; a file that cannot be written is reported.
void WriteProjectTitles(const std::string& fileName);
