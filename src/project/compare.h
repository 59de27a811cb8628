#pragma once
// The modified-since-saved check.
#include <string>

// Compares the project in memory with the file at `path`; code 0 means no
// difference, otherwise the code of the first field that differs. Only
// reads: a file that cannot be opened or read gives 111, a file that ends
// before the comparison does gives 112 (both count as changed).
void CompareProjectFile(const std::string& path, int& code);
// Hides the results when `code` says the input changed.
void InvalidateResults(int code);
// Change check: compares the project in memory with its file, hides the
// results when they differ, then redraws the main view.
void ChangeCheck();
// The same without the main-view redraw at its end.
void ChangeCheckWithoutRedraw();
