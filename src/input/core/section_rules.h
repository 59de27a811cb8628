#pragma once
// Rules of the pile input page that need no dialog: which section-combo
// entry stands for which section type, which dimension fields a section
// shows and how they are labelled, the dimensions a newly chosen section
// starts with, and how typed dimensions are stored.
#include <array>
#include <string>

#include "base/core/one_based.h"
#include "project/core/project_data.h"
#include "project/core/value_rules.h"

// Entries of the section combo: six for driven piles, three for bored piles
// (circular, rectangular, user-defined).
int SectionComboEntries(int pileType);
// Entry shown for a stored section type; a bored pile shows any section
// other than circular and rectangular as user-defined (entry 3).
int SectionComboEntry(int pileType, int sectionType);
// Section type chosen by a combo entry; 0 when the entry means nothing.
int SectionTypeOfEntry(int pileType, int entry);

// Dimension fields shown: 1 (circular, octagonal), 2 (rectangular, pipe,
// user-defined) or 4 (H section); 0 for an unknown type.
int SectionDimensionFieldCount(int sectionType);

// Labels of the four dimension fields ("" where the field is hidden).
std::array<std::string, 4> SectionDimensionLabels(int sectionType, int unitSystem);

// Defaults of a newly chosen section, in m (SI) or in (English); a
// user-defined section gets D, and the perimeter and toe area of the
// circular section of that diameter.
Arr1<double, 4> DefaultSectionDimensions(int sectionType, int unitSystem);

// Stores the typed dimensions of the current section type: unused ones 0,
// a pipe's inside diameter not smaller than the outside one taken as 0.95
// of it, a user-defined section's perimeter and toe area in (2) and (3) with
// (1) the diameter of a circle of that perimeter. `typed` holds the four
// dimension fields as read.
Arr1<double, 4> StoredSectionDimensions(int sectionType, const Arr1<double, 4>& typed);

// Why typed dimensions form no section, in one sentence; empty when they
// do. An H section's web must be thinner than the section is wide and its
// two flanges together thinner than it is high, or its steel area and
// second moment come out zero or negative. The dimensions are written by
// `format`, the edit descriptor of the fields that show them (ShownValue).
std::string SectionDimensionsRefusal(int sectionType, const Arr1<double, 4>& typed, bool english,
                                     const std::string& format = {});

// Loading type from the loading combo: entry 1 compression, any other
// chosen entry uplift; no entry keeps the stored type (made 1 or 2).
int LoadingTypeOfEntry(int entry, int stored);
