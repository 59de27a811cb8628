#pragma once
// The modified-since-saved check.
#include <string>

// Compares the project in memory with the file at `path`; code 0 means no
// difference.
void CompareProjectFile(const std::string& path, int& code);
// Hides the results when `code` says the input changed.
void InvalidateResults(int code);
