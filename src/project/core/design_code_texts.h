#pragma once
// What each design code is called where the user reads it: the profile's
// pile-section block, the Analysis Results caption, the capacity plots'
// titles and the short-pile tool. The text echo and the project files keep
// texts of their own, which other programs may read.
#include <iterator>
#include <string>

#include "project/core/project_data.h"

struct DesignCodeTexts {
  const char* name;    // "Limit State Design - AASHTO"
  const char* suffix;  // " - (AASHTO) ", after a capacity plot's title
};

// By DesignCodeKind: code 1 (working load) first.
inline constexpr DesignCodeTexts kDesignCodeTexts[] = {
    {"Working Load Design Method", " - (Working Load Approach) "},
    {"Limit State Design - AASHTO", " - (AASHTO) "},
    {"Limit State Design - Eurocode 7 (DA1)", " - (Eurocode 7 - UK Annex) "},
    {"Limit State Design - Eurocode 7 (Others)", " - (Eurocode 7 - Others) "},
    {"Limit State Design - AS 2159", " - (AUS - 2159) "},
    {"Limit State Design - Eurocode 7 Singapore Annex", " - (Eurocode 7 - Singapore Annex) "},
    {"Limit State Design - Eurocode 7 Malaysia Annex", " - (Eurocode 7 - Malaysia Annex) "},
};
static_assert(std::size(kDesignCodeTexts) == kEc7Malaysia);

// The name of design code `designCode`; empty for a code outside 1..7.
std::string DesignCodeName(int designCode);
// " - (Working Load Approach) ", ... the code's suffix of a capacity plot's
// title; empty for a code outside 1..7.
std::string DesignCodeSuffix(int designCode);
