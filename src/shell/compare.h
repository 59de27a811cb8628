#pragma once
// The modified-since-saved check, and whether the results belong to the
// input.
//
// The project file tells whether the project in memory can still be found
// on disk as it is (CompareProjectFile): the question to save before a
// project is left rests on it, and counts every value the user gives.
// Whether the results belong to the input rests on what they were computed
// from alone (ResultsBasis: the user's input without the values no
// computation reads, such as the ground surface level): they belong to the
// input they were computed for, exactly (the values the program derives,
// SetDerivedValuesAside, are no input), which ResultsBelongToInput
// remembers after a run, an opening (whose file keeps them only where they
// are what a run of its input gives: StoredResultsMismatch) and a unit
// switch (which converts the input and the results together). Every edit,
// Save, Save As and the save before leaving a project go through
// ResultsFollowInput, which lets the results go at the smallest difference
// in what they rest on; a run that computes none for the input (its check
// refuses it) lets them go alike (LetResultsGo). What happens to the file
// (deleted, replaced by a folder, a save that cannot write it) is no edit
// and lets nothing go.
// Results that no longer belong are gone from memory, so that no save,
// dialog or drawing can present them.
#include <string>

// What the project file stores after the input and the user changes from
// the views and the result dialogs: a difference in it is a change the
// question to save asks about, as one of the input is.
constexpr int kCompareTzNodes = 71;     // the nodes whose t-z curves are plotted
constexpr int kCompareResultPlot = 72;  // the result quantity the profile plots

// Whether the project in memory can be found on disk as it is at `path`:
// code 0 when the file there is, byte for byte, the one the program last
// wrote or read (stored results included) and the project has not been
// edited since, however little, nor its stored display state changed (the
// t-z plot's nodes, the result quantity chosen); otherwise the code of the
// first field that differs. Values the program derives (SetDerivedValuesAside) are no edit.
// The unit system counts: after a switch the project differs from its
// file, which is what the question to save before leaving asks about. Only
// reads: a file that cannot be opened or read gives 111, one that ends
// before the input does 112, and one that holds the project but is another
// file (its results cut short or changed) 113; all count as changed.
void CompareProjectFile(const std::string& path, int& code);
// The results no longer belong to the input, whatever its file holds:
// dropped, the result commands greyed, the plain profile drawn.
void LetResultsGo();
// The input in memory is the one the results in memory belong to: after a
// run, when a project is created or opened, and after a unit switch.
void ResultsBelongToInput();
// Lets the results go (LetResultsGo) when what they rest on differs,
// however little, from what it was for the input they belong to.
void ResultsFollowInput();
// Change check: ResultsFollowInput, then the main view redrawn.
void ChangeCheck();
// The same without the main-view redraw at its end.
void ChangeCheckWithoutRedraw();
