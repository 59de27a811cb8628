#pragma once
// The modified-since-saved check, and whether the results belong to the
// input.
//
// The results belong to the input from the run that made them (the Run
// Analysis driver sets them valid and shown) until the input changes. Every
// edit, Save, Save As, the save before leaving a project and the unit
// switch go through ResultsFollowInput (ResultsFollowUnitSwitch), which compares the input with its
// file (a unit switch is no change of the input) and lets the results go
// at the first difference; opening a file takes its results only as the
// file states them valid and shown (ParseProjectFile), and only where they
// are what a run of its input gives (StoredResultsMismatch). Results that no
// longer belong are gone from memory, so that no save, dialog or drawing
// can present them.
#include <string>

// Compares the project in memory with the file at `path`; code 0 means no
// difference, otherwise the code of the first field that differs. The unit
// system counts: after a switch the project differs from its file, which
// is what the question to save before leaving asks about. Only reads: a
// file that cannot be opened or read gives 111, a file that ends before
// the comparison does gives 112 (both count as changed).
void CompareProjectFile(const std::string& path, int& code);
// The same for the input alone: a project that differs from the file at
// `path` only by the unit system it is held in has no difference.
int InputDifferenceFromFile(const std::string& path);
// When `code` is positive the results no longer belong to the input: they
// are dropped, the result commands greyed and the plain profile drawn.
void InvalidateResults(int code);
// Compares the input with the file at `path` and lets the results go when
// it differs (InvalidateResults). A file that cannot be read lets them go
// too, since they can no longer be told to belong; where the reason is
// something other than a file in its place, the message says so.
void ResultsFollowInput(const std::string& path);
// The same after a unit switch, which converts the results with the input:
// an edit the comparison finds lets them go, a file that cannot be read
// does not, since the switch itself changed nothing they describe.
void ResultsFollowUnitSwitch(const std::string& path);
// Change check: ResultsFollowInput on the project's file, then the main
// view redrawn.
void ChangeCheck();
// The same without the main-view redraw at its end.
void ChangeCheckWithoutRedraw();
