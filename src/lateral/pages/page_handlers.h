#pragma once
// Handlers of the lateral input pages' own events, which the lateral rows
// hand to the event loop.

// Radios 1077 and 1088 of dialog 134: the mode, its field states, and for
// the linear mode the stiffness of every segment from the pile section.
void OnBendingStiffnessModeChanged();
// List 1147 of dialog 137: keeps the shown segment's fields, then shows the
// chosen segment.
void OnSegmentChosen();
// "Delete" of dialog 137: the segment chosen in the list.
void DeleteSelectedSegment();
// "Default" of dialog 137: EI of the pile section into the EI field.
void PutDefaultStiffness();
