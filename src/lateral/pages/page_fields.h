#pragma once
// Reading the lateral input pages: each number as the field holds it, or
// nothing when the field is empty or holds no finite number, so that the
// stored value stays.
#include <optional>
#include <string>
#include <vector>

#include "lateral/core/pages/input_pages.h"

namespace lateral_pages {

// Makes a loaded dialog or page current; false (and nothing current
// changed) when it is not loaded, so that no page is read from another
// dialog's fields.
bool SelectLoadedPage(int dialogId);
FieldNumber FieldDouble(int field);
std::optional<int> FieldInteger(int field);
FieldNumber GridDouble(int grid, int column, int row);
// Position of the checked radio button in the group holding `field` (0:
// none).
int RadioPosition(int field);
// Shows the current dialog semi-modeless at the default place.
void ShowCurrentSemiModeless();
// A number in an edit descriptor as a label: "(I3)" of 7 gives "  7".
std::string NumberLabel(int value, const std::string& format);

}  // namespace lateral_pages
