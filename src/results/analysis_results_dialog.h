#pragma once
// The Analysis Results dialog: its quantity list and caption by design code.
#include <string>
#include <vector>

// Entries of the results combo for a design code: the quantity number, then
// its title (numbers 1 .. 9 with four blanks, 10 .. 12 with two), each at
// most 128 characters. Empty for an unknown code.
std::vector<std::string> ResultQuantityEntries(int designCode);

// Caption of the dialog for a design code.
std::string AnalysisResultsCaption(int designCode);
