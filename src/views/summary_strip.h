#pragma once
// The one-line results summary of the chosen design code.
#include <string>

// Rewrites the strip under the profile view: the summary while the results
// are shown, empty otherwise.
void WriteResultsSummary();

// The summary text as the strip shows it while the results are shown: the
// capacity lines of the design code for the pile of maximum length and,
// when the results are valid, the pile-top settlement; lines end in CR LF.
// The text is whole, however long its numbers and unit words make it.
std::string ResultsSummaryText();
