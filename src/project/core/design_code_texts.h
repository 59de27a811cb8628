#pragma once
// What each design code is called, the one way every place writes it: the
// Define > Pile Capacity Design Code menu item, the title of the code's
// dialog (both stated by the resources, and held against this table by a
// test), the profile's pile-section block, the Analysis Results caption, the
// capacity plots' titles and legend, and the short-pile tool. The text echo
// and the project files keep the code's number, not its name.
#include <iterator>
#include <string>

#include "project/core/project_data.h"

struct DesignCodeTexts {
  const char* name;  // "AS 2159-2009"
};

// By DesignCodeKind: code 1 (working load) first.
inline constexpr DesignCodeTexts kDesignCodeTexts[] = {
    {"Working Load Design Approach"},
    {"AASHTO"},
    {"Eurocode 7 - UK Annex (DA1)"},
    {"Eurocode 7 - Others"},
    {"AS 2159-2009"},
    {"Eurocode 7 - Singapore National Annex"},
    {"Eurocode 7 - Malaysia National Annex"},
};
static_assert(std::size(kDesignCodeTexts) == kEc7Malaysia);

// The name of design code `designCode`; empty for a code outside 1..7.
std::string DesignCodeName(int designCode);
// " - (AS 2159-2009) ": the code's name as it follows a capacity plot's
// title and its legend; empty for a code outside 1..7.
std::string DesignCodeSuffix(int designCode);
